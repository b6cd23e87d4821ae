// The Effects page dragged, typed into and clicked in a whole editor on fakes: what the boxes,
// the thumbs, the image and the port see.
#include <gtest/gtest.h>

#include <QTest>

#include "link/command_codes.h"
#include "params/saved_texts.h"
#include "support/frame_lines.h"
#include "support/pages/screen_rig.h"
#include "support/pages/thumb_drags.h"

namespace kp::test {
namespace {

void toTop(SliderThumb& thumb) { DragAndRelease(thumb, -20000); }
void toBottom(SliderThumb& thumb) { DragAndRelease(thumb, 20000); }

class EffectsTest : public ScreenRig {};

// The Max Gain track runs 0..1600 with a 315-high thumb: Top 0..1285, code 70 at 1285 x 0.3.
constexpr float kMaxGainAt70 = 385.5f;
// The Eff. Gain track runs 0..1300: Top 0..985.
constexpr float kGainAt70 = 295.5f, kGainAt50 = 492.5f;

TEST_F(EffectsTest, MaxGainStopsAtEffGainAndEffGainAtMaxGain) {
    MainWindow& w = linkedEditor();
    SliderThumb& gain = w.Image6.at(45);
    SliderThumb& max = w.Image6.at(75);
    toTop(max);
    DragAndRelease(gain, kGainAt70);
    ASSERT_EQ(w.TxtEffect.at(42).text(), "70");
    ASSERT_EQ(byte(188), 70);
    log->writes.clear();

    toBottom(max);
    EXPECT_EQ(w.TxtEffect.at(46).text(), "70");
    EXPECT_EQ(byte(190), 70);
    EXPECT_FLOAT_EQ(max.position(), kMaxGainAt70);
    auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdLevel);
    EXPECT_EQ(sent[0][3], SectionEffect);
    EXPECT_EQ(sent[0][4], kLevelMaxGain);
    EXPECT_EQ(sent[0][9], 70);

    // Mirror: with Max Gain at 50, Eff. Gain pulled to the top stays at 50.
    toTop(max);
    toBottom(gain);
    DragAndRelease(max, 1285.0f * 0.5f);
    ASSERT_EQ(byte(190), 50);
    log->writes.clear();
    toTop(gain);
    EXPECT_EQ(w.TxtEffect.at(42).text(), "50");
    EXPECT_EQ(byte(188), 50);
    EXPECT_FLOAT_EQ(gain.position(), kGainAt50);
    sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][4], kLevelGain);
    EXPECT_EQ(sent[0][9], 50);
}

TEST_F(EffectsTest, GainThumbsAtTheirEndsStoreAndSend) {
    MainWindow& w = linkedEditor();
    struct Case {
        int thumb, box, imageByte;
        std::uint8_t command, b3, b4;
    };
    const Case cases[] = {
        {37, 45, 723, CmdStartGain, SectionEffect, 0},
        {46, 0, 117, CmdEffectParam, kEffectEcho, 21},
        {47, 1, 118, CmdEffectParam, kEffectEcho, 22},
        {48, 2, 165, CmdEffectParam, kEffectReverb, 21},
        {49, 3, 166, CmdEffectParam, kEffectReverb, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thumb);
        log->writes.clear();
        toTop(w.Image6.at(c.thumb));
        EXPECT_EQ(w.TxtEffect.at(c.box).text(), "100");
        EXPECT_EQ(byte(c.imageByte), 100);
        toBottom(w.Image6.at(c.thumb));
        EXPECT_EQ(w.TxtEffect.at(c.box).text(), "0");
        EXPECT_EQ(byte(c.imageByte), 0);
        const auto sent = SentFrames(*log);
        ASSERT_EQ(sent.size(), 2u) << test::FrameLines(sent);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(sent[i][2], c.command);
            EXPECT_EQ(sent[i][3], c.b3);
            EXPECT_EQ(sent[i][4], c.b4);
            EXPECT_EQ(sent[i][9], i == 0 ? 100 : 0);
        }
    }
}

TEST_F(EffectsTest, SnappingThumbsStandOnTheirStepOthersFollowThePointer) {
    MainWindow& w = linkedEditor();
    // Pointer at Top 100 on tracks whose range is 0..835 (echo), 0..485 (reverb), 0..385 (echo
    // pre-EQ gain) and 0..1385 (reverb pre-EQ gain).
    struct Case {
        int thumb, box, imageByte;
        const char* text;
        float top;  // where the thumb stands afterwards
    };
    const Case cases[] = {
        // step round(68 x 100 / 835) = 8: 60 x 10 ms
        {16, 13, 96, "600", 835.0f * 8 / 68},
        // Repeat: step 12, code 88, not snapped
        {17, 14, 97, "88", 100},
        // Highpass: step round(120 x 100 / 835) = 14, FreqIndex 106, not snapped
        {28, 43, 108, nullptr, 100},
        // Pre-DelayTime: step round(200 x 100 / 485) = 41, 159 ms
        {56, 39, 145, "159", 485.0f * 41 / 200},
        // echo band 2 gain: step round(48 x 100 / 385) = 12, code 36 = +6 dB
        {38, 9, 129, "6.0", 385.0f * 12 / 48},
        // reverb band 1 gain: step round(48 x 100 / 1385) = 3, code 45 = +10.5 dB
        {44, 27, 172, "10.5", 1385.0f * 3 / 48},
    };
    const int codes[] = {60, 88, 106, 159, 36, 45};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.thumb);
        DragAndRelease(w.Image7.at(c.thumb), 100);
        if (c.text) {
            EXPECT_EQ(w.TxtEffect.at(c.box).text(), c.text);
        }
        EXPECT_EQ(byte(c.imageByte), codes[i]);
        EXPECT_NEAR(w.Image7.at(c.thumb).position(), c.top, 0.01);
    }
    const auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), std::size(cases)) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdEffectParam);
    EXPECT_EQ(sent[0][4], 0);
    EXPECT_EQ(sent[0][9], 60);
    EXPECT_EQ(sent[4][2], CmdPeqBand);
    EXPECT_EQ(sent[4][4], 1);  // echo band 2
    EXPECT_EQ(sent[5][4], 3);  // reverb band 1
}

