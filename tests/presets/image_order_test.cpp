#include <gtest/gtest.h>

#include <map>
#include <set>

#include "params/param_table.h"
#include "presets/image_order.h"

namespace kp {
namespace {

// The refresh reaches every stored parameter of the screen exactly once (the channel mutes
// through mute all, the KeyShift settings through their own sync).
TEST(ImageOrders, TheRefreshReachesEveryParameterOnce) {
    const ParamTable table;
    const ImageOrders orders(table);
    std::map<ParamId, int> reached;
    for (const ImageOrder* order : {&orders.strip, &orders.microphone, &orders.effects,
                                    &orders.music, &orders.mixers, &orders.outputs,
                                    &orders.outputPages})
        for (const ImageStep& s : *order)
            if (s.param != kNoParam && s.rule != Rule::Resend && s.rule != Rule::BandType)
                ++reached[s.param];

    for (ParamId id = 0; id < table.size(); ++id) {
        const Param& p = table[id];
        SCOPED_TRACE(p.name);
        const bool elsewhere = p.image < 0 || p.section == Section::KeyShift ||
                               (p.out == OutKind::Mute && p.channel >= 0);
        EXPECT_EQ(reached.count(id) ? reached[id] : 0, elsewhere ? 0 : 1);
    }
}

// Each apply holds its own section only, and no mixer.
TEST(ImageOrders, EachApplyStaysInItsSection) {
    const ParamTable table;
    const ImageOrders orders(table);
    struct Case {
        const ImageOrder* order;
        std::set<Section> sections;
    };
    const Case cases[] = {
        {&orders.applyMic, {Section::Mic, Section::Strip}},
        {&orders.applyEffects, {Section::Effects}},
        {&orders.applyMusic, {Section::Music}},
    };
    for (const Case& c : cases) {
        for (const ImageStep& s : *c.order) {
            if (s.param == kNoParam) continue;
            EXPECT_TRUE(c.sections.count(table[s.param].section)) << table[s.param].name;
        }
    }
}

}  // namespace
}  // namespace kp
