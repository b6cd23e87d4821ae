// Every value box of every family, from the box through the parameter it is bound to, to the
// image byte and the frame that go out. The rows are the index and byte tables of the pages, the
// slider maps and the command set, written out here by hand: a box bound to its neighbour's
// parameter (two reverb parameters or two exciter slots swapped) fails its row.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "link/param_image.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/param_table.h"
#include "params/param_writer.h"
#include "support/sender_rig.h"

namespace kp {
namespace {

// Frame bytes 2 (command) and 3..9 as the command set lays them out.
constexpr std::uint8_t kLevel = 0x01, kDelay = 0x02, kCrossover = 0x04, kPeqBand = 0x05,
                       kCompressor = 0x07, kMixer = 0x08, kDynamics = 0x0C, kEffect = 0x20,
                       kMusicSetting = 0x30, kMicSetting = 0x40, kStartGain = 0x4F,
                       kNoFrame = 0;

// A box, the image byte its parameter lives in (-1: none) and the frame its edit sends: the
// command with bytes 3 and 4, the other payload bytes 0 (the register groups are empty) but the
// one at `at`, which carries the value. A compressor sends two frames, b4 0 then b4 1; `second`
// puts the value into the second.
struct BoxRow {
    Ctl array;
    int index;
    int address;
    std::uint8_t command;
    int b3, b4, at;
    bool second = false;
};

std::vector<BoxRow> boxTable() {
    std::vector<BoxRow> t;
    // Strip: MIC-1..3 volume, feedback intensity (the feedback group b7 bypass, b8 type,
    // b9 intensity), master volume.
    t.push_back({Ctl::TxtMICVolume, 0, 0, kMicSetting, 2, 0, 9});
    t.push_back({Ctl::TxtMICVolume, 1, 1, kMicSetting, 3, 0, 9});
    t.push_back({Ctl::TxtMICVolume, 2, 19, kMicSetting, 4, 0, 9});
    t.push_back({Ctl::TxtFeedback, -1, 10, kMicSetting, 0, 0, 9});
    t.push_back({Ctl::TxtMasterVoume, -1, 731, kLevel, 255, 0, 9});

    // Microphone page. Bands: frequency b7, Q b8, gain b9 of the band record.
    for (int b = 0; b < 10; ++b)
        for (int k = 0; k < 3; ++k)
            t.push_back({Ctl::TxtPEQMIC, 3 * b + k, 26 + 5 * b + k, kPeqBand, 0, b, 7 + k});
    // The exciter frame: b4 16, b5 15, b6 14, b7 12, b8 11, b9 13.
    const std::vector<BoxRow> mic{
        {Ctl::TxtPEQMIC, 30, 77, kCrossover, 0, 0, 8},   // high-pass
        {Ctl::TxtPEQMIC, 41, 81, kCrossover, 0, 1, 8},   // low-pass
        {Ctl::TxtPEQMIC, 31, 3, kLevel, 0, 0, 9},        // Gain
        {Ctl::TxtPEQMIC, 42, 721, kStartGain, 0, 0, 9},  // Start Gain
        {Ctl::TxtPEQMIC, 43, 94, kLevel, 0, 1, 9},       // Max Gain
        {Ctl::TxtPEQMIC, 32, 7, kDynamics, 0, 0, 9},     // gate "Thre."
        {Ctl::TxtPEQMIC, 33, 5, kDynamics, 0, 0, 7},     // gate "Attack"
        {Ctl::TxtPEQMIC, 34, 6, kDynamics, 0, 0, 8},     // gate "Release"
        {Ctl::TxtPEQMIC, 35, 16, kMicSetting, 1, 0, 4},  // "Hi Thre."
        {Ctl::TxtPEQMIC, 36, 12, kMicSetting, 1, 0, 7},  // "Split Freq."
        {Ctl::TxtPEQMIC, 37, 13, kMicSetting, 1, 0, 9},  // "Lo Enh."
        {Ctl::TxtPEQMIC, 38, 14, kMicSetting, 1, 0, 6},  // "Hi Enh."
        {Ctl::TxtPEQMIC, 39, 15, kMicSetting, 1, 0, 5},  // "Lo Thre."
        {Ctl::TxtPEQMIC, 40, 17, kMicSetting, 5, 0, 9},  // "LoBoost"
        // Compressor: first frame b8 ratio, b9 threshold; second b7 attack, b8 release, b9 knee.
        {Ctl::TxtPEQMIC, 50, 88, kCompressor, 0, 0, 9},
        {Ctl::TxtPEQMIC, 51, 87, kCompressor, 0, 0, 8},
        {Ctl::TxtPEQMIC, 52, 85, kCompressor, 0, 1, 7, true},
        {Ctl::TxtPEQMIC, 53, 86, kCompressor, 0, 1, 8, true},
        {Ctl::TxtPEQMIC, 54, 89, kCompressor, 0, 1, 9, true},
    };
    t.insert(t.end(), mic.begin(), mic.end());

    // Music page.
    for (int b = 0; b < 10; ++b)
        for (int k = 0; k < 3; ++k)
            t.push_back({Ctl::TxtPEQMus, 3 * b + k, 218 + 5 * b + k, kPeqBand, 2, b, 7 + k});
    // The exciter frame: b4 296, b5 295, b6 294, b7 292, b8 291, b9 293.
    const std::vector<BoxRow> music{
        {Ctl::TxtPEQMus, 30, 297, kMusicSetting, 4, 0, 9},  // "LoBoost"
        {Ctl::TxtPEQMus, 31, 295, kMusicSetting, 3, 0, 5},  // "Lo Thre."
        {Ctl::TxtPEQMus, 32, 293, kMusicSetting, 3, 0, 9},  // "Lo Enh."
        {Ctl::TxtPEQMus, 33, 292, kMusicSetting, 3, 0, 7},  // "Split Freq."
        {Ctl::TxtPEQMus, 34, 296, kMusicSetting, 3, 0, 4},  // "Hi Thre."
        {Ctl::TxtPEQMus, 35, 294, kMusicSetting, 3, 0, 6},  // "Hi Enh."
        {Ctl::TxtGEQ, 36, 199, kDynamics, 2, 0, 9},         // gate "Thre."
        {Ctl::TxtGEQ, 37, 197, kDynamics, 2, 0, 7},         // gate "Attack"
        {Ctl::TxtGEQ, 38, 198, kDynamics, 2, 0, 8},         // gate "Release"
        {Ctl::TxtGEQ, 39, 195, kLevel, 2, 0, 9},            // Gain
        {Ctl::TxtGEQ, 40, 212, kCompressor, 2, 0, 9},
        {Ctl::TxtGEQ, 41, 211, kCompressor, 2, 0, 8},
        {Ctl::TxtGEQ, 42, 209, kCompressor, 2, 1, 7, true},
        {Ctl::TxtGEQ, 43, 210, kCompressor, 2, 1, 8, true},
        {Ctl::TxtGEQ, 44, 213, kCompressor, 2, 1, 9, true},
        {Ctl::TxtGEQ, 45, 725, kStartGain, 2, 0, 9},
        {Ctl::TxtGEQ, 46, 206, kLevel, 2, 1, 9},            // Max Gain
        {Ctl::TxtGEQ, 47, -1, kMusicSetting, 0x11, 0, 9},   // pink-noise level, never stored
    };
    t.insert(t.end(), music.begin(), music.end());

    // Effects page: gains and parameters are effect parameters, b3 0 echo / 1 reverb, b4 the
    // parameter number (byte - 96 / byte - 144).
    const std::vector<BoxRow> effects{
        {Ctl::TxtEffect, 0, 117, kEffect, 0, 21, 9},   // echo "IN Gain"
        {Ctl::TxtEffect, 1, 118, kEffect, 0, 22, 9},   // echo "OUT Gain"
        {Ctl::TxtEffect, 2, 165, kEffect, 1, 21, 9},   // reverb "IN Gain"
        {Ctl::TxtEffect, 3, 166, kEffect, 1, 22, 9},   // reverb "OUT Gain"
        {Ctl::TxtEffect, 13, 96, kEffect, 0, 0, 9},    // "Delay Time"
        {Ctl::TxtEffect, 14, 97, kEffect, 0, 1, 9},    // "Repeat"
        {Ctl::TxtEffect, 43, 108, kEffect, 0, 12, 9},  // "Highpass"
        {Ctl::TxtEffect, 44, 109, kEffect, 0, 13, 9},  // "Lowpass"
        {Ctl::TxtEffect, 38, 144, kEffect, 1, 0, 9},   // "Decay Time"
        {Ctl::TxtEffect, 39, 145, kEffect, 1, 1, 9},   // "Pre-DelayTime"
        {Ctl::TxtEffect, 40, 146, kEffect, 1, 2, 9},   // "Density"
        {Ctl::TxtEffect, 47, 151, kEffect, 1, 7, 9},   // "EarlyRef"
        {Ctl::TxtEffect, 34, 149, kEffect, 1, 5, 9},   // "Hi-Dump Freq."
        {Ctl::TxtEffect, 35, 150, kEffect, 1, 6, 9},   // "Lo-Dump Freq."
        {Ctl::TxtEffect, 36, 147, kEffect, 1, 3, 9},   // "IN Lowpass."
        {Ctl::TxtEffect, 37, 148, kEffect, 1, 4, 9},   // "Lo-Loop Freq."
        {Ctl::TxtEffect, 42, 188, kLevel, 1, 0, 9},    // "Eff. Gain"
        {Ctl::TxtEffect, 45, 723, kStartGain, 1, 0, 9},
        {Ctl::TxtEffect, 46, 190, kLevel, 1, 1, 9},    // Max Gain
    };
    t.insert(t.end(), effects.begin(), effects.end());
    // Pre-EQ band s: echo boxes 4 + 3s.., bytes 122 + 5s..; reverb boxes 25 + 3s.., bytes
    // 170 + 5s.., bands 3..5 of the frame.
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 3; ++k) {
            t.push_back({Ctl::TxtEffect, 4 + 3 * s + k, 122 + 5 * s + k, kPeqBand, 1, s, 7 + k});
            t.push_back(
                {Ctl::TxtEffect, 25 + 3 * s + k, 170 + 5 * s + k, kPeqBand, 1, 3 + s, 7 + k});
        }

