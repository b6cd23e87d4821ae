#pragma once

// The program's main window linked over a pseudo-terminal to the simulated device, as after a
// port search (its start-up load run first), and mouse events sent as the window system sends
// them.

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdio>

#include "platform/clock.h"
#include "platform/event_pump.h"
#include "platform/posix_serial_port.h"
#include "printed_dialogs.h"
#include "shell/app_context.h"
#include "shell/main_window.h"
#include "support/virtual_time.h"
#include "tools/devicesim/pty_simulator.h"

namespace kp::bench {

inline void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button,
                      Qt::MouseButtons buttons, QPointF at) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

template <class Pump = CallbackEventPump>
struct LinkedEditorOf {
    // Starts the device with these faults and links the loaded main window to it; false, with
    // the reason on stderr, when that fails.
    bool start(const sim::Faults& faults = {}) {
        device.setFaults(faults);
        if (!device.start()) {
            std::fprintf(stderr, "no pseudo-terminal for the simulated device\n");
            return false;
        }
        app.enterDemoState();
        MainWindow& w = app.mainWindow();
        while (w.LoadGUITimer.isActive()) w.LoadGUITimer_Timer();
        auto port = app.link().OpenPort(device.path());
        if (!port || !ApplyPortSettings(*port)) {
            std::fprintf(stderr, "cannot open %s\n", device.path().c_str());
            return false;
        }
        app.link().attachPort(std::move(port));
        app.link().LinkDown = false;
        QApplication::processEvents();
        return true;
    }

    sim::PtySimulator device;
    QTemporaryDir presets;
    SteadyClock clock;
    Pump pump;
    PrintedDialogs dialogs;
    PosixPortOpener opener;
    AppContext app{{clock, pump, dialogs, opener, PresetsFolder(presets.path()), {}, {}}};
};

using LinkedEditor = LinkedEditorOf<>;

}  // namespace kp::bench
