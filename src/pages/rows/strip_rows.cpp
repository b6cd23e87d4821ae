#include "pages/rows/strip_rows.h"

#include <array>

#include "pages/main_controls.h"
#include "params/input_controls.h"
#include "resources/look.h"
#include "resources/main_window_layout.h"
#include "sliders/slider_track.h"
#include "widgets/value_box.h"

namespace kp {

namespace {

// The sections' captions take the top of the strip; their controls sit below, from here.
constexpr double kContentTop = 860;

// Two choices side by side: lamp and caption, each pair kPairPitch apart.
constexpr double kPairPitch = 1100;
constexpr double kMicTracksLeft = 3480;

void addChoice(PageBlock& block, Ctl lamp, Ctl caption, int index,
               double left, double top, const QString& text) {
    block.rows.push_back({RowKind::Lamp, lamp, index, {left, top + 10, 220, 220}});
    block.rows.push_back({RowKind::Option, caption, index, {left + 280, top, 800, 240}, nullptr, text});
}

}  // namespace

PageBlock SourceInBlock() {
    PageBlock block{{270, kContentTop, 2200, 960}, {}, false};
    constexpr std::array<const char*, 4> kSources{"IN_A", "IN_B", "Optical", "Coaxial"};
    for (int i = 0; i < 4; ++i)
        addChoice(block, Ctl::ImgSourceIN, Ctl::LblSourceIN, i,
                  kPairPitch * (i % 2), 60 + 480 * (i / 2), QString::fromLatin1(kSources[i]));
    return block;
}

PageBlock MicVolumeBlock() {
    const Ctl thumb = Ctl::Image7;
    PageBlock block{{kMicTracksLeft, kContentTop, 2640, 1000}, {}, true};
    for (int i = 0; i < 3; ++i) {
        const double top = 330.0 * i;
        const int index = InputControls::kMicVolumeThumbs[static_cast<std::size_t>(i)];
        block.rows.push_back({RowKind::Thumb, thumb, index, {0, top, 0, 0}, &Tracks::MicVolume});
        block.rows.push_back({RowKind::Box, Ctl::TxtMICVolume, i,
                              {1800, top, 720, 270}});
    }
    return block;
}

// "MIC-1".."MIC-3" left of their tracks.
static PageBlock micCaptions() {
    PageBlock block{{2760, kContentTop, kMicTracksLeft - 2760, 1000}, {}, false};
    for (int i = 0; i < 3; ++i)
        block.rows.push_back(
            TextRow(QStringLiteral("MIC-%1").arg(i + 1), {0, 330.0 * i + 10, 660, 240}));
    return block;
}

PageBlock FeedbackBlock() {
    const Ctl thumb = Ctl::Image7;
    PageBlock block{{6810, kContentTop, 2940, 1000}, {}, true};
    block.rows.push_back({RowKind::Thumb, thumb, 15, {0, 0, 0, 0}, &Tracks::Feedback});
    block.rows.push_back({RowKind::Box, Ctl::TxtFeedback, -1, {1680, 0, 720, 270}});
    addChoice(block, Ctl::ImgFeedback, Ctl::LblFeedback, 0, 0, 380,
              QStringLiteral("Type A"));
    addChoice(block, Ctl::ImgFeedback, Ctl::LblFeedback, 1, kPairPitch,
              380, QStringLiteral("Type B"));
    addChoice(block, Ctl::Image2, Ctl::Label3, 2, 0, 700,
              QStringLiteral("Active"));
    addChoice(block, Ctl::Image2, Ctl::Label3, 3, kPairPitch, 700,
              QStringLiteral("Bypass"));
    return block;
}

namespace {

// The tab's left edge; the page ids of the inputs 0..2 are 0, 1, 2.
double tabLeft(int input) {
    for (const auto& tab : MainWindowLayout::kTabs)
        if (tab.page == input) return tab.left;
    return 0;
}

}  // namespace

// Small blocks, so that the rest of each tab still takes its clicks.
PageBlock TabMuteBlock(int input) {
    namespace ML = MainWindowLayout;
    return {{tabLeft(input) + ML::kTabWidth - 600, ML::kTabTop + 135, 540, 255},
            {{RowKind::Switch, Ctl::ImgCHPEQbypass, 18 + input, {0, 0, 540, 255}}},
            false};
}

PageBlock TabMuteLabelBlock(int input) {
    namespace ML = MainWindowLayout;
    return {{tabLeft(input) + 60, ML::kTabTop + 128, 600, 270},
            {{RowKind::Caption, Ctl::Label1, 219 + input, {0, 0, 600, 270}, nullptr,
              QStringLiteral("MUTE")}},
            false};
}

// The device preset last recalled, on the strip below the pages: a name to read, never typed
// into ("Device Current Preset" until the first recall).
static void buildPresetBox(QWidget& window, RowServices& services) {
    const TwipsRect& at = MainWindowLayout::kDeviceCurrentPresetBox;
    BuildBlock(window, {at, {{RowKind::Box, Ctl::TxtGEQ, 24, {0, 0, at.width, at.height}}}, false},
               services);
    ValueBox& box = services.controls.TxtGEQ.at(24);
    box.setText(QStringLiteral("Device Current Preset"));
    box.setFont(look::uiFont(11));
    box.setFrame(true);
    box.setStyleSheet(QStringLiteral("QLineEdit { color: white; background: rgb(0, 0, 160); "
                                     "border: 1px solid rgb(90, 120, 200); }"));
    // Only a click gives it the focus: the window never opens with the focus in it.
    box.setFocusPolicy(Qt::ClickFocus);
    // A recall writes the name; the keys may move through it but type nothing.
    box.editKeys = true;
}

void BuildStrip(QWidget& window, RowServices& services) {
    for (int input = 0; input < 3; ++input) {
        BuildBlock(window, TabMuteBlock(input), services);
        BuildBlock(window, TabMuteLabelBlock(input), services);
    }
    BuildBlock(window, SourceInBlock(), services);
    BuildBlock(window, micCaptions(), services);
    BuildBlock(window, MicVolumeBlock(), services);
    BuildBlock(window, FeedbackBlock(), services);
    buildPresetBox(window, services);
}

}  // namespace kp
