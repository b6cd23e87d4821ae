#pragma once

#include <functional>
#include <string>

class QApplication;

namespace kp {

class AppContext;

// Builds the editor's objects and windows and runs the event loop; returns the exit code.
// afterStart, when set, runs once the start-up windows are on their way; portDirectory, when
// not empty, is where the port search looks in place of the program's own.
int runEditor(QApplication& app, const std::function<void(AppContext&)>& afterStart = {},
              const std::string& portDirectory = {});

}  // namespace kp
