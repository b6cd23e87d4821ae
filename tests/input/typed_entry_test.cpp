#include <gtest/gtest.h>

#include "input_rig.h"
#include "link/command_codes.h"
#include "support/frame_lines.h"

namespace kp {
namespace {

using test::frame;
using test::InputRig;

// A typed value commits the snapped code: canonical text, image byte, one frame.
TEST(TypedEntry, CommitsTheSnappedCodeWithItsFrame) {
    struct Case {
        Ctl array;
        int box;
        const char* typed;
        const char* shown;
        int address, code;
        test::Bytes frame;
    };
    const Case cases[] = {
        // Microphone band 4 (box 9) frequency.
        {Ctl::TxtPEQMIC, 9, "105", "106", 41, 29,
         frame(CmdPeqBand, {SectionMic, 3, 0, 0, 29, 0, 0})},
        // Music band 1 gain.
        {Ctl::TxtPEQMus, 2, "-3.3", "-3.5", 220, 17,
         frame(CmdPeqBand, {SectionMusic, 0, 0, 0, 0, 0, 17})},
        {Ctl::TxtPEQMus, 29, "7.7", "7.5", 265, 39,
         frame(CmdPeqBand, {SectionMusic, 9, 0, 0, 0, 0, 39})},
        // Reverb pre-EQ band 1 gain: effect band number 3.
        {Ctl::TxtEffect, 27, "8.8", "9.0", 172, 42,
         frame(CmdPeqBand, {SectionEffect, 3, 0, 0, 0, 0, 42})},
        {Ctl::TxtEffect, 31, "25000", "20000", 180, 120,
         frame(CmdPeqBand, {SectionEffect, 5, 0, 0, 120, 0, 0})},
        {Ctl::TxtEffect, 5, "", "0.3", 123, 0,
         frame(CmdPeqBand, {SectionEffect, 0, 0, 0, 0, 0, 0})},
        // CH2 Filter-2 frequency: exactly midway between 1000 and 1062.
        {Ctl::TxtOutput, 15, "1031", "1000", 391, 68,
         frame(CmdPeqBand, {SectionCh2, 1, 0, 0, 68, 0, 0})},
        {Ctl::TxtOutput, 13, "0.2", "0.3", 387, 0,
         frame(CmdPeqBand, {SectionCh2, 0, 0, 0, 0, 0, 0})},
        {Ctl::TxtOutput, 89, "-15", "-12.0", 472, 0,
         frame(CmdPeqBand, {SectionCh3, 4, 0, 0, 0, 0, 0})},
        {Ctl::TxtOutput, 3, "13", "12.0", 324, 48,
         frame(CmdPeqBand, {SectionCh1, 0, 0, 0, 0, 0, 48})},
        // The lenient commits take an empty or lone "-" box as 20 Hz, Q 0.3 or 0.0 dB.
        {Ctl::TxtOutput, 1, "-", "20", 322, 0, frame(CmdPeqBand, {SectionCh1, 0, 0, 0, 0, 0, 0})},
        {Ctl::TxtPEQMIC, 2, "", "0.0", 28, 24, frame(CmdPeqBand, {SectionMic, 0, 0, 0, 0, 0, 24})},
    };
    for (const Case& c : cases) {
        InputRig rig;
        rig.preset(c.address, c.code == 0 ? 1 : 0);  // something else before the commit
        EXPECT_EQ(rig.typed.Enter(c.array, c.box, c.typed), TypedResult::Committed) << c.typed;
        EXPECT_EQ(rig.boxText(c.array, c.box), c.shown) << CtlText(c.array) << c.box;
        EXPECT_EQ(rig.image.GetImageByte(c.address), c.code) << CtlText(c.array) << c.box;
        ASSERT_EQ(rig.writes().size(), 1u)
            << CtlText(c.array) << c.box << test::FrameLines(rig.writes());
        EXPECT_EQ(rig.writes()[0], c.frame) << CtlText(c.array) << c.box;
        ASSERT_EQ(rig.log.shown.size(), 1u);
        EXPECT_EQ(rig.log.shown[0].origin, Origin::Typed);
    }
}

// A text that is no number changes nothing, whichever reading the box uses.
TEST(TypedEntry, RefusesGarbageWithNothingStoredOrSent) {
    const char* garbage[] = {"nan", "inf", "1e5", "0x10", "abc", "12abc", "+5", "1.2.3", " 3"};
    const std::pair<Ctl, int> boxes[] = {
        {Ctl::TxtPEQMIC, 9}, {Ctl::TxtPEQMIC, 30}, {Ctl::TxtPEQMus, 1}, {Ctl::TxtEffect, 6},
        {Ctl::TxtEffect, 5}, {Ctl::TxtOutput, 0},  {Ctl::TxtOutput, 15}, {Ctl::TxtOutput, 17},
    };
    const QString longText(400, u'9');
    for (const auto& [array, box] : boxes) {
        InputRig rig;
        const auto before = rig.image.bytes();
        for (const char* text : garbage)
            EXPECT_EQ(rig.typed.Enter(array, box, text), TypedResult::Refused)
                << CtlText(array) << text;
        EXPECT_EQ(rig.typed.Enter(array, box, longText), TypedResult::Refused) << CtlText(array);
        EXPECT_EQ(rig.image.bytes(), before) << CtlText(array) << box;
        EXPECT_TRUE(rig.writes().empty())
            << CtlText(array) << box << test::FrameLines(rig.writes());
        EXPECT_TRUE(rig.log.shown.empty()) << CtlText(array) << box;
    }
}

// The strict boxes refuse an empty text or a lone "-"; the lenient ones commit them.
TEST(TypedEntry, StrictBoxesRefuseEmptyAndLoneMinus) {
    const std::pair<Ctl, int> strict[] = {
        {Ctl::TxtPEQMIC, 30}, {Ctl::TxtPEQMIC, 41}, {Ctl::TxtEffect, 4},
        {Ctl::TxtEffect, 6},  {Ctl::TxtOutput, 0},  {Ctl::TxtOutput, 43},
    };
    for (const auto& [array, box] : strict) {
        InputRig rig;
        EXPECT_EQ(rig.typed.Enter(array, box, ""), TypedResult::Refused) << CtlText(array) << box;
        EXPECT_EQ(rig.typed.Enter(array, box, "-"), TypedResult::Refused) << CtlText(array) << box;
        EXPECT_EQ(rig.typed.Enter(array, box, "."), TypedResult::Refused) << CtlText(array) << box;
        EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
    }
}

// A high-pass typed above its low-pass commits the low-pass's value, and the other way round.
TEST(TypedEntry, CrossoverTypedPastItsPartnerTakesThePartnersValue) {
    struct Case {
        Ctl array;
        int box;
        int ownAddress, partnerAddress, partnerCode;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {Ctl::TxtOutput, 0, 305, 309, 80, "2500", "2000"},   // CH1 high-pass, low-pass at 2000
        {Ctl::TxtOutput, 21, 373, 369, 68, "100", "1000"},   // CH2 low-pass, high-pass at 1000
        {Ctl::TxtPEQMIC, 30, 77, 81, 80, "5000", "2000"},
        {Ctl::TxtPEQMIC, 41, 81, 77, 68, "20", "1000"},
        {Ctl::TxtOutput, 0, 305, 309, 80, "1990", "2000"},   // below it: snaps up to equal
        {Ctl::TxtOutput, 0, 305, 309, 80, "1500", "1512"},
    };
    for (const Case& c : cases) {
        InputRig rig;
        rig.preset(c.partnerAddress, c.partnerCode);
        EXPECT_EQ(rig.typed.Enter(c.array, c.box, c.typed), TypedResult::Committed);
        EXPECT_EQ(rig.boxText(c.array, c.box), c.shown) << CtlText(c.array) << c.box << c.typed;
        EXPECT_EQ(rig.image.GetImageByte(c.partnerAddress), c.partnerCode);
    }
    InputRig rig;
    rig.preset(309, 80);
    rig.typed.Enter(Ctl::TxtOutput, 0, "2500");
    ASSERT_EQ(rig.writes().size(), 1u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.writes()[0], frame(CmdCrossover, {SectionCh1, 0, 0, 0, 0, 80, 0}));
}

// Boxes that take no typed value, and the sixth channel, change nothing on Enter.
TEST(TypedEntry, BoxesWithoutATypedCommitIgnoreEnter) {
    InputRig rig;
    EXPECT_EQ(rig.typed.Enter(Ctl::TxtPEQMIC, 31, "50"), TypedResult::NotTyped);  // Gain level
    EXPECT_EQ(rig.typed.Enter(Ctl::TxtOutput, 55, "1000"), TypedResult::NotTyped);
    EXPECT_EQ(rig.typed.Enter(Ctl::TxtOutput, 60, "3"), TypedResult::NotTyped);
    EXPECT_EQ(rig.typed.CommitMicEqQ(9, "1"), TypedResult::NotTyped);  // a frequency box
    EXPECT_EQ(rig.typed.CommitOutputXoverFreq(1, "1000"), TypedResult::NotTyped);  // a filter
    EXPECT_EQ(rig.typed.CommitOutputEqFreq(10, "1000"), TypedResult::NotTyped);    // a low-pass
    EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
}

}  // namespace
}  // namespace kp
