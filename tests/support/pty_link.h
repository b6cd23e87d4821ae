#pragma once

#include <string>

#include "link/device_link.h"
#include "platform/posix_serial_port.h"
#include "support/scripted_dialogs.h"
#include "support/virtual_time.h"

namespace kp::test {

// A device link on the real port layer (pseudo-terminals), with scripted dialogs and a pump that
// runs nothing. ClockT: real time, or a virtual clock that only the link's own pauses advance.
template <class ClockT>
struct PtyLink {
    // Opens path with the device's line settings and hands it to the link; false when it cannot.
    bool attach(const std::string& path) {
        auto port = link.OpenPort(path);
        if (!port || !ApplyPortSettings(*port)) return false;
        link.attachPort(std::move(port));
        return true;
    }

    ClockT clock;
    CallbackEventPump pump;
    ScriptedDialogs dialogs;
    UiLanguage language;
    PosixPortOpener opener;
    DeviceLink link{clock, pump, dialogs, opener, language};
};

}  // namespace kp::test
