// The whole start-up against the simulated device on pseudo-terminals: splash, welcome, the port
// search over a folder of port links, the current image, the load timer, the lock and KeyShift
// reads, and the exit. Takes the search's own waits, about three seconds.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>

#include "platform/posix_serial_port.h"
#include "pages/editor_screen.h"
#include "pages/keyshift_frame.h"
#include "shell/app_context.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"
#include "support/scripted_dialogs.h"
#include "tools/devicesim/pty_simulator.h"
#include "support/virtual_time.h"

namespace kp {
namespace {

TEST(StartupPtyTest, SearchFindsTheSimulatedDeviceAndTheEditorTakesItsImage) {
    QTemporaryDir ports;
    QTemporaryDir presets;
    sim::SimDevice device;
    device.image[ImageMap::kMasterVolume] = 42;
    device.image[ImageMap::kMicGain] = 0xFF;  // shown and stored as 0
    device.keyShiftKey = 5;
    sim::PtySimulator simulator(device);
    ASSERT_TRUE(simulator.start());
    // Entry 0 does not exist; entry 1 is the device.
    ASSERT_FALSE(simulator.linkInto(ports.path().toStdString(), "ttyUSB1").empty());

    // Real time: the device answers in real time, so the search's waits must be real too.
    SteadyClock clock;
    CallbackEventPump pump;
    test::ScriptedDialogs dialogs;
    PosixPortOpener opener;
    int programEnds = 0;
    AppContext app(AppEnvironment{clock, pump, dialogs, opener,
                                  PresetsFolder(presets.path() + "/Presets"),
                                  [] { return QSize(1280, 1024); }, [&] { ++programEnds; },
                                  ports.path().toStdString()});
    app.start();
    app.splashWindow()->Timer1_Timer();
    app.welcomeWindow()->CmdTestCOMx->click();

    ASSERT_TRUE(app.hasMainWindow()) << dialogs.texts().join("; ").toStdString();
    MainWindow& w = app.mainWindow();
    EXPECT_FALSE(app.link().LinkDown);
    EXPECT_FALSE(app.welcomeWindow()->isVisible());
    EXPECT_FALSE(w.isEnabled()) << "disabled until the load timer's refresh";
    for (int tick = 0; tick < 21 && w.LoadGUITimer.isActive(); ++tick) w.LoadGUITimer_Timer();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.LoadGUITimer.isActive());

    ParamImage::Bytes expected = simulator.image();
    std::replace(expected.begin(), expected.end(), std::uint8_t{0xFF}, std::uint8_t{0});
    EXPECT_EQ(app.image().bytes(), expected);
    EXPECT_EQ(app.image().GetImageByte(ImageMap::kMasterVolume), 42);
    EXPECT_TRUE(app.systemLock().SystemUnlocked);
    EXPECT_TRUE(w.ImgTap.at(0).isEnabled());
    EXPECT_EQ(app.screen()->keyShiftFrame().HScroll2Value(), 5);
    EXPECT_EQ(w.Label1.at(234).text(), "USB Connected");
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join("; ").toStdString();

    simulator.withDevice([](sim::SimDevice& d) { d.pinkNoiseOn = true; });
    const int framesBefore = simulator.framesReceived();
    w.close();
    EXPECT_EQ(programEnds, 1);
    const auto frames = simulator.frames();
    ASSERT_EQ(static_cast<int>(frames.size()), framesBefore + 2);
    EXPECT_EQ(frames[frames.size() - 2][2], CmdMusicSetting);
    EXPECT_EQ(frames.back()[2], CmdRelease);
    simulator.withDevice([](sim::SimDevice& d) { EXPECT_FALSE(d.pinkNoiseOn); });
}

}  // namespace
}  // namespace kp
