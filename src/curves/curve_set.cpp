/*
 * Maps graph numbers to output channels, and output filter numbers to their bypass and crossover
 * switch indices. EqGraphModel keeps one curve per slot and a total summed over the slots that
 * count. CurveSet holds one model per graph. Each update first checks that the element belongs to
 * the graph. It then zeroes the gain or turns the slope off when a switch is set, fills the slot
 * and re-sums the total.
 */
#include "curves/curve_set.h"

#include <algorithm>

#include "params/output_controls.h"

namespace kp {

namespace {

// The position of a graph in this list is its output channel, 0..4.
constexpr int kOutputGraphs[kOutputChannels] = {EqGraphCh1, EqGraphCh2, EqGraphCh3, EqGraphCh4,
                                                EqGraphCh5};

bool isInputGraph(int graph) { return graph == EqGraphMic || graph == EqGraphMusic; }

// An unset switch hook reads as not switched.
bool test(const std::function<bool(int)>& f, int index) { return f && f(index); }

// Mic graphs get 12 counted slots and music graphs 10. Output graphs get slot::kFilter1 + 5 slots,
// the last one left out of the total. Any other graph gets no slots at all.
std::vector<bool> countsOf(int graph) {
    if (graph == EqGraphMic) return std::vector<bool>(12, true);
    if (graph == EqGraphMusic) return std::vector<bool>(10, true);
    if (OutputChannelOfGraph(graph) < 0) return {};
    std::vector<bool> c(slot::kFilter1 + 5, true);
    c.back() = false;  // Filter-5 is drawn by nothing
    return c;
}

}  // namespace

int OutputChannelOfGraph(int graph) {
    const auto* it = std::find(std::begin(kOutputGraphs), std::end(kOutputGraphs), graph);
    return it == std::end(kOutputGraphs) ? -1 : static_cast<int>(it - std::begin(kOutputGraphs));
}

int GraphOfOutputChannel(int channel) {
    return channel >= 0 && channel < kOutputChannels ? kOutputGraphs[channel] : -1;
}

// Filters 0..2 of a channel take 3 * channel + k, which covers 0..14. Filters 3..4 take 18 + 2 *
// channel + (k - 3), which covers 18..27. For example, channel 2, filter 4 gives 18 + 4 + 1 = 23.
int OutputFilterIndex(int channel, int k) {
    if (channel < 0 || channel >= kOutputChannels || k < 0 || k > 4) return -1;
    return k < 3 ? 3 * channel + k : 18 + 2 * channel + (k - 3);
}

// This inverts OutputFilterIndex: 23 gives channel (23 - 18) / 2 = 2 and filter 3 + 5 % 2 = 4.
// Indices 15..17 and anything outside 0..27 give {-1, -1}.
ChannelFilter FilterOfOutputIndex(int filterIndex) {
    if (filterIndex >= 0 && filterIndex <= 14) return {filterIndex / 3, filterIndex % 3};
    if (filterIndex >= 18 && filterIndex <= 27)
        return {(filterIndex - 18) / 2, 3 + (filterIndex - 18) % 2};
    return {-1, -1};
}

int PeqBypassIndex(int filterIndex) {
    const ChannelFilter cf = FilterOfOutputIndex(filterIndex);
    if (cf.channel < 0) return -1;
    return OutputControls::FilterBandSwitch(cf.channel, cf.filter);
}

int ShelfBypassIndex(int type, int graph) {
    const int n = OutputChannelOfGraph(graph);
    if (n < 0) return -1;
    // Channel n's low shelf takes 3n and its high shelf 3n + 2. Other types give -1.
    if (type == PeqLowShelf) return 3 * n;
    if (type == PeqHighShelf) return 3 * n + 2;
    return -1;
}

int CrossoverSwitchIndex(int kind, int graph) {
    if (kind != CrossoverHighPass && kind != CrossoverLowPass) return -1;
    const bool hp = kind == CrossoverHighPass;
    // Output channel n takes 22 + 2n for its high pass and 22 + 2n + 1 for its low pass; channel
    // 1's low pass is 25.
    if (graph == EqGraphMic) return hp ? 10 : 38;
    const int n = OutputChannelOfGraph(graph);
    if (n < 0) return -1;
    return 22 + 2 * n + (hp ? 0 : 1);
}

EqGraphModel::EqGraphModel(std::vector<bool> counts)
    : elements_(counts.size(), Curve{}), counts_(std::move(counts)) {}

// at() throws on a slot the graph does not have. Every change re-sums the whole total.
void EqGraphModel::setElement(int slotIndex, const std::function<void(Curve&)>& fill) {
    fill(elements_.at(static_cast<std::size_t>(slotIndex)));
    sumTotal();
}

void EqGraphModel::sumTotal() {
    total_.fill(0.0);
    for (std::size_t e = 0; e < elements_.size(); ++e) {
        if (!counts_[e]) continue;
        const Curve& c = elements_[e];
        for (std::size_t i = 0; i < kCurvePoints; ++i) total_[i] += c[i];
    }
}

CurveSet::CurveSet(CurveSwitches switches) : switches_(std::move(switches)) {
    for (int g = 0; g < kEqGraphCount; ++g) graphs_.emplace_back(countsOf(g));
}

const EqGraphModel& CurveSet::graph(int g) const { return graphs_.at(static_cast<std::size_t>(g)); }

std::optional<BandDrawn> CurveSet::updateInputPeq(int band, int f0, double q, int gain,
                                                  int graph) {
    if (!isInputGraph(graph) || band < 0 || band >= kInputBands) return std::nullopt;
    if (switches_.inputBandOff && switches_.inputBandOff(graph, band)) gain = 0;
    model(graph).setElement(band, [&](Curve& c) { FillBellCurve(c, f0, q, gain); });
    return BandDrawn{gain};
}

std::optional<BandDrawn> CurveSet::updateOutputPeq(int filter, int f0, double q, int gain,
                                                   int graph) {
    const ChannelFilter cf = FilterOfOutputIndex(filter);
    // The filter must belong to the channel drawn on this graph; otherwise nothing changes.
    if (cf.channel < 0 || GraphOfOutputChannel(cf.channel) != graph) return std::nullopt;
    if (test(switches_.outputBandOff, PeqBypassIndex(filter))) gain = 0;
    // A Q of 0 is drawn as 0.3 and is not passed back.
    const double used = q == 0 ? 0.3 : q;
    model(graph).setElement(slot::kFilter1 + cf.filter,
                            [&](Curve& c) { FillBellCurve(c, f0, used, gain); });
    return BandDrawn{gain};
}

std::optional<ShelfDrawn> CurveSet::updateOutputShelf(int type, int graph, double f0, double q,
                                                      int gain) {
    const int bypass = ShelfBypassIndex(type, graph);
    if (bypass < 0) return std::nullopt;
    // A Q of 0 is drawn as 1. The Q used is returned, so the caller sees the value drawn.
    if (q == 0) q = 1;
    if (test(switches_.outputBandOff, bypass)) gain = 0;
    model(graph).setElement(type == PeqLowShelf ? slot::kLowShelf : slot::kHighShelf,
                            [&](Curve& c) { FillShelfCurve(c, type, f0, q, gain); });
    return ShelfDrawn{q, gain};
}

std::optional<CrossoverDrawn> CurveSet::updateCrossover(int fc, int slope, int kind, int graph) {
    const int active = CrossoverSwitchIndex(kind, graph);
    if (active < 0) return std::nullopt;
    // A bypassed block is drawn with its slope off, and the slope drawn is returned.
    if (test(switches_.blockBypassed, active)) slope = SlopeOff;
    const bool hp = kind == CrossoverHighPass;
    const int slotIndex = graph == EqGraphMic ? (hp ? slot::kMicHighPass : slot::kMicLowPass)
                                              : (hp ? slot::kHighPass : slot::kLowPass);
    model(graph).setElement(slotIndex, [&](Curve& c) { FillCrossoverCurve(c, slope, kind, fc); });
    return CrossoverDrawn{slope};
}

}  // namespace kp
