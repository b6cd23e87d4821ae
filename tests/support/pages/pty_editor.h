#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include "link/command_codes.h"
#include "platform/posix_serial_port.h"
#include "shell/app_context.h"
#include "shell/main_window.h"
#include "support/link_up.h"
#include "support/pages/screen_parts.h"
#include "support/scripted_dialogs.h"
#include "tools/devicesim/pty_simulator.h"
#include "support/virtual_time.h"

namespace kp::test {

// The frames after the start-up's reads (the lock block, the key). The start-up asks for the
// key again when an answer is late, as on a busy machine, so their number varies; its refresh
// sends nothing. Read only behind a frame whose answer came, so that the device has taken
// every frame before it.
inline std::vector<sim::Frame> AfterStartupQueries(std::vector<sim::Frame> frames) {
    const auto firstOther = std::find_if(frames.begin(), frames.end(), [](const sim::Frame& f) {
        return !(f[2] == CmdKeyShift && f[3] == KeyShiftSetting::kQuery) &&
               !(f[2] == CmdReadBlock && f[3] == kReadLockBlock);
    });
    frames.erase(frames.begin(), firstOther);
    return frames;
}

// An editor (the whole program, or the main window's screen alone) linked over a pseudo-terminal
// to the simulated device, as after a port search, and started: the load timer has run to its
// end (the refresh from the image with nothing sent, the lock and KeyShift reads). Real time.
template <class Editor>
class PtyEditorOf : public ::testing::Test {
protected:
    // The main window, started; fails the test when the device cannot be reached or the
    // start-up lost the link.
    MainWindow& linkedEditor() {
        EXPECT_TRUE(simulator.start());
        app = std::make_unique<Editor>(AppEnvironment{
            clock, pump, dialogs, opener, PresetsFolder(presets.path() + "/Presets"),
            [] { return QSize(1280, 1024); }, [this] { ++programEnds; }});
        auto port = app->link().OpenPort(simulator.path());
        EXPECT_TRUE(port && ApplyPortSettings(*port));
        if (port) app->link().attachPort(std::move(port));
        app->link().LinkDown = false;
        MainWindow& w = app->mainWindow();
        while (w.LoadGUITimer.isActive()) w.LoadGUITimer_Timer();
        EXPECT_TRUE(LinkIsUp(app->link(), dialogs)) << "after the start-up";
        return w;
    }

    sim::PtySimulator simulator;
    QTemporaryDir presets;
    SteadyClock clock;
    CallbackEventPump pump;
    ScriptedDialogs dialogs;
    PosixPortOpener opener;
    std::unique_ptr<Editor> app;
    int programEnds = 0;
};

// The whole program: its menu, start-up load and dialogs.
using PtyEditor = PtyEditorOf<AppContext>;
// The main window's screen alone.
using PtyScreenRig = PtyEditorOf<ScreenParts>;

}  // namespace kp::test
