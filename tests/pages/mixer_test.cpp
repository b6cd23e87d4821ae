// The Mixer page in a whole editor on fakes: level thumbs, polarity pairs and the AUX mutes,
// with what the boxes, the image and the link see.
#include <gtest/gtest.h>

#include <QTest>

#include "link/command_codes.h"
#include "shell/editor_fixture.h"
#include "support/frame_lines.h"
#include "support/pages/screen_rig.h"

namespace kp::test {
namespace {

// Drags a thumb so that its Top moves to `target` twips, in one move event.
void dragTo(SliderThumb& thumb, float target) {
    thumb.MouseDown(0, 0);
    thumb.MouseMove(Qt::LeftButton, 0, target - thumb.position());
    thumb.MouseUp();
}

std::vector<std::vector<std::uint8_t>> frames(const FakePortLog& log) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& w : log.writes)
        if (w.size() == 11) out.push_back(w);
    return out;
}

class MixerTest : public ScreenRig {
protected:
    // A mixer frame: section, source, polarity, level.
    static void expectMixer(const std::vector<std::uint8_t>& f, int section, int source,
                            int polarity, int level) {
        EXPECT_EQ(f[2], CmdMixer);
        EXPECT_EQ(f[3], section);
        EXPECT_EQ(f[4], source);
        EXPECT_EQ(f[8], polarity);
        EXPECT_EQ(f[9], level);
    }
};

TEST_F(MixerTest, LevelDragsStoreShowAndSendTheSourceWithItsCachedPolarity) {
    build();
    app->image().SetImageByte(490, 1);  // CH3 "Eff. R" at 180 degrees
    app->image().SetImageByte(718, 1);  // AUX "R" bus, source "R" at 180 degrees
    linkDevice();
    MainWindow& w = app->mainWindow();
    w.hooks().LoadGuiFromImage();
    log->writes.clear();

    struct Case { int thumb; float top; int byte, level, section, source, polarity; };
    const Case cases[] = {
        {12, -500, 489, 100, 18, 2, 1},  // CH3 "Eff. R" past the top
        {34, 5000, 709, 0, 23, 0, 0},    // AUX "R" "MIC" past the bottom
        {37, 0, 717, 100, 23, 4, 1},     // AUX "R" fourth thumb: source 4
        {0, 495, 357, 50, 16, 0, 0},     // 100 - R(100 x 495 / 985) = 100 - R(50.25)
        {33, 985, 699, 0, 22, 3, 0},     // AUX "L" "L"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thumb);
        log->writes.clear();
        dragTo(w.ImgMixer.at(c.thumb), c.top);
        EXPECT_EQ(app->image().GetImageByte(c.byte), c.level);
        EXPECT_EQ(w.TxtMixer.at(c.thumb).text(), QString::number(c.level));
        const auto sent = frames(*log);
        ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
        expectMixer(sent[0], c.section, c.source, c.polarity, c.level);
    }
    EXPECT_FLOAT_EQ(w.ImgMixer.at(12).position(), 0);
    EXPECT_FLOAT_EQ(w.ImgMixer.at(34).position(), 985);
}

TEST_F(MixerTest, PolarityClickLightsItsButtonStoresAndSendsWithTheCachedLevel) {
    build();
    app->image().SetImageByte(421, 70);  // CH2 "MIC" level
    app->image().SetImageByte(422, 0);
    linkDevice();
    MainWindow& w = app->mainWindow();
    w.hooks().LoadGuiFromImage();
    log->writes.clear();

    ASSERT_EQ(w.ImgPhase.at(22).state(), LampState::LampLit);  // the refresh shows 0 degrees
    QTest::mouseClick(&w.ImgPhase.at(23), Qt::LeftButton);  // CH2 "MIC" 180 degrees
    EXPECT_EQ(app->image().GetImageByte(422), 1);
    EXPECT_EQ(w.ImgPhase.at(23).state(), LampState::LampLit);
    EXPECT_EQ(w.ImgPhase.at(22).state(), LampState::LampUnlit);
    auto sent = frames(*log);
    ASSERT_EQ(sent.size(), 1u)  // the mixer is never carried to linked channels
        << test::FrameLines(sent);
    expectMixer(sent[0], 17, 0, 1, 70);

    // Clicking the chosen button again sends again; an AUX "L" pair (72 + 2j) sends its bus.
    log->writes.clear();
    QTest::mouseClick(&w.ImgPhase.at(23), Qt::LeftButton);
    QTest::mouseClick(&w.ImgPhase.at(79), Qt::LeftButton);  // AUX "L" source "L", 180
    sent = frames(*log);
    ASSERT_EQ(sent.size(), 2u) << test::FrameLines(sent);
    expectMixer(sent[0], 17, 0, 1, 70);
    EXPECT_EQ(sent[1][3], 22);
    EXPECT_EQ(sent[1][4], 3);
    EXPECT_EQ(sent[1][8], 1);
    EXPECT_EQ(app->image().GetImageByte(700), 1);
}

