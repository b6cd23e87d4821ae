#pragma once

#include <cstdint>
#include <string>

namespace kp {

// How a parameter's code reads as a text (and a text as a code).
enum class Codec : std::uint8_t {
    Level,          // 0..100, the number
    Switch,         // bypass or mute byte: 0 active / audible, 1 bypassed / muted
    Polarity,       // 0 normal, 1 inverted
    Freq,           // FreqIndex 0..120 -> FreqTable Hz
    Q,              // QCode 0..197 -> (code + 3) / 10, "0.0"
    Gain,           // GainCode 0..48 -> (code - 24) / 2 dB, "0.0"
    Slope,          // SlopeCode 1..8
    FilterType,     // PeqFilterType 0 peaking, 1 low shelf, 2 high shelf
    GateThreshold,  // 0..26 -> GateThresholdTable (0 the gate off)
    Attack,         // 0..37 -> AttackTimeTable
    Release,        // 0..27 -> (code + 1) / 10 s, "0.0"
    Ratio,          // 0..6 -> CompRatioTable (byte 0 is "20")
    DynThreshold,   // 0..30 -> code - 30 dB (0 at the top, -30 at the bottom)
    LimiterThreshold,  // 0..30 -> code - 15 dB
    MicLoBoost,     // 0..23 -> MicExciterFreqTable
    MusicLoBoost,   // 0..27 -> MusicExciterFreqTable
    EchoDelay,      // 0..68 -> 10 ms steps
    Percent,        // 0..100 %
    Millis,         // whole milliseconds
    DelayCoarse,    // 0..110 whole ms (shown with the fine part, see DelayText)
    DelayFine,      // 0..47 -> DelayFineTable ms
    MusicSource,    // 0 "IN_A", 1 "IN_B", 2 "Optical", 3 "Coaxial"
    FeedbackType,   // 0 "Type A", 1 "Type B"
    KeyShiftKey,    // 0..24 -> key - 12 semitones
    OnOff,          // 0 Off, 1 On
    SilenceTime,    // 0..12 -> "0.10" .. "0.90", "1.00" .. "4.00" s (the KeyShift time list)
    SilenceThreshold,  // 0..25 -> code - 90 dB, "0.0" (the KeyShift threshold list)
};

// The section a parameter belongs to: which section preset and apply carries it.
enum class Section : std::uint8_t { Strip, Mic, Effects, Music, Output, Mixer, KeyShift, Global };

// What a parameter is on an output channel; the output link and the copy find the same
// parameter on another channel by (kind, unit). None: never linked.
enum class OutKind : std::uint8_t {
    None,
    HpFreq, HpSlope, HpSwitch,
    LpFreq, LpSlope, LpSwitch,
    Polarity, Gain,
    LimiterSwitch, LimiterAttack, LimiterRelease, LimiterThreshold,
    FilterSwitch, FilterType, FilterFreq, FilterQ, FilterGain,  // unit: filter 0..4
    PeqBlock,
    DelayCoarse, DelayFine,
    MixerLevel, MixerPolarity,  // unit: source 0..4; kept per channel, never linked
    Mute,                       // never linked
};

// The register-cache group a parameter's byte lives in; its frame carries the whole group.
enum class Group : std::uint8_t {
    None,
    MicPeq, MusicPeq, EchoPreEq, ReverbPreEq,  // index: band
    OutputFilter,                              // index: channel * 5 + filter
    MicHighpass, MicLowpass,
    OutputHighpass, OutputLowpass,             // index: channel
    MicGate, MusicGate,
    OutputLimiter,                             // index: channel
    MicExciter, MusicExciter,
    MicCompressor, MusicCompressor,
    Feedback,
    OutputMixer,                               // index: channel
    Aux1Mixer, Aux2Mixer,
    OutputDelay,                               // index: channel
};

// How a parameter outside a group reaches the device (a group sends itself by its kind).
enum class Send : std::uint8_t {
    Group,            // the group's own frame
    None,             // stored only (bytes no frame carries alone, e.g. band types of inputs)
    Level,            // CmdLevel: arg = section, arg2 = 0 gain / 1 max gain
    StartGain,        // CmdStartGain: arg = section
    MicVolume,        // CmdMicSetting: arg = selector 2..4
    MicLoBoost,
    MusicLoBoost,
    MusicSource,
    EchoParam,        // arg = parameter number
    ReverbParam,      // arg = parameter number
    Mute,             // arg = section
    MuteAll,
    PeqActive,        // arg = section, arg2 = block
    Phase,            // arg = section
    PinkNoiseLevel,
    KeyShift,         // arg = sub-selector 0..3
};

using ParamId = std::uint16_t;
inline constexpr ParamId kNoParam = 0xFFFF;

// One device parameter: everything the editor knows about one byte of the image.
struct Param {
    std::string name;        // "CH3 Filter-2 gain": what a failing test prints
    std::int16_t image;      // ParamImage index; -1 = not stored (the pink-noise level)
    std::uint8_t min, max;   // codes min..max
    Codec codec;
    Section section;
    std::int8_t channel;     // output channel 0..4 (CH1..CH5), -1 otherwise
    std::int8_t unit;        // band, filter, source or parameter number; -1 when none
    OutKind out;
    Group group;
    std::int8_t groupIndex;  // which group of its kind
    std::int8_t slot;        // byte of the group (CacheSlot), -1 when none
    Send send;
    std::int16_t arg, arg2;  // what the sender needs besides the code
    bool reversed;           // the code counts from the thumb's top (the compressor ratio)
};

// A setting a speaker preset stores and brings back: every byte of CH1..CH5 but the routing
// mixer, which stays as the Mixer page has it.
inline bool SpeakerSetting(const Param& p) {
    return p.channel >= 0 && p.out != OutKind::MixerLevel && p.out != OutKind::MixerPolarity;
}

}  // namespace kp
