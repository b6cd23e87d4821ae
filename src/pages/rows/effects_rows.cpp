#include "pages/rows/effects_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "pages/main_controls.h"
#include "pages/rows/fader_groups.h"
#include "params/input_controls.h"
#include "resources/look.h"
#include "resources/main_window_layout.h"
#include "sliders/slider_math.h"
#include "sliders/slider_track.h"

namespace kp {

namespace IC = InputControls;
namespace ML = MainWindowLayout;

namespace {

constexpr Ctl kGainThumb = Ctl::Image6;
constexpr Ctl kThumb = Ctl::Image7;
constexpr Ctl kBox = Ctl::TxtEffect;

// Inside an effect frame: the gains and the pre-EQ side by side under the type list, then the
// parameter groups one under the other.
constexpr double kInset = 60, kGap = 60;
constexpr double kRowTop = 840;
constexpr double kGainWidth = 1600, kGainPitch = 750;
constexpr double kTopRowHeight = 3150;
// Where BuildFaderGroup puts a column's fader and box, in the frame.
constexpr double kSliderTop = kColumnSliderTop, kBoxGap = kColumnBoxGap;
// A mute block (HeaderMute): "MUTE" caption then the switch, 1340 wide.
constexpr double kMuteWidth = 1340;

// Whether a thumb jumps to the exact place of its value on every move (the echo delay, in 10 ms
// steps, and the reverb parameters) or stays where the pointer put it.
enum class Motion { FollowsPointer, Snaps };

// A parameter's fader with its unit beside its box and its motion; none of them may be left out.
struct ParamColumn {
    ParamColumn(FaderColumn f, const char* u, Motion m) : fader(f), unit(u), motion(m) {}
    FaderColumn fader;
    const char* unit;
    Motion motion;
};

struct ParamGroup {
    const char* title;
    std::vector<ParamColumn> columns;
};

struct Effect {
    int frame;             // Frame1
    IC::FaderControls in, out;  // IN Gain, OUT Gain
    int outMute, muteLabel;
    const char* preEq;     // the pre-EQ frame's title
    int block;             // its ImgActive
    const IC::BandControls& bands;
    const SliderTrack& bandTrack;  // the band gains' track
    std::vector<ParamGroup> groups;
};

constexpr Motion kFollows = Motion::FollowsPointer, kSnaps = Motion::Snaps;
using namespace Tracks;
namespace EF = IC::EffectFaders;

// A column of an effect's parameter: the thumb and box its fader names, on its track.
FaderColumn fader(const char* caption, IC::FaderControls at, const SliderTrack& track) {
    return {caption, kThumb, at.thumb, kBox, at.box, track};
}
FaderColumn gainFader(const char* caption, IC::FaderControls at, const SliderTrack& track) {
    return {caption, kGainThumb, at.thumb, kBox, at.box, track};
}

const auto kEffects = std::to_array<Effect>({
    {75, EF::kEchoIn, EF::kEchoOut, 22, 225, "Echo EQ", 34, IC::kEchoBands, EchoPreEq,
     {{"Delay",
       {{fader("Delay Time", EF::kEchoDelay, EchoDelay), "ms", kSnaps},
        {fader("Repeat", EF::kEchoRepeat, EchoRepeat), "%", kFollows},
        {fader("Highpass", EF::kEchoHighpass, EchoHighpass), "Hz", kFollows},
        {fader("Lowpass", EF::kEchoLowpass, EchoLowpass), "Hz", kFollows}}}}},
    {83, EF::kReverbIn, EF::kReverbOut, 23, 226, "Reverb EQ", 35, IC::kReverbBands, ReverbPreEq,
     {{"Reverb",
       {{fader("Decay Time", EF::kReverbDecay, Reverb), "%", kSnaps},
        {fader("Pre-DelayTime", EF::kReverbPreDelay, Reverb), "ms", kSnaps},
        {fader("Density", EF::kReverbDensity, Reverb), "%", kSnaps},
        {fader("EarlyRef", EF::kReverbEarlyRef, Reverb), "%", kSnaps}}},
      {"Damping",
       {{fader("Hi-Dump Freq.", EF::kReverbHiDump, ReverbDamping), "Hz", kSnaps},
        {fader("Lo-Dump Freq.", EF::kReverbLoDump, ReverbDamping), "Hz", kSnaps},
        {fader("IN Lowpass.", EF::kReverbInLowpass, ReverbDamping), "Hz", kSnaps},
        {fader("Lo-Loop Freq.", EF::kReverbLoLoop, ReverbDamping), "Hz", kSnaps}}}}},
});

double longestTrack(const std::vector<FaderColumn>& columns) {
    double longest = 0;
    for (const FaderColumn& c : columns)
        longest = std::max(longest, static_cast<double>(c.track.end));
    return longest;
}

// The thumb is put back on the place of the code it just took.
void snapToSteps(SliderThumb& thumb) {
    SliderThumb* held = &thumb;
    thumb.onStep = [held, edit = thumb.onStep](int step) {
        if (edit) edit(step);
        const int n = held->steps;
        held->place(CodeForStep(held->axis(), step, n), n);
    };
}

// A mute switch with its "MUTE" caption, centred under the boxes of a fader group.
PageBlock muteUnderBoxes(int label, int mute, double frameWidth, double longest) {
    PageBlock block = HeaderMute(label, mute, frameWidth);
    block.place.left = (frameWidth - kMuteWidth) / 2;
    block.place.top = kSliderTop + longest + kBoxGap + kColumnBoxHeight + 50;
    return block;
}

void smallCaptions(QWidget& container) {
    for (auto* caption : container.findChildren<CaptionLabel*>(Qt::FindDirectChildrenOnly))
        caption->setFont(look::uiFont(9, false));
}

// A group of parameter faders with the unit of each beside its box.
void buildParamGroup(QWidget& frame, const ParamGroup& g, const TwipsRect& place,
                     RowServices& s) {
    FaderGroup faders{QString::fromUtf8(g.title), place, {}, 0, {}};
    for (const ParamColumn& c : g.columns) faders.columns.push_back(c.fader);
    const double n = static_cast<double>(faders.columns.size());
    faders.pitch = std::floor((place.width - 2 * kInset) / n);
    FramePanel* panel = BuildFaderGroup(frame, faders, s);
    for (const ParamColumn& c : g.columns)
        if (c.motion == Motion::Snaps) snapToSteps(s.controls.Image7.at(c.fader.thumb));

    const double left = (place.width - n * faders.pitch) / 2;
    const double boxWidth = ColumnBoxWidth(faders.pitch);
    const double boxTop = kSliderTop + longestTrack(faders.columns) + kBoxGap;
    PageBlock units{{0, boxTop, place.width, kColumnBoxHeight}, {}, false};
    for (std::size_t i = 0; i < g.columns.size(); ++i) {
        const double x = left + static_cast<double>(i) * faders.pitch;
        const double unitLeft = x + (faders.pitch + boxWidth) / 2 + 15;
        units.rows.push_back(TextRow(QString::fromLatin1(g.columns[i].unit),
                                     {unitLeft, 0, x + faders.pitch - unitLeft, kColumnBoxHeight}));
    }
    smallCaptions(*BuildBlock(*panel, units, s));
}

// The three pre-EQ bands side by side: the gain fader, and beside it the band's switch over its
// frequency, Q and gain boxes with their units. The gain thumbs snap.
void buildPreEq(QWidget& frame, const Effect& e, const TwipsRect& place, RowServices& s) {
    auto* panel = new FramePanel(QString::fromLatin1(e.preEq), &frame);
    Place(*panel, place);
    BuildBlock(*panel, HeaderSwitch(e.block, place.width), s);

    // The boxes hold "20000" and "-12.0" whole; their units fit beside them in the band.
    constexpr double kThumbLeft = 30, kBesideThumb = 330;
    constexpr double kSwitchWidth = 540, kSwitchHeight = 255;
    constexpr double kBoxWidth = 705, kBoxRow = 330, kBoxesTop = 340;
    static const char* const kUnits[3] = {"Hz", "Oct.", "dB"};
    const double pitch = std::floor((place.width - 2 * kInset) / 3);
    const double left = (place.width - 3 * pitch) / 2;
    const IC::BandControls& c = e.bands;
    const double track = e.bandTrack.end;

    PageBlock captions{{0, 360, place.width, 240}, {}, false};
    PageBlock bands{{0, kSliderTop, place.width, std::max(track, kBoxesTop + 3 * kBoxRow)}, {}};
    PageBlock units{bands.place, {}, false};
    for (int b = 0; b < 3; ++b) {
        const double x = left + b * pitch;
        const double beside = x + kBesideThumb;
        captions.rows.push_back(TextRow(QStringLiteral("Band %1").arg(b + 1), {x, 0, pitch, 240}));
        bands.rows.push_back({RowKind::Thumb, c.thumbs, c.gainThumb(b), {x + kThumbLeft, 0, 0, 0},
                              &e.bandTrack});
        bands.rows.push_back({RowKind::Switch, c.switches, c.bandSwitch(b),
                              {beside, 0, kSwitchWidth, kSwitchHeight}});
        for (int k = 0; k < 3; ++k) {
            const double y = kBoxesTop + k * kBoxRow;
            bands.rows.push_back({RowKind::Box, c.boxes, c.box(b, k),
                                  {beside, y, kBoxWidth, kColumnBoxHeight}});
            units.rows.push_back(TextRow(QString::fromLatin1(kUnits[k]),
                                         {beside + kBoxWidth + 15, y,
                                          x + pitch - beside - kBoxWidth - 15, kColumnBoxHeight}));
        }
    }
    smallCaptions(*BuildBlock(*panel, captions, s));
    BuildBlock(*panel, bands, s);
    for (int b = 0; b < c.bands; ++b) snapToSteps(s.controls.Image7.at(c.gainThumb(b)));
    smallCaptions(*BuildBlock(*panel, units, s));
    panel->show();
}

void buildEffect(MainControls& c, const Effect& e, RowServices& s) {
    FramePanel& frame = c.Frame1.at(e.frame);
    const double width = (e.frame == 75 ? ML::kEchoFrame : ML::kReverbFrame).width;

    FaderGroup gains{QStringLiteral("Gain"),
                     {kInset, kRowTop, kGainWidth, kTopRowHeight},
                     {gainFader("IN Gain", e.in, EchoReverbIn),
                      gainFader("OUT Gain", e.out, EchoReverbOut)},
                     kGainPitch,
                     {}};
    gains.blocks.push_back(
        muteUnderBoxes(e.muteLabel, e.outMute, kGainWidth, longestTrack(gains.columns)));
    BuildFaderGroup(frame, gains, s);

    const double preEqLeft = kInset + kGainWidth + kGap;
    buildPreEq(frame, e, {preEqLeft, kRowTop, width - kInset - preEqLeft, kTopRowHeight}, s);

    double top = kRowTop + kTopRowHeight + kGap;
    for (const ParamGroup& g : e.groups) {
        std::vector<FaderColumn> columns;
        for (const ParamColumn& p : g.columns) columns.push_back(p.fader);
        const double height = kSliderTop + longestTrack(columns) + kBoxGap + kColumnBoxHeight + 80;
        buildParamGroup(frame, g, {kInset, top, width - 2 * kInset, height}, s);
        top += height + kGap;
    }
}

void buildGainFrame(MainControls& c, RowServices& s) {
    const TwipsRect place = ML::kEffectGainFrame;
    FaderGroup g{QStringLiteral("Eff. Gain"),
                 place,
                 {gainFader("Eff. Gain", EF::kGain, EffectGain),
                  gainFader("Start Gain", EF::kStartGain, EffectStartGain),
                  gainFader("Max Gain", EF::kMaxGain, EffectMaxGain)},
                 std::floor((place.width - 2 * kInset) / 3),
                 {}};
    g.blocks.push_back(muteUnderBoxes(229, 25, place.width, longestTrack(g.columns)));
    BuildFaderGroup(c.PicTap.at(1), g, s);
}

// A click on a pre-EQ block switch puts its bands' saved texts back (the click handler), so
// their gain thumbs lose the pressed look of a typed entry.
void releaseGainThumbsOnBlockClick(MainControls& c) {
    for (const Effect& e : kEffects) {
        BlockSwitch& sw = c.ImgActive.at(e.block);
        const std::array<SliderThumb*, 3> thumbs{&c.Image7.at(e.bands.gainThumb(0)),
                                                 &c.Image7.at(e.bands.gainThumb(1)),
                                                 &c.Image7.at(e.bands.gainThumb(2))};
        QObject::connect(&sw, &ImageControl::clicked, &sw, [thumbs] {
            for (SliderThumb* t : thumbs) t->setLook(ThumbLook::Normal);
        });
    }
}

}  // namespace

void BuildEffectsPage(MainControls& c, RowServices& s) {
    for (const Effect& e : kEffects) buildEffect(c, e, s);
    buildGainFrame(c, s);
    // Eff. Gain never above Max Gain, Max Gain never below Eff. Gain.
    CoupleGains(c.Image6.at(EF::kGain.thumb), c.Image6.at(EF::kMaxGain.thumb), s, kGainThumb,
                EF::kGain.thumb, EF::kMaxGain.thumb);
    releaseGainThumbsOnBlockClick(c);
}

}  // namespace kp
