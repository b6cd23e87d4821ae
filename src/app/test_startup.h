#pragma once

#include <functional>
#include <string>

namespace kp {

class AppContext;

// Test builds only: with KP_TEST_STARTUP=demo in the environment the program walks its own
// start-up ("Demo Mode" as soon as the welcome window shows), prints one line when the main
// window is enabled and closes it. With KP_TEST_STARTUP=search it presses "Searching COMx"
// instead, and the line also tells the milliseconds from that press. Returns nothing to do when
// the variable is not set.
std::function<void(AppContext&)> TestStartupDriver();

// Where the search looks for its ports: KP_TEST_PORT_DIR, or "" for the program's own.
std::string TestPortDirectory();

}  // namespace kp
