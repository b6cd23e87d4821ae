#pragma once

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

// Sub-selectors (frame byte 3) of CmdReadBlock.
inline constexpr std::uint8_t kReadLogo = 0x00;         // 48-byte answer
inline constexpr std::uint8_t kReadPreset = 0x10;       // b9 preset; 768 bytes
inline constexpr std::uint8_t kReadPresetNames = 0x11;  // b9 0xFF; 480 bytes
inline constexpr std::uint8_t kReadLockBlock = 0x12;    // 16 bytes

// Frame byte 3 of CmdRecall for the current settings (0..19 name a device preset).
inline constexpr std::uint8_t kRecallCurrent = 0xFF;

// The EchoPollCount of a verified command; for CmdMicSetting it depends on its sub-selector.
constexpr int EchoPollCount(std::uint8_t command, std::uint8_t subSelector = 0) {
    switch (command) {
        case CmdPeqActive: return kEchoPollPeqActive;
        case CmdImageApply: return kEchoPollImageApply;
        case CmdMicSetting: return subSelector == 0 ? kEchoPollFeedback : kEchoPollUsual;
        default: return kEchoPollUsual;
    }
}

}  // namespace kp
