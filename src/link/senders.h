#pragma once

#include <cstdint>
#include <initializer_list>

#include "link/command_codes.h"
#include "link/register_cache.h"

namespace kp {

class DeviceLink;

// One frame per parameter change (two for a compressor), each waiting for its echo. Senders do
// not store into the image: the caller stores the byte and updates the cache group first.
// A value that does not fit its frame byte is refused: nothing is built or sent.
class Senders {
public:
    explicit Senders(DeviceLink& link) : link_(link) {}

    // --- band records: group bytes go to frame bytes 5..9 ---
    void SendInputPeqBand(int section, int band, const BandGroup& group);
    void SendEffectPeqBand(int section, int band, const BandGroup& group);
    void SendOutputPeqFilter(int section, int filter, const BandGroup& group);

    // --- high-pass / low-pass ---
    void SendMicHighpass(const PassGroup& group);
    void SendMicLowpass(const PassGroup& group);
    void SendOutputCrossover(int section, int kind, int bypass, int freq, int slope);

    // --- gates, limiter, exciters, compressors, feedback suppressor ---
    void SendMicNoiseGate(const DynamicsGroup& group);
    void SendMusicNoiseGate(const DynamicsGroup& group);
    void SendOutputLimiter(int section, const DynamicsGroup& group);
    void SendMicExciter(const ExciterGroup& group);
    void SendMusicExciter(const ExciterGroup& group);
    void SendMicCompressor(const CompressorGroup& group);
    void SendMusicCompressor(const CompressorGroup& group);
    void SendFeedbackSuppressor(const FeedbackGroup& group);

    // --- section-addressed values ---
    void SendPeqActive(int section, int block, int bypass);
    void SendMixerSource(int section, int source, int polarity, int level);
    void SendOutputDelay(int section, int wholeMs, int fineStep);
    void SendOutputGain(int section, int selector, int level);
    void SendPhase(int section, int polarity);
    void SendEchoParam(int parameter, int value);
    void SendReverbParam(int parameter, int value);
    void SendMute(int section, int mute);  // 0 or 1 only
    void SendMuteAll(int mute);            // 0 or 1 only

    // --- gains and start gains ---
    void SendMicGain(int level);
    void SendMicMaxGain(int level);
    void SendEffectGain(int level);
    void SendEffectMaxGain(int level);
    void SendMusicGain(int level);
    void SendMusicMaxGain(int level);
    void SendMasterVolume(int level);
    void SendMicStartGain(int level);
    void SendEffectStartGain(int level);
    void SendMusicStartGain(int level);

    // --- microphone and music settings ---
    void SendMicVolume(int selector, int level);  // selector 2, 3 or 4 (MIC-1..MIC-3) only
    void SendMicLoBoost(int index);
    void SendMusicSource(int source);  // 0..3 only
    void SendMusicLoBoost(int index);
    void SendPinkNoiseSwitch(int on);  // 1 on, 0 off
    void SendPinkNoiseLevel(int level);

    // --- KeyShift ---
    // A key outside 0..24 is refused whole.
    void SendKeyShiftKey(int key);
    void SendKeyShiftAutoClear(int value);
    void SendKeyShiftSilenceTime(int index);
    void SendKeyShiftSilenceThreshold(int index);

private:
    struct Field {
        int frameByte;  // 3..9
        int value;
    };
    struct ValueRow;
    void send(std::uint8_t command, std::initializer_list<Field> fields);
    void sendValue(const ValueRow& row, int value);
    template <std::size_t N>
    void sendGroup(std::uint8_t command, int b3, int b4, const std::array<std::uint8_t, N>& group,
                   const std::array<int, N>& frameBytes);
    void sendCompressor(int section, const CompressorGroup& group);

    DeviceLink& link_;
};

}  // namespace kp
