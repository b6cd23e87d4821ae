#pragma once

class QApplication;

namespace kp {

// Builds the editor's objects and windows and runs the event loop; returns the exit code.
int runEditor(QApplication& app);

}  // namespace kp
