// The echo and reverb type lists: names only, never a byte or a frame.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "presets/effect_type_lists.h"
#include "presets_fixture.h"
#include "shell/input_box.h"
#include "support/frame_lines.h"

namespace kp {
namespace {

// Every helper reads the main window's own widgets, so each check sees what the user would see.
// List 0 is the echo list and list 1 the reverb list.
class EffectTypeListsTest : public test::PresetsFixture {
protected:
    QComboBox& list(int i) { return window().EffectModeCombo.at(i); }
    // The item texts are copied in display order, so whole lists can be compared before and after
    // an action.
    QStringList names(int i) {
        QStringList n;
        for (int k = 0; k < list(i).count(); ++k) n << list(i).itemText(k);
        return n;
    }
    // Qt's findChild returns nullptr when no input box is open, which the ASSERT below relies on.
    InputBoxWindow* inputBox() { return window().findChild<InputBoxWindow*>(); }
};

TEST_F(EffectTypeListsTest, AddNamesThroughTheInputBox) {
    startLinked();
    const QStringList echoBefore = names(0), reverbBefore = names(1);
    struct Case { int button; int list; QString proposed; QString typed; };
    // Button 0 proposes "Echo - X" and appends "Stadium" to the echo list. Button 2 proposes
    // "Reverb - X" and appends an empty name to the reverb list.
    for (const Case& c : {Case{0, 0, "Echo - X", "Stadium"}, Case{2, 1, "Reverb - X", ""}}) {
        app->effectTypeLists()->CmdEffectMode.at(c.button).click();
        InputBoxWindow* box = inputBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->TxtEffect17->text(), c.proposed);
        box->TxtEffect17->setText(c.typed);
        // Index 7 of the box's menu accepts the typed text; index 8, used further down, closes the
        // box without adding.
        box->ImgMenu_Click(7);
        // The box is deleted so that the next lookup cannot find this box in place of the one the
        // next button opens.
        delete box;
        EXPECT_EQ(names(c.list).last(), c.typed) << "an empty name is added too";
    }
    // The existing echo names keep their order at the front, so the new name can only have been
    // appended.
    EXPECT_EQ(names(0).mid(0, echoBefore.size()), echoBefore);
    EXPECT_EQ(names(1).size(), reverbBefore.size() + 1);

    // Cancel adds nothing.
    app->effectTypeLists()->CmdEffectMode.at(0).click();
    inputBox()->ImgMenu_Click(8);
    delete inputBox();
    // The count is still one above the start because of the "Stadium" added earlier.
    EXPECT_EQ(names(0).size(), echoBefore.size() + 1);
}

TEST_F(EffectTypeListsTest, DeleteAsksAndRemovesOnlyTheChosenName) {
    startLinked();
    const QStringList before = names(1);
    EffectTypeLists& lists = *app->effectTypeLists();

    // Index -1 leaves no reverb name selected, yet button 3 still asks its question.
    list(1).setCurrentIndex(-1);
    lists.CmdEffectMode_Click(3);  // nothing chosen: Yes removes nothing
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Are you sure want to Delete this Preset ?");
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::YesNo);
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Question);
    EXPECT_EQ(names(1), before);

    // Row 2 is chosen first. No then keeps every name, and Yes removes exactly that row.
    list(1).setCurrentIndex(2);
    dialogs.answers = {DialogAnswer::No};
    lists.CmdEffectMode_Click(3);
    EXPECT_EQ(names(1), before);

    dialogs.answers = {DialogAnswer::Yes};
    lists.CmdEffectMode_Click(3);
    QStringList expected = before;
    expected.removeAt(2);
    EXPECT_EQ(names(1), expected);
    EXPECT_EQ(names(0).size(), 4) << "the echo list is untouched";
}

TEST_F(EffectTypeListsTest, KeysAreSwallowedAndChoosingChangesNoByteAndSendsNothing) {
    // The same checks run linked and in the demo state. Each pass builds a fresh editor, and the
    // editor is reset at the end of the loop.
    for (bool linked : {true, false}) {
        if (linked) startLinked(); else startDemo();
        // The editor's image, the simulated device's image and the frame count are all taken
        // before any key or choice.
        const ParamImage::Bytes image = app->image().bytes();
        const auto device = sim->image;
        const int frames = framesSent();
        for (int i = 0; i < 2; ++i) {
            list(i).setCurrentIndex(1);
            const QString chosen = list(i).currentText();
            list(i).setFocus();
            // Down, typed letters and End would normally move a combo's selection; index 1 and its
            // text staying put shows the keys are swallowed.
            QTest::keyClick(&list(i), Qt::Key_Down);
            QTest::keyClicks(&list(i), "Slap");
            QTest::keyClick(&list(i), Qt::Key_End);
            EXPECT_EQ(list(i).currentIndex(), 1);
            EXPECT_EQ(list(i).currentText(), chosen);
            // Every entry is chosen in turn, so that no single choice can change a byte or send a
            // frame unnoticed.
            for (int k = 0; k < list(i).count(); ++k) list(i).setCurrentIndex(k);
        }
        EXPECT_EQ(app->image().bytes(), image);
        EXPECT_EQ(sim->image, device);
        // On failure, FrameLines lists the frames written after the snapshot count.
        EXPECT_EQ(framesSent(), frames) << test::FrameLines(log->writes, frames);
        app.reset();
    }
}

}  // namespace
}  // namespace kp
