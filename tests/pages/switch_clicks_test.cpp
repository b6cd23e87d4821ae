#include <gtest/gtest.h>

#include "pages/main_controls.h"
#include "pages/switch_clicks.h"
#include "pages/views/switch_view.h"
#include "params/editor_core.h"
#include "resources/pictures.h"
#include "support/frame_lines.h"
#include "support/map_box_texts.h"
#include "support/sender_rig.h"

namespace kp {
namespace {

using test::frame;

// Switches of the main window on a plain widget, over the road with its switch view.
struct SwitchRig : test::SenderRig {
    EditorCore core{image, senders, outputLink};
    QWidget root;
    MainControls controls{root};
    test::MapBoxTexts boxes;
    SwitchView view{controls, core.controlMap};
    SwitchClicks clicks{controls, core.controlMap, core.road, boxes};

    SwitchRig() {
        core.road.addView(&view);
        core.cache.loadFromImage(image);
    }
    OnOffSwitch& onOff(int index, OnOffState state = OnOffState::SwitchOn) {
        auto* sw = new OnOffSwitch([](OnOffState) { return QPixmap(); }, state, &root);
        controls.ImgCHPEQbypass.add(index, sw);
        return *sw;
    }
    BlockSwitch& block(int index, BlockState state = BlockState::BlockActive) {
        auto* sw = new BlockSwitch([](BlockState) { return QPixmap(); }, state, &root);
        controls.ImgActive.add(index, sw);
        return *sw;
    }
};

// Two clicks return the switch to its first picture and send the new byte, then the old one.
TEST(SwitchClicks, TwoClicksSendTheNewByteThenTheOldOne) {
    SwitchRig rig;
    OnOffSwitch& band = rig.onOff(4);  // CH2 Filter-2
    rig.clicks.ImgCHPEQbypass_Click(4);
    EXPECT_EQ(band.state(), OnOffState::SwitchOff);
    EXPECT_EQ(rig.image.GetImageByte(389), 1);
    rig.clicks.ImgCHPEQbypass_Click(4);
    EXPECT_EQ(band.state(), OnOffState::SwitchOn);
    EXPECT_EQ(rig.image.GetImageByte(389), 0);
    ASSERT_EQ(rig.writes().size(), 2u) << test::FrameLines(rig.writes());
    // CmdPeqBand to CH2, filter 1: bypass, type, FreqIndex 68, QCode 27, gain 24.
    EXPECT_EQ(rig.writes()[0], frame(0x05, {17, 1, 1, 0, 68, 27, 24}));
    EXPECT_EQ(rig.writes()[1], frame(0x05, {17, 1, 0, 0, 68, 27, 24}));
}

// A block switch likewise: bypassed, then active again, each stored and sent.
TEST(SwitchClicks, TwoBlockClicksBypassThenActivate) {
    SwitchRig rig;
    BlockSwitch& limiter = rig.block(0);  // CH2 limiter
    rig.clicks.ImgActive_Click(0);
    EXPECT_EQ(limiter.state(), BlockState::BlockBypassed);
    EXPECT_EQ(rig.image.GetImageByte(380), 1);
    rig.clicks.ImgActive_Click(0);
    EXPECT_EQ(limiter.state(), BlockState::BlockActive);
    EXPECT_EQ(rig.image.GetImageByte(380), 0);
    EXPECT_EQ(rig.writes().size(), 2u) << test::FrameLines(rig.writes());
}

// A mute on the tab and its twin on the page show one state; one frame goes out.
TEST(SwitchClicks, TabMuteAndItsMirrorFollowWithOneFrame) {
    SwitchRig rig;
    OnOffSwitch& tab = rig.onOff(18);
    OnOffSwitch& page = rig.onOff(24);
    auto* tabLabel = new CaptionLabel("MUTE", &rig.root);
    auto* pageLabel = new CaptionLabel("MUTE", &rig.root);
    rig.controls.Label1.add(219, tabLabel);
    rig.controls.Label1.add(227, pageLabel);
    rig.clicks.ImgCHPEQbypass_Click(18);
    EXPECT_EQ(tab.state(), OnOffState::SwitchOff);
    EXPECT_EQ(page.state(), OnOffState::SwitchOff);
    EXPECT_FALSE(tabLabel->isHidden());
    EXPECT_FALSE(pageLabel->isHidden());
    EXPECT_EQ(rig.image.GetImageByte(95), 1);
    ASSERT_EQ(rig.writes().size(), 1u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.writes()[0], frame(0x09, {0, 0, 0, 0, 0, 0, 1}));
}

// A switch that shows neither picture becomes active / on; a sixth-channel band only turns.
TEST(SwitchClicks, NeitherBecomesOnAndSixthChannelOnlyTurns) {
    SwitchRig rig;
    rig.image.SetImageByte(74, 1);
    BlockSwitch& micPeq = rig.block(4, BlockState::Neither);
    rig.clicks.ImgActive_Click(4);
    EXPECT_EQ(micPeq.state(), BlockState::BlockActive);
    EXPECT_EQ(rig.image.GetImageByte(74), 0);
    EXPECT_EQ(rig.writes().size(), 1u) << test::FrameLines(rig.writes());

    const auto before = rig.image.bytes();
    OnOffSwitch& ch6 = rig.onOff(15);
    rig.clicks.ImgCHPEQbypass_Click(15);
    EXPECT_EQ(ch6.state(), OnOffState::SwitchOff);
    EXPECT_EQ(rig.image.bytes(), before);
    EXPECT_EQ(rig.writes().size(), 1u) << test::FrameLines(rig.writes());
}

// A band switch puts the band's saved texts back before it sends.
TEST(SwitchClicks, BandSwitchPutsTheSavedTextsBack) {
    SwitchRig rig;
    rig.onOff(27);  // echo pre-EQ band 1: boxes TxtEffect 4, 5, 6
    rig.outputLink.savedTexts.SavedEffectFreqTexts[0] = "1000";
    rig.boxes.setBoxText(Ctl::TxtEffect, 4, "12");  // typed, never committed
    rig.clicks.ImgCHPEQbypass_Click(27);
    EXPECT_EQ(rig.boxes.boxText(Ctl::TxtEffect, 4), "1000");
    EXPECT_EQ(rig.image.GetImageByte(120), 1);
}

}  // namespace
}  // namespace kp
