#include <gtest/gtest.h>

#include "input/box_families.h"
#include "params/param_table.h"

namespace kp {
namespace {

// The family by the box's array, the rest by the row the box shows: a box without a row takes
// no wheel, only band, pre-EQ, crossover and filter rows take typed values.
TEST(BoxFamilies, WheelFamilyIndexAndTyping) {
    const ParamTable table;
    const ControlMap map{table};
    struct Case { Ctl array; int index; int family; long wheelIndex; bool typed; bool wheel; };
    const Case cases[] = {
        {Ctl::TxtPEQMIC, 2, FamilyPeqMic, 2, true, true},
        {Ctl::TxtPEQMIC, 41, FamilyPeqMic, 41, true, true},
        {Ctl::TxtPEQMIC, 42, FamilyPeqMic, 42, false, true},
        {Ctl::TxtEffect, 13, FamilyEffect, 13, false, true},
        {Ctl::TxtEffect, 33, FamilyEffect, 33, true, true},
        {Ctl::TxtEffect, 14, FamilyEffect, 14, false, true},   // echo "Repeat"
        {Ctl::TxtEffect, 20, FamilyEffect, 20, false, false},  // no parameter
        {Ctl::TxtGEQ, 24, FamilyGeq, 24, false, false},  // the device preset number
        {Ctl::TxtLimiter, 34, FamilyLimiter, 34, false, true},
        {Ctl::TxtOutput, 101, FamilyOutput, 101, true, true},
        {Ctl::TxtOutput, 60, FamilyOutput, 60, false, false},  // CH6's, no parameter
        {Ctl::TxtMICVolume, 1, FamilyVolume, 1, false, true},
        {Ctl::TxtMICVolume, 2, FamilyVolume, 4, false, true},
        {Ctl::TxtFeedback, -1, FamilyVolume, 2, false, true},
        {Ctl::TxtMasterVoume, -1, FamilyVolume, 3, false, true},
        {Ctl::TxtPEQMus, 30, FamilyPeqMus, 30, false, true},
    };
    for (const Case& c : cases) {
        const BoxRules r = RulesOfBox(map, table, c.array, c.index);
        const std::string what =
            std::string(CtlText(c.array)) + "(" + std::to_string(c.index) + ")";
        EXPECT_EQ(r.wheelFamily, c.family) << what;
        EXPECT_EQ(r.wheelIndex, c.wheelIndex) << what;
        EXPECT_EQ(r.typedEntry, c.typed) << what;
        EXPECT_EQ(r.takesWheel, c.wheel) << what;
    }
    EXPECT_EQ(RulesOfBox(map, table, Ctl::Label1, 3).wheelFamily, -1);
}

}  // namespace
}  // namespace kp
