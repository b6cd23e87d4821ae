#include "pages/rows/master_delay_rows.h"

#include "base/output_channels.h"
#include "pages/main_controls.h"
#include "params/output_controls.h"
#include "resources/main_window_layout.h"
#include "sliders/slider_track.h"

namespace kp {

namespace ML = MainWindowLayout;
namespace OC = OutputControls;

namespace {
// The master volume's slider lies over the groove painted on the strip.
constexpr TwipsRect kMasterBlock{ML::kMasterVolumeGroove.left, 1215, 2190, 690};
// Each channel's delay sliders stand right of its graph, below the top of the sub-page.
constexpr TwipsRect kDelayBlock{12000, 3980, 2200, 3420};
}  // namespace

PageBlock MasterVolumeBlock() {
    const Ctl thumb = Ctl::Image7;
    return {kMasterBlock,
            {
                {RowKind::Thumb, thumb, 58, {0, 0, 0, 0}, &Tracks::Master},
                {RowKind::Box, Ctl::TxtMasterVoume, -1, {690, 375, 810, 270}},
            },
            false};
}

float MasterBarStart() {
    return static_cast<float>(ML::kMasterVolumeBar.left - kMasterBlock.left);
}

PageBlock OutputDelayBlock(int c) {
    const Ctl thumb = Ctl::Image6;
    const Ctl box = Ctl::TxtLimiter;
    return {kDelayBlock,
            {
                TextRow(QStringLiteral("Delay"), {0, 750, 1380, 240}),
                TextRow(QStringLiteral("Coarse"), {0, 1110, 700, 240}),
                TextRow(QStringLiteral("Fine"), {680, 1110, 700, 240}),
                {RowKind::Thumb,
                 thumb,
                 OC::DelayCoarseThumb(c),
                 {220, 0, 0, 0},
                 &Tracks::OutDelay},
                {RowKind::Thumb,
                 thumb,
                 OC::DelayFineThumb(c),
                 {900, 0, 0, 0},
                 &Tracks::OutDelay},
                // As wide as "110.000" needs, at the block's right edge.
                {RowKind::Box, box, OC::DelayMsBox(c), {1285, 1800, 915, 285}},
                TextRow(QStringLiteral("ms"), {1285, 2100, 915, 240}),
                {RowKind::Box, box, OC::DelayMetresBox(c), {1285, 2500, 915, 285}},
                TextRow(QStringLiteral("m"), {1285, 2800, 915, 240}),
                // Shown while the channel is muted, under its delay boxes.
                {RowKind::Caption, Ctl::Label1, OC::MuteLabel(c, OC::UnderDelay),
                 {1285, 3100, 915, 270}, nullptr, QStringLiteral("MUTE")},
            }};
}

void BuildMasterAndDelays(QWidget& window, RowServices& services) {
    BuildBlock(window, MasterVolumeBlock(), services);
    for (int c = 0; c < kOutputChannels; ++c)
        BuildBlock(services.controls.PicPost.at(c), OutputDelayBlock(c), services);
}

}  // namespace kp
