// The output copy dialog in a whole editor on fakes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "shell/copy_out_dialog.h"
#include "shell/editing_input.h"
#include "support/pages/linked_editor.h"

namespace kp::test {
namespace {

class CopyOutDialogTest : public LinkedEditor {
protected:
    MainWindow& linkedEditor() {
        MainWindow& w = LinkedEditor::linkedEditor();
        app->image().SetImageByte(304 + 11, 70);  // CH1 gain
        app->image().SetImageByte(304 + 51, 33);  // CH1 delay 33 ms
        return w;
    }
    int framesSent() const {
        int n = 0;
        for (const auto& f : log->writes) n += f.size() == 11;
        return n;
    }
};

TEST_F(CopyOutDialogTest, SameChannelIsRefusedNoKeepsItOpenYesCopiesAndCloses) {
    linkedEditor();
    QPointer<FrmCopyOut> dialog = app->openOutputCopy();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->Combo1[0]->count(), 5);
    EXPECT_EQ(dialog->Combo1[0]->itemText(4), "CH 5");
    EXPECT_EQ(dialog->Combo1[0]->currentIndex(), 0);
    EXPECT_EQ(dialog->Combo1[1]->currentIndex(), 1);

    dialog->Combo1[0]->setCurrentIndex(1);
    dialog->Command1_Click(0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Copy not possible, Source=Destination");
    EXPECT_EQ(dialogs.shown[0].title, "Copy Output");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Critical);

    dialog->Combo1[0]->setCurrentIndex(0);
    dialogs.answers = {DialogAnswer::No};
    dialog->Command1_Click(0);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "Are you sure? ");
    EXPECT_EQ(dialogs.shown[1].buttons, DialogButtons::YesNo);
    EXPECT_EQ(dialogs.shown[1].defaultAnswer, DialogAnswer::No);
    EXPECT_EQ(framesSent(), 0);
    EXPECT_TRUE(dialog->isVisible());

    dialogs.answers = {DialogAnswer::Yes};
    dialog->Command1_Click(0);
    EXPECT_EQ(framesSent(), 37);
    EXPECT_EQ(app->image().GetImageByte(368 + 11), 70);  // CH2 gain
    EXPECT_FALSE(dialog && dialog->isVisible());
    // The destination's delay shows the source's committed 33 ms (the source's own box was
    // never refreshed and still shows the old value), and the copy left no keep flag up: the
    // next wheel step on a CH2 delay box rewrites its text.
    MainWindow& w = app->mainWindow();
    EXPECT_EQ(w.TxtLimiter.at(35).text(), "33.000");
    EXPECT_EQ(w.TxtLimiter.at(19).text(), "11.319");  // 33 x 0.343
    app->editorState().WheelFamily = FamilyLimiter;
    app->editorState().WheelIndex = 35;
    w.TxtLimiter.at(35).setText("typed");
    app->editingInput()->step(1);
    EXPECT_EQ(w.TxtLimiter.at(35).text(), "34.000");  // 33 + 1 ms, fine part 0

    // Opened again, the lists start over on CH 1 / CH 2.
    QPointer<FrmCopyOut> again = app->openOutputCopy();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Combo1[0]->currentIndex(), 0);
    EXPECT_EQ(again->Combo1[1]->currentIndex(), 1);
    again->Command1_Click(1);
    EXPECT_FALSE(again && again->isVisible());
}

TEST_F(CopyOutDialogTest, TheDemoStateRefusesTheWholeFunction) {
    build();
    app->enterDemoState();
    EXPECT_EQ(app->openOutputCopy(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Demo mode, This function disabled!");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Information);
}

// The window's own caption, and in Chinese every caption of its table; the message boxes keep
// their own title.
TEST_F(CopyOutDialogTest, CaptionsInBothLanguages) {
    struct Case {
        bool chinese;
        const char *title, *source, *destination, *confirm, *cancel, *messageTitle;
    };
    const Case cases[] = {
        {false, "Output Copy", "Output  Source ", "Output  Destination", "Confirm", "Cancel",
         "Copy Output"},
        {true, "输出通道复制", "输出源", "复制到", "确定", "取消", "复制输出"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        build();
        app->language().ChineseUi = c.chinese;
        linkDevice();
        QPointer<FrmCopyOut> dialog = app->openOutputCopy();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog->Label1[0]->text(), QString::fromUtf8(c.source));
        EXPECT_EQ(dialog->Label1[1]->text(), QString::fromUtf8(c.destination));
        EXPECT_EQ(dialog->Command1[0]->text(), QString::fromUtf8(c.confirm));
        EXPECT_EQ(dialog->Command1[1]->text(), QString::fromUtf8(c.cancel));
        dialogs.shown.clear();
        dialogs.answers = {DialogAnswer::No};
        dialog->Command1_Click(0);  // CH 1 onto CH 2: the question
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, QString::fromUtf8(c.messageTitle));
        dialog->close();
    }
}

}  // namespace
}  // namespace kp::test
