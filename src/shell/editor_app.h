#pragma once

#include <functional>

class QApplication;

namespace kp {

class AppContext;

// Builds the editor's objects and windows and runs the event loop; returns the exit code.
// afterStart, when set, runs once the start-up windows are on their way.
int runEditor(QApplication& app, const std::function<void(AppContext&)>& afterStart = {});

}  // namespace kp
