/*
 * Turns a parameter row into where its code lives and what goes out. store writes the code into
 * the image byte and the register-cache byte the row owns, and send either sends one value frame
 * with the code or rebuilds the row's whole group frame from the cache. Because group frames read
 * the cache, store must run before send for a grouped row, or the frame carries the old bytes.
 * Both refuse codes outside 0..255 and then do nothing at all.
 */
#include "params/param_writer.h"

#include "link/command_codes.h"
#include "link/param_image.h"
#include "link/register_cache.h"
#include "link/senders.h"
#include "params/param_table.h"

namespace kp {

namespace {

// A byte's range: 255 passes, 256 and -1 are refused.
bool fitsByte(int code) { return code >= 0 && code <= 255; }

// Bounds the slot against the group's size N, so a slot of -1 or N and above yields nullptr and no
// cache byte is written.
template <std::size_t N>
std::uint8_t* slotOf(std::array<std::uint8_t, N>& group, int slot) {
    return slot >= 0 && slot < static_cast<int>(N) ? &group[static_cast<std::size_t>(slot)]
                                                   : nullptr;
}

}  // namespace

// Indexed groups use at(), so a groupIndex past the cache array throws std::out_of_range rather
// than returning nullptr.
std::uint8_t* CacheByte(RegisterCache& cache, const Param& p) {
    const int i = p.groupIndex;
    switch (p.group) {
    case Group::None: return nullptr;
    case Group::MicPeq: return slotOf(cache.MicPeq.at(i), p.slot);
    case Group::MusicPeq: return slotOf(cache.MusicPeq.at(i), p.slot);
    case Group::EchoPreEq: return slotOf(cache.EchoPreEq.at(i), p.slot);
    case Group::ReverbPreEq: return slotOf(cache.ReverbPreEq.at(i), p.slot);
    // The index packs channel and filter as channel * 5 + filter: i = 7 is channel 1, filter 2.
    case Group::OutputFilter: return slotOf(cache.OutputFilter.at(i / 5).at(i % 5), p.slot);
    case Group::MicHighpass: return slotOf(cache.MicHighpass, p.slot);
    case Group::MicLowpass: return slotOf(cache.MicLowpass, p.slot);
    case Group::OutputHighpass: return slotOf(cache.OutputHighpass.at(i), p.slot);
    case Group::OutputLowpass: return slotOf(cache.OutputLowpass.at(i), p.slot);
    case Group::MicGate: return slotOf(cache.MicNoiseGate, p.slot);
    case Group::MusicGate: return slotOf(cache.MusicNoiseGate, p.slot);
    case Group::OutputLimiter: return slotOf(cache.OutputLimiter.at(i), p.slot);
    case Group::MicExciter: return slotOf(cache.MicExciter, p.slot);
    case Group::MusicExciter: return slotOf(cache.MusicExciter, p.slot);
    case Group::MicCompressor: return slotOf(cache.MicCompressor, p.slot);
    case Group::MusicCompressor: return slotOf(cache.MusicCompressor, p.slot);
    case Group::Feedback: return slotOf(cache.Feedback, p.slot);
    case Group::OutputMixer: return slotOf(cache.OutputMixer.at(i), p.slot);
    case Group::Aux1Mixer: return slotOf(cache.Aux1Mixer, p.slot);
    case Group::Aux2Mixer: return slotOf(cache.Aux2Mixer, p.slot);
    case Group::OutputDelay: return slotOf(cache.OutputDelay.at(i), p.slot);
    }
    // Reached only for a Group value outside the enumerators handled above.
    return nullptr;
}

void ParamWriter::store(ParamId id, int code) {
    const Param& p = table_[id];
    // The check comes before any write, so a refused code leaves the image and the cache as they
    // were.
    if (!fitsByte(code)) return;
    const auto byte = static_cast<std::uint8_t>(code);
    // A negative image address marks a row with no image byte; only its cache byte, if any, is
    // written.
    if (p.image >= 0) image_.SetImageByte(p.image, byte);
    if (std::uint8_t* cached = CacheByte(cache_, p)) *cached = byte;
}

// Like store, refuses the code before anything is sent.
void ParamWriter::send(ParamId id, int code) {
    const Param& p = table_[id];
    if (!fitsByte(code)) return;
    switch (p.send) {
    case Send::None: return;
    // The code is not passed on here: the group frame is built from the cache bytes, which store
    // has already filled.
    case Send::Group: sendGroup(p); return;
    case Send::Level:
        // For levels, arg picks the section and, on an input, a nonzero arg2 picks the max-gain
        // frame; any other arg is an output, passed to SendOutputGain with arg2 unchanged.
        switch (p.arg) {
        case SectionMic:
            return p.arg2 ? senders_.SendMicMaxGain(code) : senders_.SendMicGain(code);
        case SectionEffect:
            return p.arg2 ? senders_.SendEffectMaxGain(code) : senders_.SendEffectGain(code);
        case SectionMusic:
            return p.arg2 ? senders_.SendMusicMaxGain(code) : senders_.SendMusicGain(code);
        case SectionMaster: return senders_.SendMasterVolume(code);
        default: return senders_.SendOutputGain(p.arg, p.arg2, code);
        }
    case Send::StartGain:
        switch (p.arg) {
        case SectionMic: return senders_.SendMicStartGain(code);
        case SectionEffect: return senders_.SendEffectStartGain(code);
        // Any arg other than mic or effect sends the music start gain.
        default: return senders_.SendMusicStartGain(code);
        }
    case Send::MicVolume: return senders_.SendMicVolume(p.arg, code);
    case Send::MicLoBoost: return senders_.SendMicLoBoost(code);
    case Send::MusicLoBoost: return senders_.SendMusicLoBoost(code);
    case Send::MusicSource: return senders_.SendMusicSource(code);
    case Send::EchoParam: return senders_.SendEchoParam(p.arg, code);
    case Send::ReverbParam: return senders_.SendReverbParam(p.arg, code);
    case Send::Mute: return senders_.SendMute(p.arg, code);
    case Send::MuteAll: return senders_.SendMuteAll(code);
    case Send::PeqActive: return senders_.SendPeqActive(p.arg, p.arg2, code);
    case Send::Phase: return senders_.SendPhase(p.arg, code);
    case Send::PinkNoiseLevel: return senders_.SendPinkNoiseLevel(code);
    case Send::KeyShift:
        switch (p.arg) {
        case KeyShiftSetting::kKey: return senders_.SendKeyShiftKey(code);
        case KeyShiftSetting::kAutoClear: return senders_.SendKeyShiftAutoClear(code);
        case KeyShiftSetting::kSilenceTime: return senders_.SendKeyShiftSilenceTime(code);
        case KeyShiftSetting::kSilenceThreshold:
            return senders_.SendKeyShiftSilenceThreshold(code);
        // An unknown key-shift setting sends nothing.
        default: return;
        }
    }
}

// Sends the group's frame as the cache now holds it, whichever byte of the group changed.
void ParamWriter::sendGroup(const Param& p) {
    RegisterCache& c = cache_;
    const int i = p.groupIndex;
    switch (p.group) {
    case Group::None: return;
    case Group::MicPeq: return senders_.SendInputPeqBand(SectionMic, i, c.MicPeq.at(i));
    case Group::MusicPeq: return senders_.SendInputPeqBand(SectionMusic, i, c.MusicPeq.at(i));
    case Group::EchoPreEq: return senders_.SendEffectPeqBand(SectionEffect, i, c.EchoPreEq.at(i));
    case Group::ReverbPreEq:
        // Reverb pre-EQ bands are numbered after the echo's on the effect section: reverb band 1
        // goes out as band 4.
        return senders_.SendEffectPeqBand(SectionEffect, 3 + i, c.ReverbPreEq.at(i));
    case Group::OutputFilter:
        // outputSection is given the channel counted from 1; the filter number within the channel
        // stays 0-based.
        return senders_.SendOutputPeqFilter(outputSection(i / 5 + 1), i % 5,
                                            c.OutputFilter.at(i / 5).at(i % 5));
    case Group::MicHighpass: return senders_.SendMicHighpass(c.MicHighpass);
    case Group::MicLowpass: return senders_.SendMicLowpass(c.MicLowpass);
    case Group::OutputHighpass:
    case Group::OutputLowpass: {
        const bool lp = p.group == Group::OutputLowpass;
        // Both crossover kinds use the same three slots, so one call covers them and only the kind
        // constant differs.
        const PassGroup& g = lp ? c.OutputLowpass.at(i) : c.OutputHighpass.at(i);
        return senders_.SendOutputCrossover(outputSection(i + 1),
                                            lp ? kCrossoverLowpass : kCrossoverHighpass,
                                            g[CacheSlot::kPassBypass], g[CacheSlot::kPassFreq],
                                            g[CacheSlot::kPassSlope]);
    }
    case Group::MicGate: return senders_.SendMicNoiseGate(c.MicNoiseGate);
    case Group::MusicGate: return senders_.SendMusicNoiseGate(c.MusicNoiseGate);
    case Group::OutputLimiter:
        return senders_.SendOutputLimiter(outputSection(i + 1), c.OutputLimiter.at(i));
    case Group::MicExciter: return senders_.SendMicExciter(c.MicExciter);
    case Group::MusicExciter: return senders_.SendMusicExciter(c.MusicExciter);
    case Group::MicCompressor: return senders_.SendMicCompressor(c.MicCompressor);
    case Group::MusicCompressor: return senders_.SendMusicCompressor(c.MusicCompressor);
    case Group::Feedback: return senders_.SendFeedbackSuppressor(c.Feedback);
    case Group::OutputMixer:
    case Group::Aux1Mixer:
    case Group::Aux2Mixer: {
        // A mixer frame carries only the changed source's level and polarity.
        const bool output = p.group == Group::OutputMixer;
        const int section = output ? outputSection(i + 1)
                                   : static_cast<int>(p.group == Group::Aux1Mixer ? SectionAux1 : SectionAux2);
        // An output mixer's bytes hold 5 levels and then 5 polarities, an aux mixer's 4 and 4; a
        // slot in either half maps to the same source. Output slot 7 gives levelSlot 2, so the
        // level is byte 2 and the polarity byte 7.
        const int polarityOffset = output ? 5 : 4;
        const int levelSlot = p.slot >= polarityOffset ? p.slot - polarityOffset : p.slot;
        const std::uint8_t* levels = output ? c.OutputMixer.at(i).data()
                                            : (p.group == Group::Aux1Mixer ? c.Aux1Mixer.data()
                                                                           : c.Aux2Mixer.data());
        // p.unit names the source whose level and polarity the frame carries.
        return senders_.SendMixerSource(section, p.unit, levels[levelSlot + polarityOffset],
                                        levels[levelSlot]);
    }
    case Group::OutputDelay: {
        const DelayGroup& g = c.OutputDelay.at(i);
        // The delay frame takes the milliseconds byte and the fine byte together from the
        // channel's delay group.
        return senders_.SendOutputDelay(outputSection(i + 1), g[CacheSlot::kDelayMs],
                                        g[CacheSlot::kDelayFine]);
    }
    }
}

}  // namespace kp
