/*
 * Turns a parameter frame into the image bytes it writes, using a lookup table keyed by the
 * command byte, b3 and b4. The table is built once, on first use. addInputs and addOutputs fill
 * it, using small helpers that pair each frame byte with its image address. imageWritesFor tries
 * the exact key first, then the kAnyB4 wildcard, and returns an empty span when neither is in the
 * table. Each span it returns points into the static table, which is not changed after it is
 * built.
 */
#include "tools/devicesim/image_apply.h"

#include <map>
#include <tuple>
#include <vector>

#include "link/command_codes.h"
#include "link/param_image.h"

namespace kp::sim {

namespace {

using namespace ImageMap;
using Writes = std::vector<ImageWrite>;
using Key = std::tuple<int, int, int>;  // command, b3, b4
using Table = std::map<Key, Writes>;

// b4 for commands that do not use it: any value is taken.
constexpr int kAnyB4 = 256;

// Five consecutive addresses go to frame bytes 5..9; for example, first = 100 gives byte 5 → 100
// up to byte 9 → 104.
Writes bandRecord(int first) {
    // bypass, type, frequency, Q, gain in b5..b9, in image order
    return {{5, first}, {6, first + 1}, {7, first + 2}, {8, first + 3}, {9, first + 4}};
}
// Frame bytes 6 and 7 write nothing; for example, freq = 10 maps byte 8 → 10, byte 9 → 11 and byte
// 5 → 12.
Writes crossover(int freq) { return {{5, freq + 2}, {8, freq}, {9, freq + 1}}; }
// Four consecutive addresses from bypass go to frame bytes 6..9.
Writes dynamics(int bypass) {
    return {{6, bypass}, {7, bypass + 1}, {8, bypass + 2}, {9, bypass + 3}};
}
// The exciter frame order: second threshold, first threshold, second enhance, split, bypass,
// first enhance.
Writes exciter(int bypass) {
    // For example, bypass = 50 maps byte 8 → 50, byte 7 → 51, byte 9 → 52, byte 6 → 53, byte 5 →
    // 54 and byte 4 → 55.
    return {{4, bypass + 5}, {5, bypass + 4}, {6, bypass + 3},
            {7, bypass + 1}, {8, bypass},     {9, bypass + 2}};
}
// The level address goes to byte 9, and the address after it goes to byte 8.
Writes mixerSource(int level) { return {{8, level + 1}, {9, level}}; }
Writes value(int address) { return {{9, address}}; }

// Keys holding kAnyB4 are reached only when the frame's own b4 has no exact entry.
void addInputs(Table& t) {
    // Levels: b4 0 gain, 1 max gain.
    t[{CmdLevel, SectionMic, 0}] = value(kMicGain);
    t[{CmdLevel, SectionMic, 1}] = value(kMicMaxGain);
    t[{CmdLevel, SectionEffect, 0}] = value(kEffectsGain);
    t[{CmdLevel, SectionEffect, 1}] = value(kEffectsMaxGain);
    t[{CmdLevel, SectionMusic, 0}] = value(kMusicGain);
    t[{CmdLevel, SectionMusic, 1}] = value(kMusicMaxGain);
    t[{CmdLevel, SectionMaster, 0}] = value(kMasterVolume);

    t[{CmdPhase, SectionMic, kAnyB4}] = value(kMicPolarity);
    t[{CmdCrossover, SectionMic, 0}] = crossover(kMicHighpass);
    t[{CmdCrossover, SectionMic, 1}] = crossover(kMicLowpass);
    // Band b of each block starts kBandSize * b addresses past its band 0.
    for (int b = 0; b < 10; ++b) {
        t[{CmdPeqBand, SectionMic, b}] = bandRecord(kMicPeqBand0 + kBandSize * b);
        t[{CmdPeqBand, SectionMusic, b}] = bandRecord(kMusicPeqBand0 + kBandSize * b);
    }
    // The effect section's bands 0..2 are echo pre-EQ and 3..5 are reverb pre-EQ; each group
    // restarts at its own block's band 0.
    for (int b = 0; b < 3; ++b) {
        t[{CmdPeqBand, SectionEffect, b}] = bandRecord(kEchoPreEqBand0 + kBandSize * b);
        t[{CmdPeqBand, SectionEffect, 3 + b}] = bandRecord(kReverbPreEqBand0 + kBandSize * b);
    }
    t[{CmdPeqActive, SectionMic, 0}] = value(kMicPeqBlock);
    t[{CmdPeqActive, SectionEffect, 0}] = value(kEchoPreEqBlock);
    t[{CmdPeqActive, SectionEffect, 1}] = value(kReverbPreEqBlock);
    t[{CmdPeqActive, SectionMusic, 0}] = value(kMusicPeqBlock);

    t[{CmdDynamics, SectionMic, 0}] = dynamics(kMicGate);
    t[{CmdDynamics, SectionMusic, 0}] = dynamics(kMusicGate);

    // Compressor: first frame bypass, ratio, threshold; second attack, release, knee (its b6,
    // the seventh byte, has no address).
    for (const auto& [section, c] : {std::pair{SectionMic, kMicCompressor},
                                     std::pair{SectionMusic, kMusicCompressor}}) {
        // Across the two frames, each address from c to c + 5 is written exactly once.
        t[{CmdCompressor, section, 0}] = {{6, c}, {8, c + 3}, {9, c + 4}};
        t[{CmdCompressor, section, 1}] = {{7, c + 1}, {8, c + 2}, {9, c + 5}};
    }

    t[{CmdMute, SectionMic, kAnyB4}] = value(kMicMute);
    t[{CmdMute, SectionEffect, kAnyB4}] = value(kEffectsMute);
    t[{CmdMute, SectionMusic, kAnyB4}] = value(kMusicMute);
    t[{CmdMute, SectionAux1, kAnyB4}] = value(kAux1Mute);
    t[{CmdMute, SectionAux2, kAnyB4}] = value(kAux2Mute);
    t[{CmdMute, SectionMaster, kAnyB4}] = value(kMuteAll);

    // Here b3 is 0 for echo and 1 for reverb, not a section constant, and b4 is the parameter
    // index from 0 to 23.
    for (int p = 0; p < 24; ++p) {
        t[{CmdEffectParam, 0, p}] = value(kEchoParam0 + p);
        t[{CmdEffectParam, 1, p}] = value(kReverbParam0 + p);
    }

    t[{CmdMusicSetting, 2, kAnyB4}] = value(kMusicSource);
    t[{CmdMusicSetting, 3, kAnyB4}] = exciter(kMusicExciter);
    t[{CmdMusicSetting, 4, kAnyB4}] = value(kMusicLoBoost);

    t[{CmdMicSetting, 0, kAnyB4}] = {{7, kMicFeedback}, {8, kMicFeedback + 1},
                                     {9, kMicFeedback + 2}};
    t[{CmdMicSetting, 1, kAnyB4}] = exciter(kMicExciter);
    t[{CmdMicSetting, 2, kAnyB4}] = value(kMic1Volume);
    t[{CmdMicSetting, 3, kAnyB4}] = value(kMic2Volume);
    t[{CmdMicSetting, 4, kAnyB4}] = value(kMic3Volume);
    t[{CmdMicSetting, 5, kAnyB4}] = value(kMicLoBoost);

    t[{CmdStartGain, SectionMic, kAnyB4}] = value(kMicStartGain);
    t[{CmdStartGain, SectionEffect, kAnyB4}] = value(kEffectsStartGain);
    t[{CmdStartGain, SectionMusic, kAnyB4}] = value(kMusicStartGain);

    t[{CmdKeyShift, 0, kAnyB4}] = value(kKeyShiftKey);
    t[{CmdKeyShift, 1, kAnyB4}] = value(kKeyShiftAutoClear);
    t[{CmdKeyShift, 2, kAnyB4}] = value(kKeyShiftSilenceTime);
    t[{CmdKeyShift, 3, kAnyB4}] = value(kKeyShiftSilenceThreshold);
}

// Channel ch uses section SectionCh1 + ch - 1, and every address is an offset from
// outputBlock(ch).
void addOutputs(Table& t) {
    for (int ch = 1; ch <= 5; ++ch) {
        const int base = outputBlock(ch);
        const int section = SectionCh1 + ch - 1;
        t[{CmdLevel, section, 0}] = value(base + kOutGain);
        t[{CmdDelay, section, kAnyB4}] = {{8, base + kOutDelayMs}, {9, base + kOutDelayFine}};
        t[{CmdPhase, section, kAnyB4}] = value(base + kOutPolarity);
        t[{CmdCrossover, section, 0}] = crossover(base + kOutHighpass);
        t[{CmdCrossover, section, 1}] = crossover(base + kOutLowpass);
        for (int f = 0; f < 5; ++f)
            t[{CmdPeqBand, section, f}] = bandRecord(base + kOutFilter0 + kBandSize * f);
        t[{CmdPeqActive, section, 0}] = value(base + kOutPeqBlock);
        // Output dynamics sit under b4 = 1; an output frame with b4 = 0 finds no entry.
        t[{CmdDynamics, section, 1}] = dynamics(base + kOutLimiter);
        // Each mixer source takes two addresses, so source s starts 2 * s past the channel's first
        // mixer address.
        for (int s = 0; s < 5; ++s)
            t[{CmdMixer, section, s}] = mixerSource(base + kOutMixer0 + 2 * s);
        t[{CmdMute, section, kAnyB4}] = value(base + kOutMute);
    }
    // AUX bus 1 takes sources 0..3, bus 2 sources 0, 1, 2 and 4, each at its own place.
    for (int s : {0, 1, 2, 3}) t[{CmdMixer, SectionAux1, s}] = mixerSource(kAux1Mixer0 + 2 * s);
    // Source 4 lands at kAux2Mixer0 + 8, and source 3 has no entry for bus 2.
    for (int s : {0, 1, 2, 4}) t[{CmdMixer, SectionAux2, s}] = mixerSource(kAux2Mixer0 + 2 * s);
}

// A function-local static is initialized once, even when several threads call this at the same
// time.
const Table& table() {
    static const Table kTable = [] {
        Table t;
        addInputs(t);
        addOutputs(t);
        return t;
    }();
    return kTable;
}

}  // namespace

std::span<const ImageWrite> imageWritesFor(const Frame& frame) {
    const Table& t = table();
    // frame[2] is the command, frame[3] is b3 and frame[4] is b4. For example, a CmdLevel frame
    // for SectionMic with b4 = 5 matches neither key and returns empty.
    auto it = t.find({frame[2], frame[3], frame[4]});
    if (it == t.end()) it = t.find({frame[2], frame[3], kAnyB4});
    if (it == t.end()) return {};
    return it->second;
}

}  // namespace kp::sim
