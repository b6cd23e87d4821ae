#pragma once

#include <optional>
#include <vector>

#include "params/edit_road.h"

namespace kp {

class ControlMap;
class EqGraphs;
class LookupTables;
class ParamImage;
class ParamTable;

// The graph half of an edit: redraws the curve element a parameter shapes, from the committed
// codes as the controls show them (the edited parameter's new code standing in for its byte
// until the road stores it).
// Band edits draw only while their PEQ block is active; crossovers always draw, flat while
// bypassed; a block switch redraws every band it holds.
class CurveView final : public EditView {
public:
    CurveView(const ParamTable& table, const ControlMap& map, const ParamImage& image,
              const LookupTables& tables, EqGraphs& graphs);

    void showParam(ParamId, int, Origin) override {}
    void redrawGraph(ParamId id, int code, Origin origin) override;
    // A whole-screen refresh redraws each element once at its end, not once per parameter.
    void holdRedraws() override;
    void releaseRedraws() override;

    // Every element of every graph from the image.
    void redrawAll();

private:
    // One curve element to compute: a band, a block's bands, a crossover.
    struct Element {
        enum Kind { InputBand, InputBands, MicCrossover, OutputCrossover, OutputFilter, OutputFilters };
        Kind kind;
        int a, b;
        bool operator==(const Element&) const = default;
    };
    void draw(const Element& e);
    int value(ParamId id) const;
    bool off(ParamId id) const { return value(id) == 1; }
    void inputBand(bool music, int band);
    void inputBands(bool music);
    void micCrossover(bool lowpass);
    void outputFilter(int channel, int filter);
    void outputFilters(int channel);
    void outputCrossover(int channel, bool lowpass);

    const ParamTable& table_;
    const ControlMap& map_;
    const ParamImage& image_;
    const LookupTables& tables_;
    EqGraphs& graphs_;
    ParamId pending_ = kNoParam;
    int pendingCode_ = 0;
    std::optional<std::vector<Element>> held_;
};

}  // namespace kp
