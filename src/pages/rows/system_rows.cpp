#include "pages/rows/system_rows.h"

#include "pages/main_controls.h"
#include "sliders/slider_track.h"

namespace kp {

namespace {
constexpr int kSystemPage = 4;
constexpr TwipsRect kPinkFrame{240, 240, 2400, 2760};
constexpr double kKeyShiftLeft = kPinkFrame.left + kPinkFrame.width + 240;
}  // namespace

PageBlock PinkNoiseBlock() {
    const Ctl thumb = Ctl::Image6;
    return {{150, 420, 2100, 2160},
            {
                {RowKind::Thumb, thumb, 44, {240, 0, 0, 0}, &Tracks::PinkLevel},
                TextRow(QStringLiteral("Level"), {840, 0, 1000, 240}),
                {RowKind::Box, Ctl::TxtGEQ, 47, {840, 300, 1000, 285}},
                {RowKind::Switch, Ctl::ImgCHPEQbypass, 46, {1070, 900, 540, 255}},
            }};
}

void BuildSystemPage(RowServices& s) {
    auto* frame = new FramePanel(QStringLiteral("Pink Noise"), &s.controls.PicTap.at(kSystemPage));
    Place(*frame, kPinkFrame);
    BuildBlock(*frame, PinkNoiseBlock(), s);
    // The level box leaves its thumb's look alone when it is stepped.
    s.controls.TxtGEQ.at(47).pressesThumb = false;
    // The noise is off when the window opens; it stores nothing, so no refresh shows it.
    s.controls.ImgCHPEQbypass.at(46).setState(OnOffState::SwitchOff);
}

std::unique_ptr<KeyShiftFrame> BuildKeyShiftFrame(MainControls& controls) {
    return std::make_unique<KeyShiftFrame>(controls.PicTap.at(kSystemPage), kKeyShiftLeft,
                                           kPinkFrame.top);
}

}  // namespace kp
