// The output copy dialog in a whole editor on fakes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "pages/editor_screen.h"
#include "link/command_codes.h"
#include "shell/copy_out_dialog.h"
#include "pages/editing_input.h"
#include "shell/editor_fixture.h"
#include "support/frame_lines.h"
#include "support/pages/thumb_drags.h"
#include "support/sim_behind_port.h"

namespace kp::test {
namespace {

class CopyOutDialogTest : public EditorFixture {
protected:
    MainWindow& linkedEditor() {
        MainWindow& w = EditorFixture::linkedEditor();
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
    EXPECT_EQ(framesSent(), 0) << test::FrameLines(log->writes);
    EXPECT_TRUE(dialog->isVisible());

    dialogs.answers = {DialogAnswer::Yes};
    dialog->Command1_Click(0);
    EXPECT_EQ(framesSent(), 37) << test::FrameLines(log->writes);
    EXPECT_EQ(app->image().GetImageByte(368 + 11), 70);  // CH2 gain
    EXPECT_FALSE(dialog && dialog->isVisible());
    // The destination's delay shows the source's committed 33 ms (the source's own box was
    // never refreshed and still shows the old value), and the next wheel step on a CH2 delay box
    // rewrites its text.
    MainWindow& w = app->mainWindow();
    EXPECT_EQ(w.TxtLimiter.at(35).text(), "33.000");
    EXPECT_EQ(w.TxtLimiter.at(19).text(), "11.319");  // 33 x 0.343
    app->editorState().WheelFamily = FamilyLimiter;
    app->editorState().WheelIndex = 35;
    w.TxtLimiter.at(35).setText("typed");
    app->screen()->editingInput().step(1);
    EXPECT_EQ(w.TxtLimiter.at(35).text(), "34.000");  // 33 + 1 ms, fine part 0

    // Opened again, the lists start over on CH 1 / CH 2.
    QPointer<FrmCopyOut> again = app->openOutputCopy();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Combo1[0]->currentIndex(), 0);
    EXPECT_EQ(again->Combo1[1]->currentIndex(), 1);
    again->Command1_Click(1);
    EXPECT_FALSE(again && again->isVisible());
}

// CH1 copied onto CH2 under Mute All, with a box behind the port that holds what it is sent: CH2
// takes CH1's own mute byte, in the editor and on the box alike, and looks muted like every
// channel under Mute All; no channel is heard while Mute All holds; letting Mute All go gives
// each channel its own mute, and the box still holds what the editor holds.
TEST_F(CopyOutDialogTest, UnderMuteAllTheDestinationTakesTheSourcesOwnMuteOnTheBoxToo) {
    build();
    const auto box = std::make_shared<sim::SimDevice>();
    box->image = app->image().bytes();
    linkDevice(SimBehindPort(box));
    sim::SimDevice& device = *box;
    MainWindow& w = app->mainWindow();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget* muteAll = w.findChild<QWidget*>(QStringLiteral("ImgMuteAll"));
    ASSERT_NE(muteAll, nullptr);
    constexpr int kMuteAll = 735, kCh1Mute = 367, kCh2Mute = 431;
    // The channels the box lets be heard: none while its Mute All holds.
    const auto heard = [&device] {
        std::vector<int> channels;
        for (int k = 0; k < 5; ++k)
            if (device.image[kMuteAll] == 0 &&
                device.image[static_cast<std::size_t>(kCh1Mute + 64 * k)] == 0)
                channels.push_back(k);
        return channels;
    };
    auto* ch2Lamp = dynamic_cast<SelectorLamp*>(w.control(Ctl::Image2, 5));
    QWidget* ch2Caption = w.control(Ctl::Label3, 5);
    ASSERT_TRUE(ch2Lamp && ch2Caption);

    struct Case {
        int sourceMute, destinationMute;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE(testing::Message() << "CH1 " << c.sourceMute << ", CH2 " << c.destinationMute);
        // Editor and box start alike.
        for (const auto& [at, v] : {std::pair{kMuteAll, 0}, std::pair{kCh1Mute, c.sourceMute},
                                   std::pair{kCh2Mute, c.destinationMute}}) {
            app->image().SetImageByte(at, static_cast<std::uint8_t>(v));
            device.image[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(v);
        }
        w.hooks().LoadGuiFromImage();
        QTest::mouseClick(muteAll, Qt::LeftButton);
        ASSERT_EQ(device.image[kMuteAll], 1);
        log->writes.clear();

        dialogs.answers = {DialogAnswer::Yes};
        QPointer<FrmCopyOut> dialog = app->openOutputCopy();
        ASSERT_TRUE(dialog);
        dialog->Command1_Click(0);
        EXPECT_EQ(app->image().GetImageByte(kCh2Mute), c.sourceMute);
        // A STORE on the box now would keep what the editor holds.
        EXPECT_EQ(Disagreeing(device, app->image()), std::vector<int>{});
        int ch2Mutes = 0;
        for (const auto& f : SentFrames(*log))
            ch2Mutes += f[2] == CmdMute && f[3] == 17 && f[9] == c.sourceMute;
        EXPECT_EQ(ch2Mutes, 1);
        EXPECT_EQ(device.image[kMuteAll], 1);
        EXPECT_TRUE(heard().empty());
        // CH2 shows Mute All like the others.
        for (int k = 0; k < 5; ++k) {
            auto* lamp = dynamic_cast<SelectorLamp*>(w.control(Ctl::Image2, 4 + k));
            EXPECT_EQ(lamp->state(), LampState::LampUnlit) << k;
            EXPECT_FALSE(w.control(Ctl::Label3, 4 + k)->isEnabled()) << k;
            for (int label : {320, 331, 337, 343})
                EXPECT_FALSE(w.Label1.at(label + k).isHidden()) << label + k;
        }

        QTest::mouseClick(muteAll, Qt::LeftButton);
        EXPECT_EQ(Disagreeing(device, app->image()), std::vector<int>{});
        EXPECT_EQ(device.image[kCh1Mute], c.sourceMute);
        EXPECT_EQ(device.image[kCh2Mute], c.sourceMute);
        const std::vector<int> audible = c.sourceMute ? std::vector<int>{2, 3, 4}
                                                      : std::vector<int>{0, 1, 2, 3, 4};
        EXPECT_EQ(heard(), audible);
        EXPECT_EQ(ch2Lamp->state(), c.sourceMute ? LampState::LampUnlit : LampState::LampLit);
        EXPECT_TRUE(ch2Caption->isEnabled());
        EXPECT_EQ(w.Label1.at(321).isHidden(), c.sourceMute == 0);
    }
}

TEST_F(CopyOutDialogTest, TheDemoStateRefusesTheWholeFunction) {
    build();
    app->enterDemoState();
    MainWindow& w = app->mainWindow();
    finishLoad(w);
    w.ImgTap_Click(4);  // "OutputCopy" stands on the System page
    dialogs.shown.clear();
    // Pressed where the user sees it: the caption lets the press through to the picture.
    QWidget* picture = w.control(Ctl::ImgOutCopy, -1);
    ASSERT_NE(picture, nullptr);
    const QPoint at = picture->mapTo(&w, picture->rect().center());
    ASSERT_EQ(w.childAt(at), picture);
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    EXPECT_TRUE(w.findChildren<FrmCopyOut*>().isEmpty());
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
