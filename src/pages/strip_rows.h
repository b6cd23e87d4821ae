#pragma once

#include "pages/page_rows.h"

namespace kp {

// The strip above the pages, in window coordinates: the music source selector, the MIC-1..3
// input volumes and the feedback suppressor (intensity, type and Active / Bypass).
PageBlock SourceInBlock();
PageBlock MicVolumeBlock();
PageBlock FeedbackBlock();

void BuildStrip(QWidget& window, RowServices& services);

}  // namespace kp
