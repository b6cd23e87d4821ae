#include "sliders/slider_track.h"

#include <array>
#include <initializer_list>

namespace kp {

namespace {

constexpr float kVerticalThumb = 315;    // a vertical thumb is 255 x 315
constexpr float kHorizontalThumb = 315;  // a horizontal thumb is 315 x 255
constexpr float kMasterThumb = 300;      // the master volume thumb is 300 x 315

constexpr SliderTrack V(const char* line, int index, float y1, float y2) {
    return {line, index, Axis::Vertical, y1, y2, kVerticalThumb};
}
constexpr SliderTrack H(const char* line, int index, float x1, float x2) {
    return {line, index, Axis::Horizontal, x1, x2, kHorizontalThumb};
}

// Every track the thumbs run on. The ends are Y1 / Y2 (X1 / X2); a thumb's range is Y1 ..
// Y2 - its height.
enum TrackId {
    OutFilterGain, OutDelay, OutGain, MusicStartGain, EffectStartGain, PinkLevel, EffectGain,
    EchoReverbIn, EchoReverbOut, MusicGate, MusicGain, MusicCompressor, MusicMaxGain,
    EffectMaxGain, Image6Fixed,
    MicHighpass, MicLowpass, OutCrossover, MicVolume, Feedback, Master, EchoDelay, EchoRepeat,
    EchoHighpass, EchoLowpass, EchoPreEq, ReverbPreEq, ReverbA, ReverbB, Image7Fixed,
    Mixer, MixerAux, Limiter,
    MicBand, MicGain, MicStartGain, MicMaxGain, MicGate, MicExciter, MicCompressor,
    MusicBand, MusicExciter,
    kTrackCount
};

constexpr std::array<SliderTrack, kTrackCount> kTracks{{
    V("Line6", 24, 0, 1260),      // output filter gains: Top 0..945
    V("Line6", 192, 1440, 3360),  // output delays coarse and fine: 1440..3045
    V("Line6", 186, 1320, 3120),  // output gains: 1320..2805
    V("Line6", 275, 0, 900),      // music Start Gain: 0..585
    V("Line6", 276, 0, 1600),     // effects Start Gain: 0..1285
    V("Line6", 277, 0, 2000),     // pink-noise level: 0..1685
    V("Line6", 183, 0, 1300),     // effects Eff. Gain: 0..985
    V("Line6", 164, 0, 1800),     // echo / reverb IN gain: 0..1485
    V("Line6", 174, 0, 1800),     // echo / reverb OUT gain: 0..1485
    V("Line6", 65, 0, 1450),      // music noise gate: 0..1135
    V("Line6", 66, 0, 1440),      // music Gain: 0..1125
    V("Line6", 70, 0, 1100),      // music compressor: 0..785
    V("Line6", 279, 0, 900),      // music Max Gain: 0..585
    V("Line6", 281, 0, 1600),     // effects Max Gain: 0..1285
    V("", -1, 945, 3180),         // Image6 without a parameter: 945..2865
    H("Line7", 0, 0, 2200),       // microphone high-pass: Left 0..1885
    H("Line7", 56, 0, 2200),      // microphone low-pass
    H("Line7", 15, 0, 2040),      // output crossovers: 0..1725
    H("Line7", 3, 0, 1680),       // MIC-1..3 volume: 0..1365
    H("Line7", 5, 0, 1560),       // feedback intensity: 0..1245
    {"", -1, Axis::Horizontal, 0, 2150, kMasterThumb},  // master volume: 0..1850
    V("Line7", 19, 0, 1150),      // echo delay: Top 0..835
    V("Line7", 18, 0, 1150),      // echo repeat
    V("Line7", 50, 0, 1150),      // echo high-pass
    V("Line7", 51, 0, 1150),      // echo low-pass
    V("Line7", 37, 0, 700),       // echo pre-EQ gains: 0..385
    V("Line7", 43, 0, 1700),      // reverb pre-EQ gains: 0..1385
    V("Line7", 25, 0, 800),       // reverb 51..54: 0..485
    V("Line7", 53, 0, 800),       // reverb 55..57, 32
    H("", -1, 320, 2550),         // Image7 without a parameter: Left 320..2235
    V("Line6", 5, 0, 1300),       // mixer levels 0..33: 0..985
    V("Line6", 109, 0, 1300),     // mixer levels 34..37
    V("Line6", -1, 0, 1850),      // limiter faders: the channel-1 threshold track, 0..1535
    V("Line6", 82, 0, 1300),      // microphone band gains: 0..985
    // The microphone gains: 0..1685, no more than one level to a pixel of drag, so a hand can
    // stop on each of the 101.
    V("Line6", 79, 0, 2000),      // microphone Gain
    V("Line6", 274, 0, 2000),     // microphone Start Gain
    V("Line6", 280, 0, 2000),     // microphone Max Gain
    V("Line6", 74, 0, 1000),      // microphone noise gate
    V("Line6", 163, 0, 1000),     // microphone exciter and LoBoost
    V("Line6", 200, 0, 1000),     // microphone compressor
    V("Line6", 204, 0, 1300),     // music band gains
    V("Line6", 224, 0, 1300),     // music exciter and LoBoost
}};

struct Group {
    Ctl family;
    int first, last, stride;  // indexes first, first + stride, ... <= last
    TrackId track;
};

// Which group each thumb belongs to, in the order they are looked up.
const Group kGroups[] = {
    // OutputControls::FilterGainThumb: Filter-1..3 218, 221, .. 260; Filter-4/5 8, 11, .. 35.
    {Ctl::Image6, 218, 260, 3, OutFilterGain},
    {Ctl::Image6, 8, 35, 3, OutFilterGain},
    {Ctl::Image6, 186, 190, 1, OutDelay},
    {Ctl::Image6, 38, 42, 1, OutDelay},
    {Ctl::Image6, 192, 197, 1, OutGain},  // CH1..CH6, the CH6 thumb hidden
    {Ctl::Image6, 36, 36, 1, MusicStartGain},
    {Ctl::Image6, 37, 37, 1, EffectStartGain},
    {Ctl::Image6, 44, 44, 1, PinkLevel},
    {Ctl::Image6, 45, 45, 1, EffectGain},
    {Ctl::Image6, 46, 48, 2, EchoReverbIn},
    {Ctl::Image6, 47, 49, 2, EchoReverbOut},
    {Ctl::Image6, 65, 67, 1, MusicGate},
    {Ctl::Image6, 68, 68, 1, MusicGain},
    {Ctl::Image6, 69, 73, 1, MusicCompressor},
    {Ctl::Image6, 74, 74, 1, MusicMaxGain},
    {Ctl::Image6, 75, 75, 1, EffectMaxGain},
    {Ctl::Image7, 0, 0, 1, MicHighpass},
    {Ctl::Image7, 31, 31, 1, MicLowpass},
    {Ctl::Image7, 1, 10, 1, OutCrossover},
    {Ctl::Image7, 13, 14, 1, MicVolume},
    {Ctl::Image7, 59, 59, 1, MicVolume},
    {Ctl::Image7, 15, 15, 1, Feedback},
    {Ctl::Image7, 58, 58, 1, Master},
    {Ctl::Image7, 16, 16, 1, EchoDelay},
    {Ctl::Image7, 17, 17, 1, EchoRepeat},
    {Ctl::Image7, 28, 28, 1, EchoHighpass},
    {Ctl::Image7, 29, 29, 1, EchoLowpass},
    {Ctl::Image7, 35, 41, 3, EchoPreEq},
    {Ctl::Image7, 44, 50, 3, ReverbPreEq},
    {Ctl::Image7, 51, 54, 1, ReverbA},
    {Ctl::Image7, 55, 57, 1, ReverbB},
    {Ctl::Image7, 32, 32, 1, ReverbB},
    {Ctl::ImgMixer, 0, 33, 1, Mixer},
    {Ctl::ImgMixer, 34, 37, 1, MixerAux},
    {Ctl::ImgLimiter, 198, 212, 1, Limiter},
    {Ctl::ImgMicrophone, 77, 106, 1, MicBand},  // frequency, Q and gain of bands 0..9
    {Ctl::ImgMicrophone, 107, 107, 1, MicGain},
    {Ctl::ImgMicrophone, 1, 1, 1, MicStartGain},
    {Ctl::ImgMicrophone, 2, 2, 1, MicMaxGain},
    {Ctl::ImgMicrophone, 108, 110, 1, MicGate},
    {Ctl::ImgMicrophone, 111, 115, 1, MicExciter},
    {Ctl::ImgMicrophone, 0, 0, 1, MicExciter},
    {Ctl::ImgMicrophone, 150, 154, 1, MicCompressor},
    {Ctl::ImgMusic, 0, 29, 1, MusicBand},
    {Ctl::ImgMusic, 30, 35, 1, MusicExciter},
};

bool inGroup(const Group& g, int index) {
    return index >= g.first && index <= g.last && (index - g.first) % g.stride == 0;
}

}  // namespace

const SliderTrack& ThumbTrack(Ctl family, int index) {
    for (const Group& g : kGroups) {
        if (family != g.family || !inGroup(g, index)) continue;
        return kTracks[g.track];
    }
    return kTracks[family == Ctl::Image7 ? Image7Fixed : Image6Fixed];
}

}  // namespace kp
