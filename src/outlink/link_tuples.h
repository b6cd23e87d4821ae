#pragma once

#include <array>
#include <vector>

#include "params/param.h"

namespace kp {

class LinkRoutines;

// The five control indexes of one output parameter, CH1..CH5.
using LinkTuple = std::array<int, 5>;

// The kinds of control the gates and dispatchers tell apart.
enum class LinkFamily : std::uint8_t {
    XoverSlider,   // Image7 crossover thumbs
    HpLpBox,       // TxtOutput crossover frequency boxes
    PeqFreqBox, PeqQBox, PeqGainBox,  // TxtOutput filter boxes
    PeqGainFader,  // Image6 filter gain thumbs
    GraphNode,     // Image3 filter and crossover nodes
    HpSlope, LpSlope, FilterType,  // LblOutputHp options
    ActiveSwitch,  // ImgActive block switches
    BandSwitch,    // ImgCHPEQbypass band switches
    Phase,         // ImgPhase polarity buttons
    GainFader, DelayCoarseFader, DelayFineFader,  // Image6 thumbs
    DelayBox, GainBox,  // TxtLimiter boxes
    LimiterFader,  // ImgLimiter thumbs
    LimiterBox,    // TxtLimiter limiter boxes
};

// A link routine reached through a dispatcher: (tuple, index of the control just changed).
using DispatchedRoutine = void (LinkRoutines::*)(const LinkTuple&, int);

// One row of the link table: one control of one output parameter on CH1..CH5. The parameter of
// a column is the (kind, unit) row of the parameter table on that channel.
struct LinkTupleRow {
    const char* array;  // the control array
    LinkTuple tuple;
    LinkFamily family;
    OutKind kind;
    std::int8_t unit;   // filter 0..4; -1 when the kind has none
    std::int8_t code;   // the code an option or polarity button sets; -1 for the others
    DispatchedRoutine routine;  // what a dispatcher calls; nullptr where callers pass values
};

// The rows, in the order of the table that names every linked control.
const std::vector<LinkTupleRow>& LinkTuples();

// The row of a family that holds the index; nullptr for any other index (CH6 controls too).
const LinkTupleRow* FindLinkRow(LinkFamily family, int index);
// The row of a family whose tuple is exactly this one; nullptr when none.
const LinkTupleRow* FindLinkRow(LinkFamily family, const LinkTuple& tuple);
// The channel (0..4) whose column holds the index; -1 when none does.
int LinkColumn(const LinkTuple& tuple, int index);

}  // namespace kp
