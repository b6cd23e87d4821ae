#include "presets/image_order.h"

#include <stdexcept>
#include <string>

#include "params/param_table.h"

namespace kp {

namespace {

constexpr bool kRaw = true;  // the rule's byte also goes into the cache group, taken or not

// Builds one order from image addresses.
class OrderBuilder {
public:
    OrderBuilder(const ParamTable& table, ImageOrder& order) : table_(table), order_(order) {}

    OrderBuilder& value(int address) { return add(Rule::Value, address, false); }
    OrderBuilder& values(std::initializer_list<int> addresses) {
        for (int a : addresses) value(a);
        return *this;
    }
    OrderBuilder& switchRule(int address, bool raw = false) {
        return add(Rule::Switch, address, raw);
    }
    OrderBuilder& option(int address, bool raw = false) { return add(Rule::Option, address, raw); }
    OrderBuilder& resend(int address) { return add(Rule::Resend, address, false); }
    // The type byte that follows a band's switch byte; no control shows it.
    OrderBuilder& bandType(int switchAddress) { return add(Rule::BandType, switchAddress, false); }
    OrderBuilder& muteAll(int address) { return add(Rule::MuteAll, address, false); }
    OrderBuilder& held(int address) { return add(Rule::Held, address, false); }
    OrderBuilder& clearMicPassTexts() {
        order_.push_back({Rule::ClearMicPassTexts, kNoParam, false});
        return *this;
    }
    OrderBuilder& append(const ImageOrder& other) {
        order_.insert(order_.end(), other.begin(), other.end());
        return *this;
    }

private:
    OrderBuilder& add(Rule rule, int address, bool raw) {
        const auto id = table_.byImage(address);
        if (!id) throw std::logic_error("no parameter at image byte " + std::to_string(address));
        order_.push_back({rule, *id, raw});
        return *this;
    }

