#include "presets/image_order.h"

#include <algorithm>
#include <stdexcept>

#include "base/output_channels.h"
#include "link/command_codes.h"
#include "link/register_cache.h"
#include "params/param_table.h"

namespace kp {

namespace {

namespace CS = CacheSlot;
namespace E = EffectParams;

constexpr bool kRaw = true;  // the rule's byte also goes into the cache group, taken or not

// Builds one order from parameter rows.
class OrderBuilder {
public:
    OrderBuilder(const ParamTable& table, ImageOrder& order) : table_(table), order_(order) {}

    OrderBuilder& value(ParamId row) { return add(Rule::Value, row, false); }
    OrderBuilder& values(std::initializer_list<ParamId> rows) {
        for (ParamId row : rows) value(row);
        return *this;
    }
    OrderBuilder& switchRule(ParamId row, bool raw = false) {
        return add(Rule::Switch, row, raw);
    }
    OrderBuilder& option(ParamId row, bool raw = false) { return add(Rule::Option, row, raw); }
    // An option whose byte the group's frame carries: a byte that names no option goes out at
    // its step all the same, so the device holds what the image holds.
    OrderBuilder& optionOrSend(ParamId row) { return add(Rule::OptionOrSend, row, kRaw); }
    OrderBuilder& resend(ParamId row) { return add(Rule::Resend, row, false); }
    // The type byte that follows a band's switch byte; no control shows it.
    OrderBuilder& bandType(ParamId bandSwitch) { return add(Rule::BandType, bandSwitch, false); }
    OrderBuilder& muteAll(ParamId row) { return add(Rule::MuteAll, row, false); }
    OrderBuilder& held(ParamId row) { return add(Rule::Held, row, false); }
    OrderBuilder& clearMicPassTexts() {
        order_.push_back({Rule::ClearMicPassTexts, kNoParam, false});
        return *this;
    }
    OrderBuilder& append(const ImageOrder& other) {
        order_.insert(order_.end(), other.begin(), other.end());
        return *this;
    }
    bool has(ParamId row) const {
        return std::any_of(order_.begin(), order_.end(),
                           [row](const ImageStep& s) { return s.param == row; });
    }

    // The rows, by the keys the table files them under.
    const ParamTable& table() const { return table_; }
    ParamId sent(Send send, int arg = 0, int arg2 = 0) const {
        return table_.SentBy(send, arg, arg2);
    }
    ParamId group(Group group, int slot, int index = 0) const {
        return table_.InGroup(group, index, slot);
    }
    ParamId out(int channel, OutKind kind, int unit = -1) const {
        return table_.Out(channel, kind, unit);
    }
    ParamId mute(int section) const { return sent(Send::Mute, section); }

private:
    OrderBuilder& add(Rule rule, ParamId row, bool raw) {
        if (row == kNoParam) throw std::logic_error("an image order names a row the table lacks");
        order_.push_back({rule, row, raw});
        return *this;
    }

