/*
 * Tests the small dialogs reached through the application context: the message boxes, kept one
 * window per mode, and the input box that names a new effect preset. The message box tests drive
 * the wait notice and the exit question by calling handlers directly and by clicking through the
 * window. The wait notice's shown text may trail the text asked for until a timer catches up. The
 * input box tests build an InputBoxWindow over the main window's two EffectModeCombo lists, and
 * check that the box's mode decides which list grows and that Cancel or close leaves both lists as
 * they were.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "editor_fixture.h"
#include "shell/input_box.h"
#include "shell/message_box.h"

namespace kp {
namespace {

class SmallDialogsTest : public test::EditorFixture {
protected:
    // Each test needs a built application, because the boxes, the pictures and the main window's
    // lists all come from app.
    void SetUp() override { build(); }
    MessageBoxes& boxes() { return app->messageBoxes(); }
};

TEST_F(SmallDialogsTest, WaitNoticeHasNoButtonsAndConfirmDoesNothing) {
    int confirms = 0;
    boxes().onConfirmExit = [&] { ++confirms; };
    boxes().showWait("Please Wait......");
    MessageBoxWindow& wait = boxes().box(MsgWait);
    EXPECT_TRUE(wait.isVisible());
    // Slots 7 and 8 hold Confirm and Cancel, as the exit question's captions show; the wait notice
    // hides both.
    for (int i : {7, 8}) {
        EXPECT_TRUE(wait.ImgMenu.at(i).isHidden());
        EXPECT_TRUE(wait.LblMenu.at(i).isHidden());
    }
    // Calling the handler directly gets past the hidden picture, so this checks that the wait mode
    // itself ignores Confirm and stays up.
    wait.ImgMenu_Click(7);
    EXPECT_EQ(confirms, 0);
    EXPECT_TRUE(wait.isVisible());
}

TEST_F(SmallDialogsTest, OneBoxPerModeKeepsTextsApart) {
    boxes().askExit();
    boxes().showWait("Receiving Preset data: 3");
    MessageBoxWindow& question = boxes().box(MsgExitQuestion);
    MessageBoxWindow& wait = boxes().box(MsgWait);
    // Each mode has its own window, so one box's text cannot overwrite the other's.
    ASSERT_NE(&question, &wait);
    EXPECT_EQ(question.text(), "Are you sure want to Exit this program ?");
    EXPECT_FALSE(question.LblMenu.at(7).isHidden());
    EXPECT_EQ(question.LblMenu.at(7).text(), "Confirm");
    EXPECT_EQ(question.LblMenu.at(8).text(), "Cancel");
    EXPECT_EQ(wait.text(), "Receiving Preset data: 3");
    EXPECT_EQ(wait.MsgLbl->foreColor(), QColor(0, 255, 255));

    boxes().showWait("Please Wait......");
    // A second showWait reuses the MsgWait window instead of opening another.
    EXPECT_EQ(&boxes().box(MsgWait), &wait) << "showing again only changes the text";
    EXPECT_EQ(wait.text(), "Please Wait......");
    EXPECT_EQ(question.text(), "Are you sure want to Exit this program ?");
}

// Texts that change faster than a screen shows them are shown at most every few milliseconds;
// the last one always arrives.
TEST_F(SmallDialogsTest, QuickWaitTextsEndOnTheLastOne) {
    boxes().showWait("Preset01 Transmitting: 00%");
    MessageBoxWindow& wait = boxes().box(MsgWait);
    EXPECT_EQ(wait.MsgLbl->text(), "Preset01 Transmitting: 00%") << "the first text at once";
    for (int k = 1; k <= 127; ++k)
        boxes().showWait(QString("Preset01 Transmitting: %1%").arg(k * 100 / 127, 2, 10, QChar('0')));
    // text() holds the newest text at once; the label may still show an earlier one until the
    // timer fires.
    EXPECT_EQ(wait.text(), "Preset01 Transmitting: 100%");
    // Shown by a timer: waits until it is, however late a busy machine runs the timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wait.MsgLbl->text() == wait.text(); }))
        << wait.MsgLbl->text().toStdString();
}

// With ChineseUi set, a box's load applies its table: the exit question and both buttons.
TEST_F(SmallDialogsTest, ChineseCaptionsReachTheBox) {
    app->language().ChineseUi = true;
    boxes().askExit();
    MessageBoxWindow& question = boxes().box(MsgExitQuestion);
    EXPECT_EQ(question.text(), QString::fromUtf8("您确定要退出吗?"));
    EXPECT_EQ(question.LblMenu.at(7).text(), QString::fromUtf8("确定"));
    EXPECT_EQ(question.LblMenu.at(8).text(), QString::fromUtf8("取消"));
    boxes().showWait(QString::fromUtf8("请等待......"));
    EXPECT_EQ(boxes().box(MsgWait).text(), QString::fromUtf8("请等待......"));
}

TEST_F(SmallDialogsTest, ConfirmOnTheExitQuestionAndItsCaption) {
    int confirms = 0;
    boxes().onConfirmExit = [&] { ++confirms; };
    boxes().askExit();
    MessageBoxWindow& question = boxes().box(MsgExitQuestion);
    // The clicks go through the window handle to a point inside it, so the window must be on
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    // A press on a caption, through the window, is a press on its button.
    auto pressCaption = [&](int index) {
        QTest::mouseClick(question.windowHandle(), Qt::LeftButton, {},
                          question.LblMenu.at(index).geometry().center());
    };
    pressCaption(7);
    EXPECT_EQ(confirms, 1);
    // A direct click on the picture also confirms, so the second count comes from the picture
    // itself rather than from the caption.
    QTest::mouseClick(&question.ImgMenu.at(7), Qt::LeftButton);
    EXPECT_EQ(confirms, 2);
    // The QPointer turns null if Cancel deletes the box, so the check holds whether the box was
    // hidden or destroyed.
    const QPointer<MessageBoxWindow> asked(&question);
    pressCaption(8);  // the window's events run: a closed box may be gone already
    EXPECT_TRUE(!asked || !asked->isVisible());
}

class InputBoxTest : public SmallDialogsTest {
protected:
    // Index 0 is the echo list and index 1 the reverb list, the same order the box is given.
    std::array<QComboBox*, 2> lists() {
        MainWindow& w = app->mainWindow();
        return {&w.EffectModeCombo.at(0), &w.EffectModeCombo.at(1)};
    }
    // On an empty list count() - 1 is -1, and itemText returns an empty string.
    static QString last(QComboBox* list) { return list->itemText(list->count() - 1); }
};

TEST_F(InputBoxTest, EnterAddsTheProposedNameUnchosen) {
    struct Case { int mode; const char* text; int list; };
    // Each mode proposes its own name and adds only to its own list; the other list's count is
    // checked as unchanged.
    for (const Case c : {Case{InputEchoType, "Echo - X", 0}, Case{InputReverbType, "Reverb - X", 1}}) {
        SCOPED_TRACE(c.mode);
        const auto l = lists();
        const int before = l[c.list]->count();
        const int otherBefore = l[1 - c.list]->count();
        InputBoxWindow box(app->pictures(), c.mode, l, &app->mainWindow());
        box.show();
        EXPECT_EQ(box.TxtEffect17->text(), c.text);
        QTest::keyClick(box.TxtEffect17, Qt::Key_Return);
        EXPECT_EQ(box.result(), QDialog::Accepted);
        EXPECT_FALSE(box.isVisible());
        ASSERT_EQ(l[c.list]->count(), before + 1);
        EXPECT_EQ(last(l[c.list]), c.text);
        EXPECT_EQ(l[c.list]->currentIndex(), -1) << "the new name is not chosen";
        EXPECT_EQ(l[1 - c.list]->count(), otherBefore);
    }
}

TEST_F(InputBoxTest, ConfirmAddsTheTextAsItStandsEvenEmpty) {
    const auto l = lists();
    // Clearing the list first means the final count of 3 shows that the empty name and the
    // repeated name were both added.
    l[0]->clear();
    for (const QString& name : {QString(), QString("Bounce"), QString("Bounce")}) {
        InputBoxWindow box(app->pictures(), InputEchoType, l, &app->mainWindow());
        box.TxtEffect17->setText(name);
        box.ImgMenu_Click(7);
        EXPECT_EQ(last(l[0]), name);
    }
    EXPECT_EQ(l[0]->count(), 3) << "empty and repeated names are added too";
    EXPECT_EQ(l[0]->currentIndex(), -1) << "not even a first item is chosen";
}

TEST_F(InputBoxTest, CancelCloseAndTheOtherTitleImages) {
    const auto l = lists();
    const int echo = l[0]->count(), reverb = l[1]->count();
    {
        InputBoxWindow box(app->pictures(), InputEchoType, l, &app->mainWindow());
        box.show();
        // Index 2 does not close the box either, as the visibility check after it shows.
        box.ImgClose_Click(1);  // "Minimize" does nothing
        box.ImgClose_Click(2);
        EXPECT_TRUE(box.isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // A press on the Cancel caption at slot 8 rejects the box and hides it.
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {},
                          box.LblMenu.at(8).geometry().center());
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Rejected);
    }
    {
        InputBoxWindow box(app->pictures(), InputReverbType, l, &app->mainWindow());
        box.show();
        // The close picture at index 0 hides the box.
        QTest::mouseClick(&box.ImgClose.at(0), Qt::LeftButton);
        EXPECT_FALSE(box.isVisible());
    }
    {
        // Another mode keeps the layout text and adds to no list.
        InputBoxWindow box(app->pictures(), 0, l, &app->mainWindow());
        EXPECT_EQ(box.TxtEffect17->text(), "Input Effects Preset Name Here");
        // Confirm in mode 0 adds nothing: the counts taken before all three boxes are still the
        // same afterwards.
        box.ImgMenu_Click(7);
    }
    EXPECT_EQ(l[0]->count(), echo);
    EXPECT_EQ(l[1]->count(), reverb);
}

}  // namespace
}  // namespace kp
