#pragma once

#include <QFontMetrics>

#include "params/param.h"

namespace kp {
class AppContext;
class LookupTables;
}  // namespace kp

namespace kp::test {

// The code of a parameter whose text is the widest in `metrics`, found by walking every code
// of its row through its codec; the first of equally wide texts.
int WidestCode(const Param& row, const LookupTables& tables, const QFontMetrics& metrics);

// Puts every parameter at its widest text (in the value boxes' face) and every mute on, mute all
// included, into the image, and refreshes the whole screen from it, sending nothing, as the
// start-up load does.
void ShowWidestTexts(AppContext& app);

}  // namespace kp::test
