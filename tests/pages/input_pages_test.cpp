// The Microphone and Music pages dragged and clicked in a whole editor on fakes: what the
// boxes, the thumbs, the image and the port see.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <set>

#include "link/command_codes.h"
#include "params/saved_texts.h"
#include "shell/editor_fixture.h"
#include "support/frame_lines.h"
#include "support/pages/screen_rig.h"
#include "sliders/slider_math.h"

namespace kp::test {
namespace {

// Drags a thumb so that its Top (Left) moves by `delta` twips, in one move event.
void dragBy(SliderThumb& thumb, float delta) {
    thumb.MouseDown(0, 0);
    if (thumb.axis() == Axis::Vertical)
        thumb.MouseMove(Qt::LeftButton, 0, delta);
    else
        thumb.MouseMove(Qt::LeftButton, delta, 0);
    thumb.MouseUp();
}
void toTop(SliderThumb& thumb) { dragBy(thumb, -20000); }
void toBottom(SliderThumb& thumb) { dragBy(thumb, 20000); }
// Drags a vertical thumb of n steps to where `code` stands.
void toCode(SliderThumb& thumb, int code, int n) {
    dragBy(thumb, ThumbPlace(thumb.track(), code, n) - thumb.position());
}

std::vector<std::vector<std::uint8_t>> frames(const FakePortLog& log) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& w : log.writes)
        if (w.size() == 11) out.push_back(w);
    return out;
}

// A mouse drag of a vertical thumb as a hand makes it: pressed at its middle, the pointer moved
// `pixels` one pixel at a time (down for a positive count) and released there. Returns the
// levels `level` read after each move.
std::set<int> dragByPixels(SliderThumb& thumb, int pixels, const std::function<int()>& level) {
    const QPoint grab(thumb.width() / 2, thumb.height() / 2);
    QPoint pointer = thumb.mapToParent(grab);  // stays where the hand is, as the thumb moves
    QTest::mousePress(&thumb, Qt::LeftButton, {}, grab);
    std::set<int> seen;
    const int step = pixels > 0 ? 1 : -1;
    for (int moved = 0; moved != pixels; moved += step) {
        pointer.ry() += step;
        QTest::mouseMove(&thumb, thumb.mapFromParent(pointer));
        seen.insert(level());
    }
    QTest::mouseRelease(&thumb, Qt::LeftButton, {}, thumb.mapFromParent(pointer));
    return seen;
}

class InputPagesTest : public ScreenRig {};

