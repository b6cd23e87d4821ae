#pragma once

#include <array>
#include <cstdint>

namespace kp {

// Frame byte 3 of the section-addressed commands.
enum SectionId : std::uint8_t {
    SectionMic = 0,
    SectionEffect = 1,
    SectionMusic = 2,
    SectionCh1 = 16,
    SectionCh2 = 17,
    SectionCh3 = 18,
    SectionCh4 = 19,
    SectionCh5 = 20,
    SectionCh6 = 21,  // never sent
    SectionAux1 = 22,
    SectionAux2 = 23,
    SectionMaster = 255,
};

// Output channel n = 1..5 (6 for the unused block).
constexpr std::uint8_t outputSection(int channel) {
    return static_cast<std::uint8_t>(SectionCh1 + channel - 1);
}

// Frame byte 2.
enum CommandCode : std::uint8_t {
    CmdIdle = 0x00,         // the port-search probe; any answer counts
    CmdLevel = 0x01,
    CmdDelay = 0x02,
    CmdPhase = 0x03,
    CmdCrossover = 0x04,
    CmdPeqBand = 0x05,
    CmdPeqActive = 0x06,
    CmdCompressor = 0x07,
    CmdMixer = 0x08,
    CmdMute = 0x09,
    CmdRecall = 0x0B,       // raw; answered with 768 image bytes
    CmdDynamics = 0x0C,
    CmdRelease = 0x0F,      // raw
    CmdEffectParam = 0x20,
    CmdMusicSetting = 0x30,
    CmdMicSetting = 0x40,
    CmdStartGain = 0x4F,
    CmdKeyShift = 0x5F,
    CmdImageData = 0x60,    // data-verified
    CmdImageApply = 0x61,
    CmdRebuildEnd = 0x62,
    CmdPresetStore = 0x64,
    CmdReadBlock = 0x6A,    // raw; answered with data
    CmdLogoChunk = 0x6B,    // data-verified
    CmdLock = 0x6C,
};

// Polls of the echo wait (the wait runs count + 1 polls).
inline constexpr int kEchoPollUsual = 500;
inline constexpr int kEchoPollPeqActive = 1000;
inline constexpr int kEchoPollFeedback = 3000;  // CmdMicSetting sub-selector 0
inline constexpr int kEchoPollImageApply = 8000;

// --- payload selectors, frame byte 3 or 4 as each command defines ---

// CmdLevel byte 4.
inline constexpr std::uint8_t kLevelGain = 0, kLevelMaxGain = 1;
// CmdCrossover byte 4.
inline constexpr std::uint8_t kCrossoverHighpass = 0, kCrossoverLowpass = 1;
// CmdDynamics byte 4.
inline constexpr std::uint8_t kDynamicsNoiseGate = 0, kDynamicsLimiter = 1;
// CmdCompressor byte 4: the two frames of one compressor.
inline constexpr std::uint8_t kCompressorFirstFrame = 0, kCompressorSecondFrame = 1;
// CmdPeqActive byte 4 for SectionEffect.
inline constexpr std::uint8_t kPeqBlockEcho = 0, kPeqBlockReverb = 1;
// CmdEffectParam byte 3.
inline constexpr std::uint8_t kEffectEcho = 0, kEffectReverb = 1;
// CmdEffectParam byte 4: the parameter p, which the image keeps at ImageMap::kEchoParam0 + p or
// kReverbParam0 + p.
namespace EffectParams {
inline constexpr std::uint8_t kEchoDelay = 0, kEchoRepeat = 1, kEchoHighpass = 12;
inline constexpr std::uint8_t kEchoLowpass = 13;
inline constexpr std::uint8_t kReverbDecay = 0, kReverbPreDelay = 1, kReverbDensity = 2;
inline constexpr std::uint8_t kReverbInLowpass = 3, kReverbLoLoop = 4, kReverbHiDump = 5;
inline constexpr std::uint8_t kReverbLoDump = 6, kReverbEarlyRef = 7;
inline constexpr std::uint8_t kIn = 21, kOut = 22, kOutMute = 23;  // of either effect
}  // namespace EffectParams

// CmdMusicSetting byte 3.
namespace MusicSetting {
inline constexpr std::uint8_t kSource = 2, kExciter = 3, kLoBoost = 4;
inline constexpr std::uint8_t kPinkNoise = 0x10, kPinkNoiseLevel = 0x11;
}  // namespace MusicSetting

// CmdMicSetting byte 3.
namespace MicSetting {
inline constexpr std::uint8_t kFeedback = 0, kExciter = 1;
inline constexpr std::uint8_t kVolume1 = 2, kVolume3 = 4;  // MIC-1..MIC-3 are 2, 3, 4
inline constexpr std::uint8_t kLoBoost = 5;
}  // namespace MicSetting

// CmdKeyShift byte 3; kQuery asks the device for its key.
namespace KeyShiftSetting {
inline constexpr std::uint8_t kKey = 0, kAutoClear = 1, kSilenceTime = 2, kSilenceThreshold = 3;
inline constexpr std::uint8_t kQuery = 0xFF;
}  // namespace KeyShiftSetting

// Sub-selectors (frame byte 3) of CmdReadBlock.
inline constexpr std::uint8_t kReadLogo = 0x00;         // 48-byte answer
inline constexpr std::uint8_t kReadPreset = 0x10;       // b9 preset; 768 bytes
inline constexpr std::uint8_t kReadPresetNames = 0x11;  // b9 0xFF; 480 bytes
inline constexpr std::uint8_t kReadLockBlock = 0x12;    // 16 bytes

// Frame byte 3 of CmdRecall for the current settings (0..19 name a device preset).
inline constexpr std::uint8_t kRecallCurrent = 0xFF;

// --- how each command is sent ---

enum class SendKind : std::uint8_t {
    Raw,           // written with no echo read (the device answers with data or not at all)
    Verified,      // the whole 11-byte echo must equal the frame
    DataVerified,  // the echo must equal the frame, byte 3 excepted
};

struct CommandRow {
    CommandCode code;
    SendKind sent;
    int echoPollCount;  // 0 for a raw command
};

inline constexpr auto kCommandTable = std::to_array<CommandRow>({
    {CmdIdle, SendKind::Raw, 0},
    {CmdLevel, SendKind::Verified, kEchoPollUsual},
    {CmdDelay, SendKind::Verified, kEchoPollUsual},
    {CmdPhase, SendKind::Verified, kEchoPollUsual},
    {CmdCrossover, SendKind::Verified, kEchoPollUsual},
    {CmdPeqBand, SendKind::Verified, kEchoPollUsual},
    {CmdPeqActive, SendKind::Verified, kEchoPollPeqActive},
    {CmdCompressor, SendKind::Verified, kEchoPollUsual},
    {CmdMixer, SendKind::Verified, kEchoPollUsual},
    {CmdMute, SendKind::Verified, kEchoPollUsual},
    {CmdRecall, SendKind::Raw, 0},
    {CmdDynamics, SendKind::Verified, kEchoPollUsual},
    {CmdRelease, SendKind::Raw, 0},
    {CmdEffectParam, SendKind::Verified, kEchoPollUsual},
    {CmdMusicSetting, SendKind::Verified, kEchoPollUsual},
    {CmdMicSetting, SendKind::Verified, kEchoPollUsual},
    {CmdStartGain, SendKind::Verified, kEchoPollUsual},
    {CmdKeyShift, SendKind::Verified, kEchoPollUsual},
    {CmdImageData, SendKind::DataVerified, kEchoPollUsual},
    {CmdImageApply, SendKind::Verified, kEchoPollImageApply},
    {CmdRebuildEnd, SendKind::Verified, kEchoPollUsual},
    {CmdPresetStore, SendKind::Verified, kEchoPollUsual},
    {CmdReadBlock, SendKind::Raw, 0},
    {CmdLogoChunk, SendKind::DataVerified, kEchoPollUsual},
    {CmdLock, SendKind::Verified, kEchoPollUsual},
});

// Sub-selectors (frame byte 3) that are sent otherwise than the rest of their command.
struct SubSelectorRow {
    CommandCode code;
    std::uint8_t subSelector;
    SendKind sent;
    int echoPollCount;
};

inline constexpr auto kSubSelectorTable = std::to_array<SubSelectorRow>({
    {CmdMicSetting, MicSetting::kFeedback, SendKind::Verified, kEchoPollFeedback},
    {CmdKeyShift, KeyShiftSetting::kQuery, SendKind::Raw, 0},
});

// The row of a command code; nullptr for a code the device does not know.
constexpr const CommandRow* findCommand(std::uint8_t code) {
    for (const auto& row : kCommandTable)
        if (row.code == code) return &row;
    return nullptr;
}

constexpr const SubSelectorRow* findSubSelector(std::uint8_t code, std::uint8_t subSelector) {
    for (const auto& row : kSubSelectorTable)
        if (row.code == code && row.subSelector == subSelector) return &row;
    return nullptr;
}

// How a frame with this command and byte 3 is sent; Raw for an unknown code.
constexpr SendKind CommandSendKind(std::uint8_t command, std::uint8_t subSelector) {
    if (const auto* sub = findSubSelector(command, subSelector)) return sub->sent;
    const auto* row = findCommand(command);
    return row ? row->sent : SendKind::Raw;
}

// The EchoPollCount of a frame with this command and byte 3; 0 for a frame that expects no echo.
constexpr int EchoPollCount(std::uint8_t command, std::uint8_t subSelector = 0) {
    if (const auto* sub = findSubSelector(command, subSelector)) return sub->echoPollCount;
    const auto* row = findCommand(command);
    return row ? row->echoPollCount : 0;
}

}  // namespace kp
