/*
 * ControlMap builds, once in its constructor, a two-way index between the window's controls (an
 * array plus an index) and the parameter rows of a ParamTable. Each bind* method walks one page or
 * strip, asks the table for row ids and passes each control to bind. bind records the control in
 * bindings_ (one binding per key) and appends it to byParam_ under its row. find answers "which
 * row does this control show", and controlsOf answers "which controls show this row", in bind
 * order.
 */
#include "params/control_map.h"

#include <array>
#include <stdexcept>

#include "base/output_channels.h"
#include "link/command_codes.h"
#include "link/register_cache.h"
#include "params/input_controls.h"
#include "params/output_controls.h"
#include "params/param_table.h"

namespace kp {

namespace {

namespace CS = CacheSlot;
namespace E = EffectParams;
namespace IC = InputControls;
namespace OC = OutputControls;

// Frequency, Q and gain of a band, in the order the band's thumbs and boxes stand.
constexpr std::array<OutKind, 3> kFqg{OutKind::FilterFreq, OutKind::FilterQ, OutKind::FilterGain};

// A thumb and the box that shows its value, both naming one row.
struct ThumbBox {
    // Indexes into the two control arrays the caller's loop names: ImgMicrophone/TxtPEQMIC in
    // bindMicrophone, Image6/TxtGEQ in bindMusic.
    int thumb, box;
    ParamId param;
};

// A fader position from IC::EffectFaders (its thumb and box index) with the row it shows.
// bindEffects puts gain faders on Image6 and the other faders on Image7, with every box on
// TxtEffect.
struct EffectFader {
    IC::FaderControls at;
    ParamId param;
};

}  // namespace

// byParam_ is sized to the table's row count before any bind, because bind rejects ids at or above
// that size. The order of the bind* calls below fixes the order of every controlsOf list.
ControlMap::ControlMap(const ParamTable& t) : byParam_(static_cast<std::size_t>(t.size())) {
    bindStrip(t);
    bindMicrophone(t);
    bindMusic(t);
    bindEffects(t);
    bindSystem(t);
    bindMixer(t);
    bindOutputs(t);
    // Every option caption has a lamp of the same index beside it.
    std::vector<std::pair<int, ControlBinding>> options;
    // This runs after every bind* call, so it sees the slope options from bindMicrophone and the
    // slope and type options from bindOutputs alike.
    for (const auto& [key, b] : bindings_)
        if (key.array == Ctl::LblOutputHp) options.emplace_back(key.index, b);
    // The lamp copies the caption's row, role and option, so it is lit for exactly the same code
    // as its caption.
    for (const auto& [index, b] : options) bind(Ctl::ImgOutputHp, index, b.param, b.role, b.option);
}

// The strips above the pages, and the mutes mirrored on the page tabs.
void ControlMap::bindStrip(const ParamTable& t) {
    for (int i = 0; i < 3; ++i) {
        // Mic i's thumb index comes from kMicVolumeThumbs; its box is TxtMICVolume i. For example,
        // mic 2 uses box 2.
        bind(Ctl::Image7, IC::kMicVolumeThumbs[static_cast<std::size_t>(i)], t.MicVolume(i));
        bind(Ctl::TxtMICVolume, i, t.MicVolume(i));
    }
    const ParamId intensity = t.InGroup(Group::Feedback, 0, CS::kFbIntensity);
    // Thumb 15 and the single feedback box both show the intensity row.
    bind(Ctl::Image7, 15, intensity);
    bind(Ctl::TxtFeedback, -1, intensity);
    for (int option = 0; option < 2; ++option) {
        const ParamId type = t.InGroup(Group::Feedback, 0, CS::kFbType);
        // Option 0 is lit while the feedback type code is 0, and option 1 while it is 1.
        bind(Ctl::ImgFeedback, option, type, Role::Option, option);
        bind(Ctl::LblFeedback, option, type, Role::Option, option);
        // "Active" / "Bypass"
        const ParamId bypass = t.InGroup(Group::Feedback, 0, CS::kFbBypass);
        // Bypass options sit at indexes 2 and 3 of Label3/Image2. Indexes 4 and up hold the
        // channel mutes bound below.
        bind(Ctl::Label3, 2 + option, bypass, Role::Option, option);
        bind(Ctl::Image2, 2 + option, bypass, Role::Option, option);
    }

    bind(Ctl::Image7, 58, t.MasterVolume());
    bind(Ctl::TxtMasterVoume, -1, t.MasterVolume());
    // The fill bar follows the same master volume row as thumb 58 and the text box.
    bind(Ctl::Image9, -1, t.MasterVolume(), Role::Bar);
    bind(Ctl::ImgMuteAll, -1, t.MuteAll(), Role::Switch);

    for (int c = 0; c < kOutputChannels; ++c) {
        const ParamId mute = t.Out(c, OutKind::Mute);
        // Channel c's mute toggle is Label3/Image2 at 4 + c; channel 0 uses index 4, just after
        // the two bypass options.
        bind(Ctl::Label3, 4 + c, mute, Role::Switch);
        bind(Ctl::Image2, 4 + c, mute, Role::Switch);
        // On the strip, twice in the channel's "Delay Gain" frame and in its mixer frame.
        for (const int first : OC::kMuteLabelFirst)
            bind(Ctl::Label1, first + c, mute, Role::MuteLabel);
    }
    for (int source = 0; source < 4; ++source) {
        // The four music sources form a one-of-four selector on a single row; source s is lit
        // while the code equals s.
        bind(Ctl::LblSourceIN, source, t.SentBy(Send::MusicSource), Role::Option, source);
        bind(Ctl::ImgSourceIN, source, t.SentBy(Send::MusicSource), Role::Option, source);
    }

    // Each input's mute shows twice: on its tab (18..20) and in its page (24..26).
    constexpr std::array<int, 3> sections{SectionMic, SectionEffect, SectionMusic};
    constexpr std::array<int, 3> tabLabels{219, 220, 221}, pageLabels{227, 229, 228};
    for (int i = 0; i < 3; ++i) {
        // For example, i = 1 (the effect section) binds switches 19 and 25 and captions 220 and
        // 229. The page captions run 227, 229, 228, not in section order.
        const ParamId mute = t.SentBy(Send::Mute, sections[i]);
        bind(Ctl::ImgCHPEQbypass, 18 + i, mute, Role::Switch);
        bind(Ctl::ImgCHPEQbypass, 24 + i, mute, Role::Switch);
        bind(Ctl::Label1, tabLabels[i], mute, Role::MuteLabel);
        bind(Ctl::Label1, pageLabels[i], mute, Role::MuteLabel);
    }
}

void ControlMap::bindMicrophone(const ParamTable& t) {
    for (int b = 0; b < IC::kMicBands.bands; ++b) {
        // The lambda captures b by reference. It is only called inside bindBand and bindGraphBand
        // during this iteration, so it always sees the current band.
        const auto band = [&](OutKind field) { return t.MicPeq(b, field); };
        bindBand(IC::kMicBands, b, band);
        bindGraphBand(IC::kMicGraph, b, band);
    }

    auto gate = [&](int slot) { return t.InGroup(Group::MicGate, 0, slot); };
    auto exciter = [&](int slot) { return t.InGroup(Group::MicExciter, 0, slot); };
    auto comp = [&](int slot) { return t.InGroup(Group::MicCompressor, 0, slot); };
    // Each row puts one parameter on a thumb of ImgMicrophone and a box of TxtPEQMIC. The pairs
    // don't follow row order, e.g. the lo-boost row uses thumb 0 and box 40.
    const auto rows = std::to_array<ThumbBox>({
        {107, 31, t.SentBy(Send::Level, SectionMic, kLevelGain)},
        {2, 43, t.SentBy(Send::Level, SectionMic, kLevelMaxGain)},
        {1, 42, t.SentBy(Send::StartGain, SectionMic)},
        {108, 32, gate(CS::kDynThreshold)},
        {109, 33, gate(CS::kDynAttack)},
        {110, 34, gate(CS::kDynRelease)},
        {111, 35, exciter(CS::kExThreshold2)},  // "Hi Thre."
        {112, 36, exciter(CS::kExSplit)},
        {113, 37, exciter(CS::kExEnhance1)},    // "Lo Enh."
        {114, 38, exciter(CS::kExEnhance2)},    // "Hi Enh."
        {115, 39, exciter(CS::kExThreshold1)},  // "Lo Thre."
        {0, 40, t.SentBy(Send::MicLoBoost)},
        {150, 50, comp(CS::kCompThreshold)},
        {151, 51, comp(CS::kCompRatio)},
        {152, 52, comp(CS::kCompAttack)},
        {153, 53, comp(CS::kCompRelease)},
        {154, 54, comp(CS::kCompKnee)},
    });
    // A duplicate thumb or box index in the table above makes bind throw during construction.
    for (const auto& r : rows) {
        bind(Ctl::ImgMicrophone, r.thumb, r.param);
        bind(Ctl::TxtPEQMIC, r.box, r.param);
    }

    // High-pass and low-pass: thumb, box, corner node, block switch, slope options.
    for (const bool low : {false, true}) {
        const Group group = low ? Group::MicLowpass : Group::MicHighpass;
        const ParamId freq = t.InGroup(group, 0, CS::kPassFreq);
        bind(Ctl::Image7, IC::MicPassThumb(low), freq);
        bind(Ctl::TxtPEQMIC, IC::MicPassBox(low), freq);
        bind(Ctl::Image3, IC::MicPassNode(low), freq, Role::CornerNode);
        bind(Ctl::ImgActive, IC::MicPassSwitch(low), t.InGroup(group, 0, CS::kPassBypass),
             Role::Switch);
        const ParamId slope = t.InGroup(group, 0, CS::kPassSlope);
        // The two slope options are lit at codes 1 and 5, not at 0 and 1.
        bind(Ctl::LblOutputHp, IC::MicSlopeOption(low, 0), slope, Role::Option, 1);
        bind(Ctl::LblOutputHp, IC::MicSlopeOption(low, 1), slope, Role::Option, 5);
    }

    // ImgActive indexes 4, 11, 12 and 36 are block switches for the mic PEQ, gate, exciter and
    // compressor. Each shows its bypass or active byte.
    bind(Ctl::ImgActive, 4, t.SentBy(Send::PeqActive, SectionMic, 0), Role::Switch);
    bind(Ctl::ImgActive, 11, gate(CS::kDynBypass), Role::Switch);
    bind(Ctl::ImgActive, 12, exciter(CS::kExBypass), Role::Switch);
    bind(Ctl::ImgActive, 36, comp(CS::kCompBypass), Role::Switch);
    // ImgPhase 88 is lit while the phase code is 0, and 89 while it is 1.
    for (int v = 0; v < 2; ++v)
        bind(Ctl::ImgPhase, 88 + v, t.SentBy(Send::Phase, SectionMic), Role::Option, v);
}

void ControlMap::bindMusic(const ParamTable& t) {
    for (int b = 0; b < IC::kMusicBands.bands; ++b) {
        const auto band = [&](OutKind field) { return t.MusicPeq(b, field); };
        bindBand(IC::kMusicBands, b, band);
        bindGraphBand(IC::kMusicGraph, b, band);
    }

    auto exciter = [&](int slot) { return t.InGroup(Group::MusicExciter, 0, slot); };
    // The rows are in the order of controls 30 to 35. This differs from the order of the exciter's
    // cache slots.
    const std::array<ParamId, 6> exciterRows{
        t.SentBy(Send::MusicLoBoost),  exciter(CS::kExThreshold1), exciter(CS::kExEnhance1),
        exciter(CS::kExSplit),         exciter(CS::kExThreshold2), exciter(CS::kExEnhance2)};
    for (int i = 0; i < 6; ++i) {  // "LoBoost", "Lo Thre.", "Lo Enh.", split, "Hi Thre.", "Hi Enh."
        bind(Ctl::ImgMusic, 30 + i, exciterRows[i]);
        bind(Ctl::TxtPEQMus, 30 + i, exciterRows[i]);
    }

    auto gate = [&](int slot) { return t.InGroup(Group::MusicGate, 0, slot); };
    auto comp = [&](int slot) { return t.InGroup(Group::MusicCompressor, 0, slot); };
    // Each row puts one parameter on an Image6 thumb and a TxtGEQ box. The pink-noise row sits in
    // this list although its controls are on the System page.
    const auto rows = std::to_array<ThumbBox>({
        {65, 36, gate(CS::kDynThreshold)},
        {66, 37, gate(CS::kDynAttack)},
        {67, 38, gate(CS::kDynRelease)},
        {68, 39, t.SentBy(Send::Level, SectionMusic, kLevelGain)},
        {69, 40, comp(CS::kCompThreshold)},
        {70, 41, comp(CS::kCompRatio)},
        {71, 42, comp(CS::kCompAttack)},
        {72, 43, comp(CS::kCompRelease)},
        {73, 44, comp(CS::kCompKnee)},
        {36, 45, t.SentBy(Send::StartGain, SectionMusic)},
        {74, 46, t.SentBy(Send::Level, SectionMusic, kLevelMaxGain)},
        {44, 47, t.PinkNoiseLevel()},  // on the System page
    });
    for (const auto& r : rows) {
        bind(Ctl::Image6, r.thumb, r.param);
        bind(Ctl::TxtGEQ, r.box, r.param);
    }

    // The music block switches, like the microphone's, are ImgActive entries; 21 shows the music
    // PEQ's active byte.
    bind(Ctl::ImgActive, 21, t.SentBy(Send::PeqActive, SectionMusic, 0), Role::Switch);
    bind(Ctl::ImgActive, 19, gate(CS::kDynBypass), Role::Switch);
    bind(Ctl::ImgActive, 20, comp(CS::kCompBypass), Role::Switch);
    bind(Ctl::ImgActive, 37, exciter(CS::kExBypass), Role::Switch);
}

void ControlMap::bindEffects(const ParamTable& t) {
    auto echo = [&](int p) { return t.SentBy(Send::EchoParam, p); };
    auto reverb = [&](int p) { return t.SentBy(Send::ReverbParam, p); };
    namespace EF = IC::EffectFaders;
    // Send and return levels and the effect section's gains get Image6 thumbs.
    const auto gains = std::to_array<EffectFader>({
        {EF::kEchoIn, echo(E::kIn)},
        {EF::kEchoOut, echo(E::kOut)},
        {EF::kReverbIn, reverb(E::kIn)},
        {EF::kReverbOut, reverb(E::kOut)},
        {EF::kGain, t.SentBy(Send::Level, SectionEffect, kLevelGain)},
        {EF::kStartGain, t.SentBy(Send::StartGain, SectionEffect)},
        {EF::kMaxGain, t.SentBy(Send::Level, SectionEffect, kLevelMaxGain)},
    });
    for (const auto& r : gains) {
        bind(Ctl::Image6, r.at.thumb, r.param);
        bind(Ctl::TxtEffect, r.at.box, r.param);
    }
    // The echo and reverb shaping faders get Image7 thumbs. Their boxes share the TxtEffect array
    // with the gains above, so indexes across both lists must differ.
    const auto params = std::to_array<EffectFader>({
        {EF::kEchoDelay, echo(E::kEchoDelay)},
        {EF::kEchoRepeat, echo(E::kEchoRepeat)},
        {EF::kEchoHighpass, echo(E::kEchoHighpass)},
        {EF::kEchoLowpass, echo(E::kEchoLowpass)},
        {EF::kReverbDecay, reverb(E::kReverbDecay)},
        {EF::kReverbPreDelay, reverb(E::kReverbPreDelay)},
        {EF::kReverbDensity, reverb(E::kReverbDensity)},
        {EF::kReverbEarlyRef, reverb(E::kReverbEarlyRef)},
        {EF::kReverbHiDump, reverb(E::kReverbHiDump)},
        {EF::kReverbLoDump, reverb(E::kReverbLoDump)},
        {EF::kReverbInLowpass, reverb(E::kReverbInLowpass)},
        {EF::kReverbLoLoop, reverb(E::kReverbLoLoop)},
    });
    for (const auto& r : params) {
        bind(Ctl::Image7, r.at.thumb, r.param);
        bind(Ctl::TxtEffect, r.at.box, r.param);
    }

    for (int b = 0; b < IC::kEchoBands.bands; ++b) {
        // One loop bound, kEchoBands.bands, drives both the echo and the reverb pre-EQ bands.
        bindBand(IC::kEchoBands, b, [&](OutKind field) { return t.EchoPreEq(b, field); });
        bindBand(IC::kReverbBands, b, [&](OutKind field) { return t.ReverbPreEq(b, field); });
    }
    // Each effect's output mute shows as a switch (22, 23) and a MUTE caption (225, 226).
    bind(Ctl::ImgCHPEQbypass, 22, echo(E::kOutMute), Role::Switch);
    bind(Ctl::ImgCHPEQbypass, 23, reverb(E::kOutMute), Role::Switch);
    bind(Ctl::Label1, 225, echo(E::kOutMute), Role::MuteLabel);
    bind(Ctl::Label1, 226, reverb(E::kOutMute), Role::MuteLabel);
    // The echo and reverb PEQ blocks are told apart by the third SentBy argument, kPeqBlockEcho or
    // kPeqBlockReverb.
    bind(Ctl::ImgActive, 34, t.SentBy(Send::PeqActive, SectionEffect, kPeqBlockEcho), Role::Switch);
    bind(Ctl::ImgActive, 35, t.SentBy(Send::PeqActive, SectionEffect, kPeqBlockReverb),
         Role::Switch);
}

// The KeyShift frame of the System page.
void ControlMap::bindSystem(const ParamTable& t) {
    // KeyShift rows 0 to 3 map to a scroll bar with its text, a two-way option, and two combo
    // boxes.
    bind(Ctl::HScroll2, -1, t.KeyShift(0));
    bind(Ctl::Text14, -1, t.KeyShift(0));
    bind(Ctl::Option1, 0, t.KeyShift(1), Role::Option, 0);
    bind(Ctl::Option1, 1, t.KeyShift(1), Role::Option, 1);
    bind(Ctl::TimeCombo, -1, t.KeyShift(2));
    bind(Ctl::ThrCombo, -1, t.KeyShift(3));
}

void ControlMap::bindMixer(const ParamTable& t) {
    for (int c = 0; c < kOutputChannels; ++c)
        for (int s = 0; s < 5; ++s) {
            // One index, MixerLevel(c, s), names both the level thumb and its box in their
            // separate arrays.
            bind(Ctl::ImgMixer, OC::MixerLevel(c, s), t.Out(c, OutKind::MixerLevel, s));
            bind(Ctl::TxtMixer, OC::MixerLevel(c, s), t.Out(c, OutKind::MixerLevel, s));
            for (int v = 0; v < 2; ++v)
                bind(Ctl::ImgPhase, OC::MixerPhasePair(c, s) + v,
                     t.Out(c, OutKind::MixerPolarity, s), Role::Option, v);
        }
    for (int bus = 0; bus < 2; ++bus) {
        for (int j = 0; j < 4; ++j) {
            // Two aux buses with four level inputs each, laid out like the channel mixer.
            bind(Ctl::ImgMixer, OC::AuxLevel(bus, j), t.AuxLevel(bus, j));
            bind(Ctl::TxtMixer, OC::AuxLevel(bus, j), t.AuxLevel(bus, j));
            for (int v = 0; v < 2; ++v)
                bind(Ctl::ImgPhase, OC::AuxPhasePair(bus, j) + v, t.AuxPolarity(bus, j),
                     Role::Option, v);
        }
    }
    for (int bus = 0; bus < 2; ++bus) {
        // Bus 0 reads the SectionAux1 mute, and bus 1 reads SectionAux2.
        const ParamId mute = t.SentBy(Send::Mute, bus == 0 ? SectionAux1 : SectionAux2);
        bind(Ctl::ImgCHPEQbypass, OC::AuxMuteSwitch(bus), mute, Role::Switch);
        bind(Ctl::Label1, OC::AuxMuteLabel(bus), mute, Role::MuteLabel);
    }
}

void ControlMap::bindOutputs(const ParamTable& t) {
    for (int c = 0; c < kOutputChannels; ++c) {
        // Crossovers.
        for (const bool low : {false, true}) {
            const ParamId freq = t.Out(c, low ? OutKind::LpFreq : OutKind::HpFreq);
            bind(Ctl::Image7, OC::CrossoverThumb(c, low), freq);
            bind(Ctl::TxtOutput, OC::CrossoverBox(c, low), freq);
            // The crossover node on the graph follows the corner frequency (CornerNode), not a
            // gain.
            bind(Ctl::Image3, OC::CrossoverNode(c, low), freq, Role::CornerNode);
            bind(Ctl::ImgActive, OC::CrossoverSwitch(c, low),
                 t.Out(c, low ? OutKind::LpSwitch : OutKind::HpSwitch), Role::Switch);
            // Slope options are bound for codes 1 to 8. Option code is lit while the slope code
            // equals it, so code 0 lights none.
            for (int code = 1; code <= 8; ++code)
                bind(Ctl::LblOutputHp, OC::SlopeOption(c, low, code),
                     t.Out(c, low ? OutKind::LpSlope : OutKind::HpSlope), Role::Option, code);
        }

        // Filters: the frequency and Q thumbs are hidden but follow their value all the same.
        for (int f = 0; f < 5; ++f) {
            for (int i = 0; i < 3; ++i) {
                // Index i follows kFqg, so i = 0, 1 and 2 bind the frequency, Q and gain thumbs
                // and boxes.
                const ParamId param = t.Out(c, kFqg[i], f);
                bind(Ctl::Image6, OC::FilterThumb(c, f, i), param);
                bind(Ctl::TxtOutput, OC::FilterBox(c, f, i), param);
            }
            const ParamId gain = t.Out(c, OutKind::FilterGain, f);
            // The node follows the gain, and both Q handles show the same Q row under one
            // FilterHandles index in their two arrays.
            bind(Ctl::Image3, OC::FilterNode(c, f), gain, Role::Node);
            bind(Ctl::ImgLeft, OC::FilterHandles(c, f), t.Out(c, OutKind::FilterQ, f),
                 Role::QHandle);
            bind(Ctl::ImgRight, OC::FilterHandles(c, f), t.Out(c, OutKind::FilterQ, f),
                 Role::QHandle);
            // Each channel has its own number-label array from kNumberLabels; the band number f is
            // the index.
            bind(OC::kNumberLabels[static_cast<std::size_t>(c)], f, gain, Role::NumberLabel);
            bind(Ctl::ImgCHPEQbypass, OC::FilterBandSwitch(c, f),
                 t.Out(c, OutKind::FilterSwitch, f), Role::Switch);
        }
        // Filter 0's type has two options: option 0 is lit at code 1 and option 1 at code 0.
        // Options 2 and 3 do the same for filter 2 with codes 2 and 0.
        bind(Ctl::LblOutputHp, OC::TypeOption(c, 0), t.Out(c, OutKind::FilterType, 0), Role::Option,
             1);
        bind(Ctl::LblOutputHp, OC::TypeOption(c, 1), t.Out(c, OutKind::FilterType, 0), Role::Option,
             0);
        bind(Ctl::LblOutputHp, OC::TypeOption(c, 2), t.Out(c, OutKind::FilterType, 2), Role::Option,
             2);
        bind(Ctl::LblOutputHp, OC::TypeOption(c, 3), t.Out(c, OutKind::FilterType, 2), Role::Option,
             0);
        bind(Ctl::ImgActive, OC::PeqSwitch(c), t.Out(c, OutKind::PeqBlock), Role::Switch);

        // Limiter: faders and boxes threshold, attack, release.
        constexpr std::array<OutKind, 3> limiter{OutKind::LimiterThreshold, OutKind::LimiterAttack,
                                                 OutKind::LimiterRelease};
        for (int i = 0; i < 3; ++i) {
            // Limiter thumbs and boxes take threshold, attack and release in that order.
            bind(Ctl::ImgLimiter, OC::LimiterThumb(c, i), t.Out(c, limiter[i]));
            bind(Ctl::TxtLimiter, OC::LimiterBox(c, i), t.Out(c, limiter[i]));
        }
        bind(Ctl::ImgActive, OC::LimiterSwitch(c), t.Out(c, OutKind::LimiterSwitch), Role::Switch);

        // Delay: both parts show in the millisecond and the metre box.
        const ParamId coarse = t.Out(c, OutKind::DelayCoarse);
        // The fine row binds only its thumb. Both text boxes bind to the coarse row, so controlsOf
        // of the fine row lists no box.
        bind(Ctl::Image6, OC::DelayCoarseThumb(c), coarse);
        bind(Ctl::Image6, OC::DelayFineThumb(c), t.Out(c, OutKind::DelayFine));
        bind(Ctl::TxtLimiter, OC::DelayMsBox(c), coarse, Role::DelayMs);
        bind(Ctl::TxtLimiter, OC::DelayMetresBox(c), coarse, Role::DelayMetres);
        bind(Ctl::Image6, OC::GainThumb(c), t.Out(c, OutKind::Gain));
        bind(Ctl::TxtLimiter, OC::GainBox(c), t.Out(c, OutKind::Gain));

        // The channel's polarity is a pair of ImgPhase lamps at PolarityPair(c) and the next
        // index.
        for (int v = 0; v < 2; ++v)
            bind(Ctl::ImgPhase, OC::PolarityPair(c) + v, t.Out(c, OutKind::Polarity), Role::Option,
                 v);
    }
    constexpr int kCh6 = 5;
    // Index 5's gain thumb and box show Ch6Gain. If the channel loop above also reached index 5,
    // bind would throw on the duplicate key.
    bind(Ctl::Image6, OC::GainThumb(kCh6), t.Ch6Gain());
    bind(Ctl::TxtLimiter, OC::GainBox(kCh6), t.Ch6Gain());
}

void ControlMap::bindBand(const InputControls::BandControls& c, int b,
                          const std::function<ParamId(OutKind)>& row) {
    for (int k = 0; k < 3; ++k) {
        // A band's three thumbs and three boxes take frequency, Q and gain from the caller's row
        // lambda, in kFqg order.
        bind(c.thumbs, c.thumb(b, k), row(kFqg[k]));
        bind(c.boxes, c.box(b, k), row(kFqg[k]));
    }
    bind(c.switches, c.bandSwitch(b), row(OutKind::FilterSwitch), Role::Switch);
}

void ControlMap::bindGraphBand(const InputControls::GraphBands& g, int b,
                               const std::function<ParamId(OutKind)>& row) {
    // The graph node shows the band's gain, and its two handles show the Q. The band number b
    // offsets each base index in g.
    const ParamId gain = row(OutKind::FilterGain), q = row(OutKind::FilterQ);
    bind(Ctl::Image3, g.firstNode + b, gain, Role::Node);
    bind(Ctl::ImgLeft, g.firstHandles + b, q, Role::QHandle);
    bind(Ctl::ImgRight, g.firstHandles + b, q, Role::QHandle);
    bind(g.numberLabels, g.firstLabel + b, gain, Role::NumberLabel);
}

void ControlMap::bind(Ctl array, int index, ParamId param, Role role, int option) {
    const ControlKey key{array, index};
    // This check comes first, so a bad row throws before anything is recorded.
    if (param >= byParam_.size())
        throw std::logic_error("no parameter for " + key.objectName().toStdString());
    const ControlBinding binding{param, role, option};
    // try_emplace leaves the map unchanged when the key exists, and the throw follows. byParam_ is
    // only appended after both checks, so the two indexes always stay in step.
    if (!bindings_.try_emplace(key, binding).second)
        throw std::logic_error(key.objectName().toStdString() + " bound twice");
    byParam_[param].emplace_back(key, binding);
}

const ControlBinding* ControlMap::find(Ctl array, int index) const {
    // The pointer refers into bindings_, which nothing changes after construction.
    const auto it = bindings_.find({array, index});
    return it == bindings_.end() ? nullptr : &it->second;
}

const std::vector<std::pair<ControlKey, ControlBinding>>& ControlMap::controlsOf(
    ParamId id) const {
    // An id outside the table gets none_, an empty member, so the returned reference always refers
    // to a live vector.
    return id < byParam_.size() ? byParam_[id] : none_;
}

}  // namespace kp