// The microphone's gain faders are long enough for a hand: one drag from the top to the bottom,
// a pixel at a time, stops on every level, and each end gives its level exactly. Gain runs first
// and ends at 0, so Max Gain is held back by nothing.
TEST_F(InputPagesTest, MicrophoneGainFadersReachEveryLevelByMouse) {
    MainWindow& w = linkedEditor();
    w.show();
    w.ImgTap_Click(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(byte(94), 100) << "Max Gain starts at the top";
    struct Case {
        const char* name;
        int thumb, box, imageByte;
    };
    const Case cases[] = {{"Gain", 107, 31, 3}, {"Start Gain", 1, 42, 721}, {"Max Gain", 2, 43, 94}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderThumb& thumb = w.ImgMicrophone.at(c.thumb);
        const auto level = [&] { return byte(c.imageByte); };
        const int span = static_cast<int>(thumb.track().maxPos() / 15) + 5;  // pixels, and past
        dragByPixels(thumb, -span, level);
        EXPECT_EQ(byte(c.imageByte), 100);
        EXPECT_FLOAT_EQ(thumb.position(), thumb.track().minPos());
        const std::set<int> seen = dragByPixels(thumb, span, level);
        int missing = 0;
        for (int code = 0; code < 100; ++code) missing += seen.count(code) == 0;
        EXPECT_EQ(missing, 0) << "levels 0..99 the drag passed over";
        EXPECT_EQ(byte(c.imageByte), 0);
        EXPECT_EQ(w.TxtPEQMIC.at(c.box).text(), "0");
        EXPECT_FLOAT_EQ(thumb.position(), thumb.track().maxPos());
    }
}

TEST_F(InputPagesTest, BandGainEndsShowTwelveDecibelsAndSendTheBand) {
    MainWindow& w = linkedEditor();
    struct Case { SliderThumb& thumb; ValueBox& box; int gainByte; };
    const Case cases[] = {
        {w.ImgMicrophone.at(79 + 3 * 4), w.TxtPEQMIC.at(3 * 4 + 2), 28 + 5 * 4},
        {w.ImgMusic.at(3 * 7 + 2), w.TxtPEQMus.at(3 * 7 + 2), 220 + 5 * 7},
    };
    for (const Case& c : cases) {
        log->writes.clear();
        toTop(c.thumb);
        EXPECT_EQ(c.box.text(), "12.0");
        EXPECT_EQ(byte(c.gainByte), 48);
        toBottom(c.thumb);
        EXPECT_EQ(c.box.text(), "-12.0");
        EXPECT_EQ(byte(c.gainByte), 0);
        const auto sent = frames(*log);
        ASSERT_EQ(sent.size(), 2u) << test::FrameLines(sent);
        EXPECT_EQ(sent[0][2], CmdPeqBand);
    }
}

TEST_F(InputPagesTest, GainStopsAtMaxGainAndMaxGainAtGain) {
    MainWindow& w = linkedEditor();
    struct Pair { SliderThumb& gain; SliderThumb& max; ValueBox& gainBox; int gainByte, maxByte; };
    const Pair pairs[] = {
        {w.ImgMicrophone.at(107), w.ImgMicrophone.at(2), w.TxtPEQMIC.at(31), 3, 94},
        {w.Image6.at(68), w.Image6.at(74), w.TxtGEQ.at(39), 195, 206},
    };
    for (const Pair& p : pairs) {
        toBottom(p.gain);
        toCode(p.max, 60, 100);
        ASSERT_EQ(byte(p.maxByte), 60);
        log->writes.clear();
        toTop(p.gain);
        EXPECT_EQ(p.gainBox.text(), "60");
        EXPECT_EQ(byte(p.gainByte), 60);
        const auto sent = frames(*log);
        ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
        EXPECT_EQ(sent[0][2], CmdLevel);
        EXPECT_EQ(sent[0][9], 60);
        EXPECT_FLOAT_EQ(p.gain.position(), ThumbPlace(p.gain.track(), 60, 100));
        // Max Gain dragged to the bottom stays at the Gain.
        toBottom(p.max);
        EXPECT_EQ(byte(p.maxByte), 60);
        EXPECT_FLOAT_EQ(p.max.position(), ThumbPlace(p.max.track(), 60, 100));
    }
}

TEST_F(InputPagesTest, TextsAtTheEndsOfTheirTracks) {
    MainWindow& w = linkedEditor();
    // Ratio: the byte counts from the top; gate threshold 0 is " OFF "; LoBoost runs 30..300 Hz.
    toTop(w.ImgMicrophone.at(151));
    EXPECT_EQ(w.TxtPEQMIC.at(51).text(), "20");
    EXPECT_EQ(byte(87), 0);
    toBottom(w.ImgMicrophone.at(151));
    EXPECT_EQ(w.TxtPEQMIC.at(51).text(), "1");
    EXPECT_EQ(byte(87), 6);
    toBottom(w.ImgMicrophone.at(108));
    EXPECT_EQ(w.TxtPEQMIC.at(32).text(), " OFF ");
    EXPECT_EQ(byte(7), 0);
    toTop(w.Image6.at(70));
    EXPECT_EQ(w.TxtGEQ.at(41).text(), "20");
    EXPECT_EQ(byte(211), 0);
    toTop(w.ImgMusic.at(30));
    EXPECT_EQ(w.TxtPEQMus.at(30).text(), "300");
    EXPECT_EQ(byte(297), 27);
    toBottom(w.ImgMusic.at(30));
    EXPECT_EQ(w.TxtPEQMus.at(30).text(), "30");
    EXPECT_EQ(byte(297), 0);
    toTop(w.ImgMusic.at(34));
    EXPECT_EQ(w.TxtPEQMus.at(34).text(), "0");
    toBottom(w.ImgMusic.at(34));
    EXPECT_EQ(w.TxtPEQMus.at(34).text(), "-30");
}

TEST_F(InputPagesTest, BandSwitchTwiceSendsOffThenOn) {
    MainWindow& w = linkedEditor();
    struct Case { OnOffSwitch& sw; int bypassByte; };
    const Case cases[] = {{w.ImgPEQbypass.at(3), 24 + 5 * 3}, {w.ImgPEQbypassX.at(9), 216 + 5 * 9}};
    for (const Case& c : cases) {
        ASSERT_EQ(c.sw.state(), OnOffState::SwitchOn);
        log->writes.clear();
        emit c.sw.clicked();
        EXPECT_EQ(byte(c.bypassByte), 1);
        EXPECT_EQ(c.sw.state(), OnOffState::SwitchOff);
        emit c.sw.clicked();
        EXPECT_EQ(byte(c.bypassByte), 0);
        EXPECT_EQ(c.sw.state(), OnOffState::SwitchOn);
        const auto sent = frames(*log);
        ASSERT_EQ(sent.size(), 2u) << test::FrameLines(sent);
        EXPECT_EQ(sent[0][2], CmdPeqBand);
    }
}

// A microphone slope option, clicked on its caption or its lamp: the lamps follow, the slope
// code (1 or 5) is stored.
TEST_F(InputPagesTest, MicSlopeOptionsLightTheirLampAndStoreTheSlope) {
    MainWindow& w = linkedEditor();
    struct Case { int option, other, code; QWidget* clicked; };
    const Case cases[] = {{97, 96, 5, w.control(Ctl::LblOutputHp, 97)},
                          {96, 97, 1, w.control(Ctl::ImgOutputHp, 96)},
                          {103, 102, 5, w.control(Ctl::ImgOutputHp, 103)}};
    for (const Case& c : cases) {
        ASSERT_NE(c.clicked, nullptr) << c.option;
        QTest::mouseClick(c.clicked, Qt::LeftButton);
        EXPECT_EQ(w.ImgOutputHp.at(c.option).state(), LampState::LampLit) << c.option;
        EXPECT_EQ(w.ImgOutputHp.at(c.other).state(), LampState::LampUnlit) << c.option;
        EXPECT_EQ(byte(c.option < 100 ? 78 : 82), c.code) << c.option;
    }
}

TEST_F(InputPagesTest, MuteShowsItsCaptionOnTheGainFrame) {
    MainWindow& w = linkedEditor();
    OnOffSwitch& mute = w.ImgCHPEQbypass.at(24);
    const bool wasShown = !w.Label1.at(227).isHidden();
    emit mute.clicked();
    EXPECT_NE(!w.Label1.at(227).isHidden(), wasShown);
    emit mute.clicked();
    EXPECT_EQ(!w.Label1.at(227).isHidden(), wasShown);
}

TEST_F(InputPagesTest, MicCrossoverThumbsNeverCross) {
    MainWindow& w = linkedEditor();
    SliderThumb& hp = w.Image7.at(0);
    SliderThumb& lp = w.Image7.at(31);
    dragBy(lp, -20000);
    dragBy(hp, 20000);  // held at the low-pass
    EXPECT_FLOAT_EQ(hp.position(), lp.position());
    EXPECT_EQ(byte(77), byte(81));
    dragBy(lp, 20000);
    dragBy(lp, -20000);  // held at the high-pass
    EXPECT_FLOAT_EQ(lp.position(), hp.position());
}

TEST_F(InputPagesTest, PressingABandGainPutsTheSavedTextsBack) {
    MainWindow& w = linkedEditor();
    SavedTexts& saved = app->editorState().savedTexts;
    saved.SavedMicFreqTexts[2] = "1000";
    saved.SavedMicGainTexts[2] = "3.0";
    w.TxtPEQMIC.at(6).setText("10");  // typed, not committed
    w.TxtPEQMIC.at(8).setText("-");
    w.ImgMicrophone.at(79 + 6).MouseDown(0, 0);
    EXPECT_EQ(w.TxtPEQMIC.at(6).text(), "1000");
    EXPECT_EQ(w.TxtPEQMIC.at(8).text(), "3.0");
    w.ImgMicrophone.at(79 + 6).MouseUp();
    saved.SavedMusicQTexts[0] = "2.5";
    w.TxtPEQMus.at(1).setText("9");
    w.ImgMusic.at(2).MouseDown(0, 0);
    EXPECT_EQ(w.TxtPEQMus.at(1).text(), "2.5");
    w.ImgMusic.at(2).MouseUp();
}

// The microphone's polarity pair in the Gain frame: the refresh lights the button of byte 22, a
// click lights the other, stores it and sends the microphone's phase; clicking the chosen one
// sends again.
TEST_F(InputPagesTest, MicrophonePolarityPairShowsByte22AndSendsItsPhase) {
    build();
    app->image().SetImageByte(22, 1);
    linkDevice();
    MainWindow& w = app->mainWindow();
    w.hooks().LoadGuiFromImage();
    log->writes.clear();
    SelectorLamp& zero = w.ImgPhase.at(88);
    SelectorLamp& inverted = w.ImgPhase.at(89);
    EXPECT_EQ(inverted.state(), LampState::LampLit);
    EXPECT_EQ(zero.state(), LampState::LampUnlit);
    EXPECT_LT(zero.x(), inverted.x()) << "side by side, 0 degrees on the left";
    EXPECT_EQ(zero.y(), inverted.y());

    QTest::mouseClick(&zero, Qt::LeftButton);
    EXPECT_EQ(byte(22), 0);
    EXPECT_EQ(zero.state(), LampState::LampLit);
    EXPECT_EQ(inverted.state(), LampState::LampUnlit);
    QTest::mouseClick(&zero, Qt::LeftButton);
    QTest::mouseClick(&inverted, Qt::LeftButton);
    EXPECT_EQ(byte(22), 1);
    const std::vector<std::vector<std::uint8_t>> expected{
        {0xF0, 0xE6, CmdPhase, 0, 0, 0, 0, 0, 0, 0, 0xF7},
        {0xF0, 0xE6, CmdPhase, 0, 0, 0, 0, 0, 0, 0, 0xF7},
        {0xF0, 0xE6, CmdPhase, 0, 0, 0, 0, 0, 0, 1, 0xF7}};
    EXPECT_EQ(frames(*log), expected);
}

}  // namespace
}  // namespace kp::test
