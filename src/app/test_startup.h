#pragma once

#include <functional>

namespace kp {

class AppContext;

// Test builds only: with KP_TEST_STARTUP=demo in the environment the program walks its own
// start-up ("Demo Mode" as soon as the welcome window shows), prints one line when the main
// window is enabled and closes it. Returns nothing to do when the variable is not set.
std::function<void(AppContext&)> TestStartupDriver();

}  // namespace kp
