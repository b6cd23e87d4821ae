#pragma once

#include "pages/rows/page_rows.h"

namespace kp {

// One routing cell: the level thumb ImgMixer(box) on `track`, its box TxtMixer(box) and the
// polarity pair ImgPhase(phase), ImgPhase(phase + 1), 0 degrees above 180 degrees.
PageBlock MixerCellBlock(int box, int phase, const SliderTrack& track, const TwipsRect& place);

// The Mixer page as a routing matrix: one column per destination (CH1..CH5, then the AUX
// buses "L" and "R"), one row per source ("MIC", "Eff. L", "Eff. R", "L", "R"), each
// channel's "MUTE" label and the AUX mutes above their columns.
void BuildMixerPage(RowServices& services);

}  // namespace kp
