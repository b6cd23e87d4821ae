#pragma once

#include "support/editor_on_fakes.h"
#include "support/pages/screen_parts.h"

namespace kp::test {

// The main window's screen on fakes, without the program around it.
using ScreenRig = EditorOnFakes<ScreenParts>;

}  // namespace kp::test
