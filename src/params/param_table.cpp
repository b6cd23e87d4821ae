/*
 * Builds the editor's one table of device parameters, one row per image byte or send, and answers
 * lookups on it. The constructor adds the rows section by section through short builders: row sets
 * the defaults, and inGroup, sentBy, onOutput, withUnit and withMin each change a copy. add gives
 * each row its id, its position in rows_, and files it under up to three keys: its image byte, its
 * output (channel, kind, unit), and either its group slot or its send triple. A clash on any key
 * throws logic_error, so a bad byte map fails at construction. The getters read those maps or the
 * band, volume, AUX and KeyShift id arrays kept while building.
 */
#include "params/param_table.h"

#include <array>
#include <stdexcept>

#include "base/output_channels.h"
#include "link/command_codes.h"
#include "link/param_image.h"
#include "link/register_cache.h"

namespace kp {

namespace {

using namespace ImageMap;
namespace CS = CacheSlot;

// Short builders so each row below reads as one line of the byte map.
Param row(std::string name, int image, int max, Codec codec, Section section) {
    // The braces zero the fields row does not set, so arg, arg2 and reversed start at 0 and false.
    Param p{};
    p.name = std::move(name);
    p.image = static_cast<std::int16_t>(image);
    p.min = 0;
    p.max = static_cast<std::uint8_t>(max);
    p.codec = codec;
    p.section = section;
    p.channel = -1;
    p.unit = -1;
    p.out = OutKind::None;
    p.group = Group::None;
    p.groupIndex = 0;
    // A row that no builder touches keeps the send key {None, 0, 0} in add. Only one such row can
    // exist without a throw, and here that row is the CH6 gain.
    p.slot = -1;
    p.send = Send::None;
    return p;
}

// Setting send to Group makes add key the row by (group, index, slot) instead of by its send
// triple.
Param inGroup(Param p, Group group, int index, int slot) {
    p.group = group;
    p.groupIndex = static_cast<std::int8_t>(index);
    p.slot = static_cast<std::int8_t>(slot);
    p.send = Send::Group;
    return p;
}

// Outside a group, each (send, arg, arg2) may appear only once. For example, microphone gain
// (Level, SectionMic, kLevelGain) and max gain (Level, SectionMic, kLevelMaxGain) differ only in
// arg2.
Param sentBy(Param p, Send send, int arg = 0, int arg2 = 0) {
    p.send = send;
    p.arg = static_cast<std::int16_t>(arg);
    p.arg2 = static_cast<std::int16_t>(arg2);
    return p;
}

// The channel is 0..4. The unit is -1 for settings a channel has once, and the filter or mixer
// source otherwise. add registers all three as the row's output key.
Param onOutput(Param p, int channel, OutKind kind, int unit = -1) {
    p.channel = static_cast<std::int8_t>(channel);
    p.out = kind;
    p.unit = static_cast<std::int8_t>(unit);
    return p;
}

// Only unit changes and channel stays -1, so input bands, effect parameters and AUX sources stay
// out of outRows_ and are never linked.
Param withUnit(Param p, int unit) {
    p.unit = static_cast<std::int8_t>(unit);
    return p;
}

// Slope codes start at 1, so their rows raise min from 0.
Param withMin(Param p, int min) {
    p.min = static_cast<std::uint8_t>(min);
    return p;
}

std::string num(int n) { return std::to_string(n); }

// These six arrays run in parallel: index k picks one band field's OutKind, cache slot, image
// offset, codec, top code and name. BandField turns an OutKind back into k.
constexpr std::array<OutKind, 4> kBandFields{OutKind::FilterSwitch, OutKind::FilterFreq,
                                             OutKind::FilterQ, OutKind::FilterGain};
constexpr std::array<int, 4> kBandSlots{CS::kBandBypass, CS::kBandFreq, CS::kBandQ,
                                        CS::kBandGain};
constexpr std::array<int, 4> kBandOffsets{kBandBypass, kBandFreq, kBandQ, kBandGain};
constexpr std::array<Codec, 4> kBandCodecs{Codec::Switch, Codec::Freq, Codec::Q, Codec::Gain};
constexpr std::array<int, 4> kBandMax{1, 120, 197, 48};
const std::array<const char*, 4> kBandFieldNames{"switch", "frequency", "Q", "gain"};

// The six bytes of an exciter, as the microphone and the music inputs both have them.
struct ExciterField {
    const char* name;
    int max;
    Codec codec;
    int slot;
};
// Listed in byte order: addExciter stores entry i at base + i and uses f.slot only for its cache
// slot, so reordering entries moves the image bytes.
const auto kExciterFields = std::to_array<ExciterField>({
    {"switch", 1, Codec::Switch, CS::kExBypass},
    {"split frequency", 120, Codec::Freq, CS::kExSplit},
    {"Lo Enh.", 100, Codec::Level, CS::kExEnhance1},
    {"Hi Enh.", 100, Codec::Level, CS::kExEnhance2},
    {"Lo Thre.", 30, Codec::DynThreshold, CS::kExThreshold1},
    {"Hi Thre.", 30, Codec::DynThreshold, CS::kExThreshold2},
});

}  // namespace

// Linear search over the four band kinds, giving 0..3 or -1 for any other kind (FilterType gives
// -1). MicPeq and the other band getters index with the result unchecked, so they need one of the
// four.
int BandField(OutKind field) {
    for (int i = 0; i < 4; ++i)
        if (kBandFields[i] == field) return i;
    return -1;
}

// Every byte starts as kNoParam. The add calls below run in a fixed order, which fixes every
// ParamId, and any clash throws before the table exists.
ParamTable::ParamTable() : byImage_(kSize, kNoParam) {
    addStrip();
    addMicrophone();
    addEffects();
    addMusic();
    addOutputs();
    addAuxAndGlobal();
}

// Builds a band's switch, frequency, Q and gain rows at base plus each field's offset, all in one
// group index. A channel of 0 or more makes them output rows keyed (channel, field, unit);
// otherwise only unit is set. The ids come back in kBandFields order, so
// bandRows_[..][b][BandField(kind)] finds them.
std::array<ParamId, 4> ParamTable::addBand(const std::string& name, int base, Section section,
                                           Group group, int index, int unit, int channel) {
    std::array<ParamId, 4> ids{};
    for (std::size_t k = 0; k < ids.size(); ++k) {
        Param p = inGroup(row(name + kBandFieldNames[k], base + kBandOffsets[k], kBandMax[k],
                              kBandCodecs[k], section),
                          group, index, kBandSlots[k]);
        ids[k] = add(channel >= 0 ? onOutput(std::move(p), channel, kBandFields[k], unit)
                                  : withUnit(std::move(p), unit));
    }
    return ids;
}

ParamId ParamTable::add(Param p) {
    // The id is the row's position before push_back, so ids run 0, 1, 2, ... in add order.
    const auto id = static_cast<ParamId>(rows_.size());
    // Rows with image -1 (the pink-noise level) take no byImage_ entry. at() throws out_of_range
    // for a byte at or past kSize.
    if (p.image >= 0) {
        if (byImage_.at(p.image) != kNoParam)
            throw std::logic_error("two parameters at image byte " + num(p.image));
        byImage_[p.image] = id;
    }
    // The output link and the copy find a parameter on another channel by this key alone.
    if (p.channel >= 0 && p.out != OutKind::None) {
        // try_emplace keeps the first id. fresh is false only for a repeat, and the message then
        // names both rows.
        const auto [at, fresh] = outRows_.try_emplace({p.channel, p.out, p.unit}, id);
        if (!fresh)
            throw std::logic_error("two parameters for one output setting: " +
                                   rows_[at->second].name + " and " + p.name);
    }
    // A grouped row is checked only against group slots, and any other row only against send
    // triples. A throw here leaves byImage_ and outRows_ already written, but the constructor
    // fails as a whole.
    const bool fresh = p.group != Group::None
                           ? groupRows_.try_emplace({p.group, p.groupIndex, p.slot}, id).second
                           : sendRows_.try_emplace({p.send, p.arg, p.arg2}, id).second;
    if (!fresh) throw std::logic_error("two parameters share the frame slot of " + p.name);
    // The row is stored only after every check has passed.
    rows_.push_back(std::move(p));
    return id;
}

// The strip above the pages: microphone inputs, feedback suppressor, master volume.
void ParamTable::addStrip() {
    // The three inputs are sent with selectors kVolume1 + 0..2. Their ids go in micVolume_ for
    // MicVolume(0..2).
    constexpr std::array<int, 3> volumes{kMic1Volume, kMic2Volume, kMic3Volume};
    for (int i = 0; i < 3; ++i)
        micVolume_[i] = add(sentBy(row("MIC-" + num(i + 1) + " volume", volumes[i], 100,
                                       Codec::Level, Section::Strip),
                                   Send::MicVolume, MicSetting::kVolume1 + i));
    // The three feedback bytes are consecutive from kMicFeedback and share Group::Feedback index
    // 0, so they travel in one frame.
    add(inGroup(row("feedback suppressor", kMicFeedback, 1, Codec::Switch, Section::Strip),
                Group::Feedback, 0, CS::kFbBypass));
    add(inGroup(row("feedback type", kMicFeedback + 1, 1, Codec::FeedbackType, Section::Strip),
                Group::Feedback, 0, CS::kFbType));
    add(inGroup(row("feedback intensity", kMicFeedback + 2, 100, Codec::Level, Section::Strip),
                Group::Feedback, 0, CS::kFbIntensity));
    // The master volume sits in Section::Global, but it is sent as a Level of SectionMaster.
    master_ = add(sentBy(row("master volume", kMasterVolume, 100, Codec::Level, Section::Global),
                         Send::Level, SectionMaster, kLevelGain));
    muteAll_ = add(sentBy(row("mute all", kMuteAll, 1, Codec::Switch, Section::Global),
                          Send::MuteAll));
}

// offset serves both as the image offset from base and as the index into kExciterFields.
void ParamTable::addExciter(const std::string& name, int base, Section section, Group group) {
    for (int offset = 0; offset < static_cast<int>(kExciterFields.size()); ++offset) {
        const ExciterField& f = kExciterFields[static_cast<std::size_t>(offset)];
        add(inGroup(row(name + f.name, base + offset, f.max, f.codec, section), group, 0, f.slot));
    }
}

void ParamTable::addMicrophone() {
    const auto mic = Section::Mic;
    // Gain and max gain share send and section and are told apart by arg2.
    add(sentBy(row("microphone gain", kMicGain, 100, Codec::Level, mic), Send::Level, SectionMic,
               kLevelGain));
    add(sentBy(row("microphone max gain", kMicMaxGain, 100, Codec::Level, mic), Send::Level,
               SectionMic, kLevelMaxGain));
    add(sentBy(row("microphone start gain", kMicStartGain, 100, Codec::Level, mic),
               Send::StartGain, SectionMic));
    add(sentBy(row("microphone mute", kMicMute, 1, Codec::Switch, mic), Send::Mute, SectionMic));
    add(sentBy(row("microphone polarity", kMicPolarity, 1, Codec::Polarity, mic), Send::Phase,
               SectionMic));

    // The four gate bytes run kMicGate + 0..3 in one group, index 0.
    auto gate = [&](const std::string& name, int offset, int max, Codec codec, int slot) {
        add(inGroup(row("microphone gate " + name, kMicGate + offset, max, codec, mic),
                    Group::MicGate, 0, slot));
    };
    gate("switch", 0, 1, Codec::Switch, CS::kDynBypass);
    gate("attack", 1, 37, Codec::Attack, CS::kDynAttack);
    gate("release", 2, 27, Codec::Release, CS::kDynRelease);
    gate("threshold", 3, 26, Codec::GateThreshold, CS::kDynThreshold);

    addExciter("microphone exciter ", kMicExciter, mic, Group::MicExciter);
    // LoBoost sits outside the exciter group and is sent by its own command.
    add(sentBy(row("microphone LoBoost", kMicLoBoost, 23, Codec::MicLoBoost, mic),
               Send::MicLoBoost));

    // Band b takes kMicPeqBand0 + kBandSize * b, with b as both group index and unit. bandRows_[0]
    // holds the microphone bands.
    for (int b = 0; b < 10; ++b)
        bandRows_[0][b] = addBand("microphone PEQ-" + num(b + 1) + " ",
                                  kMicPeqBand0 + kBandSize * b, mic, Group::MicPeq, b, b);
    // The block switch keys as (PeqActive, SectionMic, 0).
    add(sentBy(row("microphone PEQ block", kMicPeqBlock, 1, Codec::Switch, mic), Send::PeqActive,
               SectionMic, 0));

    // lp 0 is the high-pass and 1 the low-pass. Each has frequency, slope and switch at base, base
    // + 1 and base + 2.
    for (int lp = 0; lp < 2; ++lp) {
        const std::string name = lp ? "microphone low-pass " : "microphone high-pass ";
        const int base = lp ? kMicLowpass : kMicHighpass;
        const Group group = lp ? Group::MicLowpass : Group::MicHighpass;
        add(inGroup(row(name + "frequency", base, 120, Codec::Freq, mic), group, 0,
                    CS::kPassFreq));
        // The microphone slope runs 1..5, while output slopes run 1..8.
        add(inGroup(withMin(row(name + "slope", base + 1, 5, Codec::Slope, mic), 1), group, 0,
                    CS::kPassSlope));
        add(inGroup(row(name + "switch", base + 2, 1, Codec::Switch, mic), group, 0,
                    CS::kPassBypass));
    }

    // Returns the id so that the ratio row can be marked below.
    auto comp = [&](const std::string& name, int offset, int max, Codec codec, int slot) {
        return add(inGroup(row("microphone compressor " + name, kMicCompressor + offset, max,
                               codec, mic),
                           Group::MicCompressor, 0, slot));
    };
    comp("switch", 0, 1, Codec::Switch, CS::kCompBypass);
    comp("attack", 1, 37, Codec::Attack, CS::kCompAttack);
    comp("release", 2, 27, Codec::Release, CS::kCompRelease);
    // The row is reached through rows_ right after add, because add returns only the id. reversed
    // tells readers the ratio code counts from the thumb's top.
    rows_[comp("ratio", 3, 6, Codec::Ratio, CS::kCompRatio)].reversed = true;
    comp("threshold", 4, 30, Codec::DynThreshold, CS::kCompThreshold);
    comp("knee", 5, 100, Codec::Level, CS::kCompKnee);
}

void ParamTable::addEffects() {
    const auto fx = Section::Effects;
    struct EffectParam {
        const char* name;
        int p, max;
        Codec codec;
    };
    namespace E = EffectParams;
    // e.p is at once the offset from kEchoParam0, the send's parameter number and the unit. IN,
    // OUT and OUT mute use the same numbers for reverb, but EchoParam and ReverbParam keep the
    // send keys apart.
    const auto echo = std::to_array<EffectParam>({
        {"delay", E::kEchoDelay, 68, Codec::EchoDelay},
        {"repeat", E::kEchoRepeat, 100, Codec::Level},
        {"Highpass", E::kEchoHighpass, 120, Codec::Freq},
        {"Lowpass", E::kEchoLowpass, 120, Codec::Freq},
        {"IN", E::kIn, 100, Codec::Level},
        {"OUT", E::kOut, 100, Codec::Level},
        {"OUT mute", E::kOutMute, 1, Codec::Switch},
    });
    const auto reverb = std::to_array<EffectParam>({
        {"Decay Time", E::kReverbDecay, 100, Codec::Percent},
        {"Pre-DelayTime", E::kReverbPreDelay, 200, Codec::Millis},
        {"Density", E::kReverbDensity, 100, Codec::Percent},
        {"IN Lowpass.", E::kReverbInLowpass, 120, Codec::Freq},
        {"Lo-Loop Freq.", E::kReverbLoLoop, 120, Codec::Freq},
        {"Hi-Dump Freq.", E::kReverbHiDump, 120, Codec::Freq},
        {"Lo-Dump Freq.", E::kReverbLoDump, 120, Codec::Freq},
        {"EarlyRef", E::kReverbEarlyRef, 100, Codec::Percent},
        {"IN", E::kIn, 100, Codec::Level},
        {"OUT", E::kOut, 100, Codec::Level},
        {"OUT mute", E::kOutMute, 1, Codec::Switch},
    });
    for (const auto& e : echo)
        add(withUnit(sentBy(row(std::string("echo ") + e.name, kEchoParam0 + e.p, e.max, e.codec,
                                fx),
                            Send::EchoParam, e.p),
                     e.p));
    for (const auto& e : reverb)
        add(withUnit(sentBy(row(std::string("reverb ") + e.name, kReverbParam0 + e.p, e.max,
                                e.codec, fx),
                            Send::ReverbParam, e.p),
                     e.p));

    // r 0 is the echo and 1 the reverb, with bands in bandRows_[2] and [3], three each.
    for (int r = 0; r < 2; ++r) {
        const std::string name = r ? "reverb pre-EQ " : "echo pre-EQ ";
        const int base = r ? kReverbPreEqBand0 : kEchoPreEqBand0;
        for (int b = 0; b < 3; ++b)
            bandRows_[2 + r][b] = addBand(name + "band " + num(b + 1) + " ", base + kBandSize * b,
                                          fx, r ? Group::ReverbPreEq : Group::EchoPreEq, b, b);
        // The two block switches share PeqActive and SectionEffect and differ in arg2,
        // kPeqBlockEcho or kPeqBlockReverb.
        add(sentBy(row(name + "block", r ? kReverbPreEqBlock : kEchoPreEqBlock, 1, Codec::Switch,
                       fx),
                   Send::PeqActive, SectionEffect, r ? kPeqBlockReverb : kPeqBlockEcho));
    }

    // The effects gain and max gain differ only in arg2, as the microphone's do.
    add(sentBy(row("effects Eff. Gain", kEffectsGain, 100, Codec::Level, fx), Send::Level,
               SectionEffect, kLevelGain));
    add(sentBy(row("effects max gain", kEffectsMaxGain, 100, Codec::Level, fx), Send::Level,
               SectionEffect, kLevelMaxGain));
    add(sentBy(row("effects start gain", kEffectsStartGain, 100, Codec::Level, fx),
               Send::StartGain, SectionEffect));
    add(sentBy(row("effects mute", kEffectsMute, 1, Codec::Switch, fx), Send::Mute,
               SectionEffect));
}

void ParamTable::addMusic() {
    const auto music = Section::Music;
    add(sentBy(row("music source", kMusicSource, 3, Codec::MusicSource, music),
               Send::MusicSource));
    add(sentBy(row("music gain", kMusicGain, 100, Codec::Level, music), Send::Level, SectionMusic,
               kLevelGain));
    add(sentBy(row("music max gain", kMusicMaxGain, 100, Codec::Level, music), Send::Level,
               SectionMusic, kLevelMaxGain));
    add(sentBy(row("music start gain", kMusicStartGain, 100, Codec::Level, music),
               Send::StartGain, SectionMusic));
    add(sentBy(row("music mute", kMusicMute, 1, Codec::Switch, music), Send::Mute, SectionMusic));
    // With image -1 the pink-noise level is sent but never stored in the image. Its id stays in
    // pinkLevel_.
    pinkLevel_ = add(sentBy(row("pink-noise level", -1, 100, Codec::Level, Section::Global),
                            Send::PinkNoiseLevel));

    // These are the same slots as the microphone gate, but under Group::MusicGate, so the group
    // keys do not clash.
    auto gate = [&](const std::string& name, int offset, int max, Codec codec, int slot) {
        add(inGroup(row("music gate " + name, kMusicGate + offset, max, codec, music),
                    Group::MusicGate, 0, slot));
    };
    gate("switch", 0, 1, Codec::Switch, CS::kDynBypass);
    gate("attack", 1, 37, Codec::Attack, CS::kDynAttack);
    gate("release", 2, 27, Codec::Release, CS::kDynRelease);
    gate("threshold", 3, 26, Codec::GateThreshold, CS::kDynThreshold);

    auto comp = [&](const std::string& name, int offset, int max, Codec codec, int slot) {
        return add(inGroup(row("music compressor " + name, kMusicCompressor + offset, max, codec,
                               music),
                           Group::MusicCompressor, 0, slot));
    };
    comp("switch", 0, 1, Codec::Switch, CS::kCompBypass);
    comp("attack", 1, 37, Codec::Attack, CS::kCompAttack);
    comp("release", 2, 27, Codec::Release, CS::kCompRelease);
    // As on the microphone, the ratio row is the reversed one.
    rows_[comp("ratio", 3, 6, Codec::Ratio, CS::kCompRatio)].reversed = true;
    comp("threshold", 4, 30, Codec::DynThreshold, CS::kCompThreshold);
    comp("knee", 5, 100, Codec::Level, CS::kCompKnee);

    // The music bands fill bandRows_[1].
    for (int b = 0; b < 10; ++b)
        bandRows_[1][b] = addBand("music PEQ-" + num(b + 1) + " ",
                                  kMusicPeqBand0 + kBandSize * b, music, Group::MusicPeq, b, b);
    add(sentBy(row("music PEQ block", kMusicPeqBlock, 1, Codec::Switch, music), Send::PeqActive,
               SectionMusic, 0));

    addExciter("music exciter ", kMusicExciter, music, Group::MusicExciter);
    add(sentBy(row("music LoBoost", kMusicLoBoost, 27, Codec::MusicLoBoost, music),
               Send::MusicLoBoost));
}

// Each channel's bytes are offsets from outputBlock(c + 1), and its sends carry outputSection(c +
// 1). c is 0-based while those helpers take 1..5.
void ParamTable::addOutputs() {
    const auto out = Section::Output;
    for (int c = 0; c < kOutputChannels; ++c) {
        const int block = outputBlock(c + 1);
        const int section = outputSection(c + 1);
        const std::string ch = "CH" + num(c + 1) + " ";
        // Every row of the channel goes through put, so it is keyed (c, kind, unit) for the link
        // and the copy.
        auto put = [&](Param p, OutKind kind, int unit = -1) {
            return add(onOutput(std::move(p), c, kind, unit));
        };

        for (int lp = 0; lp < 2; ++lp) {
            const std::string name = ch + (lp ? "low-pass " : "high-pass ");
            const int base = block + (lp ? kOutLowpass : kOutHighpass);
            const Group group = lp ? Group::OutputLowpass : Group::OutputHighpass;
            // The group index is the channel, so CH1..CH5 pass filters fill distinct group keys
            // under the same slots.
            put(inGroup(row(name + "frequency", base, 120, Codec::Freq, out), group, c,
                        CS::kPassFreq),
                lp ? OutKind::LpFreq : OutKind::HpFreq);
            put(inGroup(withMin(row(name + "slope", base + 1, 8, Codec::Slope, out), 1), group, c,
                        CS::kPassSlope),
                lp ? OutKind::LpSlope : OutKind::HpSlope);
            put(inGroup(row(name + "switch", base + 2, 1, Codec::Switch, out), group, c,
                        CS::kPassBypass),
                lp ? OutKind::LpSwitch : OutKind::HpSwitch);
        }
        // Polarity and gain carry the channel's section as arg, which keeps their send keys
        // distinct per channel.
        put(sentBy(row(ch + "polarity", block + kOutPolarity, 1, Codec::Polarity, out),
                   Send::Phase, section),
            OutKind::Polarity);
        put(sentBy(row(ch + "gain", block + kOutGain, 100, Codec::Level, out), Send::Level,
                   section, kLevelGain),
            OutKind::Gain);

        // The limiter threshold tops at 30 with its own codec, while the gates top at 26.
        auto limiter = [&](const std::string& name, int offset, int max, Codec codec, int slot,
                           OutKind kind) {
            put(inGroup(row(ch + "limiter " + name, block + kOutLimiter + offset, max, codec, out),
                        Group::OutputLimiter, c, slot),
                kind);
        };
        limiter("switch", 0, 1, Codec::Switch, CS::kDynBypass, OutKind::LimiterSwitch);
        limiter("attack", 1, 37, Codec::Attack, CS::kDynAttack, OutKind::LimiterAttack);
        limiter("release", 2, 27, Codec::Release, CS::kDynRelease, OutKind::LimiterRelease);
        limiter("threshold", 3, 30, Codec::LimiterThreshold, CS::kDynThreshold,
                OutKind::LimiterThreshold);

        // The group index is c * 5 + f. For CH3 Filter-4, c = 2 and f = 3 give 13.
        for (int f = 0; f < 5; ++f) {
            const std::string name = ch + "Filter-" + num(f + 1) + " ";
            const int base = block + kOutFilter0 + kBandSize * f;
            const int index = c * 5 + f;
            // With the channel passed, the four band fields enter outRows_ with unit f. The type
            // row below tops at 1 for Filter-1 and at 2 for Filter-3.
            addBand(name, base, out, Group::OutputFilter, index, f, c);
            // Only Filter-1 (low shelf) and Filter-3 (high shelf) change their shape.
            if (f == 0 || f == 2)
                put(inGroup(row(name + "type", base + kBandType, f == 0 ? 1 : 2,
                                Codec::FilterType, out),
                            Group::OutputFilter, index, CS::kBandType),
                    OutKind::FilterType, f);
        }
        put(sentBy(row(ch + "PEQ block", block + kOutPeqBlock, 1, Codec::Switch, out),
                   Send::PeqActive, section, 0),
            OutKind::PeqBlock);
        // Coarse and fine delay share OutputDelay index c, in slots kDelayMs and kDelayFine.
        put(inGroup(row(ch + "delay", block + kOutDelayMs, 110, Codec::DelayCoarse, out),
                    Group::OutputDelay, c, CS::kDelayMs),
            OutKind::DelayCoarse);
        put(inGroup(row(ch + "fine delay", block + kOutDelayFine, 47, Codec::DelayFine, out),
                    Group::OutputDelay, c, CS::kDelayFine),
            OutKind::DelayFine);

        static const std::array<const char*, 5> sources{"MIC", "Eff. L", "Eff. R", "L", "R"};
        // Source s has its level at kOutMixer0 + 2s and its polarity in the next byte. These rows
        // are in Section::Mixer, yet they are still keyed per channel with unit s.
        for (int s = 0; s < 5; ++s) {
            put(inGroup(row(ch + "mixer " + sources[s] + " level", block + kOutMixer0 + 2 * s,
                            100, Codec::Level, Section::Mixer),
                        Group::OutputMixer, c, CS::mixerLevel(s)),
                OutKind::MixerLevel, s);
            put(inGroup(row(ch + "mixer " + sources[s] + " polarity",
                            block + kOutMixer0 + 1 + 2 * s, 1, Codec::Polarity, Section::Mixer),
                        Group::OutputMixer, c, CS::outputMixerPolarity(s)),
                OutKind::MixerPolarity, s);
        }
        // Mute is keyed both as (Mute, section) and as the channel's OutKind::Mute.
        put(sentBy(row(ch + "mute", block + kOutMute, 1, Codec::Switch, out), Send::Mute, section),
            OutKind::Mute);
    }
    // The hidden CH6 keeps only its gain on screen, in a box and thumb the refresh sets; no
    // frame carries it and no channel links to it.
    ch6Gain_ = add(row("CH6 gain", outputBlock(6) + kOutGain, 100, Codec::Level, out));
}

void ParamTable::addAuxAndGlobal() {
    static const std::array<const char*, 5> sources{"MIC", "Eff. L", "Eff. R", "L", "R"};
    // AUX "L" takes sources 0..3, AUX "R" sources 0, 1, 2 and 4.
    constexpr auto busSources = std::to_array<std::array<int, 4>>({{0, 1, 2, 3}, {0, 1, 2, 4}});
    // The image byte uses the source number s, but the cache slot uses the bus position j. For
    // example, AUX R at j = 3 takes s = 4: byte kAux2Mixer0 + 8, slot mixerLevel(3), unit 4.
    constexpr std::array<int, 2> bases{kAux1Mixer0, kAux2Mixer0};
    constexpr std::array<int, 2> mutes{kAux1Mute, kAux2Mute};
    constexpr std::array<int, 2> sections{SectionAux1, SectionAux2};
    for (int bus = 0; bus < 2; ++bus) {
        const std::string name = bus ? "AUX R " : "AUX L ";
        const Group group = bus ? Group::Aux2Mixer : Group::Aux1Mixer;
        for (int j = 0; j < 4; ++j) {
            const int s = busSources[bus][j];
            auxLevel_[bus][j] = add(withUnit(
                inGroup(row(name + sources[s] + " level", bases[bus] + 2 * s, 100, Codec::Level,
                            Section::Mixer),
                        group, 0, CS::mixerLevel(j)),
                s));
            auxPolarity_[bus][j] = add(withUnit(
                inGroup(row(name + sources[s] + " polarity", bases[bus] + 1 + 2 * s, 1,
                            Codec::Polarity, Section::Mixer),
                        group, 0, CS::auxMixerPolarity(j)),
                s));
        }
        // Each bus mute is sent as Mute with SectionAux1 or SectionAux2.
        add(sentBy(row(name + "mute", mutes[bus], 1, Codec::Switch, Section::Mixer), Send::Mute,
                   sections[bus]));
    }

    struct KeyRow {
        const char* name;
        int image, max;
        Codec codec;
    };
    const auto keys = std::to_array<KeyRow>({
        {"KeyShift key", kKeyShiftKey, 24, Codec::KeyShiftKey},
        {"KeyShift auto clear", kKeyShiftAutoClear, 1, Codec::OnOff},
        {"KeyShift silence time", kKeyShiftSilenceTime, 12, Codec::SilenceTime},
        {"KeyShift silence threshold", kKeyShiftSilenceThreshold, 25, Codec::SilenceThreshold},
    });
    // The send sub-selector is the list position i, so the order of keys fixes which KeyShift item
    // each byte is.
    for (int i = 0; i < 4; ++i)
        keyShift_[i] = add(sentBy(row(keys[i].name, keys[i].image, keys[i].max, keys[i].codec,
                                      Section::KeyShift),
                                  Send::KeyShift, i));
}

// The result is empty for an address outside 0..kSize-1 or a byte that no row claims.
std::optional<ParamId> ParamTable::byImage(int address) const {
    if (address < 0 || address >= kSize || byImage_[address] == kNoParam) return std::nullopt;
    return byImage_[address];
}

// Gives kNoParam where no row exists; for example, Out(c, OutKind::FilterType, 1) finds nothing,
// since Filter-2 has no type row.
ParamId ParamTable::Out(int channel, OutKind kind, int unit) const {
    const auto it = outRows_.find({channel, kind, unit});
    return it == outRows_.end() ? kNoParam : it->second;
}

// channel is 0-based. The CH1 Filter-2 gain with channel 3 gives Out(3, FilterGain, 1), the CH4
// row. Rows with channel -1, such as the CH6 gain, give kNoParam. at() throws on an unknown id.
ParamId ParamTable::sameOnChannel(ParamId id, int channel) const {
    const Param& p = rows_.at(id);
    if (p.channel < 0) return kNoParam;
    return Out(channel, p.out, p.unit);
}

// input must be 0..2; it is not checked.
ParamId ParamTable::MicVolume(int input) const { return micVolume_[input]; }

// band must be 0..9 and field one of the four band kinds.
ParamId ParamTable::MicPeq(int band, OutKind field) const {
    return bandRows_[0][band][BandField(field)];
}
ParamId ParamTable::MusicPeq(int band, OutKind field) const {
    return bandRows_[1][band][BandField(field)];
}
ParamId ParamTable::EchoPreEq(int band, OutKind field) const {
    return bandRows_[2][band][BandField(field)];
}
ParamId ParamTable::ReverbPreEq(int band, OutKind field) const {
    return bandRows_[3][band][BandField(field)];
}
// slot is the position 0..3 on the bus, not the source number: AUX R slot 3 is source 4.
ParamId ParamTable::AuxLevel(int bus, int slot) const { return auxLevel_[bus][slot]; }
ParamId ParamTable::AuxPolarity(int bus, int slot) const { return auxPolarity_[bus][slot]; }
ParamId ParamTable::KeyShift(int item) const { return keyShift_[item]; }

ParamId ParamTable::InGroup(Group group, int index, int slot) const {
    const auto it = groupRows_.find({group, index, slot});
    return it == groupRows_.end() ? kNoParam : it->second;
}

// Finds only ungrouped rows, since grouped rows never enter sendRows_.
ParamId ParamTable::SentBy(Send send, int arg, int arg2) const {
    const auto it = sendRows_.find({send, arg, arg2});
    return it == sendRows_.end() ? kNoParam : it->second;
}

// Gives another field of the same band as id. Input groups use the row's unit as the band; output
// filters go through Out with the row's channel and filter, so a Filter-1 type row also finds its
// band. Rows of other groups, or a field outside the four, give kNoParam.
ParamId ParamTable::BandPartner(ParamId id, OutKind field) const {
    const Param& p = rows_.at(id);
    const int f = BandField(field);
    if (f < 0) return kNoParam;
    switch (p.group) {
    case Group::MicPeq: return bandRows_[0][p.unit][f];
    case Group::MusicPeq: return bandRows_[1][p.unit][f];
    case Group::EchoPreEq: return bandRows_[2][p.unit][f];
    case Group::ReverbPreEq: return bandRows_[3][p.unit][f];
    case Group::OutputFilter: return Out(p.channel, field, p.unit);
    default: return kNoParam;
    }
}

}  // namespace kp
