#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "base/settings_file.h"
#include "shell/app_context.h"
#include "shell/main_window.h"
#include "support/fake_serial_port.h"
#include "support/scripted_dialogs.h"
#include "support/virtual_time.h"

namespace kp::test {

// An editor built from the program's surroundings (the whole program, or the main window's
// screen alone) on fakes: virtual clock, counting event pump, scripted dialogs, fake ports and a
// temporary Presets folder. Settings written before build() are what the load reads.
template <class Editor>
class EditorOnFakes : public ::testing::Test {
protected:
    void build() {
        app = std::make_unique<Editor>(
            AppEnvironment{clock, pump, dialogs, opener, folder, [] { return QSize(1280, 1024); },
                           [this] { ++programEnds; }});
    }
    void writeSetting(int record, std::uint8_t value) { SettingsFile(folder).write(record, value); }

    // Attaches a fake port with this device behind it, as a successful port search leaves it.
    void linkDevice(FakeDevice device = FakeDevice::echo()) {
        log = opener.add("/fake/ttyUSB0", std::move(device));
        app->link().attachPort(app->link().OpenPort("/fake/ttyUSB0"));
        app->link().LinkDown = false;
    }

    // Linked to an echoing device, the screen and register groups showing the image as it is
    // now, and nothing written yet.
    MainWindow& linkedEditor() {
        build();
        linkDevice();
        MainWindow& w = app->mainWindow();
        w.hooks().LoadGuiFromImage();
        log->writes.clear();
        return w;
    }
    int byte(int at) { return app->image().GetImageByte(at); }

    QTemporaryDir dir;
    PresetsFolder folder{dir.path() + "/Presets"};
    VirtualClock clock;
    CallbackEventPump pump;
    ScriptedDialogs dialogs;
    FakePortOpener opener{clock};
    std::shared_ptr<FakePortLog> log;
    int programEnds = 0;
    std::unique_ptr<Editor> app;
};

}  // namespace kp::test