TEST_F(EffectsTest, TypedSignsPressTheGainThumbOnlyWhenAccepted) {
    MainWindow& w = linkedEditor();
    ValueBox& box = w.TxtEffect.at(6);  // echo band 1 gain
    SliderThumb& thumb = w.Image7.at(35);
    box.setText("3.0");
    box.setCursorPosition(3);
    QTest::keyClick(&box, '-');  // not at the start: refused
    EXPECT_EQ(box.text(), "3.0");
    EXPECT_EQ(thumb.look(), ThumbLook::Normal);
    box.setCursorPosition(0);
    QTest::keyClick(&box, '-');
    EXPECT_EQ(box.text(), "-3.0");
    EXPECT_EQ(thumb.look(), ThumbLook::Pressed);
    // The echo pre-EQ's block switch drops the typing: saved text back, thumb released.
    app->editorState().savedTexts.SavedEffectGainTexts[0] = "3.0";
    emit w.ImgActive.at(34).clicked();
    EXPECT_EQ(box.text(), "3.0");
    EXPECT_EQ(thumb.look(), ThumbLook::Normal);
}

TEST_F(EffectsTest, EnterInAReverbGainBoxCommitsAndReleasesItsThumb) {
    MainWindow& w = linkedEditor();
    ValueBox& box = w.TxtEffect.at(33);  // reverb band 3 gain
    SliderThumb& thumb = w.Image7.at(50);
    box.clear();
    QTest::keyClicks(&box, "-4.5");
    ASSERT_EQ(thumb.look(), ThumbLook::Pressed);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(thumb.look(), ThumbLook::Normal);
    EXPECT_EQ(byte(182), 15);  // 24 - 9 half-dB steps
    EXPECT_EQ(app->editorState().savedTexts.SavedEffectGainTexts[5], "-4.5");
    EXPECT_FLOAT_EQ(thumb.position(), 1385.0f * 33 / 48);
    const auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdPeqBand);
    EXPECT_EQ(sent[0][4], 5);
}

TEST_F(EffectsTest, SwitchesTwiceStoreOneThenZero) {
    MainWindow& w = linkedEditor();
    struct Case {
        Ctl array;
        int index, imageByte, muteLabel;
        std::uint8_t command;
    };
    const Case cases[] = {
        {Ctl::ImgCHPEQbypass, 27, 120, -1, CmdPeqBand},      // echo band 1
        {Ctl::ImgCHPEQbypass, 32, 178, -1, CmdPeqBand},      // reverb band 3
        {Ctl::ImgCHPEQbypass, 22, 119, 225, CmdEffectParam}, // echo OUT mute
        {Ctl::ImgCHPEQbypass, 23, 167, 226, CmdEffectParam}, // reverb OUT mute
        {Ctl::ImgCHPEQbypass, 25, 191, 229, CmdMute},        // effects mute
        {Ctl::ImgActive, 34, 135, -1, CmdPeqActive},         // echo pre-EQ block
        {Ctl::ImgActive, 35, 183, -1, CmdPeqActive},         // reverb pre-EQ block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto* sw = qobject_cast<ImageControl*>(w.control(c.array, c.index));
        ASSERT_NE(sw, nullptr);
        log->writes.clear();
        emit sw->clicked();
        EXPECT_EQ(byte(c.imageByte), 1);
        if (c.muteLabel >= 0) {
            EXPECT_FALSE(w.Label1.at(c.muteLabel).isHidden());
        }
        emit sw->clicked();
        EXPECT_EQ(byte(c.imageByte), 0);
        if (c.muteLabel >= 0) {
            EXPECT_TRUE(w.Label1.at(c.muteLabel).isHidden());
        }
        const auto sent = SentFrames(*log);
        ASSERT_EQ(sent.size(), 2u) << test::FrameLines(sent);
        EXPECT_EQ(sent[0][2], c.command);
        EXPECT_NE(sent[0], sent[1]);
    }
}

TEST_F(EffectsTest, PressingAPreEqGainPutsTheBandsSavedTextsBack) {
    MainWindow& w = linkedEditor();
    SavedTexts& saved = app->editorState().savedTexts;
    saved.SavedEffectFreqTexts[4] = "2000";
    saved.SavedEffectQTexts[4] = "1.5";
    w.TxtEffect.at(28).setText("99");  // typed, not committed
    w.TxtEffect.at(29).setText("-");
    SliderThumb& thumb = w.Image7.at(47);  // reverb band 2 gain
    thumb.MouseDown(0, 0);
    EXPECT_EQ(w.TxtEffect.at(28).text(), "2000");
    EXPECT_EQ(w.TxtEffect.at(29).text(), "1.5");
    thumb.MouseUp();
}

}  // namespace
}  // namespace kp::test
