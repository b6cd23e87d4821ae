#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace kp {

// Addresses of the device's parameters in the 768-byte image, where code names them.
namespace ImageMap {
inline constexpr int kSize = 768;

inline constexpr int kOutputsStart = 304;
inline constexpr int kOutputBlockSize = 64;

// Microphone
inline constexpr int kMic1Volume = 0, kMic2Volume = 1, kMic3Volume = 19;
inline constexpr int kMicGain = 3, kMicMaxGain = 94, kMicMute = 95, kMicPolarity = 22;
inline constexpr int kMicGate = 4;             // bypass, attack, release, threshold
inline constexpr int kMicFeedback = 8;         // bypass, type, intensity
inline constexpr int kMicExciter = 11;         // bypass, freq, enhance x2, threshold x2, LoBoost
inline constexpr int kMicLoBoost = 17;
inline constexpr int kMicPeqBand0 = 24;        // 5-byte band records, 10 bands
inline constexpr int kMicPeqBlock = 74;
inline constexpr int kMicHighpass = 77;        // freq, slope, switch
inline constexpr int kMicLowpass = 81;         // freq, slope, switch
inline constexpr int kMicCompressor = 84;      // bypass, attack, release, ratio, threshold, knee

// Effects
inline constexpr int kEchoParam0 = 96;         // echo parameter p at 96 + p
inline constexpr int kEchoPreEqBand0 = 120;
inline constexpr int kEchoPreEqBlock = 135;
inline constexpr int kReverbParam0 = 144;      // reverb parameter p at 144 + p
inline constexpr int kReverbPreEqBand0 = 168;
inline constexpr int kReverbPreEqBlock = 183;
inline constexpr int kEffectsGain = 188, kEffectsMaxGain = 190, kEffectsMute = 191;

// Music
inline constexpr int kMusicSource = 192;
inline constexpr int kMusicGain = 195, kMusicMaxGain = 206, kMusicMute = 207;
inline constexpr int kMusicGate = 196;
inline constexpr int kMusicCompressor = 208;
inline constexpr int kMusicPeqBand0 = 216;
inline constexpr int kMusicExciter = 291;
inline constexpr int kMusicLoBoost = 297;
inline constexpr int kMusicPeqBlock = 303;

// Offsets inside an output channel block
inline constexpr int kOutHighpass = 1;         // freq, slope, switch
inline constexpr int kOutLowpass = 5;          // freq, slope, switch
inline constexpr int kOutPolarity = 9;
inline constexpr int kOutGain = 11;
inline constexpr int kOutLimiter = 12;         // bypass, attack, release, threshold
inline constexpr int kOutFilter0 = 16;         // 5-byte band records, Filter-1..5
inline constexpr int kOutPeqBlock = 47;
inline constexpr int kOutDelayMs = 51, kOutDelayFine = 52;
inline constexpr int kOutMixer0 = 53;          // level at 53 + 2s, polarity at 54 + 2s
inline constexpr int kOutMute = 63;

// Band record offsets
inline constexpr int kBandBypass = 0, kBandType = 1, kBandFreq = 2, kBandQ = 3, kBandGain = 4;
inline constexpr int kBandSize = 5;

// KeyShift, inside the CH6 block
inline constexpr int kKeyShiftKey = 624, kKeyShiftAutoClear = 625;
inline constexpr int kKeyShiftSilenceTime = 626, kKeyShiftSilenceThreshold = 627;

// AUX buses and global settings
inline constexpr int kAux1Mixer0 = 693, kAux1Mute = 703;
inline constexpr int kAux2Mixer0 = 709, kAux2Mute = 719;
inline constexpr int kMicStartGain = 721, kEffectsStartGain = 723, kMusicStartGain = 725;
inline constexpr int kMasterVolume = 731;
inline constexpr int kMuteAll = 735;

// Channel n = 1..6
constexpr int outputBlock(int channel) { return kOutputsStart + kOutputBlockSize * (channel - 1); }
}  // namespace ImageMap

// The 768-byte parameter image: every device setting in the device's own encoding.
class ParamImage {
public:
    using Bytes = std::array<std::uint8_t, ImageMap::kSize>;

    // The file name callers pass to GetImageByte; the value is never read from it.
    static inline const QString ImageFileName = QStringLiteral("Current.Bin");

    ParamImage() { fillDefaults(); }

    // Stores one byte; sends nothing. An index outside 0..767 is ignored (and asserts in debug).
    void SetImageByte(int index, std::uint8_t value);
    // Reads one byte; 0 for an index outside 0..767 (asserts in debug).
    std::uint8_t GetImageByte(int index) const;
    std::uint8_t GetImageByte(const QString& fileName, int index) const {
        (void)fileName;
        return GetImageByte(index);
    }

    // Replaces the whole image with the start-up defaults.
    void fillDefaults() { bytes_ = defaults(); }
    // Replaces the whole image.
    void assign(const Bytes& bytes) { bytes_ = bytes; }
    const Bytes& bytes() const { return bytes_; }

    static const Bytes& defaults();

private:
    Bytes bytes_{};
};

}  // namespace kp
