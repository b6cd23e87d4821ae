/*
 * Holds ParamTable to a byte map and command set written out by hand in transcribedByteMap. One
 * test matches row names and image addresses both ways. Another writes every row through
 * ParamWriter into a simulated device, then checks the changed byte and the frames sent. A third
 * checks each grouped row's cache byte against RegisterCache's whole-image load, and the rest pin
 * the named lookups, the reversed flag, and the refusal of a second output row under a taken key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "link/param_image.h"
#include "link/register_cache.h"
#include "params/param_table.h"
#include "params/param_writer.h"
#include "support/frame_lines.h"
#include "support/sender_rig.h"
#include "tools/devicesim/sim_device.h"

namespace kp {
namespace {

// What the device's byte map and command set say about one parameter: its image byte and the
// head of the frame that carries it (command, byte 3, byte 4; -1 where any value will do);
// command 0 for a byte no frame carries.
struct Expected {
    // The parameter's image byte, or -1 where it has none, as for the pink-noise level.
    int address;
    // b4 defaults to -1, so entries given with three values leave byte 4 of the frame unchecked.
    int command, b3, b4 = -1;
};

// The byte map and the sender table, written out by hand. Nothing here is computed from the
// editor's image map: a wrong constant there must show up as a difference.
std::map<std::string, Expected> transcribedByteMap() {
    std::map<std::string, Expected> m;
    // emplace keeps the first entry, and a repeated name is reported as a failure rather than
    // overwriting it.
    auto put = [&](const std::string& name, Expected e) {
        if (!m.emplace(name, e).second) ADD_FAILURE() << "transcribed twice: " << name;
    };
    const std::string fqg[] = {"switch", "frequency", "Q", "gain"};
    // Offsets of switch, frequency, Q and gain inside a five-byte band record; offset 1 has no
    // name in this list, e.g. microphone PEQ-3 gain is 24 + 5*2 + 4 = 38.
    const int fqgOffset[] = {0, 2, 3, 4};

    // Strip and global.
    put("MIC-1 volume", {0, 0x40, 2});
    put("MIC-2 volume", {1, 0x40, 3});
    put("MIC-3 volume", {19, 0x40, 4});
    put("feedback suppressor", {8, 0x40, 0});
    put("feedback type", {9, 0x40, 0});
    put("feedback intensity", {10, 0x40, 0});
    put("master volume", {731, 0x01, 255, 0});
    put("mute all", {735, 0x09, 255});

    // Microphone.
    put("microphone gain", {3, 0x01, 0, 0});
    put("microphone max gain", {94, 0x01, 0, 1});
    // The start-gain rows sit at 721, 723 and 725, all with command 0x4F, and byte 3 runs 0, 1, 2
    // across microphone, effects and music.
    put("microphone start gain", {721, 0x4F, 0});
    put("microphone mute", {95, 0x09, 0});
    put("microphone polarity", {22, 0x03, 0});
    put("microphone gate switch", {4, 0x0C, 0, 0});
    put("microphone gate attack", {5, 0x0C, 0, 0});
    put("microphone gate release", {6, 0x0C, 0, 0});
    put("microphone gate threshold", {7, 0x0C, 0, 0});
    put("microphone exciter switch", {11, 0x40, 1});
    put("microphone exciter split frequency", {12, 0x40, 1});
    put("microphone exciter Lo Enh.", {13, 0x40, 1});
    put("microphone exciter Hi Enh.", {14, 0x40, 1});
    put("microphone exciter Lo Thre.", {15, 0x40, 1});
    put("microphone exciter Hi Thre.", {16, 0x40, 1});
    put("microphone LoBoost", {17, 0x40, 5});
    // Ten five-byte records from 24: PEQ-10 Q lands at 24 + 45 + 3 = 72, and byte 4 of its frame
    // is the band index 9.
    for (int b = 0; b < 10; ++b)
        for (int k = 0; k < 4; ++k)
            put("microphone PEQ-" + std::to_string(b + 1) + " " + fqg[k],
                {24 + 5 * b + fqgOffset[k], 0x05, 0, b});
    put("microphone PEQ block", {74, 0x06, 0, 0});
    put("microphone high-pass frequency", {77, 0x04, 0, 0});
    put("microphone high-pass slope", {78, 0x04, 0, 0});
    put("microphone high-pass switch", {79, 0x04, 0, 0});
    put("microphone low-pass frequency", {81, 0x04, 0, 1});
    put("microphone low-pass slope", {82, 0x04, 0, 1});
    put("microphone low-pass switch", {83, 0x04, 0, 1});
    // Compressor entries name no byte 4: the frame test expects two frames for command 0x07 and
    // checks their byte 4 as 0 and 1 instead.
    put("microphone compressor switch", {84, 0x07, 0});
    put("microphone compressor attack", {85, 0x07, 0});
    put("microphone compressor release", {86, 0x07, 0});
    put("microphone compressor ratio", {87, 0x07, 0});
    put("microphone compressor threshold", {88, 0x07, 0});
    put("microphone compressor knee", {89, 0x07, 0});

    // Effects.
    const std::pair<const char*, int> echo[] = {{"delay", 96},    {"repeat", 97},
                                                {"Highpass", 108}, {"Lowpass", 109},
                                                {"IN", 117},       {"OUT", 118},
                                                {"OUT mute", 119}};
    // Byte 4 is the offset from 96, so Lowpass at 108 goes out with 12 and IN at 117 with 21.
    for (const auto& [name, address] : echo)
        put(std::string("echo ") + name, {address, 0x20, 0, address - 96});
    const std::pair<const char*, int> reverb[] = {
        {"Decay Time", 144},    {"Pre-DelayTime", 145}, {"Density", 146}, {"IN Lowpass.", 147},
        {"Lo-Loop Freq.", 148}, {"Hi-Dump Freq.", 149}, {"Lo-Dump Freq.", 150},
        {"EarlyRef", 151},      {"IN", 165},            {"OUT", 166},     {"OUT mute", 167}};
    // Likewise the offset from 144: reverb OUT mute at 167 carries 23.
    for (const auto& [name, address] : reverb)
        put(std::string("reverb ") + name, {address, 0x20, 1, address - 144});
    // Echo pre-EQ takes 0..2 in byte 4 and reverb 3..5, both under byte 3 = 1; reverb band 2 gain
    // is 168 + 5 + 4 = 177 with byte 4 = 4.
    for (int b = 0; b < 3; ++b)
        for (int k = 0; k < 4; ++k) {
            const std::string band = "band " + std::to_string(b + 1) + " " + fqg[k];
            put("echo pre-EQ " + band, {120 + 5 * b + fqgOffset[k], 0x05, 1, b});
            put("reverb pre-EQ " + band, {168 + 5 * b + fqgOffset[k], 0x05, 1, 3 + b});
        }
    put("echo pre-EQ block", {135, 0x06, 1, 0});
    put("reverb pre-EQ block", {183, 0x06, 1, 1});
    put("effects Eff. Gain", {188, 0x01, 1, 0});
    put("effects max gain", {190, 0x01, 1, 1});
    put("effects start gain", {723, 0x4F, 1});
    put("effects mute", {191, 0x09, 1});

    // Music.
    put("music source", {192, 0x30, 2});
    put("music gain", {195, 0x01, 2, 0});
    put("music max gain", {206, 0x01, 2, 1});
    put("music start gain", {725, 0x4F, 2});
    put("music mute", {207, 0x09, 2});
    put("music gate switch", {196, 0x0C, 2, 0});
    put("music gate attack", {197, 0x0C, 2, 0});
    put("music gate release", {198, 0x0C, 2, 0});
    put("music gate threshold", {199, 0x0C, 2, 0});
    put("music compressor switch", {208, 0x07, 2});
    put("music compressor attack", {209, 0x07, 2});
    put("music compressor release", {210, 0x07, 2});
    put("music compressor ratio", {211, 0x07, 2});
    put("music compressor threshold", {212, 0x07, 2});
    put("music compressor knee", {213, 0x07, 2});
    for (int b = 0; b < 10; ++b)
        for (int k = 0; k < 4; ++k)
            put("music PEQ-" + std::to_string(b + 1) + " " + fqg[k],
                {216 + 5 * b + fqgOffset[k], 0x05, 2, b});
    put("music PEQ block", {303, 0x06, 2, 0});
    put("music exciter switch", {291, 0x30, 3});
    put("music exciter split frequency", {292, 0x30, 3});
    put("music exciter Lo Enh.", {293, 0x30, 3});
    put("music exciter Hi Enh.", {294, 0x30, 3});
    put("music exciter Lo Thre.", {295, 0x30, 3});
    put("music exciter Hi Thre.", {296, 0x30, 3});
    put("music LoBoost", {297, 0x30, 4});

    // Output channels: CH1's bytes, 64 further on for each next channel.
    const std::string sources[] = {"MIC", "Eff. L", "Eff. R", "L", "R"};
    // Only CH1..CH5 get full rows. Each channel's block moves 64 bytes and its section byte counts
    // from 16, so CH3 gain is 315 + 128 = 443 in section 18.
    for (int c = 0; c < 5; ++c) {
        const std::string ch = "CH" + std::to_string(c + 1) + " ";
        const int at = 64 * c, section = 16 + c;
        put(ch + "high-pass frequency", {305 + at, 0x04, section, 0});
        put(ch + "high-pass slope", {306 + at, 0x04, section, 0});
        put(ch + "high-pass switch", {307 + at, 0x04, section, 0});
        put(ch + "low-pass frequency", {309 + at, 0x04, section, 1});
        put(ch + "low-pass slope", {310 + at, 0x04, section, 1});
        put(ch + "low-pass switch", {311 + at, 0x04, section, 1});
        put(ch + "polarity", {313 + at, 0x03, section});
        put(ch + "gain", {315 + at, 0x01, section, 0});
        put(ch + "limiter switch", {316 + at, 0x0C, section, 1});
        put(ch + "limiter attack", {317 + at, 0x0C, section, 1});
        put(ch + "limiter release", {318 + at, 0x0C, section, 1});
        put(ch + "limiter threshold", {319 + at, 0x0C, section, 1});
        // Filter-f's record starts at 320 + 5f. Only Filter-1 and Filter-3 get a type row, at the
        // record's second byte, 321 and 331 for CH1.
        for (int f = 0; f < 5; ++f) {
            const std::string filter = ch + "Filter-" + std::to_string(f + 1) + " ";
            for (int k = 0; k < 4; ++k)
                put(filter + fqg[k], {320 + 5 * f + fqgOffset[k] + at, 0x05, section, f});
            if (f == 0 || f == 2) put(filter + "type", {321 + 5 * f + at, 0x05, section, f});
        }
        put(ch + "PEQ block", {351 + at, 0x06, section, 0});
        put(ch + "delay", {355 + at, 0x02, section});
        put(ch + "fine delay", {356 + at, 0x02, section});
        // Each source takes a level and polarity pair, with the source index in byte 4, so CH1
        // mixer R level is 357 + 8 = 365.
        for (int s = 0; s < 5; ++s) {
            put(ch + "mixer " + sources[s] + " level", {357 + 2 * s + at, 0x08, section, s});
            put(ch + "mixer " + sources[s] + " polarity", {358 + 2 * s + at, 0x08, section, s});
        }
        put(ch + "mute", {367 + at, 0x09, section});
    }
    // Command 0: the hidden CH6 gain has a byte but no frame, so the frame test expects the
    // editor's image to change and the device to stay as it was.
    put("CH6 gain", {635, 0, 0});

    // AUX buses: "L" carries sources 0..3, "R" sources 0, 1, 2 and 4.
    const int auxL[] = {0, 1, 2, 3}, auxR[] = {0, 1, 2, 4};
    for (int s : auxL) {
        put("AUX L " + sources[s] + " level", {693 + 2 * s, 0x08, 22, s});
        put("AUX L " + sources[s] + " polarity", {694 + 2 * s, 0x08, 22, s});
    }
    for (int s : auxR) {
        put("AUX R " + sources[s] + " level", {709 + 2 * s, 0x08, 23, s});
        put("AUX R " + sources[s] + " polarity", {710 + 2 * s, 0x08, 23, s});
    }
    put("AUX L mute", {703, 0x09, 22});
    put("AUX R mute", {719, 0x09, 23});

    put("KeyShift key", {624, 0x5F, 0});
    put("KeyShift auto clear", {625, 0x5F, 1});
    put("KeyShift silence time", {626, 0x5F, 2});
    put("KeyShift silence threshold", {627, 0x5F, 3});
    // No image byte: the frame test reads the result from the simulated device's pinkNoiseLevel
    // instead.
    put("pink-noise level", {-1, 0x30, 0x11});
    return m;
}

// The writer's senders on a virtual clock, with the simulated device answering in-process.
struct SimulatedDevice {
    // Declared before rig, so the callback that forwards written bytes to device.feed refers to an
    // already constructed device; members are built in declaration order.
    sim::SimDevice device;
    test::SenderRig rig{test::FakeDevice{[this](const test::Bytes& written) {
        std::vector<test::Bytes> answers;
        // Each chunk the device answers with becomes one reply, in order.
        for (auto& chunk : device.feed(written)) answers.push_back(std::move(chunk.bytes));
        return answers;
    }}};
    ParamTable table;
    // Built last, after table and after the rig that owns the image, cache and senders it takes.
    ParamWriter writer{table, rig.image, rig.cache, rig.senders};

    SimulatedDevice() { rig.cache.loadFromImage(rig.image); }
};

// A code in the row's range that differs from the byte the device holds now.
int freshCode(const Param& p, int current) {
    // The number of codes in [min, max]; a switch with min 0 and max 1 has span 2.
    const int span = p.max - p.min + 1;
    // Steps one above current and wraps at max: with min 0, max 1 and current 1, (1 + 1 + 2) % 2 =
    // 0. The added span keeps the left operand from going negative when current sits just below
    // min, e.g. current 0 with min 1 gives min.
    return p.min + (current - p.min + 1 + span) % span;
}

TEST(ParamTableTest, EveryRowIsOneLineOfTheByteMapAndEveryLineHasItsRow) {
    const ParamTable table;
    auto expected = transcribedByteMap();
    std::set<int> addresses;
    // Each matched name is erased, so a second row with the same name falls into the not-in-map
    // branch.
    for (const Param& p : table.rows()) {
        const auto it = expected.find(p.name);
        if (it == expected.end()) {
            ADD_FAILURE() << "row not in the byte map: " << p.name;
            continue;
        }
        EXPECT_EQ(p.image, it->second.address) << p.name;
        // Rows with no image byte (-1) stay out of the sharing check.
        if (p.image >= 0) {
            EXPECT_TRUE(addresses.insert(p.image).second) << "shared: " << p.name;
        }
        expected.erase(it);
    }
    // Whatever is left in the map had no row.
    for (const auto& [name, e] : expected) ADD_FAILURE() << "no row for " << name;
}

// Each row, written through the writer with a fresh code, changes exactly its own byte of the
// device's image and goes out in the frame the command set names for that byte.
TEST(ParamTableTest, EveryRowLandsOnTheDeviceAtItsAddressInItsOwnFrame) {
    SimulatedDevice sim;
    const auto expected = transcribedByteMap();
    // Rows run in id order on one device, so each check compares against the image left by all
    // earlier writes.
    for (ParamId id = 0; id < sim.table.size(); ++id) {
        const Param& p = sim.table[id];
        const auto it = expected.find(p.name);
        ASSERT_NE(it, expected.end()) << p.name;
        const Expected& e = it->second;

        const auto before = sim.device.image;
        const std::size_t framesBefore = sim.device.frames.size();
        // The pink-noise row has no image byte, so its current value comes from the device's own
        // field.
        const int current = e.address >= 0 ? before[e.address] : sim.device.pinkNoiseLevel;
        const int code = freshCode(p, current);
        sim.writer.store(id, code);
        sim.writer.send(id, code);

        // Command-0 rows must change only the editor's image: the device's image and frame count
        // stay as before.
        if (e.command == 0) {
            EXPECT_EQ(sim.rig.image.GetImageByte(e.address), code) << p.name;
            EXPECT_EQ(sim.device.image, before) << p.name << " reached the device";
            EXPECT_EQ(sim.device.frames.size(), framesBefore)
                << p.name << test::FrameLines(sim.device.frames, framesBefore);
            continue;
        }
        if (e.address >= 0) {
            EXPECT_EQ(sim.rig.image.GetImageByte(e.address), code) << p.name;
            EXPECT_EQ(sim.device.image[e.address], code) << p.name;
            // Every other device byte must be unchanged, so a write that moves any neighbour shows
            // here with its address.
            for (int a = 0; a < static_cast<int>(before.size()); ++a)
                if (a != e.address) {
                    EXPECT_EQ(sim.device.image[a], before[a]) << p.name << " also changed " << a;
                }
        } else {
            EXPECT_EQ(sim.device.pinkNoiseLevel, code) << p.name;
        }

        // One frame, two for a compressor; each with the command, section and selector named.
        const std::size_t sent = sim.device.frames.size() - framesBefore;
        // ASSERT ends the whole test at the first row with a wrong count, before the loop below
        // reads frames by index.
        ASSERT_EQ(sent, e.command == 0x07 ? 2u : 1u)
            << p.name << test::FrameLines(sim.device.frames, framesBefore);
        for (std::size_t i = framesBefore; i < sim.device.frames.size(); ++i) {
            const auto& frame = sim.device.frames[i];
            EXPECT_EQ(frame[2], e.command) << p.name;
            EXPECT_EQ(frame[3], e.b3) << p.name;
            if (e.command == 0x07) {
                // Compressor frames carry 0 then 1 in byte 4, in the order they were sent.
                EXPECT_EQ(frame[4], i - framesBefore) << p.name;
            } else if (e.b4 >= 0) {
                EXPECT_EQ(frame[4], e.b4) << p.name;
            }
        }
    }
}

// A row's cache byte is the one the whole-image load fills from the row's image byte.
TEST(ParamTableTest, CacheBytesAgreeWithTheLoadFromTheImage) {
    const ParamTable table;
    for (const Param& p : table.rows()) {
        // Rows outside any cache group are skipped; every grouped row must have an image byte.
        if (p.group == Group::None) continue;
        ASSERT_GE(p.image, 0) << p.name;
        ParamImage image;
        RegisterCache plain, marked;
        plain.loadFromImage(image);
        // 0xA5 marks the row's byte: the marked load must carry it into the row's cache byte,
        // while the plain load of default bytes leaves the default there.
        image.SetImageByte(p.image, 0xA5);
        marked.loadFromImage(image);
        const std::uint8_t* before = CacheByte(plain, p);
        const std::uint8_t* after = CacheByte(marked, p);
        ASSERT_NE(after, nullptr) << p.name;
        EXPECT_EQ(*after, 0xA5) << p.name;
        EXPECT_EQ(*before, ParamImage::defaults()[p.image]) << p.name;
    }
}

TEST(ParamTableTest, NamedRowsAndLookups) {
    const ParamTable t;
    EXPECT_EQ(t[t.MasterVolume()].image, 731);
    // Out(2, FilterGain, 1) is CH3 Filter-2 gain: 320 + 5 + 4 + 128 = 457.
    EXPECT_EQ(t[t.Out(2, OutKind::FilterGain, 1)].image, 457);
    // CH1 coarse delay at 355 moved to channel index 4 gives 355 + 256 = 611; master volume has no
    // per-channel twin.
    EXPECT_EQ(t[t.sameOnChannel(t.Out(0, OutKind::DelayCoarse), 4)].image, 611);
    EXPECT_EQ(t.sameOnChannel(t.MasterVolume(), 1), kNoParam);
    // Source 4 on the R bus: 709 + 2*4 = 717.
    EXPECT_EQ(t[t.AuxLevel(1, 3)].image, 717);
    EXPECT_EQ(t[t.InGroup(Group::MicCompressor, 0, CacheSlot::kCompRatio)].image, 87);
    // Echo byte 4 value 13 names address 96 + 13 = 109, Lowpass; 5 names no echo row, since 101 is
    // not transcribed.
    EXPECT_EQ(t[t.SentBy(Send::EchoParam, 13)].image, 109);
    EXPECT_EQ(t.SentBy(Send::EchoParam, 5), kNoParam);
    // A node bound to a band's gain finds the band's frequency, on every graph.
    EXPECT_EQ(t[t.BandPartner(t.MicPeq(3, OutKind::FilterGain), OutKind::FilterFreq)].image, 41);
    EXPECT_EQ(t[t.BandPartner(t.Out(1, OutKind::FilterGain, 3), OutKind::FilterFreq)].image,
              401);
    EXPECT_EQ(t.BandPartner(t.MasterVolume(), OutKind::FilterFreq), kNoParam);
    // Only the compressor ratios count from the thumb's top.
    for (const Param& p : t.rows())
        EXPECT_EQ(p.reversed, p.image == 87 || p.image == 211) << p.name;
}

// The built table and one more row, added the way the table adds its own.
struct TableAndOneMore : ParamTable {
    // add runs after ParamTable's constructor has built every row, so the extra row meets the full
    // table.
    explicit TableAndOneMore(Param extra) { add(std::move(extra)); }
};

// The link and the copy reach an output row on another channel by (channel, kind, unit) alone:
// a second row under a key already taken is refused, naming both rows; a free key is not.
TEST(ParamTableTest, OneRowPerOutputSetting) {
    // The table as built must pass its own check.
    EXPECT_NO_THROW(ParamTable{});
    struct Case {
        int channel;
        OutKind kind;
        int unit;
        const char* taken;  // the row holding the key; nullptr where the key is free
    };
    const Case cases[] = {
        {1, OutKind::Gain, -1, "CH2 gain"},
        {2, OutKind::FilterQ, 1, "CH3 Filter-2 Q"},
        {4, OutKind::MixerLevel, 4, "CH5 mixer R level"},
        {2, OutKind::FilterType, 1, nullptr},  // Filter-2 keeps its shape: no type row
        {-1, OutKind::None, 3, nullptr},       // an input row, like the microphone's band 4
    };
    for (const Case& c : cases) {
        // Value-initialized, so fields the case does not set start at zero.
        Param extra{};
        extra.name = "CH9 trim";
        extra.image = -1;
        extra.channel = static_cast<std::int8_t>(c.channel);
        extra.out = c.kind;
        extra.unit = static_cast<std::int8_t>(c.unit);
        extra.group = Group::None;
        extra.send = Send::None;
        extra.arg = -1;  // a frame slot of its own
        try {
            // A throw of a type other than std::logic_error is not caught here and fails the test.
            const TableAndOneMore table(extra);
            if (c.taken) ADD_FAILURE() << "a second row for " << c.taken << " was taken";
        } catch (const std::logic_error& e) {
            if (!c.taken) {
                ADD_FAILURE() << "refused a free key: " << e.what();
                continue;
            }
            // The message must name both the row holding the key and the newcomer.
            EXPECT_THAT(e.what(), testing::HasSubstr(c.taken));
            EXPECT_THAT(e.what(), testing::HasSubstr("CH9 trim"));
        }
    }
}

}  // namespace
}  // namespace kp