TEST_F(MixerTest, AuxMutesStoreSendAndShowTheirMuteLabel) {
    MainWindow& w = linkedEditor();
    struct Case { int sw, label, byte, section; };
    for (const Case c : {Case{21, 222, 703, 22}, Case{33, 240, 719, 23}}) {
        SCOPED_TRACE(c.sw);
        log->writes.clear();
        ASSERT_TRUE(w.Label1.at(c.label).isHidden());
        QTest::mouseClick(&w.ImgCHPEQbypass.at(c.sw), Qt::LeftButton);
        EXPECT_EQ(app->image().GetImageByte(c.byte), 1);
        EXPECT_FALSE(w.Label1.at(c.label).isHidden());
        EXPECT_EQ(w.Label1.at(c.label).text(), "MUTE");
        const auto sent = frames(*log);
        ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
        EXPECT_EQ(sent[0][2], CmdMute);
        EXPECT_EQ(sent[0][3], c.section);
        QTest::mouseClick(&w.ImgCHPEQbypass.at(c.sw), Qt::LeftButton);
        EXPECT_EQ(app->image().GetImageByte(c.byte), 0);
        EXPECT_TRUE(w.Label1.at(c.label).isHidden());
    }
}

// The strip and the tab mutes share the window with the Mixer page.
TEST_F(MixerTest, TabMutesAndStripChoicesStoreSendAndShow) {
    MainWindow& w = linkedEditor();
    struct Case { int sw, label, byte, section; };
    for (const Case c : {Case{18, 219, 95, SectionMic}, Case{19, 220, 191, SectionEffect},
                         Case{20, 221, 207, SectionMusic}}) {
        SCOPED_TRACE(c.sw);
        log->writes.clear();
        QTest::mouseClick(&w.ImgCHPEQbypass.at(c.sw), Qt::LeftButton);
        EXPECT_EQ(app->image().GetImageByte(c.byte), 1);
        EXPECT_EQ(w.ImgCHPEQbypass.at(c.sw).state(), OnOffState::SwitchOff);
        EXPECT_FALSE(w.Label1.at(c.label).isHidden());
        const auto sent = frames(*log);
        ASSERT_EQ(sent.size(), 1u)  // one frame, however many pictures show the mute
            << test::FrameLines(sent);
        EXPECT_EQ(sent[0][2], CmdMute);
        EXPECT_EQ(sent[0][3], c.section);
        EXPECT_EQ(sent[0][9], 1);
    }

    // The music source: "Optical" lights its lamp alone and stores 2 in byte 192.
    log->writes.clear();
    QTest::mouseClick(w.control(Ctl::LblSourceIN, 2), Qt::LeftButton);
    EXPECT_EQ(app->image().GetImageByte(192), 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<SelectorLamp*>(w.control(Ctl::ImgSourceIN, i))->state(),
                  i == 2 ? LampState::LampLit : LampState::LampUnlit);
    EXPECT_EQ(frames(*log).size(), 1u) << test::FrameLines(frames(*log));

    // MIC-2 at the left end of its track: 0 in its box and in byte 1.
    SliderThumb& mic2 = w.Image7.at(14);
    mic2.MouseDown(0, 0);
    mic2.MouseMove(Qt::LeftButton, -5000, 0);
    mic2.MouseUp();
    EXPECT_EQ(app->image().GetImageByte(1), 0);
    EXPECT_EQ(static_cast<ValueBox*>(w.control(Ctl::TxtMICVolume, 1))->text(), "0");
}

