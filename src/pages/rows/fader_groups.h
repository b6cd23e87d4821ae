#pragma once

#include <QString>

#include <algorithm>
#include <vector>

#include "pages/rows/page_rows.h"
#include "params/input_controls.h"
#include "widgets/control_array.h"

namespace kp {

class FramePanel;
class SliderThumb;

// One column of a group: a caption over a vertical fader on `track` with its value box beneath.
struct FaderColumn {
    const char* caption;
    Ctl thumbArray;
    int thumb;
    Ctl boxArray;
    int box;
    const SliderTrack& track;
};

// A group box of faders on a page, e.g. "Noise Gate": the columns stand side by side at
// `pitch` twips, centred in the frame; `blocks` are further rows (switches, captions) in the
// frame's own coordinates.
struct FaderGroup {
    QString title;
    TwipsRect place;  // in the page
    std::vector<FaderColumn> columns;
    double pitch = 600;
    std::vector<PageBlock> blocks;
    // In a frame taller than they need, the captions, faders and boxes stand in its middle.
    bool middle = false;
    // Captions wider than their column break onto a second line instead of meeting their
    // neighbours.
    bool twoLineCaptions = false;
};

// The frame's header height and where a block switch sits at its right end.
inline constexpr double kGroupHeader = 330;
TwipsRect HeaderSwitchPlace(double frameWidth);
// The block switch ImgActive(index) at the right end of a frame's header.
PageBlock HeaderSwitch(int index, double frameWidth);
// A mute switch ImgCHPEQbypass(mute) at the right end of a frame's header, with its "MUTE"
// caption Label1(label) beside it.
PageBlock HeaderMute(int label, int mute, double frameWidth);
// The column rows of a group, in the slider block: thumbs at the top, boxes under the
// longest track. Exposed for the bands of the PEQ frames.
inline constexpr double kColumnBoxHeight = 270;
// Where a column's fader starts in its frame (captions on one line), the gap between the
// longest track and the boxes, and the width of a box under a fader at a pitch: the Effects
// page puts the units beside the boxes by them.
inline constexpr double kColumnSliderTop = 620, kColumnBoxGap = 40;
constexpr double ColumnBoxWidth(double pitch) { return std::min(pitch - 60, 900.0); }

FramePanel* BuildFaderGroup(QWidget& page, const FaderGroup& group, RowServices& services);

// Gain never above Max Gain and Max Gain never below Gain: each thumb's code is held at its
// partner's, and the thumb is put back where that code stands, so it stops at the partner's
// value while the pointer goes on.
void CoupleGains(SliderThumb& gain, SliderThumb& maxGain, RowServices& services,
                 Ctl array, int gainIndex, int maxIndex);

// A high-pass thumb never passes its low-pass partner, nor the other way round; both tracks
// must have the same geometry.
void KeepCrossoverOrder(SliderThumb& highpass, SliderThumb& lowpass);

}  // namespace kp

namespace kp {

// The ten band frames under an EQ graph: bandFrames(b) captioned "PEQ-1".."PEQ-10", each
// holding the band's gain fader on `track`, its ON/OFF switch and its frequency, Q and gain
// boxes. `top` is in the frame.
struct PeqBands {
    Ctl bandFrames;
    const InputControls::BandControls& controls;
    const SliderTrack& track;
    double top;
};
void BuildPeqBands(QWidget& frame, const PeqBands& bands, RowServices& services);

}  // namespace kp