    // Mixer: CH(c+1) source s level 357 + 2s + 64c; AUX "L" sources 0..3, "R" 0, 1, 2, 4.
    for (int c = 0; c < 5; ++c)
        for (int s = 0; s < 5; ++s)
            t.push_back({Ctl::TxtMixer, 5 * c + s, 357 + 2 * s + 64 * c, kMixer, 16 + c, s, 9});
    const int auxL[] = {693, 695, 697, 699}, auxR[] = {709, 711, 713, 717};
    const int sourcesR[] = {0, 1, 2, 4};
    for (int j = 0; j < 4; ++j) {
        t.push_back({Ctl::TxtMixer, 30 + j, auxL[j], kMixer, 22, j, 9});
        t.push_back({Ctl::TxtMixer, 34 + j, auxR[j], kMixer, 23, sourcesR[j], 9});
    }

    // Outputs, by the box index table: high-pass, Filter-1 frequency, low-pass, Filter-4 and
    // Filter-5 frequency of CH1..CH5. Filter f's frequency, Q, gain: bytes 322 + 64c + 5f ..
    // (b7, b8, b9 of the band record); crossovers b8 of CmdCrossover, b4 0 high / 1 low.
    const int hp[] = {0, 11, 22, 33, 44}, lp[] = {10, 21, 32, 43, 54};
    const int f1[] = {1, 12, 23, 34, 45}, f4[] = {96, 90, 84, 78, 72}, f5[] = {99, 93, 87, 81, 75};
    for (int c = 0; c < 5; ++c) {
        t.push_back({Ctl::TxtOutput, hp[c], 305 + 64 * c, kCrossover, 16 + c, 0, 8});
        t.push_back({Ctl::TxtOutput, lp[c], 309 + 64 * c, kCrossover, 16 + c, 1, 8});
        const int first[] = {f1[c], f1[c] + 3, f1[c] + 6, f4[c], f5[c]};
        for (int f = 0; f < 5; ++f)
            for (int k = 0; k < 3; ++k)
                t.push_back({Ctl::TxtOutput, first[f] + k, 322 + 64 * c + 5 * f + k, kPeqBand,
                             16 + c, f, 7 + k});
        // Limiter (CmdDynamics b4 1: b7 attack, b8 release, b9 threshold), delay (whole ms in
        // b8; the metres box shows the same byte), output gain.
        t.push_back({Ctl::TxtLimiter, 3 * c, 319 + 64 * c, kDynamics, 16 + c, 1, 9});
        t.push_back({Ctl::TxtLimiter, 3 * c + 1, 317 + 64 * c, kDynamics, 16 + c, 1, 7});
        t.push_back({Ctl::TxtLimiter, 3 * c + 2, 318 + 64 * c, kDynamics, 16 + c, 1, 8});
        t.push_back({Ctl::TxtLimiter, 34 + c, 355 + 64 * c, kDelay, 16 + c, 0, 8});
        t.push_back({Ctl::TxtLimiter, 18 + c, 355 + 64 * c, kDelay, 16 + c, 0, 8});
        t.push_back({Ctl::TxtLimiter, 52 + c, 315 + 64 * c, kLevel, 16 + c, 0, 9});
    }
    // The hidden CH6's gain: stored, carried by no frame.
    t.push_back({Ctl::TxtLimiter, 57, 635, kNoFrame, 0, 0, 9});
    return t;
}

std::vector<test::Bytes> expectedFrames(const BoxRow& r, int value) {
    if (r.command == kNoFrame) return {};
    auto payload = [&](int b4) {
        std::vector<int> p{r.b3, b4, 0, 0, 0, 0, 0};
        return p;
    };
    auto build = [](std::uint8_t command, const std::vector<int>& p) {
        return test::frame(command, {p[0], p[1], p[2], p[3], p[4], p[5], p[6]});
    };
    if (r.command == kCompressor) {
        std::vector<int> first = payload(0), second = payload(1);
        (r.second ? second : first)[static_cast<std::size_t>(r.at - 3)] = value;
        return {build(r.command, first), build(r.command, second)};
    }
    std::vector<int> p = payload(r.b4);
    p[static_cast<std::size_t>(r.at - 3)] = value;
    return {build(r.command, p)};
}

struct Rig : test::SenderRig {
    ParamTable table;
    ControlMap map{table};
    ParamWriter writer{table, image, cache, senders};
    EditRoad road{table, writer, outputLink};
};

bool isBox(Ctl array) { return CtlName(array).startsWith(QLatin1String("Txt")); }

// An edit of the parameter a box shows, at the widest code of its row, stores that byte alone
// and sends the frame of the box's parameter.
TEST(BoxFrames, EveryValueBoxEditsItsOwnParameterByteAndFrame) {
    const std::vector<BoxRow> rows = boxTable();
    std::map<std::pair<Ctl, int>, const BoxRow*> byBox;
    for (const BoxRow& r : rows)
        ASSERT_TRUE(byBox.emplace(std::pair(r.array, r.index), &r).second)
            << CtlText(r.array) << "(" << r.index << ") twice in the table";

    Rig rig;
    for (const auto& [key, binding] : rig.map.all())
        if (isBox(key.array)) {
            EXPECT_TRUE(byBox.count({key.array, key.index}))
                << key.objectName().toStdString() << " is bound but not in the table";
        }

    for (const BoxRow& r : rows) {
        const std::string name = ObjectName(r.array, r.index).toStdString();
        // Every row starts from an empty image, empty register groups and no frame.
        for (int at = 0; at < ImageMap::kSize; ++at) rig.image.SetImageByte(at, 0);
        rig.cache = RegisterCache{};
        rig.log->writes.clear();
        const ControlBinding* b = rig.map.find(r.array, r.index);
        ASSERT_NE(b, nullptr) << name << " is not bound";
        const Param& p = rig.table[b->param];
        const int value = p.max;

        rig.road.edit(b->param, value, Origin::Wheel);

        std::vector<int> changed;
        for (int at = 0; at < ImageMap::kSize; ++at)
            if (rig.image.GetImageByte(at) != 0) changed.push_back(at);
        EXPECT_EQ(changed, r.address < 0 ? std::vector<int>{} : std::vector<int>{r.address})
            << name << " (" << p.name << ")";
        EXPECT_EQ(rig.writes(), expectedFrames(r, value)) << name << " (" << p.name << ")";
    }
}

}  // namespace
}  // namespace kp
