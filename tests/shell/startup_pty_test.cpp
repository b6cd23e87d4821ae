// The whole program against the simulated device on pseudo-terminals, its every answer held
// back 0, 20, 50 or 120 ms, or 300, 450 or 0..400 ms by a device busy with one frame at a
// time, whose late answers pile up: splash, welcome, the port search over a folder of port
// links, the current image, the load timer, the lock and KeyShift reads; then the logo, the
// preset names, a device preset recall, a backup and the exit. A device that falls silent
// after the probes ends in the demo state. The search takes its own real waits, about three
// seconds; after the start-up the program's pauses pass ten times faster.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <chrono>
#include <ostream>
#include <thread>

#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_frame.h"
#include "platform/posix_serial_port.h"
#include "presets/preset_dialog.h"
#include "shell/app_context.h"
#include "shell/main_window.h"
#include "shell/options_window.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"
#include "support/frame_lines.h"
#include "support/frames_before_probe.h"
#include "support/hurried_clock.h"
#include "support/link_up.h"
#include "support/scripted_dialogs.h"
#include "support/virtual_time.h"
#include "tools/devicesim/pty_simulator.h"

namespace kp {
namespace {

// How late the device answers.
struct Lateness {
    int delayMs = 0;
    int jitterMs = 0;
    bool oneAtATime = false;
};

void PrintTo(const Lateness& l, std::ostream* os) {
    *os << l.delayMs << "+0.." << l.jitterMs << " ms" << (l.oneAtATime ? ", one at a time" : "");
}

sim::SimDevice factory(const Lateness& late = {}) {
    sim::SimDevice device;
    device.image[ImageMap::kMasterVolume] = 42;
    device.image[ImageMap::kMicGain] = 0xFF;  // shown and stored as 0
    device.keyShiftKey = 5;
    device.lockByte = 0x40;  // unlocked, bit 6 kept
    device.password = {'a', 'b', 'c', '1', '2', '3'};
    device.faults.answerDelayMs = late.delayMs;
    device.faults.answerJitterMs = late.jitterMs;
    device.faults.oneAtATime = late.oneAtATime;
    return device;
}

class StartupPtyTest : public ::testing::Test {
protected:
    // The device behind entry 1 of the port folder (entry 0 does not exist); the program
    // started, its search run.
    void searchWith(const sim::SimDevice& device) {
        simulator = std::make_unique<sim::PtySimulator>(device);
        ASSERT_TRUE(simulator->start());
        ASSERT_FALSE(simulator->linkInto(ports.path().toStdString(), "ttyUSB1").empty());
        app = std::make_unique<AppContext>(AppEnvironment{
            clock, pump, dialogs, opener, PresetsFolder(presets.path() + "/Presets"),
            [] { return QSize(1280, 1024); }, [this] { ++programEnds; },
            ports.path().toStdString()});
        app->start();
        app->splashWindow()->Timer1_Timer();
        app->welcomeWindow()->CmdTestCOMx->click();
        ASSERT_TRUE(app->hasMainWindow()) << dialogs.texts().join("; ").toStdString();
        MainWindow& w = app->mainWindow();
        EXPECT_FALSE(w.isEnabled()) << "disabled until the load timer's refresh";
        for (int tick = 0; tick < 21 && w.LoadGUITimer.isActive(); ++tick) w.LoadGUITimer_Timer();
        EXPECT_TRUE(w.isEnabled());
        EXPECT_FALSE(w.LoadGUITimer.isActive());
    }

