#pragma once

#include "pages/rows/page_rows.h"

namespace kp {

// The strip above the pages, in window coordinates: the music source selector, the MIC-1..3
// input volumes and the feedback suppressor (intensity, type and Active / Bypass).
PageBlock SourceInBlock();
PageBlock MicVolumeBlock();
PageBlock FeedbackBlock();

// The mute switch ImgCHPEQbypass(18 + i) on the tab of the Microphone, Effects and Music
// pages (i = 0..2), and its "MUTE" label Label1(219 + i) on the tab's left.
PageBlock TabMuteBlock(int input);
PageBlock TabMuteLabelBlock(int input);

// The strip's blocks and the tabs' mutes on the window, and the device preset box TxtGEQ(24)
// on the strip below the pages.
void BuildStrip(QWidget& window, RowServices& services);

}  // namespace kp
