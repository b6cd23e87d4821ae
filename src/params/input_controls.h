#pragma once

#include <array>

#include "base/control_names.h"

namespace kp {

// Where the band and corner controls of the Microphone, Music and Effects pages stand. Every
// other file asks here rather than writing the numbers again.
namespace InputControls {

// The bands of an EQ: band b's field k (0 frequency, 1 Q, 2 gain) has the thumb
// thumbs(firstThumb + 3b + k) and the box boxes(firstBox + 3b + k); the band's ON/OFF switch is
// switches(firstSwitch + b). Only the gain thumbs are on screen; the others are bound all the
// same.
struct BandControls {
    int bands;
    Ctl thumbs;
    int firstThumb;
    Ctl boxes;
    int firstBox;
    Ctl switches;
    int firstSwitch;

    constexpr int thumb(int b, int k) const { return firstThumb + 3 * b + k; }
    constexpr int gainThumb(int b) const { return thumb(b, 2); }
    constexpr int box(int b, int k) const { return firstBox + 3 * b + k; }
    constexpr int bandSwitch(int b) const { return firstSwitch + b; }
    // The band of a box and its field, false for a box outside the bands.
    constexpr bool bandOfBox(int index, int& b, int& k) const {
        const int offset = index - firstBox;
        if (offset < 0 || offset >= 3 * bands) return false;
        b = offset / 3, k = offset % 3;
        return true;
    }
};

inline constexpr BandControls kMicBands{10, Ctl::ImgMicrophone, 77, Ctl::TxtPEQMIC, 0,
                                        Ctl::ImgPEQbypass, 0};
inline constexpr BandControls kMusicBands{10, Ctl::ImgMusic, 0, Ctl::TxtPEQMus, 0,
                                          Ctl::ImgPEQbypassX, 0};
inline constexpr BandControls kEchoBands{3, Ctl::Image7, 33, Ctl::TxtEffect, 4,
                                         Ctl::ImgCHPEQbypass, 27};
inline constexpr BandControls kReverbBands{3, Ctl::Image7, 42, Ctl::TxtEffect, 25,
                                           Ctl::ImgCHPEQbypass, 30};

// A graph's band b: its node Image3(firstNode + b), Q handles ImgLeft / ImgRight
// (firstHandles + b) and band number label numberLabels(firstLabel + b).
struct GraphBands {
    int firstNode, firstHandles;
    Ctl numberLabels;
    int firstLabel;
};
inline constexpr GraphBands kMicGraph{0, 0, Ctl::MicEQNum_Label, 0};
inline constexpr GraphBands kMusicGraph{11, 28, Ctl::MusEQNum_Label, 11};

// The strip's MIC-1..MIC-3 volume thumbs, Image7; their boxes are TxtMICVolume(0..2).
inline constexpr auto kMicVolumeThumbs = std::to_array({13, 14, 59});

// A fader of the Effects page: its thumb and its value box TxtEffect(box). The gains' thumbs
// are Image6, the echo's and the reverb's parameters' Image7. The map binds them and the page
// builds them from these.
struct FaderControls {
    int thumb, box;
};
namespace EffectFaders {
inline constexpr FaderControls kEchoIn{46, 0}, kEchoOut{47, 1}, kReverbIn{48, 2}, kReverbOut{49, 3};
inline constexpr FaderControls kGain{45, 42}, kStartGain{37, 45}, kMaxGain{75, 46};
inline constexpr FaderControls kEchoDelay{16, 13}, kEchoRepeat{17, 14}, kEchoHighpass{28, 43},
                               kEchoLowpass{29, 44};
inline constexpr FaderControls kReverbDecay{55, 38}, kReverbPreDelay{56, 39},
                               kReverbDensity{57, 40}, kReverbEarlyRef{32, 47};
inline constexpr FaderControls kReverbHiDump{51, 34}, kReverbLoDump{52, 35},
                               kReverbInLowpass{53, 36}, kReverbLoLoop{54, 37};
}  // namespace EffectFaders

// The microphone's high-pass (low false) and low-pass corner: thumb Image7, box TxtPEQMIC, node
// Image3, block switch ImgActive, and the LblOutputHp of its slope i (0 -12 dB, 1 -24 dB).
constexpr int MicPassThumb(bool low) { return low ? 31 : 0; }
constexpr int MicPassBox(bool low) { return low ? 41 : 30; }
constexpr int MicPassNode(bool low) { return low ? 64 : 10; }
constexpr int MicPassSwitch(bool low) { return low ? 38 : 10; }
constexpr int MicSlopeOption(bool low, int i) { return (low ? 102 : 96) + i; }

}  // namespace InputControls

}  // namespace kp