    const ParamTable& table_;
    ImageOrder& order_;
};

using BandRows = ParamId (ParamTable::*)(int band, OutKind field) const;

// The rows the microphone and the music input keep in the same shape.
struct Input {
    int section;
    Group gate, exciter, compressor;
    Send loBoost;
    BandRows band;
};
constexpr Input kMic{SectionMic, Group::MicGate, Group::MicExciter, Group::MicCompressor,
                     Send::MicLoBoost, &ParamTable::MicPeq};
constexpr Input kMusic{SectionMusic, Group::MusicGate, Group::MusicExciter,
                       Group::MusicCompressor, Send::MusicLoBoost, &ParamTable::MusicPeq};
// A PEQ block's switch, its band switches, then each band's frequency, Q and gain. An input's
// band switch bytes go into the cache group whatever they are, and each band's type byte follows
// its values; the effects' pre-EQ band switches keep their cache byte when they take no byte.
void peqBlock(OrderBuilder& o, ParamId block, int bands, BandRows band, bool input) {
    auto row = [&](int b, OutKind field) { return (o.table().*band)(b, field); };
    o.switchRule(block);
    for (int b = 0; b < bands; ++b) o.switchRule(row(b, OutKind::FilterSwitch), input);
    for (int b = 0; b < bands; ++b) {
        o.values({row(b, OutKind::FilterFreq), row(b, OutKind::FilterQ),
                  row(b, OutKind::FilterGain)});
        if (input) o.bandType(row(b, OutKind::FilterSwitch));
    }
}

void inputPeq(OrderBuilder& o, const Input& in) {
    peqBlock(o, o.sent(Send::PeqActive, in.section, 0), 10, in.band, true);
}

void gate(OrderBuilder& o, const Input& in) {
    auto g = [&](int slot) { return o.group(in.gate, slot); };
    o.switchRule(g(CS::kDynBypass), kRaw);
    o.values({g(CS::kDynThreshold), g(CS::kDynAttack), g(CS::kDynRelease)});
}

void exciter(OrderBuilder& o, const Input& in) {
    auto x = [&](int slot) { return o.group(in.exciter, slot); };
    o.switchRule(x(CS::kExBypass), kRaw);
    o.values({x(CS::kExThreshold2), x(CS::kExThreshold1), x(CS::kExSplit), o.sent(in.loBoost),
              x(CS::kExEnhance1), x(CS::kExEnhance2)});
}

void compressor(OrderBuilder& o, const Input& in) {
    auto c = [&](int slot) { return o.group(in.compressor, slot); };
    o.switchRule(c(CS::kCompBypass), kRaw);
    o.values({c(CS::kCompThreshold), c(CS::kCompRatio), c(CS::kCompAttack), c(CS::kCompRelease),
              c(CS::kCompKnee)});
}

// Gain, start gain and max gain of the microphone, music or effects section.
void gains(OrderBuilder& o, int section) {
    o.values({o.sent(Send::Level, section, kLevelGain), o.sent(Send::StartGain, section),
              o.sent(Send::Level, section, kLevelMaxGain)});
}

void micVolumesAndFeedback(OrderBuilder& o) {
    auto fb = [&](int slot) { return o.group(Group::Feedback, slot); };
    o.values({o.table().MicVolume(0), o.table().MicVolume(1), o.table().MicVolume(2)});
    o.option(fb(CS::kFbBypass), kRaw).option(fb(CS::kFbType), kRaw).value(fb(CS::kFbIntensity));
}

// Microphone page: PEQ block, band switches, band values, high-pass, low-pass, gate, exciter,
// compressor, gains. The refresh and the apply share it.
void microphonePage(OrderBuilder o) {
    inputPeq(o, kMic);
    o.clearMicPassTexts();
    // The high-pass and the low-pass each go out once more after their switch.
    for (Group pass : {Group::MicHighpass, Group::MicLowpass}) {
        const ParamId bypass = o.group(pass, CS::kPassBypass);
        o.value(o.group(pass, CS::kPassFreq)).option(o.group(pass, CS::kPassSlope), kRaw);
        o.switchRule(bypass, kRaw).resend(bypass);
    }
    gate(o, kMic);
    exciter(o, kMic);
    compressor(o, kMic);
    gains(o, SectionMic);
}

// Effects page rows 1..27: gains, echo and reverb mutes, echo, echo pre-EQ, reverb, reverb
// pre-EQ.
void effectsPage(OrderBuilder o) {
    auto echo = [&](int p) { return o.sent(Send::EchoParam, p); };
    auto reverb = [&](int p) { return o.sent(Send::ReverbParam, p); };
    o.values({echo(E::kIn), echo(E::kOut)}).switchRule(echo(E::kOutMute));
    o.values({reverb(E::kIn), reverb(E::kOut)}).switchRule(reverb(E::kOutMute));
    gains(o, SectionEffect);
    o.values({echo(E::kEchoDelay), echo(E::kEchoRepeat), echo(E::kEchoHighpass),
              echo(E::kEchoLowpass)});
    peqBlock(o, o.sent(Send::PeqActive, SectionEffect, kPeqBlockEcho), 3, &ParamTable::EchoPreEq,
             false);
    o.values({reverb(E::kReverbDecay), reverb(E::kReverbPreDelay), reverb(E::kReverbDensity),
              reverb(E::kReverbEarlyRef), reverb(E::kReverbHiDump), reverb(E::kReverbLoDump),
              reverb(E::kReverbInLowpass), reverb(E::kReverbLoLoop)});
    peqBlock(o, o.sent(Send::PeqActive, SectionEffect, kPeqBlockReverb), 3,
             &ParamTable::ReverbPreEq, false);
}

// Music page rows 3..25: PEQ block, bands, exciter, gate, compressor, gains.
void musicPage(OrderBuilder o) {
    inputPeq(o, kMusic);
    exciter(o, kMusic);
    gate(o, kMusic);
    compressor(o, kMusic);
    gains(o, SectionMusic);
}

// A channel's high-pass and low-pass: switch, frequency, slope. No frame of the crossover follows
// its slope, so a slope byte that names no option (0, as a device read gives a slope the device
// never wrote) goes out at once; otherwise the device would keep its earlier slope.
void crossovers(OrderBuilder& o, int c) {
    o.switchRule(o.out(c, OutKind::HpSwitch), kRaw).value(o.out(c, OutKind::HpFreq));
    o.optionOrSend(o.out(c, OutKind::HpSlope));
    o.switchRule(o.out(c, OutKind::LpSwitch), kRaw).value(o.out(c, OutKind::LpFreq));
    o.optionOrSend(o.out(c, OutKind::LpSlope));
}

// Only Filter-1 and Filter-3 have a type; Filter-2's type byte is read and not used.
void filterTypes(OrderBuilder& o, int c) {
    o.option(o.out(c, OutKind::FilterType, 0), kRaw).option(o.out(c, OutKind::FilterType, 2), kRaw);
}

// Frequency, Q and gain of a channel's five filters.
void filterValues(OrderBuilder& o, int c) {
    for (int f = 0; f < 5; ++f)
        o.values({o.out(c, OutKind::FilterFreq, f), o.out(c, OutKind::FilterQ, f),
                  o.out(c, OutKind::FilterGain, f)});
}

// The band switches of the output filters: Filter-1..3 of CH1..CH5, then Filter-4 and Filter-5
// from CH5 down to CH1. The refresh takes them last too, so every curve ends drawn with the new
// values.
void outputBandSwitches(OrderBuilder o) {
    auto sw = [&](int c, int f) { return o.out(c, OutKind::FilterSwitch, f); };
    for (int c = 0; c < kOutputChannels; ++c)
        for (int f = 0; f < 3; ++f) o.switchRule(sw(c, f), kRaw);
    for (int c = kOutputChannels - 1; c >= 0; --c)
        o.switchRule(sw(c, 3), kRaw).switchRule(sw(c, 4), kRaw);
}

// One output channel as the speaker apply takes it: limiter values, polarity, limiter switch,
// crossovers, PEQ block, Filter-1 and Filter-3 types, then the five filters' values. Every
// other byte of the block (mixer, Filter-2/4/5 types, band switches, gain, delay) is left to the
// later routines or to nothing. A setting of the channel none of them takes (a new output
// row) goes out last as a value, so a speaker slot brings back every byte it stores.
void outputChannelApply(OrderBuilder o, int c, const std::vector<const ImageOrder*>& later) {
    o.values({o.out(c, OutKind::LimiterThreshold), o.out(c, OutKind::LimiterAttack),
              o.out(c, OutKind::LimiterRelease)});
    o.option(o.out(c, OutKind::Polarity)).switchRule(o.out(c, OutKind::LimiterSwitch), kRaw);
    crossovers(o, c);
    o.switchRule(o.out(c, OutKind::PeqBlock));
    filterTypes(o, c);
    filterValues(o, c);

    auto takenLater = [&](ParamId row) {
        return std::any_of(later.begin(), later.end(), [row](const ImageOrder* order) {
            return std::any_of(order->begin(), order->end(),
                               [row](const ImageStep& s) { return s.param == row; });
        });
    };
    const ParamTable& table = o.table();
    for (ParamId row = 0; row < table.size(); ++row) {
        const Param& p = table[row];
        // The mute-all rule puts each channel's mute back from the image.
        if (p.channel != c || !SpeakerSetting(p) || p.out == OutKind::Mute) continue;
        if (!o.has(row) && !takenLater(row)) o.value(row);
    }
}

}  // namespace

ImageOrders::ImageOrders(const ParamTable& table) {
    auto build = [&table](ImageOrder& order) { return OrderBuilder(table, order); };

    {
        OrderBuilder o = build(strip);
        o.option(o.sent(Send::MusicSource));
        micVolumesAndFeedback(o);
        o.value(table.MasterVolume()).muteAll(table.MuteAll());
        o.switchRule(o.mute(SectionMic)).switchRule(o.mute(SectionEffect));
        o.switchRule(o.mute(SectionMusic));
    }
    microphonePage(build(microphone));
    effectsPage(build(effects));
    musicPage(build(music));

    {
        // Mixers are shown only by the refresh: levels of CH1..CH5 and the AUX buses, the
        // microphone polarity, the source polarities, the AUX mutes, the AUX polarities.
        OrderBuilder o = build(mixers);
        for (int c = 0; c < kOutputChannels; ++c)
            for (int s = 0; s < 5; ++s) o.value(o.out(c, OutKind::MixerLevel, s));
        for (int bus = 0; bus < 2; ++bus)
            for (int j = 0; j < 4; ++j) o.value(table.AuxLevel(bus, j));
        o.option(o.sent(Send::Phase, SectionMic));
        for (int c = 0; c < kOutputChannels; ++c)
            for (int s = 0; s < 5; ++s) o.option(o.out(c, OutKind::MixerPolarity, s));
        o.switchRule(o.mute(SectionAux1)).switchRule(o.mute(SectionAux2));
        for (int bus = 0; bus < 2; ++bus)
            for (int j = 0; j < 4; ++j) o.option(table.AuxPolarity(bus, j));
    }
    {
        // Each step for every channel before the next step.
        OrderBuilder o = build(outputs);
        // The gains of CH1..CH5 and of the hidden CH6.
        for (int c = 0; c < kOutputChannels; ++c) o.value(o.out(c, OutKind::Gain));
        o.value(table.Ch6Gain());
        for (int c = 0; c < kOutputChannels; ++c) o.option(o.out(c, OutKind::Polarity));
        for (int c = 0; c < kOutputChannels; ++c)
            o.values({o.out(c, OutKind::DelayCoarse), o.out(c, OutKind::DelayFine)});
        for (int c = 0; c < kOutputChannels; ++c)
            o.switchRule(o.out(c, OutKind::LimiterSwitch), kRaw);
        for (OutKind kind :
             {OutKind::LimiterThreshold, OutKind::LimiterAttack, OutKind::LimiterRelease})
            for (int c = 0; c < kOutputChannels; ++c) o.value(o.out(c, kind));
    }
    {
        OrderBuilder o = build(outputPages);
        for (int c = 0; c < kOutputChannels; ++c) crossovers(o, c);
        for (int c = 0; c < kOutputChannels; ++c) o.switchRule(o.out(c, OutKind::PeqBlock));
        for (int c = 0; c < kOutputChannels; ++c) filterTypes(o, c);
        for (int c = 0; c < kOutputChannels; ++c) filterValues(o, c);
        outputBandSwitches(o);
    }

    {
        OrderBuilder o = build(applyMic);
        o.option(o.sent(Send::Phase, SectionMic));
        micVolumesAndFeedback(o);
        o.switchRule(o.mute(SectionMic)).append(microphone);
    }
    {
        OrderBuilder o = build(applyEffects);
        o.append(effects).switchRule(o.mute(SectionEffect));
    }
    {
        OrderBuilder o = build(applyMusic);
        o.option(o.sent(Send::MusicSource)).switchRule(o.mute(SectionMusic)).append(music);
    }
    {
        OrderBuilder o = build(applyOutputGainsAndPeqBypass);
        for (int c = 0; c < kOutputChannels; ++c) o.value(o.out(c, OutKind::Gain));
        outputBandSwitches(o);
    }
    {
        // The fine step rides in the coarse step's frame: one delay frame a channel.
        OrderBuilder o = build(applyOutputDelays);
        for (int c = 0; c < kOutputChannels; ++c)
            o.held(o.out(c, OutKind::DelayFine)).value(o.out(c, OutKind::DelayCoarse));
    }
    build(applyMasterVolumeAndMute).value(table.MasterVolume()).muteAll(table.MuteAll());
    // The first routine of the output apply, built last: what it leaves to the others is read
    // from them.
    for (int c = 0; c < kOutputChannels; ++c)
        outputChannelApply(build(applyOutputChannels), c,
                           {&applyOutputGainsAndPeqBypass, &applyOutputDelays});
}

}  // namespace kp
