#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "link/device_link.h"
#include "link/param_image.h"
#include "support/fake_serial_port.h"
#include "support/scripted_dialogs.h"
#include "support/virtual_time.h"

namespace kp::test {

// A device link on a virtual clock, attached to a fake port with a scripted device behind it.
class LinkFixture : public ::testing::Test {
protected:
    explicit LinkFixture(FakeDevice device = FakeDevice::echo()) {
        log = opener.add("/fake/ttyUSB0", std::move(device));
        link.attachPort(link.OpenPort("/fake/ttyUSB0"));
        link.hooks.statusText = [this](const QString& t) { statusTexts.push_back(t); };
    }

    // Replaces the device behind the port.
    void useDevice(FakeDevice device) {
        log = opener.add("/fake/ttyUSB1", std::move(device));
        link.attachPort(link.OpenPort("/fake/ttyUSB1"));
    }
    FakeSerialPort& fakePort() { return static_cast<FakeSerialPort&>(*link.port()); }

    VirtualClock clock;
    // What runs inside each pumped wait, as a window handler would.
    std::function<void()> onPump;
    CallbackEventPump pump{[this] {
        if (onPump) onPump();
    }};
    ScriptedDialogs dialogs;
    UiLanguage language;
    FakePortOpener opener{clock};
    DeviceLink link{clock, pump, dialogs, opener, language};
    ParamImage image;
    std::shared_ptr<FakePortLog> log;
    std::vector<QString> statusTexts;
};

}  // namespace kp::test
