#pragma once

#include <functional>

namespace kp {

class AppContext;

// Test builds only: with KP_TEST_STARTUP=demo in the environment the program walks its own
// start-up ("Demo Mode" as soon as the welcome window shows), prints one line when the main
// window is enabled and closes it. With KP_TEST_STARTUP=search it presses "Searching COMx"
// instead, answers every message box after KP_TEST_REPLY_MS milliseconds (printing its text),
// and once the main window is enabled presses "BackUp" before closing it. KP_TEST_PRESS names
// another command (LblMenu index) to press, KP_TEST_OPEN_FILE the file its open dialog takes,
// KP_TEST_SHOT a folder for PNG files of the window and the messages. Returns nothing to do
// when the variable is not set.
std::function<void(AppContext&)> TestStartupDriver();

}  // namespace kp
