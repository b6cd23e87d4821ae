/*
 * Lays out framed control groups in twips and hands each group's rows to BuildBlock to create
 * them. The groups are header switches, mute blocks, fader groups and the PEQ band frames.
 * BuildFaderGroup makes a frame holding a caption block, then a slider block whose boxes line up
 * under the longest track, then the group's extra blocks. CoupleGains and KeepCrossoverOrder
 * replace existing thumbs' step and drag handlers. CoupleGains reads and writes parameter codes
 * through the services' EditRoad.
 */
#include "pages/rows/fader_groups.h"

#include <algorithm>

#include "pages/main_controls.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/param_table.h"
#include "resources/control_painter.h"
#include "resources/look.h"
#include "sliders/slider_math.h"
#include "sliders/slider_track.h"
#include "widgets/value_box.h"

namespace kp {

namespace {
constexpr double kCaptionTop = 360, kCaptionHeight = 240;
constexpr double kSliderTop = kColumnSliderTop;
constexpr double kThumbWidth = 255, kBoxGap = kColumnBoxGap;
}  // namespace

// The switch ends 80 twips short of the frame's right edge and stands 25 twips below its top.
// BuildEqFlatButtons places its buttons relative to this rect.
TwipsRect HeaderSwitchPlace(double frameWidth) {
    return {frameWidth - kBlockSwitchWidth - 80, 25, kBlockSwitchWidth, kBlockSwitchHeight};
}

PageBlock HeaderSwitch(int index, double frameWidth) {
    return {{0, 0, frameWidth, kGroupHeader},
            {{RowKind::Switch, Ctl::ImgActive, index, HeaderSwitchPlace(frameWidth)}},
            false};
}

// The block is the header's rightmost 1500 twips: the caption covers 0..760 and the switch
// 800..1340, leaving 160 twips to the frame's edge.
PageBlock HeaderMute(int label, int mute, double frameWidth) {
    return {{frameWidth - 1500, 0, 1500, kGroupHeader},
            {{RowKind::Caption, Ctl::Label1, label, {0, 45, 760, 240}, nullptr,
              QStringLiteral("MUTE")},
             {RowKind::Switch, Ctl::ImgCHPEQbypass, mute, {800, 40, 540, 255}}},
            false};
}

FramePanel* BuildFaderGroup(QWidget& page, const FaderGroup& g, RowServices& s) {
    auto* frame = new FramePanel(g.title, &page);
    Place(*frame, g.place);
    const double width = g.place.width;
    const double n = static_cast<double>(g.columns.size());
    // Columns are centred; for example width 4800 with three columns at pitch 1600 gives left 0. A
    // pitch wider than width / n makes left negative.
    const double left = (width - n * g.pitch) / 2;

    double longest = 0;
    for (const FaderColumn& c : g.columns)
        longest = std::max(longest, static_cast<double>(c.track.end));
    const double boxWidth = ColumnBoxWidth(g.pitch);
    // Two-line captions double the caption height and push the sliders down by one caption height,
    // so sliderTop is 620 or 860.
    const double captionHeight = g.twoLineCaptions ? 2 * kCaptionHeight : kCaptionHeight;
    const double sliderTop = kSliderTop + captionHeight - kCaptionHeight;
    const double below = sliderTop + longest + kBoxGap + kColumnBoxHeight;
    // With middle set, everything moves down by half of (height - kCaptionTop - below). The value
    // is clamped at zero, so a frame too short never moves the rows up.
    const double drop = g.middle ? std::max(0.0, (g.place.height - kCaptionTop - below) / 2) : 0;

    PageBlock captions{{0, kCaptionTop + drop, width, captionHeight}, {}, false};
    // Rows in this block are relative to its top: thumbs at y 0 and boxes at longest + kBoxGap.
    // Every box therefore shares one line even when tracks differ in length.
    PageBlock faders{{0, sliderTop + drop, width, longest + kBoxGap + kColumnBoxHeight + 20}, {}};
    for (std::size_t i = 0; i < g.columns.size(); ++i) {
        const FaderColumn& c = g.columns[i];
        const double x = left + static_cast<double>(i) * g.pitch;
        const Ctl thumb = c.thumbArray;
        // One-line captions reach 60 twips into each neighbouring column. Two-line captions stay
        // 20 twips inside their column and wrap instead.
        const TwipsRect captionPlace = g.twoLineCaptions
                                           ? TwipsRect{x + 20, 0, g.pitch - 40, captionHeight}
                                           : TwipsRect{x - 60, 0, g.pitch + 120, kCaptionHeight};
        captions.rows.push_back(
            TextRow(QString::fromUtf8(c.caption), captionPlace));
        // The thumb is centred in its column, using the thumb width of 255.
        faders.rows.push_back({RowKind::Thumb, thumb, c.thumb,
                               {x + (g.pitch - kThumbWidth) / 2, 0, 0, 0},
                               &c.track});
        faders.rows.push_back({RowKind::Box, c.boxArray, c.box,
                               {x + (g.pitch - boxWidth) / 2, longest + kBoxGap, boxWidth,
                                kColumnBoxHeight}});
    }
    // Column captions in a smaller face than the frames' so that neighbours do not touch.
    QWidget* captionBox = BuildBlock(*frame, captions, s);
    // This search is recursive, unlike the direct-children search the Effects page uses, so every
    // caption under the block gets the 9-point face.
    for (auto* caption : captionBox->findChildren<CaptionLabel*>()) {
        caption->setFont(look::uiFont(9, false));
        if (!g.twoLineCaptions) continue;
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    BuildBlock(*frame, faders, s);
    for (const PageBlock& b : g.blocks) BuildBlock(*frame, b, s);
    frame->show();
    // The frame is returned so a caller can add more blocks to it, as the Effects page does with
    // its unit captions.
    return frame;
}

void CoupleGains(SliderThumb& gain, SliderThumb& maxGain, RowServices& s, Ctl array,
                 int gainIndex, int maxIndex) {
    // If either thumb has no binding, nothing is coupled and both thumbs keep their existing
    // handlers.
    const ControlBinding* low = s.map.find(array, gainIndex);
    const ControlBinding* high = s.map.find(array, maxIndex);
    if (!low || !high) return;
    EditRoad& road = s.road;
    const ParamId gainId = low->param, maxId = high->param;
    // Both thumbs take the Gain parameter's max as their step count, and Max Gain's own table
    // range is not read. The code is n - step, so step 0 gives code n.
    const int n = road.table()[gainId].max;
    SliderThumb* gainThumb = &gain;
    SliderThumb* maxThumb = &maxGain;
    gain.steps = n;
    gain.onStep = [&road, gainId, maxId, n, gainThumb](int step) {
        // For example, with n = 100, Max Gain shown at 70 and the pointer at step 10 (code 90),
        // Gain is held at 70 and its thumb is drawn there.
        const int code = std::min(n - step, road.shownCode(maxId));
        road.edit(gainId, code, Origin::Drag);
        gainThumb->place(code, n);
    };
    maxGain.steps = n;
    maxGain.onStep = [&road, gainId, maxId, n, maxThumb](int step) {
        // This mirrors the Gain rule. With Gain shown at 40 and a step asking for 20, Max Gain
        // stays at 40.
        const int code = std::max(n - step, road.shownCode(gainId));
        road.edit(maxId, code, Origin::Drag);
        maxThumb->place(code, n);
    };
}

void KeepCrossoverOrder(SliderThumb& highpass, SliderThumb& lowpass) {
    SliderThumb* hp = &highpass;
    SliderThumb* lp = &lowpass;
    // The track's clamp first, then the partner.
    highpass.dragRule = [lp](float raw, float min, float max) {
        // DragTo with offset 0 clamps the raw position to the track. The result is then capped at
        // the low-pass thumb's current position. Positions, not values, are compared, which is why
        // both tracks need the same geometry.
        return std::min(DragTo(raw, 0, min, max), lp->position());
    };
    lowpass.dragRule = [hp](float raw, float min, float max) {
        return std::max(DragTo(raw, 0, min, max), hp->position());
    };
}

}  // namespace kp

namespace kp {

namespace {
// A band's boxes hold "20000" and "-12.0" whole in their face; the units beside them take the
// small face of the other unit captions.
constexpr double kBandPitch = 940, kBandGap = 10, kBandHeader = 300;
constexpr double kSwitchWidth = 540, kSwitchHeight = 255;
constexpr double kBandBoxLeft = 10, kBandBoxWidth = 705, kBandRow = 300;
constexpr double kUnitGap = 10;
}  // namespace

void BuildPeqBands(QWidget& frame, const PeqBands& bands, RowServices& s) {
    // The frame's width in pixels is scaled by 15 into twips, the unit of every other measure
    // here.
    const double width = frame.width() * 15.0;
    // Room for ten bands is centred whatever c.bands is, so fewer bands leave the right side
    // empty.
    const double left = (width - 10 * kBandPitch) / 2;
    const InputControls::BandControls& c = bands.controls;
    const SliderTrack& track = bands.track;
    // The switch sits 40 twips under the track's end and the boxes 50 under the switch, so a
    // longer track pushes both down and makes the frame taller.
    const double switchTop = track.end + 40;
    const double boxTop = switchTop + kSwitchHeight + 50;
    // The band frame's height is the header, the rows down to the first box, three box rows and a
    // 40-twip margin.
    const double height = kBandHeader + boxTop + 3 * kBandRow + 40;
    const double inner = kBandPitch - kBandGap;
    static const char* const kUnits[3] = {"Hz", "Q", "dB"};

    for (int b = 0; b < c.bands; ++b) {
        // The band's own frame, whose caption the node editor lights while the band's node is
        // under the pointer.
        auto* band = new FramePanel(QStringLiteral("PEQ-%1").arg(b + 1), &frame);
        band->setObjectName(ObjectName(bands.bandFrames, b));
        band->setHighlighted(false);
        // Each band frame is inset by half of kBandGap on each side, leaving 10 twips between
        // neighbours.
        Place(*band, {left + b * kBandPitch + kBandGap / 2, bands.top, inner, height});
        // The column block starts under the band's header and ends at the bottom of the third box
        // row.
        PageBlock column{{0, kBandHeader, inner, boxTop + 3 * kBandRow}, {}};
        PageBlock units{column.place, {}, false};
        column.rows.push_back({RowKind::Thumb, c.thumbs, c.gainThumb(b),
                               {(inner - kThumbWidth) / 2, 0, 0, 0}, &track});
        column.rows.push_back({RowKind::Switch, c.switches, c.bandSwitch(b),
                               {(inner - kSwitchWidth) / 2, switchTop, kSwitchWidth,
                                kSwitchHeight}});
        for (int k = 0; k < 3; ++k) {
            const double y = boxTop + k * kBandRow;
            column.rows.push_back({RowKind::Box, c.boxes, c.box(b, k),
                                   {kBandBoxLeft, y, kBandBoxWidth, kColumnBoxHeight}});
            units.rows.push_back(
                TextRow(QString::fromLatin1(kUnits[k]),
                        {kBandBoxLeft + kBandBoxWidth + kUnitGap, y,
                         inner - kBandBoxLeft - kBandBoxWidth - kUnitGap, kColumnBoxHeight}));
        }
        BuildBlock(*band, column, s);
        // Only the unit captions get the small face; the boxes and switch keep their own fonts.
        for (auto* unit : BuildBlock(*band, units, s)->findChildren<CaptionLabel*>())
            unit->setFont(look::uiFont(9, false));
        band->show();
    }
}

}  // namespace kp