    const ParamTable& table_;
    ImageOrder& order_;
};

int outBlock(int c) { return 304 + 64 * c; }

// Microphone page: PEQ block, band switches, band values (the type byte into the group after
// the band's three values), high-pass, low-pass, gate, exciter, compressor, gains. The refresh
// and the apply share it.
void microphonePage(OrderBuilder o) {
    o.switchRule(74);
    for (int b = 0; b < 10; ++b) o.switchRule(24 + 5 * b, kRaw);
    for (int b = 0; b < 10; ++b)
        o.values({26 + 5 * b, 27 + 5 * b, 28 + 5 * b}).bandType(24 + 5 * b);
    o.clearMicPassTexts();
    // The high-pass and the low-pass each go out once more after their switch.
    o.value(77).option(78, kRaw).switchRule(79, kRaw).resend(79);
    o.value(81).option(82, kRaw).switchRule(83, kRaw).resend(83);
    o.switchRule(4, kRaw).values({7, 5, 6});
    o.switchRule(11, kRaw).values({16, 15, 12, 17, 13, 14});
    o.switchRule(84, kRaw).values({88, 87, 85, 86, 89});
    o.values({3, 721, 94});
}

// Effects page rows 1..27: gains, echo and reverb mutes, echo, echo pre-EQ, reverb, reverb
// pre-EQ. The pre-EQ band switches keep their cache byte when they take no byte.
void effectsPage(OrderBuilder o) {
    o.values({117, 118}).switchRule(119).values({165, 166}).switchRule(167);
    o.values({188, 723, 190, 96, 97, 108, 109});
    o.switchRule(135);
    for (int b = 0; b < 3; ++b) o.switchRule(120 + 5 * b);
    for (int b = 0; b < 3; ++b) o.values({122 + 5 * b, 123 + 5 * b, 124 + 5 * b});
    o.values({144, 145, 146, 151, 149, 150, 147, 148});
    o.switchRule(183);
    for (int b = 0; b < 3; ++b) o.switchRule(168 + 5 * b);
    for (int b = 0; b < 3; ++b) o.values({170 + 5 * b, 171 + 5 * b, 172 + 5 * b});
}

// Music page rows 3..25: PEQ block, bands, exciter, gate, compressor, gains.
void musicPage(OrderBuilder o) {
    o.switchRule(303);
    for (int b = 0; b < 10; ++b) o.switchRule(216 + 5 * b, kRaw);
    for (int b = 0; b < 10; ++b)
        o.values({218 + 5 * b, 219 + 5 * b, 220 + 5 * b}).bandType(216 + 5 * b);
    o.switchRule(291, kRaw).values({296, 295, 292, 297, 293, 294});
    o.switchRule(196, kRaw).values({199, 197, 198});
    o.switchRule(208, kRaw).values({212, 211, 209, 210, 213});
    o.values({195, 725, 206});
}

// The band switches of the output filters: Filter-1..3 of CH1..CH5, then Filter-4 and Filter-5
// from CH5 down to CH1. The refresh takes them last too, so every curve ends drawn with the new
// values.
void outputBandSwitches(OrderBuilder o) {
    for (int c = 0; c < 5; ++c)
        for (int f = 0; f < 3; ++f) o.switchRule(outBlock(c) + 16 + 5 * f, kRaw);
    for (int c = 4; c >= 0; --c)
        o.switchRule(outBlock(c) + 31, kRaw).switchRule(outBlock(c) + 36, kRaw);
}

// One output channel as the speaker apply takes it: limiter values, polarity, limiter switch,
// crossovers, PEQ block, Filter-1 and Filter-3 types, then the five filters' values. Every
// other byte of the block (mixer, Filter-2/4/5 types, band switches, gain, delay) is left to the
// later routines or to nothing.
void outputChannelApply(OrderBuilder o, int c) {
    const int b = outBlock(c);
    o.values({b + 15, b + 13, b + 14}).option(b + 9).switchRule(b + 12, kRaw);
    o.switchRule(b + 3, kRaw).value(b + 1).option(b + 2, kRaw);
    o.switchRule(b + 7, kRaw).value(b + 5).option(b + 6, kRaw);
    o.switchRule(b + 47).option(b + 17, kRaw).option(b + 27, kRaw);
    for (int f = 0; f < 5; ++f) {
        const int a = b + 18 + 5 * f;
        o.values({a, a + 1, a + 2});
    }
}

}  // namespace

ImageOrders::ImageOrders(const ParamTable& table) {
    auto build = [&table](ImageOrder& order) { return OrderBuilder(table, order); };

    {
        OrderBuilder o = build(strip);
        o.option(192).values({0, 1, 19}).option(8, kRaw).option(9, kRaw).value(10).value(731);
        o.muteAll(735);
        o.switchRule(95).switchRule(191).switchRule(207);
    }
    microphonePage(build(microphone));
    effectsPage(build(effects));
    musicPage(build(music));

    {
        // Mixers are shown only by the refresh: levels of CH1..CH5 and the AUX buses, the
        // microphone polarity, the source polarities, the AUX mutes, the AUX polarities.
        OrderBuilder o = build(mixers);
        for (int c = 0; c < 5; ++c)
            for (int s = 0; s < 5; ++s) o.value(357 + 2 * s + 64 * c);
        o.values({693, 695, 697, 699, 709, 711, 713, 717});
        o.option(22);
        for (int c = 0; c < 5; ++c)
            for (int s = 0; s < 5; ++s) o.option(358 + 2 * s + 64 * c);
        o.switchRule(703).switchRule(719);
        for (int a : {694, 696, 698, 700, 710, 712, 714, 718}) o.option(a);
    }
    {
        // Each step for every channel before the next step.
        OrderBuilder o = build(outputs);
        // The gains of CH1..CH5 and of the hidden CH6.
        for (int c = 0; c < 6; ++c) o.value(outBlock(c) + 11);
        for (int c = 0; c < 5; ++c) o.option(outBlock(c) + 9);
        for (int c = 0; c < 5; ++c) o.values({outBlock(c) + 51, outBlock(c) + 52});
        for (int c = 0; c < 5; ++c) o.switchRule(outBlock(c) + 12, kRaw);
        for (int c = 0; c < 5; ++c) o.value(outBlock(c) + 15);
        for (int c = 0; c < 5; ++c) o.value(outBlock(c) + 13);
        for (int c = 0; c < 5; ++c) o.value(outBlock(c) + 14);
    }
    {
        OrderBuilder o = build(outputPages);
        for (int c = 0; c < 5; ++c) {
            const int b = outBlock(c);
            o.switchRule(b + 3, kRaw).value(b + 1).option(b + 2, kRaw);
            o.switchRule(b + 7, kRaw).value(b + 5).option(b + 6, kRaw);
        }
        for (int c = 0; c < 5; ++c) o.switchRule(outBlock(c) + 47);
        // Filter-2's type byte is read and not used; Filter-4 and Filter-5 have none.
        for (int c = 0; c < 5; ++c) o.option(outBlock(c) + 17, kRaw).option(outBlock(c) + 27, kRaw);
        for (int c = 0; c < 5; ++c)
            for (int f = 0; f < 5; ++f) {
                const int a = outBlock(c) + 18 + 5 * f;
                o.values({a, a + 1, a + 2});
            }
        outputBandSwitches(o);
    }

    {
        OrderBuilder o = build(applyMic);
        o.option(22).values({0, 1, 19}).option(8, kRaw).option(9, kRaw).value(10);
        o.switchRule(95).append(microphone);
    }
    build(applyEffects).append(effects).switchRule(191);
    {
        OrderBuilder o = build(applyMusic);
        o.option(192).switchRule(207).append(music);
    }
    for (int c = 0; c < 5; ++c) outputChannelApply(build(applyOutputChannels), c);
    {
        OrderBuilder o = build(applyOutputGainsAndPeqBypass);
        for (int c = 0; c < 5; ++c) o.value(outBlock(c) + 11);
        outputBandSwitches(o);
    }
    {
        // The fine step rides in the coarse step's frame: one delay frame a channel.
        OrderBuilder o = build(applyOutputDelays);
        for (int c = 0; c < 5; ++c) o.held(outBlock(c) + 52).value(outBlock(c) + 51);
    }
    build(applyMasterVolumeAndMute).value(731).muteAll(735);
}

}  // namespace kp
