#pragma once

#include <array>
#include <cstdint>

namespace kp {

class ParamImage;

// Byte positions inside the groups, in group order.
namespace CacheSlot {
// band record (input PEQ, pre-EQ, output filter): as in the image
inline constexpr int kBandBypass = 0, kBandType = 1, kBandFreq = 2, kBandQ = 3, kBandGain = 4;
// high-pass / low-pass
inline constexpr int kPassBypass = 0, kPassFreq = 1, kPassSlope = 2;
// noise gate / limiter
inline constexpr int kDynBypass = 0, kDynThreshold = 1, kDynAttack = 2, kDynRelease = 3;
// exciter: the second threshold and enhance level are the image's later byte of each pair
inline constexpr int kExBypass = 0, kExThreshold2 = 1, kExThreshold1 = 2, kExSplit = 3;
inline constexpr int kExEnhance1 = 4, kExEnhance2 = 5;
// compressor; its slot 6 is never written and always goes out as 0
inline constexpr int kCompBypass = 0, kCompThreshold = 1, kCompRatio = 2, kCompAttack = 3;
inline constexpr int kCompRelease = 4, kCompKnee = 5;
// feedback suppressor
inline constexpr int kFbBypass = 0, kFbType = 1, kFbIntensity = 2;
// delay
inline constexpr int kDelayMs = 0, kDelayFine = 1;
// mixer: levels first, then the polarities of the same sources
constexpr int mixerLevel(int slot) { return slot; }
constexpr int outputMixerPolarity(int slot) { return 5 + slot; }
constexpr int auxMixerPolarity(int slot) { return 4 + slot; }
}  // namespace CacheSlot

using BandGroup = std::array<std::uint8_t, 5>;
using PassGroup = std::array<std::uint8_t, 3>;
using DynamicsGroup = std::array<std::uint8_t, 4>;
using ExciterGroup = std::array<std::uint8_t, 6>;
using CompressorGroup = std::array<std::uint8_t, 7>;
using FeedbackGroup = std::array<std::uint8_t, 3>;
using OutputMixerGroup = std::array<std::uint8_t, 10>;
using AuxMixerGroup = std::array<std::uint8_t, 8>;  // AUX 2's slot 3 is source 4 ("R")
using DelayGroup = std::array<std::uint8_t, 2>;

// The payload bytes last sent or loaded from the image, for every block whose frame carries
// several parameters; an edit of one parameter changes one byte here and resends the group.
// Output channel arrays are indexed 0..4 for CH1..CH5.
struct RegisterCache {
    std::array<BandGroup, 10> MicPeq{};
    std::array<BandGroup, 10> MusicPeq{};
    std::array<BandGroup, 3> EchoPreEq{};
    std::array<BandGroup, 3> ReverbPreEq{};
    std::array<std::array<BandGroup, 5>, 5> OutputFilter{};  // [channel][filter]
    PassGroup MicHighpass{};
    PassGroup MicLowpass{};
    std::array<PassGroup, 5> OutputHighpass{};
    std::array<PassGroup, 5> OutputLowpass{};
    DynamicsGroup MicNoiseGate{};
    DynamicsGroup MusicNoiseGate{};
    std::array<DynamicsGroup, 5> OutputLimiter{};
    ExciterGroup MicExciter{};
    ExciterGroup MusicExciter{};
    CompressorGroup MicCompressor{};
    CompressorGroup MusicCompressor{};
    FeedbackGroup Feedback{};
    std::array<OutputMixerGroup, 5> OutputMixer{};
    AuxMixerGroup Aux1Mixer{};
    AuxMixerGroup Aux2Mixer{};
    std::array<DelayGroup, 5> OutputDelay{};

    // Takes every group's bytes from the image (the screen refresh does this). The band type
    // bytes that no control edits and the compressors' spare byte are left as they are.
    void loadFromImage(const ParamImage& image);
};

}  // namespace kp
