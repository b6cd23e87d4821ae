/*
 * Turns parameter edits into redraws of the EQ graph curves. redrawGraph maps a parameter's group,
 * or its PEQ block sender, to an Element, then draws it at once or queues it while redraws are
 * held. Each drawer reads the codes it needs through value, which returns the edit's pending code
 * in place of the stored image byte for the length of that one call. The constructor gives the
 * curve routines lambdas that test switches through the same lookup. holdRedraws and
 * releaseRedraws work as a pair: between them each distinct element is queued once and drawn at
 * the release.
 */
#include "pages/views/curve_view.h"

#include <algorithm>

#include "base/lookup_tables.h"
#include "base/output_channels.h"
#include "curves/eq_graphs.h"
#include "link/command_codes.h"
#include "link/param_image.h"
#include "link/register_cache.h"
#include "params/control_map.h"
#include "params/param_table.h"
#include "params/road_rules.h"

namespace kp {

namespace {

// Curve kinds passed to UpdateCrossoverCurve, one for high-pass and one for low-pass.
constexpr int kHighpass = 4, kLowpass = 5;

// Holds the edited parameter's code in place of its byte for the length of one redraw.
class Pending {
public:
    // Writes the new id and code on construction and clears only the id on destruction. As a
    // result, value() stops matching on every return path out of redrawGraph.
    Pending(ParamId& id, int& code, ParamId newId, int newCode) : id_(id) {
        id = newId;
        code = newCode;
    }
    ~Pending() { id_ = kNoParam; }

private:
    ParamId& id_;
};

}  // namespace

CurveView::CurveView(const ParamTable& table, const ControlMap& map, const ParamImage& image,
                     const LookupTables& tables, EqGraphs& graphs)
    : table_(table), map_(map), image_(image), tables_(tables), graphs_(graphs) {
    // The curve routines test switches by their window index; the map names each one's row.
    auto bindingOff = [this](Ctl array, int index) {
        // A switch with no binding counts as on, so its curves keep drawing.
        const ControlBinding* b = map_.find(array, index);
        return b != nullptr && off(b->param);
    };
    CurveSwitches& s = graphs_.curves().switches();
    s.inputBandOff = [this](int graph, int band) {
        // Band numbers outside 0..9 count as on.
        if (band < 0 || band >= 10) return false;
        return off(graph == EqGraphMusic ? table_.MusicPeq(band, OutKind::FilterSwitch)
                                         : table_.MicPeq(band, OutKind::FilterSwitch));
    };
    s.outputBandOff = [bindingOff](int index) { return bindingOff(Ctl::ImgCHPEQbypass, index); };
    s.blockBypassed = [bindingOff](int index) { return bindingOff(Ctl::ImgActive, index); };
}

int CurveView::value(ParamId id) const {
    // With no parameter the result is code 0, which off() reads as on.
    if (id == kNoParam) return 0;
    if (id == pending_) return pendingCode_;
    const Param& p = table_[id];
    // A parameter with no image byte reads as 0. Otherwise the stored byte is snapped to the
    // nearest code that is valid for that parameter.
    return p.image >= 0 ? NearestValidCode(p, image_.GetImageByte(p.image)) : 0;
}

void CurveView::redrawGraph(ParamId id, int code, Origin) {
    const Pending pending(pending_, pendingCode_, id, code);
    const Param& p = table_[id];
    switch (p.group) {
    case Group::MicPeq:
    case Group::MusicPeq: {
        const bool music = p.group == Group::MusicPeq;
        // An input band edit draws only while its section's block switch does not read 1. While
        // the block is bypassed, the edit draws nothing.
        const ParamId block = table_.SentBy(Send::PeqActive, music ? SectionMusic : SectionMic, 0);
        if (!off(block)) draw({Element::InputBand, music ? 1 : 0, p.groupIndex});
        return;
    }
    // Mic crossovers come as a single pair, so a is the low-pass flag. Output crossovers carry the
    // channel in a and the low-pass flag in b.
    case Group::MicHighpass: return draw({Element::MicCrossover, 0, 0});
    case Group::MicLowpass: return draw({Element::MicCrossover, 1, 0});
    case Group::OutputHighpass: return draw({Element::OutputCrossover, p.groupIndex, 0});
    case Group::OutputLowpass: return draw({Element::OutputCrossover, p.groupIndex, 1});
    case Group::OutputFilter: {
        // Output filters are numbered five per channel: groupIndex 12 is channel 2, filter 2.
        const int channel = p.groupIndex / 5;
        if (!off(table_.Out(channel, OutKind::PeqBlock)))
            draw({Element::OutputFilter, channel, p.groupIndex % 5});
        return;
    }
    default: break;
    }
    // A block switch redraws every band it holds. Mic or music picks input graph 0 or 1; any other
    // case uses a channel's 5 output filters. Other parameters draw nothing.
    if (p.send != Send::PeqActive) return;
    if (p.arg == SectionMic || p.arg == SectionMusic)
        return draw({Element::InputBands, p.arg == SectionMusic ? 1 : 0, 0});
    if (p.channel >= 0) draw({Element::OutputFilters, p.channel, 0});
}

void CurveView::holdRedraws() {
    // A second hold while one is already active keeps the existing queue.
    if (!held_) held_.emplace();
}

void CurveView::releaseRedraws() {
    if (!held_) return;
    // The queue is moved out and held_ is reset before drawing, so draw() renders each element
    // instead of queuing it again.
    const std::vector<Element> elements = std::move(*held_);
    held_.reset();
    for (const Element& e : elements) draw(e);
}

void CurveView::draw(const Element& e) {
    if (held_) {
        // Drawn once at the release, from the image as it is then.
        if (std::find(held_->begin(), held_->end(), e) == held_->end()) held_->push_back(e);
        return;
    }
    switch (e.kind) {
    case Element::InputBand: return inputBand(e.a != 0, e.b);
    case Element::InputBands: return inputBands(e.a != 0);
    case Element::MicCrossover: return micCrossover(e.a != 0);
    case Element::OutputCrossover: return outputCrossover(e.a, e.b != 0);
    case Element::OutputFilter: return outputFilter(e.a, e.b);
    case Element::OutputFilters: return outputFilters(e.a);
    }
}

void CurveView::inputBand(bool music, int band) {
    const auto field = [&](OutKind kind) {
        return value(music ? table_.MusicPeq(band, kind) : table_.MicPeq(band, kind));
    };
    const BandValues v = BandValuesFromCodes(tables_, field(OutKind::FilterFreq),
                                             field(OutKind::FilterQ), field(OutKind::FilterGain));
    const int graph = music ? EqGraphMusic : EqGraphMic;
    const ParamId block = table_.SentBy(Send::PeqActive, music ? SectionMusic : SectionMic, 0);
    // A bypassed block draws the band with gain 0, so it lies flat while keeping its frequency and
    // Q.
    graphs_.UpdateInputPeqCurve(band, v.f0, v.q, off(block) ? 0 : v.gain, graph);
}

void CurveView::inputBands(bool music) {
    for (int b = 0; b < 10; ++b) inputBand(music, b);
}

void CurveView::micCrossover(bool lowpass) {
    const Group group = lowpass ? Group::MicLowpass : Group::MicHighpass;
    const int freq = value(table_.InGroup(group, 0, CacheSlot::kPassFreq));
    const int slope = value(table_.InGroup(group, 0, CacheSlot::kPassSlope));
    // The frequency code becomes Hz through FreqTable; the slope code is passed on unchanged.
    graphs_.UpdateCrossoverCurve(tables_.FreqTable(freq), slope, lowpass ? kLowpass : kHighpass,
                                 EqGraphMic);
}

void CurveView::outputCrossover(int channel, bool lowpass) {
    const int freq = value(table_.Out(channel, lowpass ? OutKind::LpFreq : OutKind::HpFreq));
    const int slope = value(table_.Out(channel, lowpass ? OutKind::LpSlope : OutKind::HpSlope));
    graphs_.UpdateCrossoverCurve(tables_.FreqTable(freq), slope, lowpass ? kLowpass : kHighpass,
                                 GraphOfOutputChannel(channel));
}

void CurveView::outputFilter(int channel, int filter) {
    const auto field = [&](OutKind kind) { return value(table_.Out(channel, kind, filter)); };
    const BandValues v = BandValuesFromCodes(tables_, field(OutKind::FilterFreq),
                                             field(OutKind::FilterQ), field(OutKind::FilterGain));
    const int graph = GraphOfOutputChannel(channel);
    const int index = OutputFilterIndex(channel, filter);
    // Gain is forced to 0 whenever the channel's PEQ block reads as off.
    const int gain = off(table_.Out(channel, OutKind::PeqBlock)) ? 0 : v.gain;
    // Filter-1 is a bell or a low shelf, Filter-3 a bell or a high shelf: the unused shape
    // draws flat.
    if (filter == 0 || filter == 2) {
        // A FilterType of 1 makes filter 0 a low shelf, and 2 makes filter 2 a high shelf; the
        // same number picks the shelf curve. Both the bell curve and the shelf curve are updated
        // each time, one with the real gain and the other with 0, so a type change leaves no stale
        // shape.
        const int shelf = filter == 0 ? 1 : 2;
        const bool isShelf = field(OutKind::FilterType) == shelf;
        if (isShelf) {
            graphs_.UpdateOutputPeqCurve(index, v.f0, v.q, 0, graph);
            graphs_.UpdateOutputShelfCurve(shelf, graph, v.f0, v.q, gain);
        } else {
            graphs_.UpdateOutputShelfCurve(shelf, graph, v.f0, v.q, 0);
            graphs_.UpdateOutputPeqCurve(index, v.f0, v.q, gain, graph);
        }
        return;
    }
    graphs_.UpdateOutputPeqCurve(index, v.f0, v.q, gain, graph);
}

void CurveView::outputFilters(int channel) {
    for (int f = 0; f < 5; ++f) outputFilter(channel, f);
}

void CurveView::redrawAll() {
    // music 0 is the mic graph and 1 is the music graph.
    for (int music = 0; music < 2; ++music) inputBands(music != 0);
    micCrossover(false);
    micCrossover(true);
    for (int c = 0; c < kOutputChannels; ++c) {
        outputFilters(c);
        outputCrossover(c, false);
        outputCrossover(c, true);
    }
}

}  // namespace kp