TEST_F(MixerTest, MuteAllKeepsEachChannelsOwnMuteAndBlinks) {
    MainWindow& w = linkedEditor();
    auto lamp = [&](int k) {
        return static_cast<SelectorLamp*>(w.control(Ctl::Image2, 4 + k))->state();
    };
    auto label = [&](int index) {
        return static_cast<CaptionLabel*>(w.control(Ctl::Label1, index));
    };
    QTest::mouseClick(w.control(Ctl::Label3, 5), Qt::LeftButton);  // CH2 muted
    EXPECT_EQ(app->image().GetImageByte(431), 1);
    EXPECT_EQ(lamp(1), LampState::LampUnlit);
    // The strip, the two in the channel's delay and gain frame, and the one in "CH2 - Mixer".
    for (int index : {321, 332, 338, 344}) {
        ASSERT_NE(label(index), nullptr) << index;
        EXPECT_FALSE(label(index)->isHidden()) << index;
    }
    EXPECT_TRUE(label(331)->isHidden());

    log->writes.clear();
    QTest::mouseClick(w.control(Ctl::ImgMuteAll, -1), Qt::LeftButton);
    EXPECT_EQ(app->image().GetImageByte(735), 1);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(lamp(k), LampState::LampUnlit);
        EXPECT_FALSE(label(343 + k)->isHidden());
        EXPECT_FALSE(w.control(Ctl::Label3, 4 + k)->isEnabled());
    }
    EXPECT_EQ(app->image().GetImageByte(367), 0);  // the channels' own bytes stay
    EXPECT_EQ(frames(*log).size(), 1u) << test::FrameLines(frames(*log));

    log->writes.clear();
    QTest::mouseClick(w.control(Ctl::ImgMuteAll, -1), Qt::LeftButton);
    EXPECT_EQ(app->image().GetImageByte(735), 0);
    EXPECT_EQ(app->image().GetImageByte(431), 1);
    EXPECT_EQ(lamp(1), LampState::LampUnlit);  // CH2 still muted
    EXPECT_EQ(lamp(0), LampState::LampLit);
    EXPECT_FALSE(label(321)->isHidden());
    EXPECT_TRUE(label(320)->isHidden());
    EXPECT_TRUE(w.control(Ctl::Label3, 5)->isEnabled());
    EXPECT_EQ(frames(*log).size(), 6u)  // mute all off, then each channel's own mute
        << test::FrameLines(frames(*log));

    // The blink: one tick black, three red.
    std::vector<QColor> seen;
    for (int tick = 0; tick < 5; ++tick) {
        w.MuteTimer.timeout({});
        seen.push_back(label(321)->foreColor());
    }
    EXPECT_EQ(seen[0], QColor(Qt::black));
    EXPECT_EQ(seen[1].red(), 255);
    EXPECT_LT(seen[1].green(), 100);
    EXPECT_EQ(seen[2], seen[1]);
    EXPECT_EQ(seen[3], seen[1]);
    EXPECT_EQ(seen[4], QColor(Qt::black));
}

TEST_F(MixerTest, PinkNoiseSwitchSendsItselfThenItsLevel) {
    MainWindow& w = linkedEditor();
    SliderThumb& level = w.Image6.at(44);
    level.MouseDown(0, 0);
    level.MouseMove(Qt::LeftButton, 0, 1685.0f / 4 * 3 - level.position());  // level 25
    level.MouseUp();
    EXPECT_EQ(static_cast<ValueBox*>(w.control(Ctl::TxtGEQ, 47))->text(), "25");
    auto sent = frames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdMusicSetting);
    EXPECT_EQ(sent[0][3], 0x11);
    EXPECT_EQ(sent[0][9], 25);

    log->writes.clear();
    QTest::mouseClick(&w.ImgCHPEQbypass.at(46), Qt::LeftButton);
    EXPECT_EQ(w.ImgCHPEQbypass.at(46).state(), OnOffState::SwitchOn);
    sent = frames(*log);
    ASSERT_EQ(sent.size(), 2u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][3], 0x10);
    EXPECT_EQ(sent[0][9], 1);
    EXPECT_EQ(sent[1][3], 0x11);
    EXPECT_EQ(sent[1][9], 25);
}

}  // namespace
}  // namespace kp::test
