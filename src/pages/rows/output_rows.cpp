/*
 * Builds the five output-channel sub-pages and handles what is special on them.
 * OutputChannelBlocks returns one channel's eleven PageBlocks, which OutputsPage::build realizes
 * with BuildBlock on PicPost(c). It then wires the crossover drag rule and the filter-gain steps,
 * and hides Filter-5 and slope codes 7 and 8; a sixth sub-page gets only a gain fader. wireBoxes
 * gives every TxtOutput box its thumb marking, text restore and commit through the shared
 * TypedEntry, while showParam keeps the saved texts that the restore puts back in step with the
 * screen. The OutputCopy button on the System page acts only through Hooks.
 */
#include "pages/rows/output_rows.h"

#include <algorithm>
#include <array>

#include "base/number_text.h"
#include "base/output_channels.h"
#include "input/snapping.h"
#include "pages/main_controls.h"
#include "params/codec.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/editor_state.h"
#include "params/output_controls.h"
#include "params/param_table.h"
#include "params/saved_texts.h"
#include "resources/control_painter.h"
#include "resources/look.h"
#include "resources/main_window_layout.h"
#include "resources/pictures.h"
#include "sliders/slider_thumb.h"
#include "sliders/slider_track.h"
#include "widgets/value_box.h"

namespace kp {

namespace {

// Control arrays used here: Image6 holds the filter-gain and output-gain thumbs, and Image7 holds
// the crossover thumbs.
const Ctl kImage6 = Ctl::Image6;
const Ctl kImage7 = Ctl::Image7;
const Ctl kLimiterThumb = Ctl::ImgLimiter;
const Ctl kOutputBox = Ctl::TxtOutput;
const Ctl kLimiterBox = Ctl::TxtLimiter;
const Ctl kOption = Ctl::LblOutputHp;
const Ctl kLamp = Ctl::ImgOutputHp;
const Ctl kBlockSwitch = Ctl::ImgActive;
const Ctl kBandSwitch = Ctl::ImgCHPEQbypass;

namespace OC = OutputControls;

// Where the blocks stand in a sub-page (14295 x 7575): the crossovers left of the graph, the
// filters and the limiter under it, the gain and polarity right of it above the delay.
constexpr double kRowHeight = 240;
// The high-pass and low-pass blocks stack left of the graph, each 3500 high, starting at 120 and
// 3880.
constexpr TwipsRect kHighpassBlock{120, 120, 3000, 3500};
constexpr TwipsRect kLowpassBlock{120, 3880, 3000, 3500};
constexpr double kUnderGraph = 4280;
constexpr double kFilterTop = 4640, kFilterWidth = 1300, kFilterHeight = 2360;
constexpr double kFiltersLeft = 3240;
// The limiter fills what is left up to 11880: 11880 - 3240 - 5 * 1300 = 2140 wide, starting at
// 9740 where Filter-5 ends, just left of the gain block at 12000.
constexpr double kLimiterWidth = 11880 - kFiltersLeft - 5 * kFilterWidth;
constexpr TwipsRect kLimiterHeader{kFiltersLeft + 5 * kFilterWidth, kUnderGraph, kLimiterWidth,
                                   330};
constexpr TwipsRect kLimiterBlock{kFiltersLeft + 5 * kFilterWidth, kFilterTop, kLimiterWidth,
                                  2920};
// The Filter-1 and Filter-3 type choices under the filters, each as wide as two filters.
constexpr TwipsRect kTypesBlock{kFiltersLeft, kFilterTop + kFilterHeight, 5 * kFilterWidth, 560};
constexpr TwipsRect kGainBlock{12000, 120, 2200, 3780};

// The block switch is right-aligned to end at 2760, and the frequency box with its "Hz" unit
// stands under the zero-sized thumb row at 830.
PageBlock crossoverBlock(int c, bool low) {
    const int thumb = OC::CrossoverThumb(c, low);
    const int box = OC::CrossoverBox(c, low);
    std::vector<PageRow> rows{
        TextRow(low ? QStringLiteral("Lowpass") : QStringLiteral("Highpass"),
                {0, 30, 1500, kRowHeight}),
        {RowKind::Switch,
         kBlockSwitch,
         OC::CrossoverSwitch(c, low),
         {2760 - kBlockSwitchWidth, 0, kBlockSwitchWidth, kBlockSwitchHeight}},
        {RowKind::Thumb, kImage7, thumb, {0, 420, 0, 0}, &Tracks::OutCrossover},
        {RowKind::Box, kOutputBox, box, {0, 830, 1000, 285}},
        TextRow(QStringLiteral("Hz"), {1020, 850, 400, kRowHeight}),
    };
    // Codes 1..6 top to bottom; 7 and 8 are made but stay hidden.
    for (int code = 1; code <= 8; ++code) {
        const int option = OC::SlopeOption(c, low, code);
        // Codes 7 and 8 clamp to code 6's row at 1300 + 5 * 330 = 2950, so they overlap it until
        // build hides them.
        const double top = 1300 + (std::min(code, 6) - 1) * 330.0;
        rows.push_back({RowKind::Lamp, kLamp, option, {0, top, 220, 220}});
        rows.push_back({RowKind::Option, kOption, option, {300, top - 5, 2700, kRowHeight}, nullptr,
                        SlopeCaption(code)});
    }
    return {low ? kLowpassBlock : kHighpassBlock, std::move(rows)};
}

// Filter f stands at 3240 + 1300 * f, and its frequency, Q and gain boxes are box, box + 1 and box
// + 2, the order NormalizePeqBandTexts reads them in.
PageBlock filterBlock(int c, int f) {
    const int thumb = OC::FilterGainThumb(c, f);
    const int box = OC::FilterBox(c, f, 0);
    std::vector<PageRow> rows{
        {RowKind::Thumb, kImage6, thumb, {60, 0, 0, 0}, &Tracks::OutFilterGain},
        TextRow(QStringLiteral("Filter-%1").arg(f + 1), {360, 20, 920, kRowHeight}),
        {RowKind::Switch, kBandSwitch, OC::FilterBandSwitch(c, f), {550, 360, 540, 255}},
        {RowKind::Box, kOutputBox, box, {40, 1340, 860, 285}},
        TextRow(QStringLiteral("Hz"), {910, 1360, 380, kRowHeight}),
        {RowKind::Box, kOutputBox, box + 1, {40, 1680, 860, 285}},
        TextRow(QStringLiteral("Q"), {910, 1700, 380, kRowHeight}),
        {RowKind::Box, kOutputBox, box + 2, {40, 2020, 860, 285}},
        TextRow(QStringLiteral("dB"), {910, 2040, 380, kRowHeight}),
    };
    return {{kFiltersLeft + f * kFilterWidth, kFilterTop, kFilterWidth, kFilterHeight},
            std::move(rows)};
}

PageBlock typesBlock(int c) {
    std::vector<PageRow> rows;
    for (int f : {0, 2}) {
        // Filter-1's pair starts at 40 and Filter-3's at 2 * 1300 + 40 = 2640, so each pair spans
        // its own filter and the next.
        const double x = f * kFilterWidth + 40;
        // Type options 0 and 1 belong to Filter-1 and options 2 and 3 to Filter-3, with the shelf
        // option first in each pair.
        const int shelf = OC::TypeOption(c, f == 0 ? 0 : 2),
                  bell = OC::TypeOption(c, f == 0 ? 1 : 3);
        const QString shelfText = f == 0 ? QStringLiteral("Low Shelving")
                                         : QStringLiteral("High Shelving");
        rows.push_back({RowKind::Lamp, kLamp, shelf, {x, 20, 220, 220}});
        rows.push_back({RowKind::Option, kOption, shelf, {x + 260, 15, 2200, kRowHeight}, nullptr,
                        shelfText});
        rows.push_back({RowKind::Lamp, kLamp, bell, {x, 300, 220, 220}});
        rows.push_back({RowKind::Option, kOption, bell, {x + 260, 295, 2200, kRowHeight}, nullptr,
                        QStringLiteral("Peaking EQ")});
    }
    // The PEQ block switch closes the row, under Filter-5.
    const double switchLeft = 5 * kFilterWidth - kBlockSwitchWidth - 40;
    // switchLeft is measured from the types block's left edge, so the switch ends 40 before
    // Filter-5's right edge, and its caption stands 520 left of it.
    rows.push_back(TextRow(QStringLiteral("PEQ"), {switchLeft - 520, 160, 500, kRowHeight}));
    rows.push_back({RowKind::Switch, kBlockSwitch, OC::PeqSwitch(c),
                    {switchLeft, 140, kBlockSwitchWidth, kBlockSwitchHeight}});
    return {kTypesBlock, std::move(rows), false};
}

PageBlock captionBlock(const TwipsRect& place, const QString& caption) {
    return {place, {TextRow(caption, {0, 45, place.width, kRowHeight})}, false};
}

// The three faders with their boxes, names and units, the block switch under them.
PageBlock limiterBlock(int c) {
    static const std::array<const char*, 3> names{"Thre.", "Attack", "Release"};
    static const std::array<const char*, 3> units{"dBu", "ms", "S"};
    std::vector<PageRow> rows;
    for (int i = 0; i < 3; ++i) {
        // The faders are 700 apart, at 40, 740 and 1440, and the switch below them is centred in
        // the 2140-wide block.
        const double x = 40 + 700.0 * i;
        const int thumb = OC::LimiterThumb(c, i);
        rows.push_back({RowKind::Thumb, kLimiterThumb, thumb, {x + 180, 0, 0, 0},
                        &Tracks::Limiter});
        rows.push_back({RowKind::Box, kLimiterBox, OC::LimiterBox(c, i), {x + 20, 1860, 580, 285}});
        rows.push_back(TextRow(QString::fromLatin1(names[i]), {x - 40, 2150, 700, kRowHeight}));
        rows.push_back(TextRow(QString::fromLatin1(units[i]), {x - 40, 2380, 700, kRowHeight}));
    }
    rows.push_back({RowKind::Switch, kBlockSwitch, OC::LimiterSwitch(c),
                    {(kLimiterWidth - kBlockSwitchWidth) / 2, 2620, kBlockSwitchWidth,
                     kBlockSwitchHeight}});
    return {kLimiterBlock, std::move(rows)};
}

PageBlock gainBlock(int c) {
    const int thumb = OC::GainThumb(c);
    const Ctl phase = Ctl::ImgPhase;
    // Polarity lamps PolarityPair(c) and PolarityPair(c) + 1 stand at 380 and 1160, and the MUTE
    // caption at 1650 sits just above the gain box at 2000.
    return {kGainBlock,
            {
                // The polarity pair side by side, 0 degrees on the left, as the mixers' buttons.
                TextRow(QStringLiteral("Phase"), {0, 60, 2200, kRowHeight}),
                {RowKind::Lamp, phase, OC::PolarityPair(c), {380, 380, 660, 225}},
                {RowKind::Lamp, phase, OC::PolarityPair(c) + 1, {1160, 380, 660, 225}},
                TextRow(QStringLiteral("Gain"), {0, 900, 1380, kRowHeight}),
                {RowKind::Thumb, kImage6, thumb, {560, 0, 0, 0}, &Tracks::OutGain},
                {RowKind::Box, kLimiterBox, OC::GainBox(c), {1300, 2000, 850, 285}},
                // Shown while the channel is muted, over its gain box.
                {RowKind::Caption, Ctl::Label1, OC::MuteLabel(c, OC::OverGain),
                 {1300, 1650, 850, 270}, nullptr, QStringLiteral("MUTE")},
            }};
}

// The hidden CH6 sub-page: only the gain's thumb and box, which the refresh sets.
PageBlock ch6GainBlock() {
    // Index 5 is the sixth PicPost sub-page, which build fills after the channel loop.
    constexpr int kCh6 = 5;
    const int thumb = OC::GainThumb(kCh6);
    return {kGainBlock,
            {
                {RowKind::Thumb, kImage6, thumb, {560, 0, 0, 0}, &Tracks::OutGain},
                {RowKind::Box, kLimiterBox, OC::GainBox(kCh6), {1300, 2000, 850, 285}},
            }};
}

}  // namespace

QString SlopeCaption(int code) {
    static const std::array<const char*, 8> captions{
        "-12dB/oct Butterworth",      "-12dB/oct Linkwitz - Riley", "-12dB/oct Bessel",
        "-18dB/oct Butterworth",      "-24dB/oct Butterworth",      "-24dB/oct Linkwitz - Riley",
        "-36dB/oct Linkwitz - Riley", "-48dB/oct Linkwitz - Riley"};
    // Codes outside 1..8 give an empty string; code 1 maps to captions[0].
    if (code < 1 || code > 8) return {};
    return QString::fromLatin1(captions[static_cast<std::size_t>(code - 1)]);
}

std::vector<PageBlock> OutputChannelBlocks(int c) {
    // The blocks come in this order: high-pass, low-pass, the limiter caption, Filter-1 to
    // Filter-5, the types row, the limiter and the gain, eleven in all.
    std::vector<PageBlock> blocks{crossoverBlock(c, false), crossoverBlock(c, true),
                                  captionBlock(kLimiterHeader,
                                               QStringLiteral("CH%1 - Limiter").arg(c + 1))};
    for (int f = 0; f < 5; ++f) blocks.push_back(filterBlock(c, f));
    blocks.push_back(typesBlock(c));
    blocks.push_back(limiterBlock(c));
    blocks.push_back(gainBlock(c));
    return blocks;
}

OutputsPage::OutputsPage(MainControls& controls, EditRoad& road, const ControlMap& map,
                         const LookupTables& tables, TypedEntry& entry, Hooks hooks)
    : controls_(controls), road_(road), map_(map), tables_(tables), entry_(entry),
      hooks_(std::move(hooks)) {}

void OutputsPage::build(RowServices& services) {
    for (int c = 0; c < kOutputChannels; ++c) {
        controls_.PicPost.at(c).setNote({});
        for (const PageBlock& block : OutputChannelBlocks(c))
            BuildBlock(controls_.PicPost.at(c), block, services);
        wireCrossover(c);
        wireGainFaders(c);
        // The limiter's names and units in a face that keeps "Attack" and "Release" apart.
        if (QWidget* limiter = controls_.ImgLimiter.at(OC::LimiterThumb(c, 0)).parentWidget())
            for (auto* caption : limiter->findChildren<CaptionLabel*>(Qt::FindDirectChildrenOnly))
                caption->setFont(look::uiFont(10, true));
        // Filter-5 is set only by the output copy: its column (fader, switch and boxes) stays
        // hidden, like its node.
        if (QWidget* column = controls_.Image6.at(OC::FilterGainThumb(c, 4)).parentWidget())
            column->hide();
        // The slope options of codes 7 and 8 are chosen only by a loaded image.
        for (int code = 7; code <= 8; ++code)
            for (int option : {OC::SlopeOption(c, false, code), OC::SlopeOption(c, true, code)}) {
                if (QWidget* w = controls_.control(kOption, option)) w->hide();
                if (QWidget* w = controls_.control(kLamp, option)) w->hide();
            }
    }
    // The sixth sub-page is built after the channel loop, and wireBoxes runs only after every
    // sub-page is built.
    BuildBlock(controls_.PicPost.at(5), ch6GainBlock(), services);
    wireBoxes();
    // "OutputCopy" stands on the System page under "OPTIONS".
    namespace ML = MainWindowLayout;
    // A little wider than "OPTIONS", to hold its caption; the right edges align.
    constexpr double kCopyWidth = 1215;
    // The right edge matches OPTIONS: left is OPTIONS left + width - 1215, the top is 540 below
    // OPTIONS, and the height is the same.
    const TwipsRect place{ML::kOptionsButton.left + ML::kOptionsButton.width - kCopyWidth,
                          ML::kOptionsButton.top + 540, kCopyWidth, ML::kOptionsButton.height};
    const PictureButton copy = MakePictureButton(
        controls_.PicTap.at(4), services.pictures.commandButton(), place,
        QStringLiteral("OutputCopy"), look::kText, [this] { ImgOutCopy_Click(); });
    copy.image->setObjectName(ObjectName(Ctl::ImgOutCopy, -1));
    copy.caption->setObjectName(ObjectName(Ctl::LblOutCopy, -1));
}

float OutputsPage::DragOutputCrossoverThumb(bool highpass, float raw, float partner, float min,
                                            float max) {
    // The high-pass is clamped to its partner first and to min last, so min wins when the partner
    // is below it; raw 500 with partner 400 and min 100 gives 400. The low-pass applies max first
    // and its partner last, so raw 300 with partner 400 gives 400 even when max is lower.
    if (highpass) return std::max(std::min(raw, partner), min);
    return std::max(std::min(raw, max), partner);
}

void OutputsPage::wireCrossover(int c) {
    SliderThumb& hp = controls_.Image7.at(OC::CrossoverThumb(c, false));
    SliderThumb& lp = controls_.Image7.at(OC::CrossoverThumb(c, true));
    // Each rule captures the other thumb by reference and reads its position at drag time, so it
    // always checks against the partner's current place.
    hp.dragRule = [&lp](float raw, float min, float max) {
        return DragOutputCrossoverThumb(true, raw, lp.position(), min, max);
    };
    lp.dragRule = [&hp](float raw, float min, float max) {
        return DragOutputCrossoverThumb(false, raw, hp.position(), min, max);
    };
}

// A gain drag leaves the band's three texts as the numbers the curve reads.
void OutputsPage::wireGainFaders(int c) {
    for (int f = 0; f < 5; ++f) {
        SliderThumb& thumb = controls_.Image6.at(OC::FilterGainThumb(c, f));
        // The existing step handler is moved out and run first, so whatever it did before still
        // happens before the three texts are normalized.
        auto step = std::move(thumb.onStep);
        const int box = OC::FilterBox(c, f, 0);
        thumb.onStep = [this, step = std::move(step), box](int v) {
            if (step) step(v);
            NormalizePeqBandTexts(box);
        };
    }
}

void OutputsPage::setThumbLook(int box, ThumbLook look) {
    // Boxes without a binding are ignored. Every control bound to the same param is visited, and
    // only Image6/Image7 entries that are SliderThumbs get the look, so one typed box marks all of
    // its thumbs.
    const ControlBinding* b = map_.find(kOutputBox, box);
    if (!b) return;
    for (const auto& [key, binding] : map_.controlsOf(b->param)) {
        if (key.array != kImage6 && key.array != kImage7) continue;
        if (auto* thumb = qobject_cast<SliderThumb*>(controls_.control(key.array, key.index)))
            thumb->setLook(look);
    }
}

void OutputsPage::wireBoxes() {
    const ParamTable& t = road_.table();
    // Indexes with no box or no binding are skipped.
    for (int box = 0; box <= 101; ++box) {
        ValueBox* v = controls_.TxtOutput[box];
        const ControlBinding* b = map_.find(kOutputBox, box);
        if (!v || !b) continue;
        const Param& p = t[b->param];
        // Crossover and gain boxes mark their thumb while typed into; frequency and Q boxes have
        // none that the keys touch.
        const bool withThumb = p.group != Group::OutputFilter || p.codec == Codec::Gain;
        if (withThumb) v->thumbLook = [this, box](ThumbLook look) { setThumbLook(box, look); };
        // LostFocus drops an uncommitted text.
        v->restoreText = [this, v, box] {
            // A missing or empty saved text leaves the box unchanged.
            const QString* saved = road_.state().savedTexts.savedFor(kOutputBox, box);
            if (saved && !saved->isEmpty()) v->setText(*saved);
        };
        v->onCommit = [this, v, box, withThumb] {
            // Any result other than Refused counts as a commit, and on success a box with thumbs
            // sets them back to Normal.
            const bool ok = entry_.Enter(kOutputBox, box, v->text()) != TypedResult::Refused;
            if (ok && withThumb) setThumbLook(box, ThumbLook::Normal);
            return ok;
        };
    }
}

void OutputsPage::NormalizePeqBandTexts(int i) {
    ValueBox* freq = controls_.TxtOutput[i];
    ValueBox* q = controls_.TxtOutput[i + 1];
    ValueBox* gain = controls_.TxtOutput[i + 2];
    if (!freq || !q || !gain) return;
    // Text that is not a number reads as 0.0, which the code functions then snap like any other
    // number.
    auto read = [](const ValueBox& box) {
        return ReadNumberText(box.text(), NumberReading::Strict).value_or(0.0);
    };
    // Each box is rewritten as the text of the code its number snaps to; frequency goes through
    // the lookup tables both ways.
    freq->setText(CodecText(Codec::Freq, FreqIndexOfValue(read(*freq), tables_), tables_));
    q->setText(CodecText(Codec::Q, QCodeOfValue(read(*q)), tables_));
    gain->setText(CodecText(Codec::Gain, GainCodeOfValue(read(*gain)), tables_));
}

void OutputsPage::showParam(ParamId id, int, Origin) {
    // Only the TxtOutput controls of this param are copied, and an entry changes only when
    // savedFor already finds one, so no new saved text is made; code and origin are unused.
    for (const auto& [key, binding] : map_.controlsOf(id)) {
        if (key.array != kOutputBox) continue;
        ValueBox* box = controls_.TxtOutput[key.index];
        // Our own, non-const texts: savedFor only finds the entry.
        auto* saved =
            const_cast<QString*>(road_.state().savedTexts.savedFor(kOutputBox, key.index));
        if (box && saved) *saved = box->text();
    }
}

void OutputsPage::ImgOutCopy_Click() {
    // A missing demo hook counts as not demo. In demo only the refusal hook runs, if it is set,
    // and the copy dialog is never opened.
    if (hooks_.demo && hooks_.demo()) {
        if (hooks_.refuseInDemo) hooks_.refuseInDemo();
        return;
    }
    if (hooks_.openCopyDialog) hooks_.openCopyDialog();
}

}  // namespace kp
