/*
 * Exercises PasswordDialog's panels over a SystemLock that writes through the fixture's link,
 * whose log records each frame sent. The dialog starts on Frame3 for password entry, moves to
 * Frame1 for the lock checkbox and to Frame4 for a new password. It returns to Frame3 after a save
 * or a back button. Scripted dialogs capture each message box so tests can check its text, title
 * and icon.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "link/system_lock.h"
#include "shell/password_dialog.h"
#include "support/frame_lines.h"
#include "support/link_fixture.h"

namespace kp {
namespace {

using Bytes = std::vector<std::uint8_t>;

class PasswordDialogTest : public test::LinkFixture {
protected:
    PasswordDialogTest() {
        // The stored code is ab padded with four blanks to six bytes. The dialog is loaded here,
        // before any test body runs.
        lock.SystemUnlocked = true;
        lock.PasswordCodes = {'a', 'b', ' ', ' ', ' ', ' '};
        dialog.Form_Load();
    }
    void enter(QLineEdit* box, const QString& text) {
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // lock must be declared before dialog, which holds it. applied counts callback calls, one per
    // lock or unlock.
    SystemLock lock{link};
    int applied = 0;
    PasswordDialog dialog{lock, dialogs, language, [this] { ++applied; }};
};

TEST_F(PasswordDialogTest, TwoCharacterEntryIsComparedPaddedAndOpensTheLockPanel) {
    EXPECT_EQ(dialog.frontPanel(), dialog.Frame3);
    EXPECT_EQ(dialog.windowTitle(), "ZEN700IV Password");
    EXPECT_EQ(dialog.Text1->echoMode(), QLineEdit::Password);
    enter(dialog.Text1, "ab");
    // The typed characters are padded with blanks to six in the box itself, which is why ab
    // matches the stored code.
    EXPECT_EQ(dialog.Text1->text(), "ab    ");
    EXPECT_EQ(dialog.frontPanel(), dialog.Frame1);
    EXPECT_FALSE(dialog.Check1->isChecked()) << "shows the current state: unlocked";
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PasswordDialogTest, WrongAndEmptyEntries) {
    // Padded, abc becomes abc plus three blanks, which differs from the stored code, so the panel
    // stays and one information box appears.
    enter(dialog.Text1, "abc");
    EXPECT_EQ(dialog.frontPanel(), dialog.Frame3);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Password incorrect");
    EXPECT_EQ(dialogs.shown[0].title, "Insert Password");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Information);

    enter(dialog.Text1, "");
    EXPECT_EQ(dialog.frontPanel(), dialog.Frame3) << "empty matches only an all-zero password";
    lock.PasswordCodes = {};
    // With the code cleared, the empty entry is accepted and the lock panel opens.
    enter(dialog.Text1, "");
    EXPECT_EQ(dialog.frontPanel(), dialog.Frame1);
}

TEST_F(PasswordDialogTest, LockThenUnlock) {
    enter(dialog.Text1, "ab");
    lock.LockBit6 = 1;
    dialog.Check1->setChecked(true);
    // Command1[3] applies the checkbox: checked locks and unchecked unlocks. Each time it sends
    // one frame, relabels Label2 and calls the callback.
    QTest::mouseClick(dialog.Command1[3], Qt::LeftButton);
    EXPECT_FALSE(lock.SystemUnlocked);
    EXPECT_EQ(dialog.Label2->text(), "System Lock");
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(log->writes.back(), (Bytes{0xF0, 0xE6, 0x6C, 1, 0, 0, 0, 0, 0, 0xC0, 0xF7}));
    EXPECT_EQ(dialog.frontPanel(), dialog.Frame1) << "the dialog stays on the lock panel";

    dialog.Check1->setChecked(false);
    QTest::mouseClick(dialog.Command1[3], Qt::LeftButton);
    EXPECT_TRUE(lock.SystemUnlocked);
    EXPECT_EQ(dialog.Label2->text(), "System Unlock");
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(log->writes.back(), (Bytes{0xF0, 0xE6, 0x6C, 1, 0, 0, 0, 0, 0, 0x40, 0xF7}));
}

TEST_F(PasswordDialogTest, NewPassword) {
    enter(dialog.Text1, "ab");
    QTest::mouseClick(dialog.Command1[2], Qt::LeftButton);
    EXPECT_EQ(dialog.frontPanel(), dialog.Frame4);
    EXPECT_EQ(dialog.Text2->echoMode(), QLineEdit::Password) << "new passwords are masked too";
    EXPECT_EQ(dialog.Text3->echoMode(), QLineEdit::Password);

    dialog.Text2->setText("xyz");
    enter(dialog.Text3, "xyw");
    EXPECT_EQ(dialogs.texts().last(), "Passwords don't match ");
    EXPECT_EQ(dialogs.shown.back().title, "New Password");
    EXPECT_EQ(dialog.frontPanel(), dialog.Frame4);

    // A CJK character passes the match but fails the six-character check, which shows a title
    // different from the mismatch message.
    dialog.Text2->setText(QString::fromUtf8("中"));
    enter(dialog.Text3, QString::fromUtf8("中"));
    EXPECT_EQ(dialogs.texts().last(), "Insert 6 character");
    EXPECT_EQ(dialogs.shown.back().title, "Password incorrect");

    const auto before = log->writes.size();
    dialog.Text2->setText("xyz");
    // The stored code becomes xyz padded to six with blanks, and a single frame carries those six
    // bytes.
    enter(dialog.Text3, "xyz  ");
    EXPECT_EQ(log->writes.size(), before + 1)
        << "differing only in trailing spaces matches" << test::FrameLines(log->writes, before);
    EXPECT_EQ(log->writes.back(), (Bytes{0xF0, 0xE6, 0x6C, 0, 'x', 'y', 'z', ' ', ' ', ' ', 0xF7}));
    EXPECT_EQ(lock.PasswordCodes, (PasswordBytes{'x', 'y', 'z', ' ', ' ', ' '}));
    // After saving, the dialog returns to the entry panel with its box emptied, so the new code
    // must be entered again.
    EXPECT_EQ(dialog.frontPanel(), dialog.Frame3);
    EXPECT_TRUE(dialog.Text1->text().isEmpty());
}

TEST_F(PasswordDialogTest, BackButtonsEmptyTheBoxes) {
    for (int back : {4, 6}) {
        dialog.Text1->setText("a");
        dialog.Text2->setText("b");
        dialog.Text3->setText("c");
        // Both back buttons, 4 and 6, return to Frame3 and clear all three boxes, so no typed code
        // survives a panel change.
        dialog.Command1_Click(back);
        EXPECT_EQ(dialog.frontPanel(), dialog.Frame3);
        EXPECT_TRUE(dialog.Text1->text().isEmpty());
        EXPECT_TRUE(dialog.Text2->text().isEmpty());
        EXPECT_TRUE(dialog.Text3->text().isEmpty());
    }
}

TEST_F(PasswordDialogTest, InDemoNothingIsSentButTheStateChanges) {
    link.LinkDown = true;
    enter(dialog.Text1, "ab");
    dialog.Check1->setChecked(true);
    dialog.Command1_Click(3);
    EXPECT_FALSE(lock.SystemUnlocked);
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
}

TEST_F(PasswordDialogTest, ChineseCaptions) {
    language.ChineseUi = true;
    // ChineseUi is read during Form_Load, so the load is repeated after setting it.
    dialog.Form_Load();
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("密码设置"));
    EXPECT_EQ(dialog.Command1[2]->text(), QString::fromUtf8("配置新密码"));
    EXPECT_EQ(dialog.Label5[1]->text(), QString::fromUtf8("再次输入密码"));
    enter(dialog.Text1, "zz");
    EXPECT_EQ(dialogs.shown.back().text, QString::fromUtf8("密码错误，请重新输入"));
    EXPECT_EQ(dialogs.shown.back().title, QString::fromUtf8("输入密码"));
}

}  // namespace
}  // namespace kp
