// The whole road through the real serial port to the simulated device on a pseudo-terminal:
// a preset stored to a file, the device changed, the file loaded back; a device preset named,
// stored and another one recalled through the dialog. Waits run on a virtual clock.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include "platform/posix_serial_port.h"
#include "presets/preset_dialog.h"
#include "shell/app_context.h"
#include "shell/main_window.h"
#include "support/scripted_dialogs.h"
#include "tools/devicesim/pty_simulator.h"
#include "support/virtual_time.h"

namespace kp {
namespace {

TEST(PresetsPtyTest, FileRoundTripAndDevicePresetsThroughTheRealPort) {
    sim::SimDevice factory;
    factory.image[ImageMap::kMasterVolume] = 77;
    factory.presets[6][ImageMap::kMasterVolume] = 12;
    sim::PtySimulator device(factory);
    ASSERT_TRUE(device.start());

    QTemporaryDir dir;
    VirtualClock clock;
    CallbackEventPump pump;
    test::ScriptedDialogs dialogs;
    PosixPortOpener opener;
    AppContext app(AppEnvironment{clock, pump, dialogs, opener, PresetsFolder(dir.path() + "/Presets"),
                                  [] { return QSize(1280, 1024); }, [] {}});
    app.enterDemoState();
    MainWindow& w = app.mainWindow();
    while (w.LoadGUITimer.isActive()) w.LoadGUITimer_Timer();
    auto port = PosixSerialPort::open(device.path());
    ASSERT_TRUE(port && ApplyPortSettings(*port));
    app.link().attachPort(std::move(port));
    app.link().LinkDown = false;
    app.image().assign(device.image());  // as the port search leaves it

    // Store the device's settings to a file.
    const QString file = app.presetsFolder().file("Live.VPX");
    dialogs.files = {file};
    w.ImgMenu_Click(7);
    // Change the device, then load the file back: the device holds the file again.
    app.senders().SendMasterVolume(3);
    device.withDevice([](sim::SimDevice& d) { EXPECT_EQ(d.image[ImageMap::kMasterVolume], 3); });
    app.image().SetImageByte(ImageMap::kMasterVolume, 3);
    dialogs.files = {file};
    w.ImgMenu_Click(8);
    EXPECT_EQ(dialogs.texts(), (QStringList{"Store file to PC Ok!", "Upload to Device Ok !"}));
    EXPECT_EQ(device.image()[ImageMap::kMasterVolume], 77);
    EXPECT_EQ(app.image().bytes(), device.image());

    // Name and store the current settings as No.03, then recall No.07.
    dialogs.shown.clear();
    w.ImgMenu_Click(11);
    PresetNameDialog* d = app.presetDialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->nameBox->text(), "    User 01    ");
    d->PresetList[0]->setCurrentCell(3, 1);
    d->PresetList_Click(0);
    d->nameBox->setText("Live Set");
    d->ImgMenu2_Click(5);
    device.withDevice([](sim::SimDevice& s) {
        EXPECT_EQ(s.presetName(2), "    Live Set    ");
        EXPECT_EQ(s.presets[2][ImageMap::kMasterVolume], 77);
    });

    w.ImgMenu_Click(11);
    d = app.presetDialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->PresetList[0]->item(3, 1)->text(), "   Live Set    ");
    d->PresetList[0]->setCurrentCell(7, 1);
    d->PresetList_Click(0);
    d->ImgMenu2_Click(6);
    EXPECT_EQ(app.image().GetImageByte(ImageMap::kMasterVolume), 12);
    EXPECT_EQ(dialogs.texts(), (QStringList{"Upload to Device Ok !", "Read from Device, Preset07. Ok"}));
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.control(Ctl::TxtGEQ, 24))->text(), "    User 07    ");
    EXPECT_FALSE(app.link().LinkDown);
}

}  // namespace
}  // namespace kp
