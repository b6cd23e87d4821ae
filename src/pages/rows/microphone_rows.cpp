/*
 * Builds the microphone page, PicTap(0). It places the PEQ frame with its band frames, then the
 * noise gate and compressor beside a Gain group two rows tall, the exciter under them, and the
 * high-pass and low-pass frames side by side at the bottom. Row tops step by kRowHeight plus kGap
 * from 75, and the PEQ frame is stretched down to the pass frames' bottom. After the groups are
 * built, Gain is coupled with Max Gain and the two pass thumbs are held in crossover order.
 */
#include "pages/rows/microphone_rows.h"

#include "pages/main_controls.h"
#include "pages/rows/fader_groups.h"
#include "params/input_controls.h"
#include "resources/main_window_layout.h"
#include "sliders/slider_track.h"
#include "widgets/value_box.h"

namespace kp {

namespace IC = InputControls;
namespace ML = MainWindowLayout;

namespace {

constexpr Ctl kThumb = Ctl::ImgMicrophone;
constexpr Ctl kBox = Ctl::TxtPEQMIC;
constexpr double kLeft = 75, kColumn = 4890, kGap = 75;
constexpr double kRowHeight = 2000, kPassHeight = 1650;
// The gains' long faders stand in a column of their own beside the noise gate and the
// compressor.
constexpr double kGainWidth = 2100, kGainPitch = 660;
// The noise gate and compressor get what the gain column and gap leave: 4890 - 2100 - 75 = 2715
// twips.
constexpr double kSideWidth = kColumn - kGainWidth - kGap;

FaderGroup gateGroup() {
    const double w = kSideWidth;
    // The three gate columns each take a third of 2715, 905 twips. Thumbs ImgMicrophone(108..110)
    // pair with boxes TxtPEQMIC(32..34).
    return {QStringLiteral("Noise Gate"), {kLeft, 75, w, kRowHeight},
            {{"Thre.", kThumb, 108, kBox, 32, Tracks::MicGate},
             {"Attack", kThumb, 109, kBox, 33, Tracks::MicGate},
             {"Release", kThumb, 110, kBox, 34, Tracks::MicGate}},
            w / 3, {HeaderSwitch(11, w)}};
}

// The microphone's polarity under the Gain faders: "Phase", then the 0-degree button left of
// the 180-degree one.
PageBlock phaseBlock(double frameWidth, double frameHeight) {
    constexpr double kCaption = 600, kButton = 660, kButtonGap = 40, kHeight = 225;
    // The caption and both buttons are centred as one row: in the 2100-wide gain frame, left is
    // (2100 - 600 - 1320 - 40) / 2 = 70.
    const double left = (frameWidth - kCaption - 2 * kButton - kButtonGap) / 2;
    const Ctl pair = Ctl::ImgPhase;
    // The row sits 120 twips above the frame's bottom; in the 4075-tall gain frame its top is 4075
    // - 225 - 120 = 3730.
    return {{left, frameHeight - kHeight - 120, frameWidth - 2 * left, kHeight},
            {TextRow(QStringLiteral("Phase"), {0, 0, kCaption, kHeight}),
             {RowKind::Lamp, pair, 88, {kCaption, 0, kButton, kHeight}},
             {RowKind::Lamp, pair, 89, {kCaption + kButton + kButtonGap, 0, kButton, kHeight}}},
            false};
}

FaderGroup gainGroup() {
    // The gain frame spans two rows and the gap between them: 2 * 2000 + 75 = 4075.
    const double w = kGainWidth, h = 2 * kRowHeight + kGap;
    FaderGroup g{QStringLiteral("Gain"), {kLeft + kSideWidth + kGap, 75, w, h},
                 {{"Gain", kThumb, 107, kBox, 31, Tracks::MicGain},
                  {"Start Gain", kThumb, 1, kBox, 42, Tracks::MicStartGain},
                  {"Max Gain", kThumb, 2, kBox, 43, Tracks::MicMaxGain}},
                 kGainPitch, {HeaderMute(227, 24, w), phaseBlock(w, h)}};
    // middle centres the faders in this tall frame, and twoLineCaptions lets "Start Gain" and "Max
    // Gain" wrap inside 660-twip columns.
    g.middle = true;
    g.twoLineCaptions = true;
    return g;
}

FaderGroup exciterGroup(double top) {
    // Six columns at pitch 780 take 4680 of the 4890 width, leaving 105 twips on each side.
    return {QStringLiteral("Exciter"), {kLeft, top, kColumn, kRowHeight},
            {{"Lo Thre.", kThumb, 115, kBox, 39, Tracks::MicExciter},
             {"Lo Enh.", kThumb, 113, kBox, 37, Tracks::MicExciter},
             {"Split Freq.", kThumb, 112, kBox, 36, Tracks::MicExciter},
             {"Hi Thre.", kThumb, 111, kBox, 35, Tracks::MicExciter},
             {"Hi Enh.", kThumb, 114, kBox, 38, Tracks::MicExciter},
             {"LoBoost", kThumb, 0, kBox, 40, Tracks::MicExciter}},
            780, {HeaderSwitch(12, kColumn)}};
}

FaderGroup compressorGroup(double top) {
    const double w = kSideWidth;
    // Five columns share the width less 120: (2715 - 120) / 5 = 519 twips each.
    return {QStringLiteral("Compressor"), {kLeft, top, w, kRowHeight},
            {{"Thre.", kThumb, 150, kBox, 50, Tracks::MicCompressor},
             {"Ratio", kThumb, 151, kBox, 51, Tracks::MicCompressor},
             {"Attack", kThumb, 152, kBox, 52, Tracks::MicCompressor},
             {"Release", kThumb, 153, kBox, 53, Tracks::MicCompressor},
             {"knee", kThumb, 154, kBox, 54, Tracks::MicCompressor}},
            (w - 120) / 5, {HeaderSwitch(36, w)}};
}

// A high-pass or low-pass frame: block switch, the corner thumb on its track, the frequency
// box and the two slope options.
void buildPass(QWidget& page, RowServices& s, bool low, double left, double top, double width) {
    auto* frame = new FramePanel(low ? QStringLiteral("Lowpass") : QStringLiteral("Highpass"),
                                 &page);
    Place(*frame, {left, top, width, kPassHeight});
    const Ctl image7 = Ctl::Image7;
    // Every index comes from IC by low, so one function builds both the high-pass and the low-pass
    // frame.
    const int thumb = IC::MicPassThumb(low), box = IC::MicPassBox(low);
    const int firstOption = IC::MicSlopeOption(low, 0);
    const SliderTrack& track = low ? Tracks::MicLowpass : Tracks::MicHighpass;
    // The thumb block is as wide as its track and centred in the frame. The box and slope block
    // uses the same left.
    const double x = (width - track.end) / 2;
    BuildBlock(*frame, HeaderSwitch(IC::MicPassSwitch(low), width), s);
    BuildBlock(*frame, {{x, 400, track.end, 300},
                        {{RowKind::Thumb, image7, thumb, {0, 20, 0, 0}, &track}}}, s);
    BuildBlock(*frame,
               {{x, 720, track.end, 880},
                {{RowKind::Box, kBox, box, {0, 0, 900, 270}},
                 TextRow(QStringLiteral("Hz"), {900, 0, 300, 270}),
                 // Each slope option: its lamp, then its caption.
                 {RowKind::Lamp, Ctl::ImgOutputHp, firstOption, {0, 340, 220, 220}},
                 {RowKind::Option, Ctl::LblOutputHp, firstOption, {260, 320, track.end - 200, 260},
                  nullptr, QStringLiteral("-12dB/oct Butterworth")},
                 {RowKind::Lamp, Ctl::ImgOutputHp, IC::MicSlopeOption(low, 1), {0, 620, 220, 220}},
                 {RowKind::Option,
                  Ctl::LblOutputHp,
                  IC::MicSlopeOption(low, 1),
                  {260, 600, track.end - 200, 260},
                  nullptr,
                  QStringLiteral("-24dB/oct Butterworth")}},
                false},
               s);
    frame->show();
}

}  // namespace

void BuildMicrophonePage(MainControls& c, RowServices& s) {
    PagePanel& page = c.PicTap.at(0);
    page.setNote({});  // the page is built
    FramePanel& peq = c.Frame1.at(65);
    // The PEQ frame reaches down level with the left column to hold the band columns under its
    // graph.
    const double row2 = 75 + kRowHeight + kGap;
    // Rows start at 75 and step by 2075: row2 is 2150, row3 4225 and row4 6300.
    const double row3 = row2 + kRowHeight + kGap;
    const double row4 = row3 + kRowHeight + kGap;
    TwipsRect peqPlace = ML::kMicPeqFrame;
    // The PEQ frame's bottom is set level with the pass frames' bottom, 6300 + 1650 = 7950.
    peqPlace.height = row4 + kPassHeight - peqPlace.top;
    Place(peq, peqPlace);
    BuildBlock(peq, HeaderSwitch(4, peqPlace.width), s);
    // The band frames start 4720 twips down inside the PEQ frame.
    BuildPeqBands(peq, {Ctl::FrameMicEQ, IC::kMicBands, Tracks::MicBand, 4720}, s);

    BuildFaderGroup(page, gateGroup(), s);
    BuildFaderGroup(page, gainGroup(), s);
    BuildFaderGroup(page, compressorGroup(row2), s);
    BuildFaderGroup(page, exciterGroup(row3), s);
    // Each pass frame is half the column less the gap: (4890 - 75) / 2 = 2407.5 twips.
    const double half = (kColumn - kGap) / 2;
    buildPass(page, s, false, kLeft, row4, half);
    buildPass(page, s, true, kLeft + half + kGap, row4, half);

    // Only Gain (107) and Max Gain (2) are coupled; Start Gain (1) keeps its own handler.
    CoupleGains(c.ImgMicrophone.at(107), c.ImgMicrophone.at(2), s, kThumb,
                107, 2);
    // The high-pass thumb can never be dragged past the low-pass one, nor the other way round.
    KeepCrossoverOrder(c.Image7.at(IC::MicPassThumb(false)), c.Image7.at(IC::MicPassThumb(true)));
}

}  // namespace kp
