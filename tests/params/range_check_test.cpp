// The check that keeps foreign bytes from the device: every byte the device's map gives a
// meaning, against the values it can hold.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "link/param_image.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/param_table.h"
#include "params/param_writer.h"
#include "params/range_check.h"
#include "support/sender_rig.h"
#include "support/sim_behind_port.h"
#include "tests/presets/preset_images.h"

namespace kp {
namespace {

// The top of each encoding as the device's byte map gives it, written out by hand.
const std::map<Codec, int> kTopOfEncoding{
    {Codec::Level, 100},        {Codec::Switch, 1},         {Codec::Polarity, 1},
    {Codec::Freq, 120},         {Codec::Q, 197},            {Codec::Gain, 48},
    {Codec::GateThreshold, 26}, {Codec::Attack, 37},        {Codec::Release, 27},
    {Codec::Ratio, 6},          {Codec::DynThreshold, 30},  {Codec::LimiterThreshold, 30},
    {Codec::MicLoBoost, 23},    {Codec::MusicLoBoost, 27},  {Codec::EchoDelay, 68},
    {Codec::Percent, 100},      {Codec::Millis, 200},       {Codec::DelayCoarse, 110},
    {Codec::DelayFine, 47},     {Codec::MusicSource, 3},    {Codec::FeedbackType, 1},
    {Codec::KeyShiftKey, 24},   {Codec::OnOff, 1},          {Codec::SilenceTime, 12},
    {Codec::SilenceThreshold, 25},
};

// Slopes and filter types depend on where they stand: the microphone filters take codes 1 and
// 5, the output crossovers 1..8; Filter-1 is low shelf (1) or peaking, Filter-3 high shelf (2).
int topOf(const Param& p) {
    if (p.codec == Codec::Slope) return p.section == Section::Mic ? 5 : 8;
    if (p.codec == Codec::FilterType) return p.unit == 0 ? 1 : 2;
    return kTopOfEncoding.at(p.codec);
}

// The bytes the device's map gives a meaning that no parameter row stores and a frame carries:
// the type byte of every band record no control edits (microphone 24 + 5b, music 216 + 5b,
// echo 120 + 5b and reverb 168 + 5b pre-EQ, Filter-2, -4 and -5 at offsets 21, 31 and 36 of the
// CH1..CH5 blocks). The first byte of each start-gain pair is in no frame.
std::set<int> typeBytesWithoutARow() {
    std::set<int> bytes;
    for (int b = 0; b < 10; ++b) bytes.insert({24 + 5 * b + 1, 216 + 5 * b + 1});
    for (int b = 0; b < 3; ++b) bytes.insert({120 + 5 * b + 1, 168 + 5 * b + 1});
    for (int c = 0; c < 5; ++c)
        for (int offset : {21, 31, 36}) bytes.insert(304 + 64 * c + offset + 1);
    return bytes;
}

std::span<const std::uint8_t> all(const ParamImage::Bytes& b) { return {b.data(), b.size()}; }

TEST(RangeCheck, EveryRowEndsWhereTheByteMapSays) {
    const ParamTable table;
    for (const Param& p : table.rows()) {
        if (p.image < 0) continue;
        EXPECT_EQ(p.max, topOf(p)) << p.name;
    }
}

// Each row's top passes and one more is refused at that row's byte, wherever the window of
// bytes starts, for every row a frame carries.
TEST(RangeCheck, OneAboveTheTopOfAnySentRowIsFoundAtItsAddress) {
    const ParamTable table;
    const ImageValues values(table);
    for (const Param& p : table.rows()) {
        if (p.image < 0 || p.max == 255 || p.send == Send::None) continue;
        ParamImage::Bytes b = ParamImage::defaults();
        b[static_cast<std::size_t>(p.image)] = p.max;
        EXPECT_FALSE(values.firstForeign(0, all(b))) << p.name;
        b[static_cast<std::size_t>(p.image)] = static_cast<std::uint8_t>(p.max + 1);
        EXPECT_EQ(values.firstForeign(0, all(b)), p.image) << p.name;
        const std::uint8_t one[] = {static_cast<std::uint8_t>(p.max + 1)};
        EXPECT_EQ(values.firstForeign(p.image, one), p.image) << p.name;
    }
}

// Values checked one by one against the map: the sets it names (microphone slopes 1 and 5,
// shelf types, the type bytes no control edits, always 0), the ranges of the bytes without a
// row, 0 anywhere (a device read gives 0 for the 0xFF the device held), and anything in a byte
// no frame carries.
TEST(RangeCheck, EachMappedByteHoldsOnlyTheValuesTheMapGivesIt) {
    struct Case {
        const char* what;
        int address;
        int value;
        bool holds;
    };
    const ImageValues values{ParamTable()};
    for (const Case& c : {
             Case{"microphone PEQ band 1 type 0", 25, 0, true},
             Case{"microphone PEQ band 1 type 0xFF", 25, 0xFF, false},
             Case{"microphone PEQ band 10 type 1", 70, 1, false},
             Case{"music PEQ band 1 type 2", 217, 2, false},
             Case{"echo pre-EQ band 2 type 1", 126, 1, false},
             Case{"reverb pre-EQ band 3 type 1", 179, 1, false},
             Case{"microphone high-pass slope 1", 78, 1, true},
             Case{"microphone high-pass slope 3", 78, 3, false},
             Case{"microphone high-pass slope 5", 78, 5, true},
             Case{"microphone low-pass slope 2", 82, 2, false},
             Case{"microphone low-pass slope 6", 82, 6, false},
             Case{"microphone slope 0, as a device read gives it", 82, 0, true},
             Case{"CH1 high-pass slope 8", 306, 8, true},
             Case{"CH5 low-pass slope 9", 304 + 256 + 6, 9, false},
             Case{"CH1 Filter-1 low shelf", 321, 1, true},
             Case{"CH1 Filter-1 high shelf", 321, 2, false},
             Case{"CH2 Filter-3 high shelf", 368 + 27, 2, true},
             Case{"CH2 Filter-3 low shelf", 368 + 27, 1, false},
             Case{"CH1 Filter-2 type 1", 326, 1, false},
             Case{"CH3 Filter-4 type 2", 432 + 32, 2, false},
             Case{"CH5 Filter-5 type 0", 560 + 37, 0, true},
             Case{"CH5 Filter-5 type 1", 560 + 37, 1, false},
             Case{"microphone start-gain pair 101 (no frame carries it)", 720, 101, true},
             Case{"effects start-gain pair 0xFF", 722, 0xFF, true},
             Case{"music start gain 101", 725, 101, false},
             Case{"unused byte 2", 2, 0xFF, true},
             Case{"echo parameter 2 (unused)", 98, 0xFF, true},
             Case{"CH1 block offset 0 (unused)", 304, 0xFF, true},
             Case{"CH6 Filter-2 type (not read)", 624 + 22, 0xFF, true},
             Case{"CH6 low-pass slope (not read)", 624 + 6, 9, true},
             Case{"CH5 gain 101", 560 + 11, 101, false},
             Case{"hidden CH6 gain 150 (shown, carried by no frame)", 624 + 11, 150, true},
             Case{"last byte", 767, 0xFF, true},
         }) {
        EXPECT_EQ(values.holds(c.address, static_cast<std::uint8_t>(c.value)), c.holds) << c.what;
    }
}

// Among the bytes no row stores, exactly the type bytes of band records are checked; every
// other one may hold anything, 0xFF included.
TEST(RangeCheck, BytesNoFrameCarriesAreNotLookedAt) {
    const ParamTable table;
    const ImageValues values(table);
    const std::set<int> mapped = typeBytesWithoutARow();
    ASSERT_EQ(mapped.size(), 41u);
    ParamImage::Bytes b = ParamImage::defaults();
    for (int a = 0; a < ImageMap::kSize; ++a) {
        if (table.byImage(a)) continue;
        EXPECT_EQ(test::limited(values, a), mapped.count(a) == 1) << "byte " << a;
        if (!mapped.count(a)) b[static_cast<std::size_t>(a)] = 0xFF;
    }
    EXPECT_FALSE(values.firstForeign(0, all(b)));

    ParamImage::Bytes ff;
    ff.fill(0xFF);
    EXPECT_EQ(values.firstForeign(0, all(ff)), 0);
    // Bytes 23 (unused), 24 (band 1 switch) and 25 (band 1 type).
    const std::uint8_t window[] = {0xFF, 0, 0xFF};
    EXPECT_EQ(values.firstForeign(23, window), 25);
}

// Every image this editor makes or reads passes: the defaults; the simulated device's image
// and presets, first as they come and then after the device has taken one edit of every value
// each control can set (read back as the device read does: 0xFF as 0); and an image whose
// every checked byte reads back as 0.
TEST(RangeCheck, EveryImageTheEditorOrTheDeviceMakesPasses) {
    struct Rig : test::SenderRig {
        explicit Rig(std::shared_ptr<sim::SimDevice> d) : SenderRig(test::SimBehindPort(d)) {}
        ParamTable table;
        ParamWriter writer{table, image, cache, senders};
        EditRoad road{table, writer, outputLink};
        ControlMap map{table};
    };
    const auto device = std::make_shared<sim::SimDevice>();
    Rig rig(device);
    const ImageValues values(rig.table);
    auto readBack = [](ParamImage::Bytes b) {
        for (auto& v : b)
            if (v == 0xFF) v = 0;
        return b;
    };

    EXPECT_FALSE(values.firstForeign(0, all(ParamImage::defaults())));
    EXPECT_FALSE(values.firstForeign(0, all(device->image)));
    for (const auto& preset : device->presets) EXPECT_FALSE(values.firstForeign(0, all(preset)));

    for (const auto& [key, binding] : rig.map.all()) {
        const Param& p = rig.table[binding.param];
        if (p.image < 0) continue;
        const std::vector<int> codes = binding.role == Role::Option
                                           ? std::vector<int>{binding.option}
                                           : std::vector<int>{p.min, p.max};
        for (int code : codes) {
            rig.road.edit(binding.param, code, Origin::Click);
            const ParamImage::Bytes read = readBack(device->image);
            const auto foreign = values.firstForeign(0, all(read));
            ASSERT_FALSE(foreign) << key.objectName().toStdString() << " at " << code
                                  << " left byte " << *foreign << " = " << int(read[*foreign]);
            ASSERT_FALSE(values.firstForeign(0, all(rig.image.bytes())));
        }
    }
    ASSERT_FALSE(rig.link.LinkDown);

    ParamImage::Bytes zeros = ParamImage::defaults();
    for (int a = 0; a < ImageMap::kSize; ++a)
        if (test::limited(values, a)) zeros[static_cast<std::size_t>(a)] = 0;
    EXPECT_FALSE(values.firstForeign(0, all(zeros)));
}

}  // namespace
}  // namespace kp
