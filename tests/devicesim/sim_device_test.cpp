/*
 * Checks SimDevice, the simulated box, by feeding it 11-byte frames and examining both the chunks
 * it answers with and its public state afterwards. The helpers build frames, join answer chunks
 * and diff the image against ParamImage::defaults, so a case can name exactly which addresses a
 * frame may change. Two tables drive the applied commands and the sizes of data answers. Further
 * tests cover uploads staged until applied, preset stores with names, logo chunks, framing over
 * garbage, the key's auto-clear, and the faults field that silences, alters, splits, delays,
 * shortens or pads answers. Nearly every case starts from a fresh device, so no state carries
 * between them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "link/param_image.h"
#include "support/frame_lines.h"
#include "tools/devicesim/sim_device.h"

namespace kp::sim {
namespace {

// The brace initialiser puts the two lead bytes and the command at indices 0 to 2 and zero-fills
// the rest. The copy then places the seven payload bytes at indices 3 to 9, and index 10 gets the
// end byte 0xF7 that the device's framing waits for.
Frame frame(std::uint8_t command, std::array<std::uint8_t, 7> payload) {
    Frame f{0xF0, 0xE6, command};
    std::copy(payload.begin(), payload.end(), f.begin() + 3);
    f[10] = 0xF7;
    return f;
}

Bytes bytesOf(const Frame& f) { return Bytes(f.begin(), f.end()); }

// The bytes of all chunks, joined.
Bytes joined(const std::vector<Chunk>& chunks) {
    // feed can answer in several chunks, for example a split echo; joining them lets a test
    // compare the bytes without caring how they were cut.
    Bytes all;
    for (const auto& c : chunks) all.insert(all.end(), c.bytes.begin(), c.bytes.end());
    return all;
}

// Image bytes that differ from the start-up defaults: address -> value.
std::map<int, int> changes(const ParamImage::Bytes& image) {
    // A device starts with its image equal to ParamImage::defaults. An empty map therefore means
    // the frame wrote nothing, and a mic mute gives exactly {95: 1}.
    std::map<int, int> diff;
    for (int i = 0; i < ImageMap::kSize; ++i)
        if (image[i] != ParamImage::defaults()[i]) diff[i] = image[i];
    return diff;
}

// expected is compared with == against the whole diff, so a frame that writes one byte too many
// fails just as one that writes the wrong byte.
struct ApplyCase {
    const char* what;
    std::uint8_t command;
    std::array<std::uint8_t, 7> payload;
    std::map<int, int> expected;  // image address -> value; nothing else may change
};

// Addresses written out from the device's byte map, not computed, so a slip in the apply
// table shows.
const ApplyCase kApplyCases[] = {
    {"mic gain", 0x01, {0, 0, 0, 0, 0, 0, 77}, {{3, 77}}},
    {"mic max gain", 0x01, {0, 1, 0, 0, 0, 0, 78}, {{94, 78}}},
    {"effects gain", 0x01, {1, 0, 0, 0, 0, 0, 41}, {{188, 41}}},
    {"effects max gain", 0x01, {1, 1, 0, 0, 0, 0, 42}, {{190, 42}}},
    {"music gain", 0x01, {2, 0, 0, 0, 0, 0, 43}, {{195, 43}}},
    {"music max gain", 0x01, {2, 1, 0, 0, 0, 0, 44}, {{206, 44}}},
    {"CH3 output gain", 0x01, {18, 0, 0, 0, 0, 0, 45}, {{443, 45}}},
    {"master volume", 0x01, {255, 0, 0, 0, 0, 0, 46}, {{731, 46}}},
    {"CH2 delay", 0x02, {17, 0, 0, 0, 0, 55, 33}, {{419, 55}, {420, 33}}},
    {"mic polarity", 0x03, {0, 0, 0, 0, 0, 0, 1}, {{22, 1}}},
    {"CH5 polarity", 0x03, {20, 0, 0, 0, 0, 0, 1}, {{569, 1}}},
    {"mic high-pass", 0x04, {0, 0, 0, 0, 0, 40, 5}, {{79, 0}, {77, 40}, {78, 5}}},
    {"mic low-pass", 0x04, {0, 1, 0, 0, 0, 90, 5}, {{83, 0}, {81, 90}, {82, 5}}},
    {"CH1 high-pass", 0x04, {16, 0, 0, 0, 0, 30, 6}, {{307, 0}, {305, 30}, {306, 6}}},
    {"CH4 low-pass", 0x04, {19, 1, 0, 0, 0, 100, 4}, {{503, 0}, {501, 100}, {502, 4}}},
    {"mic PEQ band 10", 0x05, {0, 9, 1, 2, 3, 4, 5}, {{69, 1}, {70, 2}, {71, 3}, {72, 4}, {73, 5}}},
    {"music PEQ band 1", 0x05, {2, 0, 1, 2, 3, 4, 5},
     {{216, 1}, {217, 2}, {218, 3}, {219, 4}, {220, 5}}},
    {"echo pre-EQ band 3", 0x05, {1, 2, 1, 2, 3, 4, 5},
     {{130, 1}, {131, 2}, {132, 3}, {133, 4}, {134, 5}}},
    {"reverb pre-EQ band 1", 0x05, {1, 3, 1, 2, 3, 4, 5},
     {{168, 1}, {169, 2}, {170, 3}, {171, 4}, {172, 5}}},
    {"CH2 Filter-5", 0x05, {17, 4, 1, 2, 3, 4, 5},
     {{404, 1}, {405, 2}, {406, 3}, {407, 4}, {408, 5}}},
    {"mic PEQ block", 0x06, {0, 0, 0, 0, 0, 0, 1}, {{74, 1}}},
    {"echo pre-EQ block", 0x06, {1, 0, 0, 0, 0, 0, 1}, {{135, 1}}},
    {"reverb pre-EQ block", 0x06, {1, 1, 0, 0, 0, 0, 1}, {{183, 1}}},
    {"music PEQ block", 0x06, {2, 0, 0, 0, 0, 0, 1}, {{303, 1}}},
    {"CH1 PEQ block", 0x06, {16, 0, 0, 0, 0, 0, 1}, {{351, 1}}},
    {"mic compressor, first frame", 0x07, {0, 0, 0, 1, 0, 4, 20}, {{84, 1}, {87, 4}, {88, 20}}},
    {"mic compressor, second frame", 0x07, {0, 1, 0, 9, 7, 8, 50}, {{85, 7}, {86, 8}, {89, 50}}},
    {"music compressor, second frame", 0x07, {2, 1, 0, 0, 7, 8, 50},
     {{209, 7}, {210, 8}, {213, 50}}},
    {"CH1 mixer source R", 0x08, {16, 4, 0, 0, 0, 1, 77}, {{365, 77}, {366, 1}}},
    {"AUX 1 mixer source L", 0x08, {22, 3, 0, 0, 0, 1, 78}, {{699, 78}, {700, 1}}},
    {"AUX 2 mixer source R", 0x08, {23, 4, 0, 0, 0, 1, 79}, {{717, 79}, {718, 1}}},
    {"mic mute", 0x09, {0, 0, 0, 0, 0, 0, 1}, {{95, 1}}},
    {"effects mute", 0x09, {1, 0, 0, 0, 0, 0, 1}, {{191, 1}}},
    {"music mute", 0x09, {2, 0, 0, 0, 0, 0, 1}, {{207, 1}}},
    {"CH2 mute", 0x09, {17, 0, 0, 0, 0, 0, 1}, {{431, 1}}},
    {"AUX 1 mute", 0x09, {22, 0, 0, 0, 0, 0, 1}, {{703, 1}}},
    {"AUX 2 mute", 0x09, {23, 0, 0, 0, 0, 0, 1}, {{719, 1}}},
    {"mute all", 0x09, {255, 0, 0, 0, 0, 0, 1}, {{735, 1}}},
    {"mic noise gate", 0x0C, {0, 0, 0, 1, 2, 3, 4}, {{4, 1}, {5, 2}, {6, 3}, {7, 4}}},
    {"music noise gate", 0x0C, {2, 0, 0, 1, 2, 3, 4}, {{196, 1}, {197, 2}, {198, 3}, {199, 4}}},
    {"CH5 limiter", 0x0C, {20, 1, 0, 1, 2, 3, 4}, {{572, 1}, {573, 2}, {574, 3}, {575, 4}}},
    {"echo parameter 13", 0x20, {0, 13, 0, 0, 0, 0, 61}, {{109, 61}}},
    {"reverb parameter 7", 0x20, {1, 7, 0, 0, 0, 0, 62}, {{151, 62}}},
    {"reverb parameter 23", 0x20, {1, 23, 0, 0, 0, 0, 1}, {{167, 1}}},
    {"music source", 0x30, {2, 0, 0, 0, 0, 0, 3}, {{192, 3}}},
    {"music exciter", 0x30, {3, 1, 2, 3, 4, 5, 6},
     {{296, 1}, {295, 2}, {294, 3}, {292, 4}, {291, 5}, {293, 6}}},
    {"music LoBoost", 0x30, {4, 0, 0, 0, 0, 0, 27}, {{297, 27}}},
    {"feedback suppressor", 0x40, {0, 0, 0, 0, 1, 0, 55}, {{8, 1}, {9, 0}, {10, 55}}},
    {"mic exciter", 0x40, {1, 1, 2, 3, 4, 5, 6},
     {{16, 1}, {15, 2}, {14, 3}, {12, 4}, {11, 5}, {13, 6}}},
    {"MIC-1 volume", 0x40, {2, 0, 0, 0, 0, 0, 11}, {{0, 11}}},
    {"MIC-2 volume", 0x40, {3, 0, 0, 0, 0, 0, 12}, {{1, 12}}},
    {"MIC-3 volume", 0x40, {4, 0, 0, 0, 0, 0, 13}, {{19, 13}}},
    {"mic LoBoost", 0x40, {5, 0, 0, 0, 0, 0, 23}, {{17, 23}}},
    {"mic start gain", 0x4F, {0, 0, 0, 0, 0, 0, 21}, {{721, 21}}},
    {"effects start gain", 0x4F, {1, 0, 0, 0, 0, 0, 22}, {{723, 22}}},
    {"music start gain", 0x4F, {2, 0, 0, 0, 0, 0, 23}, {{725, 23}}},
    {"KeyShift key", 0x5F, {0, 0, 0, 0, 0, 0, 15}, {{624, 15}}},
    {"KeyShift auto clear", 0x5F, {1, 0, 0, 0, 0, 0, 1}, {{625, 1}}},
    {"KeyShift silence time", 0x5F, {2, 0, 0, 0, 0, 0, 9}, {{626, 9}}},
    {"KeyShift silence threshold", 0x5F, {3, 0, 0, 0, 0, 0, 25}, {{627, 25}}},
    // Frames without an address change nothing and are still echoed.
    {"AUX 2 has no source L", 0x08, {23, 3, 0, 0, 0, 1, 77}, {}},
    {"no mic PEQ band 11", 0x05, {0, 10, 1, 2, 3, 4, 5}, {}},
    {"CH6 is never addressed", 0x09, {21, 0, 0, 0, 0, 0, 1}, {}},
    {"pink noise is not image", 0x30, {0x10, 0, 0, 0, 0, 0, 1}, {}},
    {"unknown command", 0x7E, {1, 2, 3, 4, 5, 6, 7}, {}},
};

// Each case gets a new device so that earlier cases leave no changes behind. With no faults set
// the answer must be one chunk holding the unchanged frame with zero delay, including for the
// cases whose expected map is empty.
TEST(SimDeviceTest, AppliesEachCommandAtItsImageBytesAndEchoes) {
    for (const auto& c : kApplyCases) {
        // Names the case in any failure message, since all cases share one test.
        SCOPED_TRACE(c.what);
        SimDevice dev;
        const Frame f = frame(c.command, c.payload);
        const auto answer = dev.feed(bytesOf(f));
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(answer[0].bytes, bytesOf(f));
        EXPECT_EQ(answer[0].delayMs, 0);
        EXPECT_EQ(changes(dev.image), c.expected);
    }
}

// Some commands change fields that are not image bytes. framesReceived counts all five frames and
// echoesSent shows that each of them, including the password and lock frames, was echoed.
TEST(SimDeviceTest, DeviceStateBesideTheImage) {
    SimDevice dev;
    dev.feed(bytesOf(frame(0x5F, {0, 0, 0, 0, 0, 0, 17})));
    EXPECT_EQ(dev.keyShiftKey, 17);
    dev.feed(bytesOf(frame(0x30, {0x10, 0, 0, 0, 0, 0, 1})));
    dev.feed(bytesOf(frame(0x30, {0x11, 0, 0, 0, 0, 0, 64})));
    EXPECT_TRUE(dev.pinkNoiseOn);
    EXPECT_EQ(dev.pinkNoiseLevel, 64);
    // Sub-command 0 carries six password characters in payload bytes 1 to 6. Sub-command 1 sets
    // the lock byte from the last payload byte.
    dev.feed(bytesOf(frame(0x6C, {0, 'a', 'b', 'c', 'd', 'e', 'f'})));
    dev.feed(bytesOf(frame(0x6C, {1, 0, 0, 0, 0, 0, 0xC0})));
    EXPECT_EQ(dev.lockByte, 0xC0);
    EXPECT_EQ(std::string(dev.password.begin(), dev.password.end()), "abcdef");
    EXPECT_EQ(dev.framesReceived(), 5) << test::FrameLines(dev.frames);
    EXPECT_EQ(dev.echoesSent, 5);
}

// size is the total over all chunks the device returns, however the answer is cut.
struct DataCase {
    const char* what;
    std::uint8_t command;
    std::array<std::uint8_t, 7> payload;
    std::size_t size;  // 0: no answer at all
};

// Presets are numbered from 0, so 19 is the twentieth slot and 20 gets no answer. The names block
// is 480 = 30 records of 16 bytes: twenty names and ten unused records.
const DataCase kDataCases[] = {
    {"probe", 0x00, {}, 11},
    {"current image", 0x0B, {0xFF, 0, 0, 0, 0, 0, 0}, 768},
    {"recall preset 20", 0x0B, {19, 0, 0, 0, 0, 0, 0}, 768},
    {"no preset 21", 0x0B, {20, 0, 0, 0, 0, 0, 0}, 0},
    {"logo", 0x6A, {0x00, 0, 0, 0, 0, 0, 0}, 48},
    {"preset read", 0x6A, {0x10, 0, 0, 0, 0, 0, 7}, 768},
    {"no preset read 21", 0x6A, {0x10, 0, 0, 0, 0, 0, 20}, 0},
    {"names", 0x6A, {0x11, 0, 0, 0, 0, 0, 0xFF}, 480},
    {"lock block", 0x6A, {0x12, 0, 0, 0, 0, 0, 0}, 16},
    {"unknown block", 0x6A, {0x13, 0, 0, 0, 0, 0, 0}, 0},
    {"KeyShift query", 0x5F, {0xFF, 0, 0, 0, 0, 0, 0}, 11},
    {"release", 0x0F, {}, 0},
};

// The same device is fed each case twice. The second time noKeyAnswer is set, which must silence
// only the 0x5F query while every other answer keeps its size. Cases with size 0 give 0 both
// times.
TEST(SimDeviceTest, DataAnswersHaveTheirSizes) {
    for (const auto& c : kDataCases) {
        SCOPED_TRACE(c.what);
        SimDevice dev;
        EXPECT_EQ(joined(dev.feed(bytesOf(frame(c.command, c.payload)))).size(), c.size);
        // A box without the key query answers everything else.
        dev.faults.noKeyAnswer = true;
        EXPECT_EQ(joined(dev.feed(bytesOf(frame(c.command, c.payload)))).size(),
                  c.command == 0x5F ? 0u : c.size);
    }
}

// Every field is set to a non-default value before the queries, so each answer shows it reads the
// device's live state rather than fixed data.
TEST(SimDeviceTest, DataAnswersCarryTheBoxsMemory) {
    SimDevice dev;
    dev.image[100] = 0x5A;
    dev.keyShiftKey = 9;
    dev.lockByte = 0x80;
    dev.names[19] = SimDevice::centredName("Last");

    const Bytes current = joined(dev.feed(bytesOf(frame(0x0B, {0xFF, 0, 0, 0, 0, 0, 0}))));
    EXPECT_EQ(current, Bytes(dev.image.begin(), dev.image.end()));

    // The key answer is a full 11-byte frame with the key value in byte 9, the byte the key
    // auto-clear test reads back.
    const Bytes key = joined(dev.feed(bytesOf(frame(0x5F, {0xFF, 0, 0, 0, 0, 0, 0}))));
    EXPECT_EQ(key, Bytes({0xF0, 0xE6, 0x5F, 0xFF, 0, 0, 0, 0, 0, 9, 0xF7}));

    // The lock block is 16 bytes: the lock byte first, nine zeros, then six password characters,
    // which here read as '0' because no password was sent.
    const Bytes lock = joined(dev.feed(bytesOf(frame(0x6A, {0x12, 0, 0, 0, 0, 0, 0}))));
    EXPECT_EQ(lock, Bytes({0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, '0', '0', '0', '0', '0', '0'}));

    const Bytes names = joined(dev.feed(bytesOf(frame(0x6A, {0x11, 0, 0, 0, 0, 0, 0xFF}))));
    // Each name is a 16-byte field. centredName("Last") pads the 4 letters with (16 - 4) / 2 = 6
    // spaces on each side.
    EXPECT_EQ(std::string(names.begin(), names.begin() + 16), "     User 01    ");
    EXPECT_EQ(std::string(names.begin() + 16 * 19, names.begin() + 16 * 20), "      Last      ");
    // Offset 320 is the first byte after the twenty named records, and it is filled with 0xFF.
    EXPECT_EQ(names[16 * 20], 0xFF) << "the ten unused records";

    // A preset read leaves the current settings; a recall makes the preset current.
    const Bytes preset3 = joined(dev.feed(bytesOf(frame(0x6A, {0x10, 0, 0, 0, 0, 0, 2}))));
    // A preset read returns slot 2's stored bytes and leaves dev.image alone, so address 100 still
    // holds the value set above.
    EXPECT_EQ(preset3[731], 98);
    EXPECT_EQ(dev.image[100], 0x5A);
    // A recall answers with the preset and copies it into dev.image. It also reloads keyShiftKey
    // from byte 624, the KeyShift key address in the apply table.
    const Bytes recalled = joined(dev.feed(bytesOf(frame(0x0B, {2, 0, 0, 0, 0, 0, 0}))));
    EXPECT_EQ(recalled, preset3);
    EXPECT_EQ(dev.image, dev.presets[2]);
    EXPECT_EQ(dev.keyShiftKey, dev.presets[2][624]);
}

// Sends the 128 data frames of an upload of `image`.
void upload(SimDevice& dev, const ParamImage::Bytes& image, int frames = 128) {
    // Frame k carries image bytes 6k to 6k+5 in payload bytes 1 to 6, so 128 frames cover 128 × 6
    // = 768 bytes, and k = 127 sends bytes 762 to 767. Payload byte 0 is zero in every frame, so
    // the frames differ only in their data. A smaller frames count sends just a prefix. Each frame
    // must be echoed in full.
    for (int k = 0; k < frames; ++k) {
        std::array<std::uint8_t, 7> p{0};
        std::copy_n(image.begin() + 6 * k, 6, p.begin() + 1);
        ASSERT_EQ(joined(dev.feed(bytesOf(frame(0x60, p)))).size(), 11u);
    }
}

ParamImage::Bytes patterned() {
    ParamImage::Bytes b;
    // The value 7i + 3 is truncated to a byte, so i = 40 gives 283 − 256 = 27. Because 7 is odd,
    // neighbouring bytes always differ, and a block stored at the wrong offset shows up as wrong
    // values.
    for (int i = 0; i < ImageMap::kSize; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return b;
}

// Data frames fill a staging area only; the 0x61 frame copies it into the image and also reloads
// keyShiftKey from address 624.
TEST(SimDeviceTest, UploadBecomesCurrentOnlyWithTheApplyFrame) {
    SimDevice dev;
    const auto uploaded = patterned();
    upload(dev, uploaded);
    EXPECT_EQ(dev.image, ParamImage::defaults()) << "staged until applied";
    dev.feed(bytesOf(frame(0x61, {})));
    EXPECT_EQ(dev.image, uploaded);
    EXPECT_EQ(dev.keyShiftKey, uploaded[624]);

    // An upload cut short by a release is dropped.
    SimDevice other;
    // Only ten of the 128 frames are sent before the release, so the apply that follows has
    // nothing to copy and the image stays at defaults.
    upload(other, uploaded, 10);
    other.feed(bytesOf(frame(0x0F, {})));
    other.feed(bytesOf(frame(0x61, {})));
    EXPECT_EQ(other.image, ParamImage::defaults());
}

TEST(SimDeviceTest, RebuildStoresEachUploadIntoItsSlotAndNamesGoWithTheStore) {
    SimDevice dev;
    const auto slot0 = patterned();
    upload(dev, slot0);
    // 0xFF in payload byte 0 marks a store. The slot comes from the last payload byte, and the
    // staged upload goes into slot 0 without touching the current image.
    dev.feed(bytesOf(frame(0x64, {0xFF, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(dev.presets[0], slot0);
    EXPECT_EQ(dev.presetName(0), "     User 01    ") << "no name sent: the slot keeps its own";
    EXPECT_EQ(dev.image, ParamImage::defaults());
    dev.feed(bytesOf(frame(0x62, {})));

    // The store from the preset dialog: eight name chunks, then the current settings.
    const std::string field = "   Ballad 2     ";
    // Name chunk c goes in payload byte 0. Chunks 0 to 3 each carry four characters in payload
    // bytes 3 to 6, giving 4 × 4 = 16 characters, the whole field. Chunks 4 to 7 are sent with
    // zeros.
    for (std::uint8_t c = 0; c < 8; ++c) {
        std::array<std::uint8_t, 7> p{c};
        if (c < 4) std::copy_n(field.begin() + 4 * c, 4, p.begin() + 3);
        dev.feed(bytesOf(frame(0x64, p)));
    }
    // Slot 5 must equal dev.image, including this byte set just before the store, which shows that
    // the store takes the current settings at that moment.
    dev.image[731] = 12;
    dev.feed(bytesOf(frame(0x64, {0xFF, 0, 0, 0, 0, 0, 5})));
    EXPECT_EQ(dev.presetName(5), field);
    EXPECT_EQ(dev.presets[5], dev.image);
    // The name went with that store only.
    dev.feed(bytesOf(frame(0x64, {0xFF, 0, 0, 0, 0, 0, 6})));
    EXPECT_EQ(dev.presetName(6), "     User 07    ");
    // A slot beyond 20 stores nothing.
    const auto before = dev.presets;
    EXPECT_EQ(joined(dev.feed(bytesOf(frame(0x64, {0xFF, 0, 0, 0, 0, 0, 20})))).size(), 11u);
    EXPECT_EQ(dev.presets, before);
}

TEST(SimDeviceTest, LogoChunksFillTheTwoLines) {
    SimDevice dev;
    const std::string logo = "------------------------" "   Welcome to Room 5    ";
    // Chunk c puts six characters in payload bytes 1 to 6. Eight chunks give 8 × 6 = 48
    // characters, two lines of 24.
    for (std::uint8_t c = 0; c < 8; ++c) {
        std::array<std::uint8_t, 7> p{c};
        std::copy_n(logo.begin() + 6 * c, 6, p.begin() + 1);
        dev.feed(bytesOf(frame(0x6B, p)));
    }
    // Chunk index 8 is past the two lines, so its 'x' characters must not show up anywhere in the
    // logo.
    dev.feed(bytesOf(frame(0x6B, {8, 'x', 'x', 'x', 'x', 'x', 'x'})));
    EXPECT_EQ(dev.logoText(), logo);
    // Block 0 of the 0x6A read returns those 48 logo bytes, the size the data table gives for
    // "logo".
    const Bytes answer = joined(dev.feed(bytesOf(frame(0x6A, {0, 0, 0, 0, 0, 0, 0}))));
    EXPECT_EQ(std::string(answer.begin(), answer.end()), logo);
}

TEST(SimDeviceTest, FramingSurvivesGarbageAndIgnoresOtherDevices) {
    SimDevice dev;
    const Frame mute = frame(0x09, {0, 0, 0, 0, 0, 0, 1});
    Bytes in = {0x01, 0x02, 0xF7};
    // This frame has 0x33 where the end byte belongs, so all eleven of its bytes are thrown away.
    // Together with the three stray bytes before it, that makes the 3 + 11 garbage bytes counted
    // at the end.
    in.insert(in.end(), {0xF0, 0xE6, 0x09, 0, 0, 0, 0, 0, 0, 0, 0x33});  // no end byte
    Frame otherId = mute;
    otherId[1] = 0xE7;
    in.insert(in.end(), otherId.begin(), otherId.end());
    in.insert(in.end(), mute.begin(), mute.end());

    // Byte by byte, the way a slow line delivers it.
    std::vector<Chunk> answers;
    // Feeding one byte per call shows that the framing state carries across calls to feed.
    for (std::uint8_t b : in) {
        auto a = dev.feed(b);
        answers.insert(answers.end(), a.begin(), a.end());
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].bytes, bytesOf(mute));
    // The frame with 0xE7 in byte 1 is complete but belongs to another device. It is neither
    // applied, answered nor counted as garbage, and only the mute frame is counted as received.
    EXPECT_EQ(dev.framesReceived(), 1) << test::FrameLines(dev.frames);
    EXPECT_EQ(dev.image[95], 1);
    EXPECT_EQ(dev.garbageBytes, 3 + 11);
}

// The box's own clear of the key after a silence: only with AutoClear on, at the Nth query since
// the key was set.
TEST(SimDeviceTest, KeyClearsItselfAfterNQueriesWithAutoClearOn) {
    // Returns byte 9 of the last answer chunk, which holds the key, or −1 when the device gave no
    // answer.
    const auto keyAnswered = [](SimDevice& d) {
        const auto out = d.feed(bytesOf(frame(0x5F, {0xFF, 0, 0, 0, 0, 0, 0})));
        return out.empty() ? -1 : out.back().bytes.at(9);
    };
    for (int autoClear : {0, 1}) {
        SCOPED_TRACE(autoClear);
        SimDevice d;
        // With a count of 2, the second query after the key was set is the one that clears it,
        // when AutoClear is on.
        d.keyClearAfterQueries = 2;
        // Sub-command 1 sets AutoClear from the last payload byte; sub-command 0 on the next line
        // sets the key to 15.
        d.feed(bytesOf(frame(0x5F, {1, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(autoClear)})));
        d.feed(bytesOf(frame(0x5F, {0, 0, 0, 0, 0, 0, 15})));
        EXPECT_EQ(keyAnswered(d), 15);
        // The clear drops the key to 12, and image byte 624 follows it. With AutoClear off, both
        // stay at 15.
        EXPECT_EQ(keyAnswered(d), autoClear ? 12 : 15);
        EXPECT_EQ(d.image[624], autoClear ? 12 : 15);
        d.feed(bytesOf(frame(0x5F, {0, 0, 0, 0, 0, 0, 17})));
        EXPECT_EQ(keyAnswered(d), 17) << "a new key starts the count again";
    }
}

TEST(SimDeviceTest, SilentAfterNFramesNeitherAnswersNorApplies) {
    SimDevice dev;
    // The first two frames behave normally. From the third on, frames are logged but neither
    // applied nor answered, so address 191 (effects mute) stays 0.
    dev.faults.silentAfterFrames = 2;
    EXPECT_FALSE(dev.feed(bytesOf(frame(0x00, {}))).empty());
    EXPECT_FALSE(dev.feed(bytesOf(frame(0x09, {0, 0, 0, 0, 0, 0, 1}))).empty());
    EXPECT_TRUE(dev.feed(bytesOf(frame(0x09, {1, 0, 0, 0, 0, 0, 1}))).empty());
    EXPECT_TRUE(dev.feed(bytesOf(frame(0x0B, {0xFF, 0, 0, 0, 0, 0, 0}))).empty());
    EXPECT_EQ(dev.image[95], 1);
    EXPECT_EQ(dev.image[191], 0);
    EXPECT_EQ(dev.framesReceived(), 4) << "still logged" << test::FrameLines(dev.frames);
}

TEST(SimDeviceTest, ChangedEchoSplitEchoDelayShortAndPaddedAnswers) {
    const Frame mute = frame(0x09, {0, 0, 0, 0, 0, 0, 1});
    {
        SimDevice dev;
        // EchoChange{2, 3, 0x80} XORs byte 3 of the second echo only, with mask 0x80. The first
        // and third echoes pass through whole.
        dev.faults.changeEcho = Faults::EchoChange{2, 3, 0x80};
        EXPECT_EQ(joined(dev.feed(bytesOf(mute))), bytesOf(mute));
        Bytes changed = bytesOf(mute);
        changed[3] ^= 0x80;
        EXPECT_EQ(joined(dev.feed(bytesOf(mute))), changed);
        EXPECT_EQ(joined(dev.feed(bytesOf(mute))), bytesOf(mute)) << "only the second echo";
        // Echo number 0 applies the change to every echo. Byte 10, the end byte 0xF7, becomes 0xF7
        // ^ 0x01 = 0xF6.
        dev.faults.changeEcho = Faults::EchoChange{0, 10, 0x01};
        EXPECT_EQ(joined(dev.feed(bytesOf(mute)))[10], 0xF6) << "every echo";
    }
    {
        SimDevice dev;
        dev.faults.splitEcho = true;
        dev.faults.splitGapMs = 15;
        dev.faults.answerDelayMs = 30;
        const auto chunks = dev.feed(bytesOf(mute));
        ASSERT_EQ(chunks.size(), 2u);
        // The first chunk waits answerDelayMs (30) and carries bytes 0 to 3. The second waits
        // splitGapMs (15) after it and carries the remaining seven bytes.
        EXPECT_EQ(chunks[0], (Chunk{30, Bytes(mute.begin(), mute.begin() + 4)}));
        EXPECT_EQ(chunks[1], (Chunk{15, Bytes(mute.begin() + 4, mute.end())}));
        // Data answers are never split.
        EXPECT_EQ(dev.feed(bytesOf(frame(0x6A, {0x12, 0, 0, 0, 0, 0, 0}))).size(), 1u);
    }
    {
        SimDevice dev;
        dev.faults.shortDataBy = 5;
        // shortDataBy cuts the bytes off the end of each data answer: 768 − 5 = 763 and 48 − 5 =
        // 43. The 11-byte key answer counts as data and drops to 6, while plain echoes stay at 11.
        EXPECT_EQ(joined(dev.feed(bytesOf(frame(0x0B, {0xFF, 0, 0, 0, 0, 0, 0})))).size(), 763u);
        EXPECT_EQ(joined(dev.feed(bytesOf(frame(0x6A, {0, 0, 0, 0, 0, 0, 0})))).size(), 43u);
        EXPECT_EQ(joined(dev.feed(bytesOf(frame(0x5F, {0xFF, 0, 0, 0, 0, 0, 0})))).size(), 6u);
        EXPECT_EQ(joined(dev.feed(bytesOf(mute))).size(), 11u) << "echoes stay whole";
        dev.faults.shortDataBy = 100;
        // A cut of 100 exceeds the 16-byte lock block, and the device then sends nothing rather
        // than a negative length.
        EXPECT_TRUE(dev.feed(bytesOf(frame(0x6A, {0x12, 0, 0, 0, 0, 0, 0}))).empty());
    }
    {
        SimDevice dev;
        dev.faults.extraAfterData = 3;
        const Bytes image = joined(dev.feed(bytesOf(frame(0x0B, {0xFF, 0, 0, 0, 0, 0, 0}))));
        // 768 image bytes plus 3 padding bytes of kExtraByte. The lock block likewise grows from
        // 16 to 19 bytes.
        ASSERT_EQ(image.size(), 771u);
        EXPECT_EQ(Bytes(image.begin(), image.begin() + 768), Bytes(dev.image.begin(), dev.image.end()));
        EXPECT_EQ(Bytes(image.begin() + 768, image.end()), Bytes(3, Faults::kExtraByte));
        EXPECT_EQ(joined(dev.feed(bytesOf(frame(0x6A, {0x12, 0, 0, 0, 0, 0, 0})))).size(), 19u);
        EXPECT_EQ(joined(dev.feed(bytesOf(mute))).size(), 11u) << "echoes stay whole";
    }
    {
        // Jitter: each answer held back the delay and a draw of 0..jitter, and the draws vary.
        SimDevice dev;
        dev.faults.answerDelayMs = 100;
        dev.faults.answerJitterMs = 400;
        std::set<int> delays;
        // Each delay must lie in 100 to 100 + 400 ms. Getting more than ten distinct values from
        // 50 answers shows the draw really varies rather than staying fixed.
        for (int i = 0; i < 50; ++i) {
            const auto chunks = dev.feed(bytesOf(mute));
            ASSERT_EQ(chunks.size(), 1u);
            EXPECT_GE(chunks[0].delayMs, 100);
            EXPECT_LE(chunks[0].delayMs, 500);
            delays.insert(chunks[0].delayMs);
        }
        EXPECT_GT(delays.size(), 10u);
    }
}

}  // namespace
}  // namespace kp::sim