    QTemporaryDir ports;
    QTemporaryDir presets;
    // Real time: the device answers in real time, so the search's waits must be real too.
    test::HurriedClock clock;
    CallbackEventPump pump;
    test::ScriptedDialogs dialogs;
    PosixPortOpener opener;
    int programEnds = 0;
    std::unique_ptr<sim::PtySimulator> simulator;
    std::unique_ptr<AppContext> app;
};

class LateDeviceTest : public StartupPtyTest, public ::testing::WithParamInterface<Lateness> {};

TEST_P(LateDeviceTest, StartsLinkedAndEveryExchangeWorks) {
    searchWith(factory(GetParam()));
    // The device's own image, or no link at all and the message: never another image.
    if (app->link().LinkDown) {
        EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
        EXPECT_EQ(app->image().bytes(), ParamImage::defaults());
    }
    ASSERT_TRUE(test::LinkIsUp(app->link(), dialogs)) << "after the start-up";
    MainWindow& w = app->mainWindow();
    EXPECT_FALSE(app->welcomeWindow()->isVisible());
    ParamImage::Bytes expected = simulator->image();
    std::replace(expected.begin(), expected.end(), std::uint8_t{0xFF}, std::uint8_t{0});
    EXPECT_EQ(app->image().bytes(), expected);
    EXPECT_TRUE(app->systemLock().SystemUnlocked);
    EXPECT_EQ(app->systemLock().LockBit6, 1);
    EXPECT_EQ(app->systemLock().PasswordCodes, (PasswordBytes{'a', 'b', 'c', '1', '2', '3'}));
    EXPECT_TRUE(w.ImgTap.at(0).isEnabled());
    // A key answer later than the start-up's tries shows at a tick of the KeyShift poll.
    KeyShiftFrame& key = app->screen()->keyShiftFrame();
    const auto keyDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (key.HScroll2Value() != 5 && std::chrono::steady_clock::now() < keyDeadline) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(key.HScroll2Value(), 5);
    EXPECT_EQ(key.Text14->text(), "-7");
    EXPECT_EQ(w.Label1.at(234).text(), "USB Connected");
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join("; ").toStdString();

    clock.hurried = true;
    w.ImgMenu_Click(4);  // "OPTIONS" reads the logo
    EXPECT_EQ(app->optionsWindow().Text3[0]->text().trimmed(), "KARAOKE DSP");
    EXPECT_EQ(app->optionsWindow().Text3[1]->text().trimmed(), "VERSION 1.0");
    app->optionsWindow().close();

    w.ImgMenu_Click(11);  // the device preset dialog reads the names
    PresetNameDialog* d = app->presetDialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->PresetList[0]->item(7, 1)->text(), "    User 07    ");
    d->PresetList[0]->setCurrentCell(7, 1);
    d->PresetList_Click(0);
    d->ImgMenu2_Click(6);  // RECALL
    EXPECT_EQ(app->image().GetImageByte(ImageMap::kMasterVolume), 94);
    EXPECT_EQ(dialogs.texts(), QStringList{"Read from Device, Preset07. Ok"});
    d->close();

