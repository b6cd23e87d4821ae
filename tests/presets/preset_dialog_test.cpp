// The device preset dialog against the simulated device: names read, stored and recalled.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "presets/preset_dialog.h"
#include "presets_fixture.h"
#include "support/frame_lines.h"

namespace kp {
namespace {

// Each test opens the dialog through the main window's menu entry 11, so the dialog starts up the
// way a user click starts it.
class PresetDialogTest : public test::PresetsFixture {
protected:
    PresetNameDialog& open() {
        window().ImgMenu_Click(11);
        PresetNameDialog* d = app->presetDialog();
        EXPECT_TRUE(d && d->isVisible() && d->PresetDialogOpen());
        return *d;
    }
    // Row 0 of a grid is its header. Column 0 holds the number and column 1 the name.
    static QString cell(PresetNameDialog& d, int grid, int row, int column) {
        return d.PresetList[static_cast<std::size_t>(grid)]->item(row, column)->text();
    }
    // The cell is set in the name column and the grid's click handler is then called directly, as
    // a user's click would call it.
    static void choose(PresetNameDialog& d, int grid, int row) {
        d.PresetList[static_cast<std::size_t>(grid)]->setCurrentCell(row, 1);
        d.PresetList_Click(grid);
    }
    // Closed counts both an editor with no dialog at all and one whose dialog is hidden.
    bool closed() const { return app->presetDialog() == nullptr || !app->presetDialog()->isVisible(); }
};

// Grid 0 holds No.01 to No.15 in rows 1 to 15, and grid 1 holds No.16 to No.20 in rows 1 to 5. So
// grid 1, row 3 is No.18.
TEST_F(PresetDialogTest, OpensOnNo01WithTheNamesTheDeviceHolds) {
    // The centred name pads "Rock Night" (10 characters) to 16 bytes, with 3 spaces on each side.
    sim->names[0] = sim::SimDevice::centredName("Rock Night");
    startLinked();
    PresetNameDialog& d = open();
    EXPECT_EQ(cell(d, 0, 0, 1), "Preset Names");
    EXPECT_EQ(cell(d, 1, 0, 1), "Preset Names");
    EXPECT_EQ(cell(d, 0, 1, 0), "No.01");
    EXPECT_EQ(cell(d, 0, 15, 0), "No.15");
    EXPECT_EQ(cell(d, 1, 1, 0), "No.16");
    EXPECT_EQ(cell(d, 1, 5, 0), "No.20");
    // The first of a name's 16 bytes is not shown: "   Rock Night   " shows as 15 characters.
    EXPECT_EQ(cell(d, 0, 1, 1), "  Rock Night   ");
    // A slot the test leaves alone shows the simulated device's default name, here "User 20".
    EXPECT_EQ(cell(d, 1, 5, 1), "    User 20    ");
    EXPECT_EQ(d.numberBox->text(), "No.01");
    EXPECT_EQ(d.nameBox->text(), "  Rock Night   ");
    EXPECT_EQ(d.MsgLbl->text(), "All Preset Name Loaded.");

    // The header row and a grid's empty space choose nothing.
    choose(d, 1, 0);
    EXPECT_EQ(d.numberBox->text(), "No.01");
    choose(d, 1, 3);
    EXPECT_EQ(d.numberBox->text(), "No.18");
    EXPECT_EQ(d.nameBox->text(), "    User 18    ");
}

TEST_F(PresetDialogTest, StoreSendsTheNameCentredAndStoresTheCurrentSettings) {
    startLinked();
    // The field column holds the 16 bytes the device must end up storing for each typed name.
    struct Case { int grid, row, preset; QString typed; std::string field; };
    const Case cases[] = {
        {0, 3, 3, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},  // 16 characters: as typed
        {0, 4, 4, "", "----------------"},                   // empty: 16 dashes
        {1, 1, 16, "Duet", "      Duet      "},                // No.16 is device preset 15
    };
    for (const Case& c : cases) {
        // The preset number is put in the device's live master volume byte, so each stored image
        // can be traced to the slot it landed in.
        sim->image[ImageMap::kMasterVolume] = static_cast<std::uint8_t>(c.preset);
        PresetNameDialog& d = open();
        choose(d, c.grid, c.row);
        d.nameBox->setText(c.typed);
        // QPointer becomes null if storing deletes the dialog; in that case the grid check is
        // skipped.
        QPointer<PresetNameDialog> alive(&d);
        dialogs.shown.clear();
        // Entry 5 of ImgMenu2 stores and entry 6 recalls, matching the captions checked in the
        // Chinese test.
        d.ImgMenu2_Click(5);
        EXPECT_EQ(dialogs.texts(), QStringList{"Upload to Device Ok !"});
        // Displayed numbers start at 1 and device slots at 0: No.03 is slot 2 and No.16 is slot
        // 15.
        EXPECT_EQ(sim->presetName(c.preset - 1), c.field);
        EXPECT_EQ(sim->presets[static_cast<std::size_t>(c.preset - 1)][ImageMap::kMasterVolume], c.preset)
            << "the device stored its current settings under that number";
        EXPECT_EQ(app->commandMenu().DevicePresetIndex, c.preset - 1);
        if (alive) {
            // The grid keeps the text as typed, not the centred 16-byte field.
            EXPECT_EQ(cell(*alive, c.grid, c.row, 1), c.typed);
        }
        EXPECT_TRUE(closed());
    }
    // The grid of the next opening shows the stored name of No.16 (its first byte hidden).
    PresetNameDialog& d = open();
    // The stored field "      Duet      " loses its first byte on display, leaving 5 spaces before
    // "Duet" and 6 after.
    EXPECT_EQ(cell(d, 1, 1, 1), "     Duet      ");
}

TEST_F(PresetDialogTest, NamesTheDeviceCannotTakeAreRefusedWithTheOldNameBack) {
    startLinked();
    PresetNameDialog& d = open();
    choose(d, 0, 2);
    const int before = framesSent();
    // One name has 17 characters, one past the limit. The other holds characters wider than a
    // byte, so only the long name's message text is checked.
    for (const QString& bad : {QStringLiteral("ABCDEFGHIJKLMNOPQ"), QStringLiteral("卡拉OK")}) {
        dialogs.shown.clear();
        d.nameBox->setText(bad);
        d.ImgMenu2_Click(5);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        if (bad.size() == 17) {
            EXPECT_EQ(dialogs.texts()[0], "DO NOT input more then 16 Chars!");
        }
        // Row 2 is No.02, whose stored name comes back into the box without its first byte.
        EXPECT_EQ(d.nameBox->text(), "    User 02    ");
        EXPECT_TRUE(d.isVisible() && d.isEnabled());
        EXPECT_TRUE(d.ImgMenu2.at(5).isVisible() && d.LblMenu.at(6).isVisible());
    }
    EXPECT_EQ(framesSent(), before) << test::FrameLines(log->writes, before);
    // The device still holds the full 16 bytes of No.02's old name, with 5 leading spaces against
    // the 4 shown.
    EXPECT_EQ(sim->presetName(1), "     User 02    ");
}

TEST_F(PresetDialogTest, TypingReachesOnlyTheNameBoxAndOnlyInSingleByteCharacters) {
    startLinked();
    PresetNameDialog& d = open();
    // The number box ignores typing and keeps No.01.
    QTest::keyClicks(d.numberBox, "07");
    EXPECT_EQ(d.numberBox->text(), "No.01");
    d.nameBox->clear();
    QTest::keyClicks(d.nameBox, "Jazz");
    EXPECT_EQ(d.nameBox->text(), "Jazz");
    // A key event whose text is a single CJK character stands in for input that arrives without a
    // plain key code.
    QKeyEvent wide(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("歌"));
    QCoreApplication::sendEvent(d.nameBox, &wide);
    EXPECT_EQ(d.nameBox->text(), "    User 01    ") << "refused, the stored name is back";
}

TEST_F(PresetDialogTest, RecallShowsThePresetWithTheLinksPausedAndNamesTheMainWindowsBox) {
    startLinked();
    // Slot 4 is No.05, the entry chosen below, loaded with a pattern this editor could have
    // stored.
    sim->presets[4] = test::presetImage(9);
    sim->presets[4][ImageMap::kMasterVolume] = 0xFF;  // the device's 255 is read as 0
    window().OutLink.at(2).setChecked(true);
    app->editorState().OutputLinked[2] = true;
    int refreshes = 0;
    bool linkedDuringRefresh = true;
    // The hook replaces the screen refresh, so the test can count refreshes and see whether output
    // link 2 is paused while one runs.
    app->commandMenu().hooks.RefreshScreenFromImage = [&] {
        ++refreshes;
        linkedDuringRefresh = app->editorState().OutputLinked[2];
    };

    PresetNameDialog& d = open();
    choose(d, 0, 5);
    d.nameBox->setText("My Five");
    dialogs.shown.clear();
    d.ImgMenu2_Click(6);

    ParamImage::Bytes expected = test::presetImage(9);
    // The device's 0xFF in the master volume byte must arrive in the editor as 0.
    expected[ImageMap::kMasterVolume] = 0;
    EXPECT_EQ(app->image().bytes(), expected);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(linkedDuringRefresh);
    // After the refresh, the link is restored from the box ticked before the recall.
    EXPECT_TRUE(app->editorState().OutputLinked[2]) << "restored from the ticked box";
    EXPECT_TRUE(window().OutLink.at(2).isEnabled());
    EXPECT_EQ(dialogs.texts(), QStringList{"Read from Device, Preset05. Ok"});
    // The main window's preset name box, TxtGEQ 24, takes the name typed in the dialog.
    EXPECT_EQ(qobject_cast<QLineEdit*>(window().control(Ctl::TxtGEQ, 24))->text(), "My Five");
    EXPECT_TRUE(closed());
    EXPECT_TRUE(window().isEnabled());
}

TEST_F(PresetDialogTest, ChineseCaptionsAndMessages) {
    startLinked();
    app->language().ChineseUi = true;
    PresetNameDialog& d = open();
    EXPECT_EQ(d.Label1.at(1).text(), "预设列表");
    EXPECT_EQ(d.Label1.at(0).text(), "名字:");
    EXPECT_EQ(d.LblMenu.at(5).text(), "保存");
    EXPECT_EQ(d.LblMenu.at(6).text(), "调用");
    // Grid 1, row 2 is No.17, which is the number the Chinese message reports.
    choose(d, 1, 2);
    dialogs.shown.clear();
    d.ImgMenu2_Click(6);
    EXPECT_EQ(dialogs.texts(), QStringList{"读取设备预设17. Ok"});
}

TEST_F(PresetDialogTest, ARecallWithoutAWholeImageChangesNothingAndSaysNoOk) {
    startLinked();
    // A reply one byte short means the recall never receives a whole image.
    sim->faults.shortDataBy = 1;
    const ParamImage::Bytes before = app->image().bytes();
    int refreshes = 0;
    app->commandMenu().hooks.RefreshScreenFromImage = [&] { ++refreshes; };
    PresetNameDialog& d = open();
    dialogs.shown.clear();
    d.ImgMenu2_Click(6);
    EXPECT_EQ(app->image().bytes(), before);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    // The name box keeps its default text, since no preset was read.
    EXPECT_EQ(qobject_cast<QLineEdit*>(window().control(Ctl::TxtGEQ, 24))->text(),
              "Device Current Preset");
    // The failed read marks the link down, yet output link 0 stays usable.
    EXPECT_TRUE(app->link().LinkDown);
    EXPECT_TRUE(window().OutLink.at(0).isEnabled());
}

TEST_F(PresetDialogTest, TheDemoStateOpensTheDialogButRefusesBothActions) {
    startDemo();
    PresetNameDialog& d = open();
    EXPECT_EQ(d.numberBox->text(), "No.01");
    for (int action : {5, 6}) {
        dialogs.shown.clear();
        // A press where the caption stands reaches the picture beneath it.
        QWidget& caption = d.LblMenu.at(action);
        const QPoint at = caption.mapTo(&d, caption.rect().center());
        QWidget* hit = d.childAt(at);
        ASSERT_EQ(hit, &d.ImgMenu2.at(action));
        // The click point is mapped into the picture's own coordinates before the press is sent.
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(&d, at));
        EXPECT_EQ(dialogs.texts(), QStringList{"Demo mode, This function disabled!"});
        EXPECT_TRUE(d.isVisible() && d.isEnabled());
    }
    // startDemo keeps the port attached, so any frame that escaped the demo state would show here.
    EXPECT_EQ(framesSent(), 0) << test::FrameLines(log->writes);
    // PRESETS again: the open dialog is closed and a fresh one shown.
    QPointer<PresetNameDialog> first(&d);
    window().ImgMenu_Click(11);
    // Opening PRESETS again must replace the open dialog with a new one and mark the old one as no
    // longer open.
    EXPECT_TRUE(app->presetDialog() != first.data());
    EXPECT_FALSE(first && first->PresetDialogOpen());
    // Close button 0 shuts the new dialog, leaving none marked open.
    app->presetDialog()->ImgClose_Click(0);
    EXPECT_FALSE(app->presetDialog() && app->presetDialog()->PresetDialogOpen());
}

}  // namespace
}  // namespace kp
