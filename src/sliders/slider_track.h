#pragma once

namespace kp {

enum class Axis { Vertical, Horizontal };

// A slider's track line and the thumb that runs on it, in twips inside the slider's container.
// Vertical: the thumb's Top runs from `start` (the largest value) to `end` - `thumb` (the
// smallest). Horizontal: Left runs from `start` (value 0) to `end` - `thumb` (the largest).
struct SliderTrack {
    const char* line;  // "Line6", "Line7"; "" for a range of its own
    int index;         // the line's index; -1 for none
    Axis axis;
    float start, end;  // Y1 / Y2 or X1 / X2
    float thumb;       // the thumb's Height (vertical) or Width (horizontal)

    float minPos() const { return start; }
    float maxPos() const { return end - thumb; }
};

// Every track the thumbs run on. The page row that makes a thumb names its track; thumbs of one
// group stand in containers of identical layout, so one track serves the whole group.
namespace Tracks {

inline constexpr float kThumb = 315;  // a vertical thumb is 255 x 315, a horizontal one 315 x 255

constexpr SliderTrack V(const char* line, int index, float y1, float y2) {
    return {line, index, Axis::Vertical, y1, y2, kThumb};
}
constexpr SliderTrack H(const char* line, int index, float x1, float x2) {
    return {line, index, Axis::Horizontal, x1, x2, kThumb};
}

inline constexpr SliderTrack OutFilterGain = V("Line6", 24, 0, 1260);  // Top 0..945
inline constexpr SliderTrack OutDelay = V("Line6", 192, 1440, 3360);   // coarse and fine
inline constexpr SliderTrack OutGain = V("Line6", 186, 1320, 3120);    // 1320..2805
// The limiter faders all take the channel-1 threshold track: 0..1535.
inline constexpr SliderTrack Limiter = V("Line6", -1, 0, 1850);
inline constexpr SliderTrack OutCrossover = H("Line7", 15, 0, 2040);  // Left 0..1725
inline constexpr SliderTrack Mixer = V("Line6", 5, 0, 1300);          // mixer levels 0..33
inline constexpr SliderTrack MixerAux = V("Line6", 109, 0, 1300);     // mixer levels 34..37

inline constexpr SliderTrack MicVolume = H("Line7", 3, 0, 1680);  // MIC-1..3: 0..1365
inline constexpr SliderTrack Feedback = H("Line7", 5, 0, 1560);   // intensity: 0..1245
// The master volume thumb is 300 x 315: Left 0..1850.
inline constexpr SliderTrack Master{"", -1, Axis::Horizontal, 0, 2150, 300};
inline constexpr SliderTrack PinkLevel = V("Line6", 277, 0, 2000);  // 0..1685

inline constexpr SliderTrack MicBand = V("Line6", 82, 0, 1300);  // band gains: 0..985
// The microphone gains: 0..1685, no more than one level to a pixel of drag, so a hand can stop
// on each of the 101.
inline constexpr SliderTrack MicGain = V("Line6", 79, 0, 2000);
inline constexpr SliderTrack MicStartGain = V("Line6", 274, 0, 2000);
inline constexpr SliderTrack MicMaxGain = V("Line6", 280, 0, 2000);
inline constexpr SliderTrack MicGate = V("Line6", 74, 0, 1000);
inline constexpr SliderTrack MicExciter = V("Line6", 163, 0, 1000);  // and LoBoost
inline constexpr SliderTrack MicCompressor = V("Line6", 200, 0, 1000);
inline constexpr SliderTrack MicHighpass = H("Line7", 0, 0, 2200);  // Left 0..1885
inline constexpr SliderTrack MicLowpass = H("Line7", 56, 0, 2200);

inline constexpr SliderTrack MusicBand = V("Line6", 204, 0, 1300);
inline constexpr SliderTrack MusicExciter = V("Line6", 224, 0, 1300);  // and LoBoost
inline constexpr SliderTrack MusicGate = V("Line6", 65, 0, 1450);      // 0..1135
inline constexpr SliderTrack MusicGain = V("Line6", 66, 0, 1440);      // 0..1125
inline constexpr SliderTrack MusicStartGain = V("Line6", 275, 0, 900);
inline constexpr SliderTrack MusicMaxGain = V("Line6", 279, 0, 900);
inline constexpr SliderTrack MusicCompressor = V("Line6", 70, 0, 1100);  // 0..785

inline constexpr SliderTrack EffectGain = V("Line6", 183, 0, 1300);       // Eff. Gain: 0..985
inline constexpr SliderTrack EffectStartGain = V("Line6", 276, 0, 1600);  // 0..1285
inline constexpr SliderTrack EffectMaxGain = V("Line6", 281, 0, 1600);
inline constexpr SliderTrack EchoReverbIn = V("Line6", 164, 0, 1800);   // 0..1485
inline constexpr SliderTrack EchoReverbOut = V("Line6", 174, 0, 1800);
inline constexpr SliderTrack EchoDelay = V("Line7", 19, 0, 1150);  // Top 0..835
inline constexpr SliderTrack EchoRepeat = V("Line7", 18, 0, 1150);
inline constexpr SliderTrack EchoHighpass = V("Line7", 50, 0, 1150);
inline constexpr SliderTrack EchoLowpass = V("Line7", 51, 0, 1150);
inline constexpr SliderTrack EchoPreEq = V("Line7", 37, 0, 700);     // gains: 0..385
inline constexpr SliderTrack ReverbPreEq = V("Line7", 43, 0, 1700);  // gains: 0..1385
inline constexpr SliderTrack ReverbDamping = V("Line7", 25, 0, 800);  // 0..485
inline constexpr SliderTrack Reverb = V("Line7", 53, 0, 800);

}  // namespace Tracks

}  // namespace kp
