/*
 * Turns one parameter change into a device frame: bytes 3..9 of the frame are built as a
 * seven-byte payload, either from explicit (frame byte, value) fields or from a cache group spread
 * over frame bytes by a per-block table. Both paths hand the payload to the link with an echo poll
 * count looked up from the command and byte 3. A value outside 0..255 ends the call before
 * anything is sent. A compressor group needs two frames, and the second goes out only when the
 * first one's echo came back.
 */
#include "link/senders.h"

#include <cassert>

#include "link/device_link.h"

namespace kp {

namespace {

// The range of one frame byte. Group bytes are already bytes, so only int arguments are checked
// against it.
constexpr bool fitsByte(int value) { return value >= 0 && value <= 255; }

// Marks a group slot that a given frame leaves out; sendGroup skips such slots, so their frame
// bytes stay 0.
constexpr int kNotSent = -1;  // a group byte that this frame does not carry

// Frame byte (3..9) of each group byte, in group order.
constexpr std::array<int, 5> kBandFrameBytes{5, 6, 7, 8, 9};
// Pass group {bypass, freq, slope} goes to frame bytes 5, 8 and 9, so bytes 6 and 7 go out as 0.
constexpr std::array<int, 3> kPassFrameBytes{5, 8, 9};
// Dynamics group {bypass, threshold, attack, release} goes to frame bytes 6, 9, 7 and 8; frame
// byte 5 stays 0.
constexpr std::array<int, 4> kDynamicsFrameBytes{6, 9, 7, 8};
// Slot 1 maps to frame byte 4, so the b4 that sendGroup writes first is overwritten by the group's
// second threshold byte.
constexpr std::array<int, 6> kExciterFrameBytes{8, 4, 5, 7, 9, 6};
constexpr std::array<int, 3> kFeedbackFrameBytes{7, 8, 9};

// A compressor goes out as two frames, each carrying part of the group.
struct CompressorFrame {
    // The byte 4 value that tells the device which half of the compressor this frame carries.
    std::uint8_t b4;
    // Indexed by group slot, like the other tables; kNotSent leaves the slot to the other frame.
    std::array<int, 7> frameBytes;
};
// Together the two frames carry every slot once. Frame byte 8 carries the ratio in the first frame
// and the release in the second, which is why the group cannot go out as one frame.
constexpr auto kCompressorFrames = std::to_array<CompressorFrame>({
    {kCompressorFirstFrame, {6, 9, 8, kNotSent, kNotSent, kNotSent, kNotSent}},
    {kCompressorSecondFrame, {kNotSent, kNotSent, kNotSent, 7, 8, 9, 6}},
});

}  // namespace

// A sender of one value in byte 9, with fixed bytes 3 and 4.
struct Senders::ValueRow {
    std::uint8_t command;
    std::uint8_t b3;
    std::uint8_t b4;
};

// Fields are written in list order, so a later field for the same frame byte replaces an earlier
// one. Frame bytes that no field names go out as 0.
void Senders::send(std::uint8_t command, std::initializer_list<Field> fields) {
    // Every command sent through here is expected to be of the verified (echoed) kind; the check
    // exists only in builds without NDEBUG.
    assert(CommandSendKind(command, 0) == SendKind::Verified);
    FramePayload payload{};
    for (const Field& f : fields) {
        // Frame byte 3 is payload[0]; frame byte 9 is payload[6].
        assert(f.frameByte >= 3 && f.frameByte <= 9);
        // Returning here drops the partly filled payload, so a refused value sends nothing.
        if (!fitsByte(f.value)) return;
        payload[f.frameByte - 3] = static_cast<std::uint8_t>(f.value);
    }
    link_.SendCommand(command, payload, EchoPollCount(command, payload[0]));
}

// Bytes 5..8 stay 0. Only the value can be refused, since b3 and b4 are already bytes.
void Senders::sendValue(const ValueRow& row, int value) {
    send(row.command, {{3, row.b3}, {4, row.b4}, {9, value}});
}

// Example with a pass group {1, 40, 2} and kPassFrameBytes: payload[0..1] = b3, b4; payload[2] =
// 1, payload[5] = 40, payload[6] = 2; payload[3] and payload[4] stay 0.
template <std::size_t N>
void Senders::sendGroup(std::uint8_t command, int b3, int b4,
                        const std::array<std::uint8_t, N>& group,
                        const std::array<int, N>& frameBytes) {
    if (!fitsByte(b3) || !fitsByte(b4)) return;
    FramePayload payload{};
    payload[0] = static_cast<std::uint8_t>(b3);
    payload[1] = static_cast<std::uint8_t>(b4);
    for (std::size_t i = 0; i < N; ++i)
        if (frameBytes[i] != kNotSent) payload[frameBytes[i] - 3] = group[i];
    link_.SendCommand(command, payload, EchoPollCount(command, payload[0]));
}

// --- band records ---

void Senders::SendInputPeqBand(int section, int band, const BandGroup& group) {
    sendGroup(CmdPeqBand, section, band, group, kBandFrameBytes);
}

void Senders::SendEffectPeqBand(int section, int band, const BandGroup& group) {
    sendGroup(CmdPeqBand, section, band, group, kBandFrameBytes);
}

void Senders::SendOutputPeqFilter(int section, int filter, const BandGroup& group) {
    sendGroup(CmdPeqBand, section, filter, group, kBandFrameBytes);
}

// --- high-pass / low-pass ---

void Senders::SendMicHighpass(const PassGroup& group) {
    // High-pass and low-pass share one command and are told apart by byte 4 only.
    sendGroup(CmdCrossover, SectionMic, kCrossoverHighpass, group, kPassFrameBytes);
}

void Senders::SendMicLowpass(const PassGroup& group) {
    sendGroup(CmdCrossover, SectionMic, kCrossoverLowpass, group, kPassFrameBytes);
}

// Same byte layout as kPassFrameBytes, but built from separate ints, so each of the five values
// goes through the byte-range check.
void Senders::SendOutputCrossover(int section, int kind, int bypass, int freq, int slope) {
    send(CmdCrossover, {{3, section}, {4, kind}, {5, bypass}, {8, freq}, {9, slope}});
}

// --- dynamics, exciters, compressors, feedback ---

void Senders::SendMicNoiseGate(const DynamicsGroup& group) {
    sendGroup(CmdDynamics, SectionMic, kDynamicsNoiseGate, group, kDynamicsFrameBytes);
}

void Senders::SendMusicNoiseGate(const DynamicsGroup& group) {
    sendGroup(CmdDynamics, SectionMusic, kDynamicsNoiseGate, group, kDynamicsFrameBytes);
}

void Senders::SendOutputLimiter(int section, const DynamicsGroup& group) {
    sendGroup(CmdDynamics, section, kDynamicsLimiter, group, kDynamicsFrameBytes);
}

// The exciter frames have no byte 4 selector: bytes 4..9 all carry group bytes.
void Senders::SendMicExciter(const ExciterGroup& group) {
    // The 0 passed as b4 never reaches the device; see kExciterFrameBytes.
    sendGroup(CmdMicSetting, MicSetting::kExciter, 0, group, kExciterFrameBytes);
}

void Senders::SendMusicExciter(const ExciterGroup& group) {
    sendGroup(CmdMusicSetting, MusicSetting::kExciter, 0, group, kExciterFrameBytes);
}

void Senders::sendCompressor(int section, const CompressorGroup& group) {
    const auto& [first, second] = kCompressorFrames;
    sendGroup(CmdCompressor, section, first.b4, group, first.frameBytes);
    // EchoOk is read right after the first frame. When it is false the second half is not sent,
    // and the device is left with only the first half applied.
    if (!link_.EchoOk) return;  // the first frame failed: the second must not follow it
    sendGroup(CmdCompressor, section, second.b4, group, second.frameBytes);
}

void Senders::SendMicCompressor(const CompressorGroup& group) {
    sendCompressor(SectionMic, group);
}

void Senders::SendMusicCompressor(const CompressorGroup& group) {
    sendCompressor(SectionMusic, group);
}

void Senders::SendFeedbackSuppressor(const FeedbackGroup& group) {
    // The feedback suppressor shares CmdMicSetting with the mic exciter; byte 3 selects which
    // block is meant.
    sendGroup(CmdMicSetting, MicSetting::kFeedback, 0, group, kFeedbackFrameBytes);
}

// --- section-addressed values ---

void Senders::SendPeqActive(int section, int block, int bypass) {
    send(CmdPeqActive, {{3, section}, {4, block}, {9, bypass}});
}

// Polarity and level of one source go together in bytes 8 and 9.
void Senders::SendMixerSource(int section, int source, int polarity, int level) {
    send(CmdMixer, {{3, section}, {4, source}, {8, polarity}, {9, level}});
}

void Senders::SendOutputDelay(int section, int wholeMs, int fineStep) {
    send(CmdDelay, {{3, section}, {8, wholeMs}, {9, fineStep}});
}

void Senders::SendOutputGain(int section, int selector, int level) {
    send(CmdLevel, {{3, section}, {4, selector}, {9, level}});
}

void Senders::SendPhase(int section, int polarity) {
    send(CmdPhase, {{3, section}, {9, polarity}});
}

void Senders::SendEchoParam(int parameter, int value) {
    send(CmdEffectParam, {{3, kEffectEcho}, {4, parameter}, {9, value}});
}

void Senders::SendReverbParam(int parameter, int value) {
    send(CmdEffectParam, {{3, kEffectReverb}, {4, parameter}, {9, value}});
}

void Senders::SendMute(int section, int mute) {
    // A narrower check than fitsByte: a mute of 2 would fit the byte but is refused here.
    if (mute != 0 && mute != 1) return;
    send(CmdMute, {{3, section}, {9, mute}});
}

void Senders::SendMuteAll(int mute) {
    if (mute != 0 && mute != 1) return;
    sendValue({CmdMute, SectionMaster, 0}, mute);
}

// --- gains and start gains ---

void Senders::SendMicGain(int level) { sendValue({CmdLevel, SectionMic, kLevelGain}, level); }
// The gain setters differ only in the section in byte 3 and whether byte 4 selects the gain or the
// max gain.
void Senders::SendMicMaxGain(int level) { sendValue({CmdLevel, SectionMic, kLevelMaxGain}, level); }
void Senders::SendEffectGain(int level) { sendValue({CmdLevel, SectionEffect, kLevelGain}, level); }
void Senders::SendEffectMaxGain(int level) {
    sendValue({CmdLevel, SectionEffect, kLevelMaxGain}, level);
}
void Senders::SendMusicGain(int level) { sendValue({CmdLevel, SectionMusic, kLevelGain}, level); }
void Senders::SendMusicMaxGain(int level) {
    sendValue({CmdLevel, SectionMusic, kLevelMaxGain}, level);
}
void Senders::SendMasterVolume(int level) {
    sendValue({CmdLevel, SectionMaster, kLevelGain}, level);
}
// Start gains carry no selector; byte 4 is 0.
void Senders::SendMicStartGain(int level) { sendValue({CmdStartGain, SectionMic, 0}, level); }
void Senders::SendEffectStartGain(int level) { sendValue({CmdStartGain, SectionEffect, 0}, level); }
void Senders::SendMusicStartGain(int level) { sendValue({CmdStartGain, SectionMusic, 0}, level); }

// --- microphone and music settings ---

void Senders::SendMicVolume(int selector, int level) {
    // The cast comes after the range check, so the selector is one of the MIC-1..MIC-3 codes when
    // it becomes byte 3.
    if (selector < MicSetting::kVolume1 || selector > MicSetting::kVolume3) return;
    sendValue({CmdMicSetting, static_cast<std::uint8_t>(selector), 0}, level);
}

void Senders::SendMicLoBoost(int index) {
    sendValue({CmdMicSetting, MicSetting::kLoBoost, 0}, index);
}

void Senders::SendMusicSource(int source) {
    // Sources 0..3 only; anything else sends nothing.
    if (source < 0 || source > 3) return;
    sendValue({CmdMusicSetting, MusicSetting::kSource, 0}, source);
}

void Senders::SendMusicLoBoost(int index) {
    sendValue({CmdMusicSetting, MusicSetting::kLoBoost, 0}, index);
}

void Senders::SendPinkNoiseSwitch(int on) {
    sendValue({CmdMusicSetting, MusicSetting::kPinkNoise, 0}, on);
}

void Senders::SendPinkNoiseLevel(int level) {
    sendValue({CmdMusicSetting, MusicSetting::kPinkNoiseLevel, 0}, level);
}

// --- KeyShift ---

void Senders::SendKeyShiftKey(int key) {
    // Keys 0..24 only; 25 or -1 sends nothing.
    if (key < 0 || key > 24) return;
    sendValue({CmdKeyShift, KeyShiftSetting::kKey, 0}, key);
}

void Senders::SendKeyShiftAutoClear(int value) {
    sendValue({CmdKeyShift, KeyShiftSetting::kAutoClear, 0}, value);
}

void Senders::SendKeyShiftSilenceTime(int index) {
    sendValue({CmdKeyShift, KeyShiftSetting::kSilenceTime, 0}, index);
}

void Senders::SendKeyShiftSilenceThreshold(int index) {
    sendValue({CmdKeyShift, KeyShiftSetting::kSilenceThreshold, 0}, index);
}

}  // namespace kp
