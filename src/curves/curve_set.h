#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/output_channels.h"
#include "curves/response.h"

namespace kp {

// EqGraph: the eight graphs of the main window.
enum EqGraph : int {
    EqGraphCh1 = 0,
    EqGraphMusic = 1,
    EqGraphMic = 2,
    EqGraphCh2 = 3,
    EqGraphCh3 = 4,
    EqGraphCh4 = 5,
    EqGraphCh5 = 6,
    EqGraphCh6 = 7,  // never drawn
};
inline constexpr int kEqGraphCount = 8;
inline constexpr int kInputBands = 10;

// The output channel 0..4 of an output graph, or -1.
int OutputChannelOfGraph(int graph);
// The graph of output channel 0..4.
int GraphOfOutputChannel(int channel);
// OutputFilterIndex of Filter-(k+1), k = 0..4, of channel n: 3n+k for Filter-1..3, 18+2n and
// 19+2n for Filter-4 and Filter-5.
int OutputFilterIndex(int channel, int k);
// The channel 0..4 and filter 0..4 of an OutputFilterIndex, or {-1, -1}.
struct ChannelFilter { int channel, filter; };
ChannelFilter FilterOfOutputIndex(int filterIndex);
// The band switch (ImgCHPEQbypass) of an OutputFilterIndex: the same for Filter-1..3, 44-2n and
// 45-2n for Filter-4 and Filter-5; -1 for no filter.
int PeqBypassIndex(int filterIndex);
// The band switch that decides a shelf: that of Filter-1 (low) or Filter-3 (high) of the graph's
// own channel; -1 when the graph or type names none.
int ShelfBypassIndex(int type, int graph);
// The block switch (ImgActive) of a crossover, or -1.
int CrossoverSwitchIndex(int kind, int graph);

// The switch states the update routines test. A hook that is not set reads "on".
struct CurveSwitches {
    std::function<bool(int graph, int band)> inputBandOff;  // ImgPEQbypass / ImgPEQbypassX
    std::function<bool(int bypassIndex)> outputBandOff;     // ImgCHPEQbypass
    std::function<bool(int activeIndex)> blockBypassed;     // ImgActive
};

// One graph: its element curves and the total of those that count. Setting an element
// recomputes it at every point and then the whole total; nothing is adjusted by difference.
class EqGraphModel {
public:
    EqGraphModel() = default;  // no elements: the CH6 graph
    explicit EqGraphModel(std::vector<bool> counts);

    int elementCount() const { return static_cast<int>(elements_.size()); }
    const Curve& element(int slot) const { return elements_.at(static_cast<std::size_t>(slot)); }
    const Curve& total() const { return total_; }
    // Fills the element through fill, then sums the total.
    void setElement(int slot, const std::function<void(Curve&)>& fill);

private:
    void sumTotal();
    std::vector<Curve> elements_;
    std::vector<bool> counts_;
    Curve total_{};
};

// Element slots of the graphs.
namespace slot {
// Microphone and music: bands 0..9; microphone high-pass 10 and low-pass 11.
inline constexpr int kMicHighPass = 10, kMicLowPass = 11;
// Outputs: low shelf, high shelf, high-pass, low-pass, then the bells of Filter-1..5.
inline constexpr int kLowShelf = 0, kHighShelf = 1, kHighPass = 2, kLowPass = 3, kFilter1 = 4;
}  // namespace slot

// What an update used, after its switch test.
struct BandDrawn { int gain; };
struct ShelfDrawn { double q; int gain; };
struct CrossoverDrawn { int slope; };

// The element tables and totals of all eight graphs, and the update routines' computing half:
// switch test, element, total. Everything starts flat.
class CurveSet {
public:
    explicit CurveSet(CurveSwitches switches = {});

    CurveSwitches& switches() { return switches_; }
    const EqGraphModel& graph(int g) const;

    // Bell of microphone (graph 2) or music (graph 1) band 0..9; gain 0 while its switch is off.
    // Each returns what it drew with, or nothing (and changes nothing) for an index that names
    // no element of that graph.
    std::optional<BandDrawn> updateInputPeq(int band, int f0, double q, int gain, int graph);
    // Bell of an output filter; Q 0 is drawn as 0.3. Filter-5 is kept but counts in no total.
    std::optional<BandDrawn> updateOutputPeq(int filter, int f0, double q, int gain, int graph);
    // Low (1) or high (2) shelf of an output graph; Q 0 is taken as 1.
    std::optional<ShelfDrawn> updateOutputShelf(int type, int graph, double f0, double q, int gain);
    // High-pass (4) or low-pass (5) of the microphone or an output; slope 0 while bypassed.
    std::optional<CrossoverDrawn> updateCrossover(int fc, int slope, int kind, int graph);

private:
    EqGraphModel& model(int g) { return graphs_[static_cast<std::size_t>(g)]; }
    CurveSwitches switches_;
    std::vector<EqGraphModel> graphs_;
};

}  // namespace kp
