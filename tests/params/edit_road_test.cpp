#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/edit_road.h"
#include "params/editor_state.h"
#include "params/param_table.h"
#include "params/param_writer.h"
#include "support/frame_lines.h"
#include "support/sender_rig.h"

namespace kp {
namespace {

using test::frame;

// Records the road's steps with the image byte as each step found it.
struct StepLog final : EditView, EditLinker {
    explicit StepLog(const ParamImage& image, const std::vector<test::Bytes>& writes)
        : image(image), writes(writes) {}
    void showParam(ParamId id, int code, Origin) override { note("show", id, code); }
    void redrawGraph(ParamId id, int code, Origin) override { note("graph", id, code); }
    void linkEdit(ParamId id, int code, Origin) override { note("link", id, code); }
    void note(const char* step, ParamId, int) {
        steps.push_back(std::string(step) + " byte=" + std::to_string(image.GetImageByte(731)) +
                        " frames=" + std::to_string(writes.size()));
    }
    const ParamImage& image;
    const std::vector<test::Bytes>& writes;
    std::vector<std::string> steps;
};

struct RoadRig : test::SenderRig {
    ParamTable table;
    ParamWriter writer{table, image, cache, senders};
    EditRoad road{table, writer, outputLink};
    StepLog log{image, writes()};
    RoadRig() {
        road.addView(&log);
        road.setLinker(&log);
    }
};

// Show and redraw come before the store; the frame goes after the store; the link comes last.
TEST(EditRoad, RunsShowGraphStoreSendLinkInThatOrder) {
    RoadRig rig;
    rig.image.SetImageByte(731, 100);
    const ParamId ch1Gain = rig.table.Out(0, OutKind::Gain);
    rig.outputLink.OutputLinked[0] = true;

    rig.road.edit(rig.table.MasterVolume(), 40, Origin::Drag);
    EXPECT_EQ(rig.log.steps,
              (std::vector<std::string>{"show byte=100 frames=0", "graph byte=100 frames=0"}));
    EXPECT_EQ(rig.image.GetImageByte(731), 40);
    ASSERT_EQ(rig.writes().size(), 1u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.writes()[0], frame(0x01, {255, 0, 0, 0, 0, 0, 40}));

    rig.log.steps.clear();
    rig.road.edit(ch1Gain, 70, Origin::Drag);
    ASSERT_EQ(rig.log.steps.size(), 3u);
    EXPECT_EQ(rig.log.steps[2], "link byte=40 frames=2");  // after its own frame
    EXPECT_EQ(rig.image.GetImageByte(315), 70);
}

// Nothing reaches the port while sends are suppressed, yet image and cache follow.
TEST(EditRoad, StoresButSendsNothingWhileSuppressed) {
    RoadRig rig;
    rig.link.SendsSuppressed = true;
    const ParamId coarse = rig.table.Out(2, OutKind::DelayCoarse);
    rig.road.edit(coarse, 12, Origin::Refresh);
    EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.image.GetImageByte(483), 12);
    EXPECT_EQ(rig.cache.OutputDelay[2][0], 12);
}

// The delay frame carries the pair as the cache holds it: a coarse edit keeps the fine step.
TEST(EditRoad, DelayFrameCarriesBothHalvesOfThePair) {
    RoadRig rig;
    const ParamId fine = rig.table.Out(1, OutKind::DelayFine);
    const ParamId coarse = rig.table.Out(1, OutKind::DelayCoarse);
    rig.road.edit(fine, 21, Origin::Drag);
    rig.road.edit(coarse, 12, Origin::Drag);
    ASSERT_EQ(rig.writes().size(), 2u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.writes()[1], frame(0x02, {17, 0, 0, 0, 0, 12, 21}));
    EXPECT_EQ(rig.image.GetImageByte(419), 12);
    EXPECT_EQ(rig.image.GetImageByte(420), 21);
}

// Which origins reach the linked channels, with and without an output copy running.
TEST(EditRoad, LinkFollowsTheOriginAndTheCopyFlag) {
    RoadRig rig;
    rig.outputLink.OutputLinked = {true, false, true, false, false};
    const ParamId gain = rig.table.Out(0, OutKind::Gain);
    const ParamId filterGain = rig.table.Out(0, OutKind::FilterGain, 1);
    const ParamId mixer = rig.table.Out(0, OutKind::MixerLevel, 0);
    const ParamId ch2Gain = rig.table.Out(1, OutKind::Gain);
    struct Case {
        ParamId id;
        Origin origin;
        bool copy, linked;
    };
    const Case cases[] = {
        {gain, Origin::Drag, false, true},        {gain, Origin::Drag, true, true},
        {gain, Origin::Wheel, true, false},       {filterGain, Origin::Wheel, true, true},
        {gain, Origin::Click, true, false},       {gain, Origin::Typed, false, true},
        {gain, Origin::Refresh, false, false},    {gain, Origin::Apply, false, false},
        {gain, Origin::Link, false, false},       {gain, Origin::Copy, false, false},
        {mixer, Origin::Drag, false, false},      {ch2Gain, Origin::Drag, false, false},
        // A filter's frequency and Q thumbs set their own channel; its node links.
        {rig.table.Out(0, OutKind::FilterFreq, 0), Origin::Drag, false, false},
        {rig.table.Out(0, OutKind::FilterQ, 3), Origin::Drag, false, false},
        {rig.table.Out(0, OutKind::FilterFreq, 0), Origin::Node, true, true},
        {rig.table.Out(0, OutKind::FilterFreq, 0), Origin::Wheel, false, true},
        {rig.table.MasterVolume(), Origin::Drag, false, false},
    };
    for (const Case& c : cases) {
        rig.outputLink.CopyInProgress = c.copy;
        EXPECT_EQ(rig.road.linkWanted(c.id, c.origin), c.linked)
            << rig.table[c.id].name << " origin " << static_cast<int>(c.origin);
    }
}

// The linker's first look comes after the source is shown and before its byte and frame; its
// second after the frame. Neither is called for an unlinked source.
TEST(EditRoad, LinkerSeesTheEditBeforeTheStoreAndAfterTheFrame) {
    struct Stages final : EditLinker {
        Stages(const ParamImage& image, const std::vector<test::Bytes>& writes)
            : image(image), writes(writes) {}
        void linkBeforeSend(ParamId, int, Origin) override { note("before"); }
        void linkEdit(ParamId, int, Origin) override { note("after"); }
        void note(const char* stage) {
            steps.push_back(std::string(stage) + " byte=" + std::to_string(image.GetImageByte(463)) +
                            " frames=" + std::to_string(writes.size()));
        }
        const ParamImage& image;
        const std::vector<test::Bytes>& writes;
        std::vector<std::string> steps;
    };
    RoadRig rig;
    Stages stages{rig.image, rig.writes()};
    rig.road.setLinker(&stages);
    const ParamId ch3Filter4Switch = rig.table.Out(2, OutKind::FilterSwitch, 3);

    rig.road.edit(ch3Filter4Switch, 1, Origin::Click);
    EXPECT_TRUE(stages.steps.empty());

    rig.outputLink.OutputLinked[2] = true;
    rig.road.edit(ch3Filter4Switch, 0, Origin::Click);
    EXPECT_EQ(stages.steps, (std::vector<std::string>{"before byte=1 frames=1",
                                                      "after byte=0 frames=2"}));
}

// A node step sends the gain with the frequency the group still holds, then the frequency.
TEST(EditRoad, NodeEditSendsGainThenFrequency) {
    RoadRig rig;
    rig.image.SetImageByte(386, 40);  // CH2 Filter-1 frequency
    rig.image.SetImageByte(387, 20);  // Q
    rig.cache.loadFromImage(rig.image);
    rig.road.editNode(rig.table.Out(1, OutKind::FilterGain, 0), 30,
                      rig.table.Out(1, OutKind::FilterFreq, 0), 70);
    EXPECT_EQ(rig.writes(), (std::vector<test::Bytes>{frame(0x05, {17, 0, 0, 0, 40, 20, 30}),
                                                      frame(0x05, {17, 0, 0, 0, 70, 20, 30})}));
}

// The pink-noise level is sent and remembered, but has no byte in the image.
TEST(EditRoad, UnstoredParameterKeepsItsCodeOutsideTheImage) {
    RoadRig rig;
    const auto before = rig.image.bytes();
    rig.road.edit(rig.table.PinkNoiseLevel(), 33, Origin::Drag);
    EXPECT_EQ(rig.image.bytes(), before);
    EXPECT_EQ(rig.road.code(rig.table.PinkNoiseLevel()), 33);
    ASSERT_EQ(rig.writes().size(), 1u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.writes()[0], frame(0x30, {0x11, 0, 0, 0, 0, 0, 33}));
}

}  // namespace
}  // namespace kp
