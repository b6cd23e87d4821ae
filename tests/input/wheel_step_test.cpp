#include <gtest/gtest.h>

#include "input/wheel_notches.h"
#include "input_rig.h"
#include "link/command_codes.h"
#include "support/frame_lines.h"

namespace kp {
namespace {

using test::frame;
using test::InputRig;

TEST(WheelNotches, OneStepPerNotchEventAndPartsAddUp) {
    WheelNotches notches;
    EXPECT_EQ(notches.take(120), 1);
    EXPECT_EQ(notches.take(240), 1);  // two notches in one event: still one step
    EXPECT_EQ(notches.take(-120), -1);
    EXPECT_EQ(notches.take(-360), -1);
    EXPECT_EQ(notches.take(0), 0);
    int steps = 0;
    for (int i = 0; i < 8; ++i) steps += notches.take(15);
    EXPECT_EQ(steps, 1);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(notches.take(15), 0);
    EXPECT_EQ(notches.take(-30), 0);  // a turn back eats the part notch
    notches.reset();
    EXPECT_EQ(notches.take(60), 0);
    EXPECT_EQ(notches.take(60), 1);
}

// What a run of wheel events sends: one frame per step, none for a zero delta.
TEST(WheelStepper, EventsBecomeOneFramePerStep) {
    InputRig rig;
    rig.preset(ImageMap::kMasterVolume, 50);
    rig.focus(FamilyVolume, 3);
    WheelNotches notches;
    auto wheel = [&](int delta) {
        if (const int step = notches.take(delta)) rig.wheel.StepFocusedBox(step);
    };
    wheel(120);
    wheel(240);
    wheel(0);
    for (int i = 0; i < 8; ++i) wheel(15);
    wheel(-120);
    ASSERT_EQ(rig.writes().size(), 4u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.writes()[2], frame(CmdLevel, {SectionMaster, 0, 0, 0, 0, 0, 53}));
    EXPECT_EQ(rig.image.GetImageByte(ImageMap::kMasterVolume), 52);
}

// At an end of its range a step applies and sends the same value again.
TEST(WheelStepper, AtAnEndTheSameValueIsSentAgain) {
    struct Case {
        int family, index, address, start, direction, stored;
        const char* shown;
        test::Bytes first;
    };
    const Case cases[] = {
        {FamilyVolume, 3, 731, 100, +1, 100, "100", frame(CmdLevel, {255, 0, 0, 0, 0, 0, 100})},
        {FamilyVolume, 3, 731, 0, -1, 0, "0", frame(CmdLevel, {255, 0, 0, 0, 0, 0, 0})},
        // Echo delay time at its top, 680 ms.
        {FamilyEffect, 13, 96, 68, +1, 68, "680", frame(CmdEffectParam, {0, 0, 0, 0, 0, 0, 68})},
        // Compressor ratio: box code 6 is byte 0, "20".
        {FamilyPeqMic, 51, 87, 0, +1, 0, "20", frame(CmdCompressor, {0, 0, 0, 0, 0, 0, 20})},
        {FamilyPeqMic, 51, 87, 0, -1, 1, "16", frame(CmdCompressor, {0, 0, 0, 0, 0, 1, 20})},
        {FamilyPeqMic, 51, 87, 6, +1, 5, "2", frame(CmdCompressor, {0, 0, 0, 0, 0, 5, 20})},
        // CH3 Filter-5 gain up to +12 dB.
        {FamilyOutput, 89, 472, 47, +1, 48, "12.0", frame(CmdPeqBand, {18, 4, 0, 0, 0, 0, 48})},
        {FamilyOutput, 89, 472, 48, +1, 48, "12.0", frame(CmdPeqBand, {18, 4, 0, 0, 0, 0, 48})},
        {FamilyOutput, 11, 369, 0, -1, 0, "20", frame(CmdCrossover, {17, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        InputRig rig;
        rig.preset(88, 20);  // microphone compressor threshold
        rig.preset(c.address, c.start);
        rig.focus(c.family, c.index);
        EXPECT_TRUE(rig.wheel.StepFocusedBox(c.direction));
        EXPECT_EQ(rig.image.GetImageByte(c.address), c.stored) << c.family << " " << c.index;
        const ControlKey key = *WheelBoxControl(rig.map, rig.table, c.family, c.index);
        EXPECT_EQ(rig.boxText(key.array, key.index), c.shown) << c.family << " " << c.index;
        ASSERT_FALSE(rig.writes().empty());
        EXPECT_EQ(rig.writes()[0], c.first) << c.family << " " << c.index;
        EXPECT_EQ(rig.log.shown.back().origin, Origin::Wheel);
    }
}

// AUX "R" bus box 37 is source 4 at byte 717; its frame carries the source's polarity.
TEST(WheelStepper, MixerBoxSendsItsSourceWithItsPolarity) {
    InputRig rig;
    rig.preset(718, 1);
    rig.focus(FamilyMixer, 37);
    rig.wheel.StepFocusedBox(+1);
    EXPECT_EQ(rig.image.GetImageByte(717), 1);
    ASSERT_EQ(rig.writes().size(), 1u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.writes()[0], frame(CmdMixer, {SectionAux2, 4, 0, 0, 0, 1, 1}));
}

// The delay box steps the coarse part; its texts carry the fine part.
TEST(WheelStepper, DelayStepShowsCoarsePlusFine) {
    InputRig rig;
    rig.preset(355, 11);
    rig.preset(356, 1);  // 0.021 ms
    rig.focus(FamilyLimiter, 34);
    rig.wheel.StepFocusedBox(+1);
    EXPECT_EQ(rig.image.GetImageByte(355), 12);
    EXPECT_EQ(rig.boxText(Ctl::TxtLimiter, 34), "12.021");
    EXPECT_EQ(DelayMetresText(12, 1, rig.tables), "4.123");
    ASSERT_EQ(rig.writes().size(), 1u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.writes()[0], frame(CmdDelay, {SectionCh1, 0, 0, 0, 0, 12, 1}));
}

// Each step uses the focused box's own range, also right after the focus moved.
TEST(WheelStepper, RangeIsAlwaysTheFocusedBoxs) {
    InputRig rig;
    rig.preset(323, 197);  // CH1 Filter-1 Q at 20.0
    rig.preset(324, 48);   // its gain at +12 dB
    rig.focus(FamilyOutput, 2);
    rig.wheel.StepFocusedBox(+1);
    EXPECT_EQ(rig.image.GetImageByte(323), 197);
    rig.focus(FamilyOutput, 3);
    rig.wheel.StepFocusedBox(+1);
    EXPECT_EQ(rig.image.GetImageByte(324), 48);
    EXPECT_EQ(rig.writes().back(), frame(CmdPeqBand, {SectionCh1, 0, 0, 0, 0, 197, 48}));

    rig.preset(323, 100);
    rig.focus(FamilyOutput, 2);
    rig.wheel.StepFocusedBox(+1);
    EXPECT_EQ(rig.image.GetImageByte(323), 101);
}

// The ordered pairs hold on the box just stepped; equal codes are allowed.
TEST(WheelStepper, PairsStayInOrder) {
    struct Case {
        int family, index, address, start, partnerAddress, partnerCode, direction, expected;
    };
    const Case cases[] = {
        {FamilyPeqMic, 31, 3, 50, 94, 50, +1, 50},      // Gain not above Max Gain
        {FamilyPeqMic, 43, 94, 50, 3, 50, -1, 50},      // Max Gain not below Gain
        {FamilyPeqMic, 30, 77, 80, 81, 80, +1, 80},     // high-pass not above low-pass
        {FamilyPeqMic, 41, 81, 40, 77, 40, -1, 40},
        {FamilyEffect, 42, 188, 60, 190, 60, +1, 60},   // Eff. Gain not above Max Gain
        {FamilyGeq, 39, 195, 70, 206, 70, +1, 70},      // music Gain not above Max Gain
        {FamilyGeq, 46, 206, 70, 195, 70, -1, 70},
        {FamilyOutput, 0, 305, 79, 309, 80, +1, 80},    // may reach the low-pass
        {FamilyOutput, 22, 433, 80, 437, 80, +1, 80},
        {FamilyOutput, 54, 565, 30, 561, 30, -1, 30},
        {FamilyPeqMic, 31, 3, 49, 94, 50, +1, 50},
        {FamilyPeqMic, 31, 3, 50, 94, 50, -1, 49},
    };
    for (const Case& c : cases) {
        InputRig rig;
        rig.preset(c.partnerAddress, c.partnerCode);
        rig.preset(c.address, c.start);
        rig.focus(c.family, c.index);
        rig.wheel.StepFocusedBox(c.direction);
        EXPECT_EQ(rig.image.GetImageByte(c.address), c.expected) << c.family << " " << c.index;
        EXPECT_EQ(rig.image.GetImageByte(c.partnerAddress), c.partnerCode);
        EXPECT_EQ(rig.writes().size(), 1u) << test::FrameLines(rig.writes());
    }
}

// Boxes without a value routine take no step: nothing shown, stored or sent.
TEST(WheelStepper, BoxesWithoutAValueRoutineTakeNoStep) {
    // The first effects box the map binds to nothing, whatever a new parameter takes.
    const int unboundEffectBox = [] {
        InputRig rig;
        int i = 0;
        while (rig.map.find(Ctl::TxtEffect, i)) ++i;
        return i;
    }();
    const std::pair<int, int> boxes[] = {
        {FamilyGeq, 24},    {FamilyGeq, 10},     {FamilyLimiter, 18}, {FamilyLimiter, 39},
        {FamilyEffect, unboundEffectBox}, {FamilyEffect, 41},  {FamilyOutput, 60},
        {FamilyMixer, 27},  {FamilyVolume, 5},  {FamilyNone, 0},     {7, 3},
        {FamilyLimiter, 57},  // the hidden CH6 gain: shown by the refresh, stored only
    };
    for (const auto& [family, index] : boxes) {
        InputRig rig;
        const auto before = rig.image.bytes();
        rig.focus(family, index);
        EXPECT_FALSE(rig.wheel.StepFocusedBox(+1)) << "family " << family << ", box " << index;
        EXPECT_EQ(rig.image.bytes(), before);
        EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
        EXPECT_TRUE(rig.log.shown.empty());
    }
}

// A damaged code is brought into the box's range before the step; a busy port takes none.
TEST(WheelStepper, DamagedCodeIsBroughtIntoRangeAndBusyPortIgnoresTheStep) {
    InputRig rig;
    rig.preset(26, 255);  // microphone band 1 frequency
    rig.focus(FamilyPeqMic, 0);
    rig.wheel.StepFocusedBox(-1);
    EXPECT_EQ(rig.image.GetImageByte(26), 119);
    rig.preset(26, 255);
    rig.wheel.StepFocusedBox(+1);
    EXPECT_EQ(rig.image.GetImageByte(26), 120);

    const auto sent = rig.writes().size();
    rig.portBusy = true;
    EXPECT_FALSE(rig.wheel.StepFocusedBox(-1));
    EXPECT_EQ(rig.writes().size(), sent) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.image.GetImageByte(26), 120);
}

// CH4 and CH5 filters have a wheel routine of their own; a step runs one of the two.
TEST(WheelStepper, OutputGainStepRunsOneOfTheTwoRoutines) {
    InputRig rig;
    rig.focus(FamilyOutput, 80);  // CH4 Filter-4 gain
    rig.wheel.StepFocusedBox(+1);
    EXPECT_EQ(rig.image.GetImageByte(531), 1);
    EXPECT_EQ(rig.writes().size(), 1u)  // one of the two output routines, not both
        << test::FrameLines(rig.writes());
}

// A step on a linked output channel goes to the output link after its own frame; the gain
// box's link stays out while an output copy runs, the EQ boxes' does not.
TEST(WheelStepper, LinkedOutputStepIsLinkedAfterItsOwnFrame) {
    struct Linker final : EditLinker {
        explicit Linker(const std::vector<test::Bytes>& w) : writes(w) {}
        void linkEdit(ParamId id, int code, Origin origin) override {
            calls.push_back({id, code, origin, writes.size()});
        }
        struct Call {
            ParamId id;
            int code;
            Origin origin;
            std::size_t framesBefore;
        };
        const std::vector<test::Bytes>& writes;
        std::vector<Call> calls;
    };
    InputRig rig;
    Linker linker{rig.writes()};
    rig.road.setLinker(&linker);
    rig.outputLink.OutputLinked = {true, true, false, false, false};
    rig.focus(FamilyOutput, 17);  // CH2 Filter-2 gain
    rig.wheel.StepFocusedBox(+1);
    ASSERT_EQ(linker.calls.size(), 1u);
    EXPECT_EQ(linker.calls[0].id, rig.param(Ctl::TxtOutput, 17));
    EXPECT_EQ(linker.calls[0].code, 1);
    EXPECT_EQ(linker.calls[0].origin, Origin::Wheel);
    EXPECT_EQ(linker.calls[0].framesBefore, 1u);

    rig.outputLink.CopyInProgress = true;
    rig.wheel.StepFocusedBox(+1);
    rig.focus(FamilyLimiter, 53);  // CH2 output gain
    rig.wheel.StepFocusedBox(+1);
    EXPECT_EQ(linker.calls.size(), 2u);
    EXPECT_EQ(rig.writes().size(), 3u) << test::FrameLines(rig.writes());
}

// The wheel and a typed value of the same parameter leave the same byte and frame.
TEST(WheelStepper, WheelAndTypedEntryAgree) {
    struct Case {
        int family, index;
        Ctl array;
        int address, before;
        const char* typed;
    };
    const Case cases[] = {
        {FamilyPeqMic, 9, Ctl::TxtPEQMIC, 41, 28, "106"},
        {FamilyPeqMic, 30, Ctl::TxtPEQMIC, 77, 67, "1000"},
        {FamilyPeqMus, 2, Ctl::TxtPEQMus, 220, 16, "-3.5"},
        {FamilyEffect, 27, Ctl::TxtEffect, 172, 41, "9"},
        {FamilyOutput, 15, Ctl::TxtOutput, 391, 67, "1000"},
        {FamilyOutput, 13, Ctl::TxtOutput, 387, 1, "0.5"},
        {FamilyOutput, 0, Ctl::TxtOutput, 305, 67, "1000"},
        {FamilyOutput, 95, Ctl::TxtOutput, 408, 47, "12"},
    };
    for (const Case& c : cases) {
        InputRig wheeled, typed;
        for (InputRig* rig : {&wheeled, &typed}) {
            rig->preset(81, 120);   // microphone low-pass at the top
            rig->preset(309, 120);  // CH1 low-pass at the top
            rig->preset(c.address, c.before);
        }
        wheeled.focus(c.family, c.index);
        wheeled.wheel.StepFocusedBox(+1);
        EXPECT_EQ(typed.typed.Enter(c.array, c.index, c.typed), TypedResult::Committed);
        EXPECT_EQ(wheeled.image.GetImageByte(c.address), c.before + 1)
            << CtlText(c.array) << c.index;
        EXPECT_EQ(wheeled.image.bytes(), typed.image.bytes()) << CtlText(c.array) << c.index;
        EXPECT_EQ(wheeled.writes(), typed.writes()) << CtlText(c.array) << c.index;
        EXPECT_EQ(wheeled.boxText(c.array, c.index), typed.boxText(c.array, c.index));
    }
}

}  // namespace
}  // namespace kp