    dialogs.shown.clear();
    dialogs.answers = {DialogAnswer::Yes};
    w.ImgMenu_Click(9);  // "BackUp"
    EXPECT_EQ(dialogs.texts(), (QStringList{"This procedure will take some time, are you sure?",
                                            "Read all data from Device, Ok!"}));
    QFile backup(app->presetsFolder().file("VPXAllData.Bin"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    const QByteArray all = backup.readAll();
    ASSERT_EQ(all.size(), 20001);
    simulator->withDevice([&](sim::SimDevice& s) {
        for (int p = 0; p < sim::kPresetCount; ++p)
            EXPECT_EQ(all.mid(768 * p, 768),
                      QByteArray(reinterpret_cast<const char*>(s.presets[p].data()), 768))
                << "slot " << p;
    });
    EXPECT_TRUE(test::LinkIsUp(app->link(), dialogs));

    simulator->withDevice([](sim::SimDevice& s) { s.pinkNoiseOn = true; });
    const int framesBefore = simulator->framesReceived();
    w.close();
    EXPECT_EQ(programEnds, 1);
    // The release gets no echo; nothing comes after it.
    const auto frames = test::FramesBeforeAProbe(*simulator);
    ASSERT_EQ(static_cast<int>(frames.size()), framesBefore + 2)
        << test::FrameLines(frames, framesBefore);
    EXPECT_EQ(frames[frames.size() - 2][2], CmdMusicSetting);
    EXPECT_EQ(frames.back()[2], CmdRelease);
    simulator->withDevice([](sim::SimDevice& s) { EXPECT_FALSE(s.pinkNoiseOn); });
}

INSTANTIATE_TEST_SUITE_P(AnswerDelays, LateDeviceTest,
                         ::testing::Values(Lateness{0}, Lateness{20}, Lateness{50}, Lateness{120},
                                           Lateness{300, 0, true}, Lateness{450, 0, true},
                                           Lateness{0, 400, true}),
                         [](const auto& info) {
                             const Lateness& l = info.param;
                             return std::to_string(l.delayMs) +
                                    (l.jitterMs ? "to" + std::to_string(l.delayMs + l.jitterMs) : "") +
                                    "ms" + (l.oneAtATime ? "OneAtATime" : "");
                         });

// The device answers the probes and then nothing: the search's image read waits the answers'
// patience and ends in the demo state with the message.
TEST_F(StartupPtyTest, ADeviceSilentAfterTheProbesEndsInTheDemoState) {
    sim::SimDevice device = factory();
    device.faults.silentAfterFrames = 6;
    searchWith(device);
    EXPECT_TRUE(app->link().LinkDown);
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    EXPECT_EQ(app->mainWindow().Label1.at(234).text(), "DEMO @ USB NOT Connected");
    EXPECT_TRUE(app->systemLock().SystemUnlocked);
    EXPECT_EQ(app->image().bytes(), ParamImage::defaults());
}

// Bytes no control takes (levels over 100, a frequency index past the table, a Q, gain and
// limiter code past their tops, a mixer level of 150), each at a byte a frame carries, in the
// device's current image and in a device preset: the start-up links with that image, the
// RECALL of that preset takes it, the link stays up and the next edit is echoed.
TEST_F(StartupPtyTest, AnImageWithValuesNoControlTakesIsTheDevicesImage) {
    const std::pair<int, std::uint8_t> foreign[] = {{0, 165},   {731, 180}, {26, 200},
                                                    {72, 250},  {48, 90},   {305, 130},
                                                    {315, 114}, {319, 77},  {357, 150}};
    sim::SimDevice device = factory();
    for (const auto& [address, byte] : foreign) {
        device.image[address] = byte;
        device.presets[6][address] = byte;
    }
    device.presets[6][ImageMap::kMasterVolume] = 7;
    searchWith(device);
    ASSERT_TRUE(test::LinkIsUp(app->link(), dialogs)) << "after the start-up";
    auto asRead = [](ParamImage::Bytes bytes) {
        std::replace(bytes.begin(), bytes.end(), std::uint8_t{0xFF}, std::uint8_t{0});
        return bytes;
    };
    EXPECT_EQ(app->image().bytes(), asRead(simulator->image()));
    EXPECT_EQ(app->mainWindow().Label1.at(234).text(), "USB Connected");

    clock.hurried = true;
    MainWindow& w = app->mainWindow();
    w.ImgMenu_Click(11);  // the device preset dialog
    PresetNameDialog* d = app->presetDialog();
    ASSERT_TRUE(d);
    d->PresetList[0]->setCurrentCell(7, 1);
    d->PresetList_Click(0);
    d->ImgMenu2_Click(6);  // RECALL
    d->close();
    ASSERT_TRUE(test::LinkIsUp(app->link(), dialogs)) << "after the RECALL";
    EXPECT_EQ(app->image().GetImageByte(ImageMap::kMasterVolume), 7);
    for (const auto& [address, byte] : foreign)
        if (address != ImageMap::kMasterVolume)
            EXPECT_EQ(app->image().GetImageByte(address), byte) << "byte " << address;

    const int framesBefore = simulator->framesReceived();
    app->core().road.edit(app->core().table.MasterVolume(), 55, Origin::Wheel);
    EXPECT_TRUE(app->link().EchoOk);
    ASSERT_TRUE(test::LinkIsUp(app->link(), dialogs)) << "after the edit";
    EXPECT_GT(simulator->framesReceived(), framesBefore) << test::FrameLines(simulator->frames());
    EXPECT_EQ(simulator->image()[ImageMap::kMasterVolume], 55);
}

}  // namespace
}  // namespace kp
