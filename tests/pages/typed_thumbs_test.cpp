// A value typed into a box without Enter is dropped when a thumb, switch, option or EQ flat puts
// the box's saved text back; the box's thumb then shows what is going on: pressed while it
// is held, normal once the typed entry is over. A refused sign still shows the thumb pressed.
#include <gtest/gtest.h>

#include <QTest>

#include "link/param_image.h"
#include "support/frame_lines.h"
#include "support/pages/screen_rig.h"
#include "support/pages/thumb_drags.h"

namespace kp::test {
namespace {

class TypedThumbsTest : public ScreenRig {
protected:
    MainWindow& editor() {
        MainWindow& w = linkedEditor();
        app->screenRefresh().RefreshScreenFromImage();  // every shown text saved
        log->writes.clear();
        return w;
    }
    ValueBox& box(Ctl array, int index) {
        auto* b = qobject_cast<ValueBox*>(app->mainWindow().control(array, index));
        EXPECT_NE(b, nullptr) << CtlText(array) << index;
        return *b;
    }
    SliderThumb& thumb(Ctl array, int index) {
        auto* t = qobject_cast<SliderThumb*>(app->mainWindow().control(array, index));
        EXPECT_NE(t, nullptr) << CtlText(array) << index;
        return *t;
    }
    // Types a value into the box as a person does: the old text away, then the keys.
    static void typeWithoutEnter(ValueBox& b, const char* keys) {
        b.selectAll();
        QTest::keyClick(&b, Qt::Key_Backspace);
        QTest::keyClicks(&b, keys);
    }
};

struct Typed {
    Ctl array;
    int index;
    const char* keys;
};

// Grabbing a thumb puts back the saved texts of its boxes and keeps it pressed until it is
// let go; nothing reaches the image or the device.
TEST_F(TypedThumbsTest, GrabbingAThumbPutsItsBoxesSavedTextsBack) {
    editor();
    struct Case {
        Ctl thumbArray;
        int thumbIndex;
        std::vector<Typed> typed;
    };
    const Case cases[] = {
        // CH1 Filter-1 gain: its frequency, Q and gain boxes.
        {Ctl::Image6,
         218,
         {{Ctl::TxtOutput, 1, "500"}, {Ctl::TxtOutput, 2, "7"}, {Ctl::TxtOutput, 3, "-5"}}},
        // CH2 Filter-4 gain.
        {Ctl::Image6, 26, {{Ctl::TxtOutput, 90, "1500"}, {Ctl::TxtOutput, 92, "9.5"}}},
        // CH1 high-pass and CH3 low-pass crossover thumbs.
        {Ctl::Image7, 1, {{Ctl::TxtOutput, 0, "300"}}},
        {Ctl::Image7, 6, {{Ctl::TxtOutput, 32, "900"}}},
        // Microphone high-pass and low-pass.
        {Ctl::Image7, 0, {{Ctl::TxtPEQMIC, 30, "250"}}},
        {Ctl::Image7, 31, {{Ctl::TxtPEQMIC, 41, "4000"}}},
        // The page thumbs: a microphone band, a music band, an echo pre-EQ band.
        {Ctl::ImgMicrophone, 82, {{Ctl::TxtPEQMIC, 3, "777"}, {Ctl::TxtPEQMIC, 5, "3"}}},
        {Ctl::ImgMusic, 2, {{Ctl::TxtPEQMus, 1, "9"}}},
        {Ctl::Image7, 38, {{Ctl::TxtEffect, 7, "640"}, {Ctl::TxtEffect, 9, "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CtlText(c.thumbArray)) + std::to_string(c.thumbIndex));
        const ParamImage::Bytes before = app->image().bytes();
        std::vector<QString> saved;
        for (const Typed& t : c.typed) {
            ValueBox& b = box(t.array, t.index);
            saved.push_back(b.text());
            typeWithoutEnter(b, t.keys);
            ASSERT_EQ(b.text(), t.keys);
        }
        SliderThumb& th = thumb(c.thumbArray, c.thumbIndex);
        QTest::mousePress(&th, Qt::LeftButton, {}, th.rect().center());
        for (std::size_t i = 0; i < c.typed.size(); ++i)
            EXPECT_EQ(box(c.typed[i].array, c.typed[i].index).text(), saved[i])
                << CtlText(c.typed[i].array) << c.typed[i].index;
        EXPECT_EQ(th.look(), ThumbLook::Pressed);
        QTest::mouseRelease(&th, Qt::LeftButton, {}, th.rect().center());
        EXPECT_EQ(th.look(), ThumbLook::Normal);
        EXPECT_EQ(app->image().bytes(), before);
    }
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
}

// "500" typed into CH1 Filter-1's frequency box does not survive a drag of its gain fader: the
// box, the image and the frame keep 1000 Hz.
TEST_F(TypedThumbsTest, AGainDragKeepsTheSavedFrequency) {
    MainWindow& w = editor();
    ValueBox& freq = box(Ctl::TxtOutput, 1);
    const QString saved = freq.text();
    const int freqByte = byte(322);
    typeWithoutEnter(freq, "500");
    SliderThumb& gain = w.Image6.at(218);
    QTest::mousePress(&gain, Qt::LeftButton, {}, gain.rect().center());
    gain.MouseMove(Qt::LeftButton, 0, -200);  // up: a boost
    QTest::mouseRelease(&gain, Qt::LeftButton, {}, gain.rect().center());
    EXPECT_EQ(freq.text(), saved);
    EXPECT_EQ(byte(322), freqByte);
    const auto sent = SentFrames(*log);
    ASSERT_FALSE(sent.empty());
    // The band frame: section, filter, bypass, type, frequency, Q, gain.
    EXPECT_EQ(sent.back()[7], freqByte);
}

// A click that puts saved texts back ends the typed entry: the boxes show their saved texts
// and their thumbs look normal.
TEST_F(TypedThumbsTest, ClicksThatPutTextsBackReleaseTheTypedThumbs) {
    editor();
    struct Case {
        Ctl clickedArray;
        int clickedIndex;
        Typed typed;
        Ctl thumbArray;
        int thumbIndex;
        bool flat = false;  // EQ flat: the gain box shows 0.0 afterwards
    };
    const Case cases[] = {
        {Ctl::ImgActive, 4, {Ctl::TxtPEQMIC, 2, "5"}, Ctl::ImgMicrophone, 79},  // microphone PEQ
        {Ctl::ImgActive, 21, {Ctl::TxtPEQMus, 8, "-3"}, Ctl::ImgMusic, 8},      // music PEQ
        {Ctl::ImgActive, 10, {Ctl::TxtPEQMIC, 30, "99"}, Ctl::Image7, 0},  // microphone high-pass
        {Ctl::ImgActive, 38, {Ctl::TxtPEQMIC, 41, "8000"}, Ctl::Image7, 31},  // microphone low-pass
        {Ctl::ImgPEQbypass,
         1,
         {Ctl::TxtPEQMIC, 5, "4"},
         Ctl::ImgMicrophone,
         82},                                                                  // microphone band 2
        {Ctl::ImgPEQbypassX, 0, {Ctl::TxtPEQMus, 2, "1"}, Ctl::ImgMusic, 2},   // music band 1
        {Ctl::ImgCHPEQbypass, 0, {Ctl::TxtOutput, 3, "6"}, Ctl::Image6, 218},  // CH1 Filter-1
        {Ctl::ImgCHPEQbypass, 28, {Ctl::TxtEffect, 9, "2"}, Ctl::Image7, 38},  // echo band 2
        {Ctl::ImgActive, 6, {Ctl::TxtOutput, 6, "-2"}, Ctl::Image6, 221},      // CH1 PEQ
        {Ctl::ImgActive, 22, {Ctl::TxtOutput, 0, "40"}, Ctl::Image7, 1},       // CH1 high-pass
        {Ctl::LblOutputHp, 86, {Ctl::TxtOutput, 0, "40"}, Ctl::Image7, 1},    // CH1 high-pass slope
        {Ctl::ImgOutputHp, 94, {Ctl::TxtOutput, 10, "900"}, Ctl::Image7, 2},  // CH1 low-pass slope
        {Ctl::LblOutputHp, 97, {Ctl::TxtPEQMIC, 30, "70"}, Ctl::Image7, 0},   // microphone slope
        {Ctl::LblOutputHp, 17, {Ctl::TxtOutput, 14, "3"}, Ctl::Image6, 227},  // CH2 Filter-1 type
        {Ctl::LblOutputHp, 25, {Ctl::TxtOutput, 20, "3"}, Ctl::Image6, 233},  // CH2 Filter-3 type
        {Ctl::EQ_FlatImage, 0, {Ctl::TxtPEQMIC, 11, "7"}, Ctl::ImgMicrophone, 88, true},
        {Ctl::EQ_FlatImage, 1, {Ctl::TxtPEQMus, 29, "7"}, Ctl::ImgMusic, 29, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CtlText(c.clickedArray)) + std::to_string(c.clickedIndex));
        ValueBox& b = box(c.typed.array, c.typed.index);
        const QString saved = b.text();
        typeWithoutEnter(b, c.typed.keys);
        SliderThumb& th = thumb(c.thumbArray, c.thumbIndex);
        ASSERT_EQ(th.look(), ThumbLook::Pressed);
        auto* clicked = app->mainWindow().control(c.clickedArray, c.clickedIndex);
        ASSERT_NE(clicked, nullptr);
        QTest::mouseClick(clicked, Qt::LeftButton);
        EXPECT_EQ(b.text(), c.flat ? QString("0.0") : saved);
        EXPECT_EQ(th.look(), ThumbLook::Normal);
    }
}

// A "-" or "." the box refuses still shows its thumb pressed, on the Outputs page as on the PEQ
// pages; the text stays as it was.
TEST_F(TypedThumbsTest, ARefusedSignShowsTheThumbPressed) {
    editor();
    struct Case {
        Ctl array;
        int index;
        const char* text;
        int caret;
        char key;
        Ctl thumbArray;
        int thumbIndex;
    };
    const Case cases[] = {
        {Ctl::TxtOutput, 3, "3.0", 3, '-', Ctl::Image6, 218},  // not at the start
        {Ctl::TxtOutput, 3, "3.0", 1, '.', Ctl::Image6, 218},  // a second point
        {Ctl::TxtOutput, 0, "1000", 4, '-', Ctl::Image7, 1},   // CH1 high-pass
        {Ctl::TxtOutput, 98, "-2", 1, '.', Ctl::Image6, 32},   // CH1 Filter-4 gain: point after "-"
        {Ctl::TxtPEQMIC, 2, "3.0", 3, '-', Ctl::ImgMicrophone, 79},
        {Ctl::TxtPEQMus, 2, "3.0", 0, '.', Ctl::ImgMusic, 2},  // a point at the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CtlText(c.array)) + std::to_string(c.index) + c.key);
        ValueBox& b = box(c.array, c.index);
        b.setText(c.text);
        b.setCursorPosition(c.caret);
        SliderThumb& th = thumb(c.thumbArray, c.thumbIndex);
        th.setLook(ThumbLook::Normal);
        QTest::keyClick(&b, c.key);
        EXPECT_EQ(b.text(), c.text);
        EXPECT_EQ(th.look(), ThumbLook::Pressed);
    }
}

}  // namespace
}  // namespace kp::test
