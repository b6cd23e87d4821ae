#pragma once

#include <memory>
#include <vector>

#include "link/device_link.h"
#include "link/param_image.h"
#include "link/register_cache.h"
#include "link/senders.h"
#include "params/editor_state.h"
#include "support/fake_serial_port.h"
#include "support/scripted_dialogs.h"
#include "support/virtual_time.h"

namespace kp::test {

using Bytes = std::vector<std::uint8_t>;

// A device frame: 0xF0, DeviceId 230, the command, bytes 3..9, 0xF7.
inline Bytes frame(std::uint8_t command, std::initializer_list<int> bytes3to9) {
    Bytes f{0xF0, 0xE6, command};
    for (int b : bytes3to9) f.push_back(static_cast<std::uint8_t>(b));
    f.push_back(0xF7);
    return f;
}

// A device that echoes the first `count` frames and then stays silent.
inline FakeDevice echoFirst(int count) {
    auto seen = std::make_shared<int>(0);
    return {[seen, count](const Bytes& w) {
        return (*seen)++ < count ? std::vector<Bytes>{w} : std::vector<Bytes>{};
    }};
}

// The senders on a virtual clock with a scripted device behind a fake port.
struct SenderRig {
    explicit SenderRig(FakeDevice device = FakeDevice::echo()) {
        log = opener.add("/fake/ttyUSB0", std::move(device));
        link.attachPort(link.OpenPort("/fake/ttyUSB0"));
    }

    VirtualClock clock;
    CallbackEventPump pump;
    ScriptedDialogs dialogs;
    UiLanguage language;
    FakePortOpener opener{clock};
    DeviceLink link{clock, pump, dialogs, opener, language};
    std::shared_ptr<FakePortLog> log;

    ParamImage image;
    RegisterCache cache;
    EditorState outputLink;
    Senders senders{link};

    const std::vector<Bytes>& writes() const { return log->writes; }
};

}  // namespace kp::test
