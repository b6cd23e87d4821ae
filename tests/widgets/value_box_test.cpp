#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QTest>

#include <utility>

#include "input/box_families.h"
#include "params/editor_state.h"
#include "params/param_table.h"
#include "params/saved_texts.h"
#include "widgets/value_box.h"

namespace kp {
namespace {

class BoxFixture : public ::testing::Test {
protected:
    BoxFixture() {
        services.wheelTarget = [this](int family, long index) {
            state.WheelFamily = family;
            state.WheelIndex = static_cast<int>(index);
        };
        services.savedText = [this](Ctl array, int index) {
            return std::as_const(saved).slotOf(array, index);
        };
        services.hookWheel = [this] { events += "hook "; };
        services.unhookWheel = [this] { events += "unhook "; };
        services.warn = [this](const QString& text, const QString& title) {
            warnings << title + ": " + text;
        };
        gain = new ValueBox(Ctl::TxtPEQMIC, 2, services, &window);  // band 0 gain, typed entry
        gain2 = new ValueBox(Ctl::TxtPEQMIC, 5, services, &window);
        master = new ValueBox(Ctl::TxtMasterVoume, -1, services, &window);
        delay = new ValueBox(Ctl::TxtLimiter, 34, services, &window);
        for (ValueBox* b : {gain, gain2, master, delay}) b->setText("1.0");
        saved.SavedMicGainTexts[0] = "1.0";
        gain->thumbLook = [this](ThumbLook l) { events += l == ThumbLook::Pressed ? "pressed " : "normal "; };
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // As a click into the box gives it the focus.
    void focus(ValueBox* box) {
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    EditorState state;
    SavedTexts saved;
    const ParamTable table;
    const ControlMap map{table};
    ValueBoxServices services{
        [this](Ctl array, int index) { return RulesOfBox(map, table, array, index); }, {}, {}, {}};
    QWidget window;
    ValueBox *gain, *gain2, *master, *delay;
    QString events;
    QStringList warnings;
};

TEST_F(BoxFixture, FocusFromBoxToBoxHooksAndUnhooksOnceEach) {
    focus(delay);
    EXPECT_EQ(state.WheelFamily, FamilyLimiter);
    EXPECT_EQ(state.WheelIndex, 34);
    events.clear();
    focus(master);
    EXPECT_EQ(events, "unhook hook ");  // the old box's LostFocus runs first
    EXPECT_EQ(state.WheelFamily, FamilyVolume);
    EXPECT_EQ(state.WheelIndex, 3);
    focus(master);
    EXPECT_EQ(events, "unhook hook ");
}

TEST_F(BoxFixture, TypedTextStaysUntilFocusMovesToAnotherControlOfTheWindow) {
    focus(gain);
    QTest::keyClicks(gain, "5");
    EXPECT_EQ(gain->text(), "1.05");
    events.clear();
    // Another window takes activation (a message box): no LostFocus, no second GotFocus.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(gain->text(), "1.05");
    EXPECT_EQ(events, "");
    // The same by the focus events themselves.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(gain, &out);
    EXPECT_EQ(gain->text(), "1.05");
    focus(gain2);
    EXPECT_EQ(gain->text(), "1.0");  // the saved text is back
    EXPECT_EQ(events, "normal unhook hook ");
}

// Where the window system reports the activation after the press (X without a window manager,
// some remote desktops), a press lands in a window that is not yet active and its focus comes
// with the activation. The pressed box is chosen all the same; without a press on a box the
// activation chooses none, and a box chosen before keeps the wheel.
TEST_F(BoxFixture, APressBeforeTheActivationChoosesThePressedBoxAndNoOtherTakesTheFocus) {
    struct Case {
        const char* name;
        ValueBox* chosenBefore;  // chosen before another window took the activation
        ValueBox* pressed;       // pressed while the window was not active
        ValueBox* chosen;        // the box the wheel steps once the window is active
        const char* events;      // from the press on
    };
    const Case cases[] = {
        {"a press, no box chosen", nullptr, delay, delay, "hook "},
        {"a press on another box than the chosen", gain, master, master, "normal unhook hook "},
        {"a press on the chosen box", gain, gain, gain, ""},
        {"no press, no box chosen", nullptr, nullptr, nullptr, ""},
        {"no press, a box chosen", gain, nullptr, gain, ""},
    };
    // A control of the window that is no box, taking the focus only by a click.
    auto* plain = new QWidget(&window);
    plain->setFocusPolicy(Qt::ClickFocus);
    plain->show();
    QWidget message;  // stands for a message box
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focus(gain);
        plain->setFocus(Qt::MouseFocusReason);
        plain->clearFocus();  // the window holds no focus now, and no box is chosen
        if (c.chosenBefore) focus(c.chosenBefore);
        gain->setText("1.05");  // typed, not committed
        message.show();
        message.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
        message.hide();
        events.clear();
        if (c.pressed) QTest::mouseClick(c.pressed, Qt::LeftButton);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        EXPECT_EQ(services.focused, c.chosen);
        if (c.chosen) {
            EXPECT_EQ(QApplication::focusWidget(), c.chosen);
            EXPECT_EQ(state.WheelFamily, c.chosen->rules().wheelFamily);
            EXPECT_EQ(state.WheelIndex, c.chosen->rules().wheelIndex);
        } else {
            EXPECT_EQ(qobject_cast<ValueBox*>(QApplication::focusWidget()), nullptr);
        }
        EXPECT_EQ(events, c.events);
        // Only a box that lost the choice gets its saved text back.
        EXPECT_EQ(gain->text(), c.chosenBefore == gain && c.chosen != gain ? "1.0" : "1.05");
    }
}

// A box is disabled with its window while the port is busy, or by itself when the device is
// locked. The chosen box keeps the choice and its typed text through it, lets the wheel go
// meanwhile and gives the focus to no other box; enabled again it has the focus and the wheel
// back, at once or when its window is next activated. A box that was not chosen takes nothing.
TEST_F(BoxFixture, ADisabledBoxKeepsTheChoiceAndTakesTheFocusBackWhenEnabled) {
    struct Case {
        const char* name;
        ValueBox* chosen;
        QWidget* disabled;     // the box itself or the window
        bool otherWindow;      // another window holds the activation until the end
        const char* events;    // from the disable on
    };
    const Case cases[] = {
        {"the chosen box itself", gain, gain, false, "unhook hook "},
        {"the window of the chosen box", gain, &window, false, "unhook hook "},
        {"the chosen box, another window active", master, master, true, "unhook hook "},
        {"the window, another window active", master, &window, true, "unhook hook "},
        {"a box not chosen", gain, master, false, ""},
    };
    QWidget other;  // stands for a dialog
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focus(c.chosen);
        if (c.chosen == gain) gain->setText("1.05");  // typed, not committed
        if (c.otherWindow) {
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        }
        events.clear();
        c.disabled->setEnabled(false);
        EXPECT_EQ(services.focused, c.chosen);
        EXPECT_EQ(qobject_cast<ValueBox*>(window.focusWidget()),
                  c.disabled == c.chosen || c.disabled == &window ? nullptr : c.chosen)
            << "the focus went to a box the user did not choose";
        c.disabled->setEnabled(true);
        if (c.otherWindow) {
            other.hide();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        EXPECT_EQ(services.focused, c.chosen);
        EXPECT_EQ(QApplication::focusWidget(), c.chosen);
        EXPECT_EQ(state.WheelFamily, c.chosen->rules().wheelFamily);
        EXPECT_EQ(state.WheelIndex, c.chosen->rules().wheelIndex);
        EXPECT_EQ(events, c.events);
        if (c.chosen == gain) EXPECT_EQ(gain->text(), "1.05");
    }
}

TEST_F(BoxFixture, PasteEscapeAndLettersWarnAndLeaveTheText) {
    focus(gain);
    gain->setCursorPosition(3);
    QTest::keyClick(gain, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(gain, Qt::Key_Escape);
    QTest::keyClick(gain, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(gain, 'a');
    EXPECT_EQ(gain->text(), "1.0");
    EXPECT_EQ(warnings, QStringList(4, "Warning: Incorrect Value!"));
}

// Keys as the window system delivers them (Delete carries the text DEL): a typed-entry box edits
// with Delete and Backspace, the device preset box lets Delete and the cursor keys act and
// refuses every character, a wheel-only box ignores them all; Shift+Insert pastes into none.
TEST_F(BoxFixture, DeleteCursorKeysAndPasteByKindOfBox) {
    ValueBox* preset = new ValueBox(Ctl::TxtGEQ, 24, services, &window);
    preset->editKeys = true;  // as the strip makes it
    preset->show();
    QGuiApplication::clipboard()->setText("99");
    struct Case {
        ValueBox* box;
        const char* afterDelete;  // Home, Delete
        const char* afterKeys;    // Right, Backspace, End, x, Shift+Insert, Left, Delete
        int warnings;
    };
    const Case cases[] = {
        {gain, "2.5", ".", 1},
        {preset, "2.5", "2.", 0},
        {master, "12.5", "12.5", 0},
    };
    const auto del = [](ValueBox* box) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QString(QChar(0x7f)),
                            Qt::NoModifier);
    };
    for (const Case& c : cases) {
        const std::string name = c.box->objectName().toStdString();
        focus(c.box);
        c.box->setText("12.5");
        warnings.clear();
        QTest::keyClick(c.box, Qt::Key_Home);
        del(c.box);
        EXPECT_EQ(c.box->text().toStdString(), c.afterDelete) << name;
        QTest::keyClick(c.box, Qt::Key_Right);
        QTest::keyClick(c.box, Qt::Key_Backspace);
        QTest::keyClick(c.box, Qt::Key_End);
        QTest::keyClick(c.box, 'x');
        QTest::keyClick(c.box, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(c.box, Qt::Key_Left);
        del(c.box);
        EXPECT_EQ(c.box->text().toStdString(), c.afterKeys) << name;
        EXPECT_EQ(warnings.size(), c.warnings) << name;
    }
}

TEST_F(BoxFixture, SignsFollowTheFilterAndShowTheThumbPressed) {
    focus(gain);
    events.clear();
    gain->setText("");
    QTest::keyClicks(gain, "1-");  // a minus after a digit is refused
    EXPECT_EQ(gain->text(), "1");
    gain->setCursorPosition(0);
    QTest::keyClick(gain, '-');
    QTest::keyClick(gain, Qt::Key_End);
    QTest::keyClicks(gain, ".5");
    EXPECT_EQ(gain->text(), "-1.5");
    EXPECT_EQ(events, "pressed pressed pressed pressed pressed ");
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(BoxFixture, EnterCommitsAndARefusedTextWarnsWithoutCommitting) {
    int commits = 0;
    gain->onCommit = [&] {
        bool ok = false;
        gain->text().toDouble(&ok);
        if (ok) ++commits;
        return ok;
    };
    focus(gain);
    gain->setText("-");
    QTest::keyClick(gain, Qt::Key_Return);
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(warnings, QStringList{"Warning: Incorrect Value!"});
    EXPECT_EQ(gain->text(), "-");  // the typed text stays until Enter or LostFocus
    gain->setText("2.5");
    QTest::keyClick(gain, Qt::Key_Enter);
    EXPECT_EQ(commits, 1);
}

TEST_F(BoxFixture, WithoutItsOwnCommitEnterGoesToTheSharedTypedEntry) {
    struct Case {
        TypedResult result;
        const char* events;
        int warnings;
    };
    const Case cases[] = {
        {TypedResult::Committed, "enter normal ", 0},
        {TypedResult::Refused, "enter ", 1},
        {TypedResult::NotTyped, "enter ", 0},
    };
    QString seen;
    services.thumbLook = [&](Ctl array, int index, ThumbLook l) {
        events += QString("%1(%2) %3 ")
                      .arg(CtlName(array))
                      .arg(index)
                      .arg(l == ThumbLook::Pressed ? "pressed" : "normal");
    };
    ValueBox* output = new ValueBox(Ctl::TxtOutput, 3, services, &window);  // CH1 Filter-1 gain
    output->show();
    for (const Case& c : cases) {
        services.enter = [&](Ctl array, int index, const QString& text) {
            seen = QString("%1(%2) %3").arg(CtlName(array)).arg(index).arg(text);
            events += "enter ";
            return c.result;
        };
        focus(output);
        output->setText("5.3");
        events.clear();
        warnings.clear();
        QTest::keyClick(output, Qt::Key_Return);
        EXPECT_EQ(seen, "TxtOutput(3) 5.3");
        EXPECT_EQ(events, QString(c.events).replace("normal", "TxtOutput(3) normal"));
        EXPECT_EQ(warnings.size(), c.warnings);
        EXPECT_EQ(output->text(), "5.3");  // a refused text stays for the user to correct
    }
    // The box's own thumb look wins over the shared one.
    focus(gain);
    events.clear();
    QTest::keyClick(gain, '1');
    EXPECT_EQ(events, "pressed ");
}

TEST_F(BoxFixture, LostFocusRestoresTheSavedOutputTextUnlessNoneIsSaved) {
    ValueBox* hp = new ValueBox(Ctl::TxtOutput, 11, services, &window);  // CH2 high-pass
    ValueBox* q = new ValueBox(Ctl::TxtOutput, 13, services, &window);   // CH2 Filter-1 Q
    hp->show();
    q->show();
    saved.SavedOutputFreqTexts[32] = "100";
    focus(hp);
    hp->setText("12");
    focus(q);
    EXPECT_EQ(hp->text(), "100");
    q->setText("2.");
    focus(gain);
    EXPECT_EQ(q->text(), "2.");  // nothing saved for the box: it keeps its text
}

TEST_F(BoxFixture, WheelOnlyBoxesIgnoreEveryKey) {
    focus(master);
    QTest::keyClicks(master, "7-.x");
    QTest::keyClick(master, Qt::Key_Delete);
    QTest::keyClick(master, Qt::Key_Backspace);
    QTest::keyClick(master, Qt::Key_Return);
    EXPECT_EQ(master->text(), "1.0");
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(master->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(master->acceptDrops());
}

}  // namespace
}  // namespace kp
