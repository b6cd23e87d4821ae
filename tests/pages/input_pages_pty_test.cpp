// A control of each kind on the Microphone and Music pages, used in the real editor over a
// pseudo-terminal to the simulated device: what the device stores.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/posix_serial_port.h"
#include "shell/app_context.h"
#include "shell/main_window.h"
#include "support/scripted_dialogs.h"
#include "tools/devicesim/pty_simulator.h"

namespace kp {
namespace {

void toTop(SliderThumb& thumb) {
    thumb.MouseDown(0, 0);
    thumb.MouseMove(Qt::LeftButton, 0, -20000);
    thumb.MouseUp();
}

TEST(InputPagesPtyTest, ThumbsSwitchesAndOptionsLandInTheDevicesImage) {
    sim::PtySimulator simulator;
    ASSERT_TRUE(simulator.start());
    QTemporaryDir presets;
    SteadyClock clock;
    CallbackEventPump pump;
    test::ScriptedDialogs dialogs;
    PosixPortOpener opener;
    AppContext app(AppEnvironment{clock, pump, dialogs, opener,
                                  PresetsFolder(presets.path() + "/Presets"),
                                  [] { return QSize(1280, 1024); }, [] {}});
    auto port = app.link().OpenPort(simulator.path());
    ASSERT_TRUE(port);
    ASSERT_TRUE(ApplyPortSettings(*port));
    app.link().attachPort(std::move(port));
    app.link().LinkDown = false;

    MainWindow& w = app.mainWindow();
    app.link().SendsSuppressed = true;
    w.hooks().LoadGuiFromImage();
    app.link().SendsSuppressed = false;

    toTop(w.ImgMicrophone.at(79));   // band 1 gain: +12 dB
    toTop(w.ImgMicrophone.at(151));  // compressor ratio: byte 0
    toTop(w.ImgMusic.at(30));        // music LoBoost: 300 Hz
    emit w.ImgPEQbypass.at(0).clicked();
    emit w.LblOutputHp.at(97).clicked();  // microphone high-pass -24dB/oct

    EXPECT_FALSE(app.link().LinkDown) << dialogs.texts().join("; ").toStdString();
    EXPECT_GE(simulator.framesReceived(), 5);
    const ParamImage::Bytes device = simulator.image();
    EXPECT_EQ(device[28], 48);
    EXPECT_EQ(device[87], 0);
    EXPECT_EQ(device[297], 27);
    EXPECT_EQ(device[24], 1);
    EXPECT_EQ(device[78], 5);
    EXPECT_EQ(device, app.image().bytes());
    EXPECT_EQ(w.TxtPEQMIC.at(2).text(), "12.0");
}

}  // namespace
}  // namespace kp
