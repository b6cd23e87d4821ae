#pragma once

#include <gtest/gtest.h>

#include "link/device_link.h"
#include "link/param_image.h"
#include "link/register_cache.h"
#include "link/senders.h"
#include "outlink/output_linker.h"
#include "params/editor_state.h"
#include "params/param_table.h"
#include "params/param_writer.h"
#include "platform/clock.h"
#include "platform/posix_serial_port.h"
#include "support/link_up.h"
#include "support/scripted_dialogs.h"
#include "tools/devicesim/pty_simulator.h"
#include "support/virtual_time.h"

namespace kp::test {

// The edit road with the output linker over the real port to the simulated device, the image
// as the start-up read leaves it.
struct PtyRoadRig {
    // False when the device or the port could not be set up, or the link is not up.
    bool start() {
        if (!device.start()) return false;
        auto port = link.OpenPort(device.path());
        if (!port || !ApplyPortSettings(*port)) return false;
        link.attachPort(std::move(port));
        image.assign(device.image());
        cache.loadFromImage(image);
        return LinkIsUp(link, dialogs);
    }
    // After changing image bytes by hand.
    void reloadCache() { cache.loadFromImage(image); }

    sim::PtySimulator device;
    SteadyClock clock;
    CallbackEventPump pump;
    ScriptedDialogs dialogs;
    UiLanguage language;
    PosixPortOpener opener;
    DeviceLink link{clock, pump, dialogs, opener, language};
    ParamImage image;
    RegisterCache cache;
    Senders senders{link};
    const ParamTable table;
    ParamWriter writer{table, image, cache, senders};
    EditorState state;
    EditRoad road{table, writer, state};
    OutputLinker linker{road};
};

}  // namespace kp::test
