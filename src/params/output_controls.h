#pragma once

#include <array>

#include "base/control_names.h"

namespace kp {

// Where the controls of output channel c (0..4 for CH1..CH5, 5 for the CH6 boxes the window also
// has) and its filter f (0..4 for Filter-1..5) stand. Every other file asks here rather than
// writing the numbers again.
namespace OutputControls {

inline constexpr int kBoxChannels = 6;  // CH1..CH6 boxes
inline constexpr int kFilters = 5;

// TxtOutput 11c .. 11c + 10 of a channel: the high-pass box, three boxes per Filter-1..3, the
// low-pass box. Filter-4 and -5 boxes sit in 66..101, each channel's six counted from CH6 upwards.
inline constexpr int kChannelBoxes = 11;
// The band numbers above the nodes of CH1..CH5's graphs.
inline constexpr std::array<Ctl, 5> kNumberLabels{Ctl::CH1Label, Ctl::CH2Label, Ctl::CH3Label,
                                                  Ctl::CH4Label, Ctl::CH5Label};
inline constexpr int kShelfBoxFirst = 66, kShelfBoxLast = 101;

constexpr int CrossoverBox(int c, bool low) { return kChannelBoxes * c + (low ? 10 : 0); }
// Image7: 2c + 1 high-pass, 2c + 2 low-pass.
constexpr int CrossoverThumb(int c, bool low) { return 2 * c + (low ? 2 : 1); }
// ImgActive: 22 + 2c high-pass, 23 + 2c low-pass.
constexpr int CrossoverSwitch(int c, bool low) { return 22 + 2 * c + (low ? 1 : 0); }
// Image3 of the corners: the window's own, no formula.
constexpr int CrossoverNode(int c, bool low) {
    constexpr std::array<int, 5> high{24, 30, 40, 50, 60}, lowpass{25, 35, 45, 55, 65};
    return (low ? lowpass : high)[static_cast<std::size_t>(c)];
}
// LblOutputHp / ImgOutputHp of slope code 1..8: codes 1..6 stand bottom-up, 7 and 8 after them.
constexpr int SlopeOption(int c, bool low, int code) {
    return code <= 6 ? (low ? 95 : 87) - 16 * c - (code - 1)
                     : (low ? 106 : 104) + 4 * c + (code - 7);
}

// TxtOutput of field 0 frequency, 1 Q, 2 gain.
constexpr int FilterBox(int c, int f, int field) {
    return f < 3 ? kChannelBoxes * c + 1 + 3 * f + field
                 : kShelfBoxFirst + 6 * (5 - c) + 3 * (f - 3) + field;
}
constexpr int FilterGainBox(int c, int f) { return FilterBox(c, f, 2); }
// Image6 of field 0 frequency, 1 Q (both hidden), 2 gain: 218 + 9c + 3f for Filter-1..3,
// 32 - 6c and 35 - 6c for Filter-4 and -5.
constexpr int FilterThumb(int c, int f, int field) {
    return f < 3 ? 216 + 9 * c + 3 * f + field : 30 + 3 * (f - 3) - 6 * c + field;
}
constexpr int FilterGainThumb(int c, int f) { return FilterThumb(c, f, 2); }
// Image3 of a filter's node and the ImgLeft / ImgRight pair of its Q handles; Filter-4 and -5
// are the window's own.
constexpr int FilterNode(int c, int f) {
    constexpr std::array<int, 5> filter4{58, 49, 46, 38, 36}, filter5{59, 54, 47, 39, 37};
    return f < 3 ? 10 * c + 21 + f : (f == 3 ? filter4 : filter5)[static_cast<std::size_t>(c)];
}
constexpr int FilterHandles(int c, int f) {
    constexpr std::array<int, 5> filter4{54, 50, 47, 44, 42}, filter5{55, 51, 48, 45, 43};
    return f < 3 ? 10 + 3 * c + f : (f == 3 ? filter4 : filter5)[static_cast<std::size_t>(c)];
}
// ImgActive of the PEQ and limiter blocks: the window's own.
constexpr int PeqSwitch(int c) {
    constexpr std::array<int, 5> switches{6, 7, 8, 9, 13};
    return switches[static_cast<std::size_t>(c)];
}
constexpr int LimiterSwitch(int c) {
    constexpr std::array<int, 5> switches{14, 0, 1, 2, 3};
    return switches[static_cast<std::size_t>(c)];
}
// LblOutputHp of the filter type choices: 0 Filter-1 low shelf, 1 Filter-1 peaking, 2 Filter-3
// high shelf, 3 Filter-3 peaking.
constexpr int TypeOption(int c, int choice) {
    constexpr std::array<std::array<int, 4>, 5> options{
        {{6, 7, 8, 9}, {17, 16, 25, 24}, {33, 32, 41, 40}, {49, 48, 57, 56}, {65, 64, 73, 72}}};
    return options[static_cast<std::size_t>(c)][static_cast<std::size_t>(choice)];
}

// Limiter value i (0 threshold, 1 attack, 2 release): fader ImgLimiter 198 + 3c + i, box
// TxtLimiter 3c + i.
constexpr int LimiterThumb(int c, int i) { return 198 + 3 * c + i; }
constexpr int LimiterBox(int c, int i) { return 3 * c + i; }
// Delay: coarse thumb Image6 186 + c, fine thumb Image6 38 + c; both parts show in the
// millisecond box TxtLimiter 34 + c and the metre box 18 + c.
constexpr int DelayCoarseThumb(int c) { return 186 + c; }
constexpr int DelayFineThumb(int c) { return 38 + c; }
constexpr int DelayMsBox(int c) { return 34 + c; }
constexpr int DelayMetresBox(int c) { return 18 + c; }
// Output gain: thumb Image6 192 + c, box TxtLimiter 52 + c.
constexpr int GainThumb(int c) { return 192 + c; }
constexpr int GainBox(int c) { return 52 + c; }

// The channel's "MUTE" labels Label1, by where they stand: on the strip, over its gain box,
// under its delay boxes, in its mixer frame.
enum MuteLabelPlace { OnStrip, OverGain, UnderDelay, InMixer };
inline constexpr std::array<int, 4> kMuteLabelFirst{320, 331, 337, 343};
constexpr int MuteLabel(int c, MuteLabelPlace place) {
    return kMuteLabelFirst[static_cast<std::size_t>(place)] + c;
}

// The channel's polarity pair ImgPhase 2c (0 degrees) and 2c + 1 (180 degrees).
constexpr int PolarityPair(int c) { return 2 * c; }

// Mixer of channel c, source s: level ImgMixer / TxtMixer 5c + s, polarity pair ImgPhase
// 12 + 10c + 2s.
constexpr int MixerLevel(int c, int s) { return 5 * c + s; }
constexpr int MixerPhasePair(int c, int s) { return 12 + 10 * c + 2 * s; }
// AUX bus 0 (L) or 1 (R), its level j: ImgMixer / TxtMixer 30 + 4 bus + j, polarity pair
// ImgPhase 72 + 8 bus + 2j; the bus's mute switch ImgCHPEQbypass and "MUTE" label Label1.
constexpr int AuxLevel(int bus, int j) { return 30 + 4 * bus + j; }
constexpr int AuxPhasePair(int bus, int j) { return 72 + 8 * bus + 2 * j; }
constexpr int AuxMuteSwitch(int bus) { return bus == 0 ? 21 : 33; }
constexpr int AuxMuteLabel(int bus) { return bus == 0 ? 222 : 240; }

// ImgCHPEQbypass: 3c .. 3c + 2 for Filter-1..3, 44 - 2c and 45 - 2c for Filter-4 and -5.
constexpr int FilterBandSwitch(int c, int f) { return f < 3 ? 3 * c + f : 44 - 2 * c + (f - 3); }

}  // namespace OutputControls

}  // namespace kp
