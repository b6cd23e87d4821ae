#pragma once

#include <QString>

#include <vector>

#include "base/lookup_tables.h"
#include "input/typed_entry.h"
#include "input/wheel_step.h"
#include "params/codec.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/param_table.h"
#include "params/param_writer.h"
#include "support/sender_rig.h"

namespace kp::test {

// Every edit the road hands its views.
struct EditLog final : EditView {
    struct Shown {
        ParamId id;
        int code;
        Origin origin;
    };
    void showParam(ParamId id, int code, Origin origin) override {
        shown.push_back({id, code, origin});
    }
    void redrawGraph(ParamId, int, Origin) override {}
    std::vector<Shown> shown;
};

// The wheel and the typed entry over the real road, writer and senders, with a fake port.
struct InputRig : SenderRig {
    ParamTable table;
    LookupTables tables;
    ControlMap map{table};
    ParamWriter writer{table, image, cache, senders};
    EditRoad road{table, writer, outputLink};
    EditLog log;
    bool portBusy = false;
    WheelStepper wheel{road, map, [this] { return portBusy; }};
    TypedEntry typed{road, map, tables};

    // A blank image, so a frame's other bytes are the zeros the cases expect.
    InputRig() {
        for (int i = 0; i < ImageMap::kSize; ++i) image.SetImageByte(i, 0);
        cache.loadFromImage(image);
        road.addView(&log);
    }

    ParamId param(Ctl array, int index) const {
        const ControlBinding* b = map.find(array, index);
        return b ? b->param : kNoParam;
    }
    // A committed value as the device and the screen would have it after a load.
    void preset(int address, int code) {
        image.SetImageByte(address, static_cast<std::uint8_t>(code));
        cache.loadFromImage(image);
    }
    // The text the views show for a box: the codec's text of its committed code.
    QString boxText(Ctl array, int index) const {
        const ControlBinding* b = map.find(array, index);
        const Param& p = table[b->param];
        if (b->role == Role::DelayMs) {
            const ParamId fine = table.Out(p.channel, OutKind::DelayFine);
            return DelayMsText(road.code(b->param), road.code(fine), tables);
        }
        return CodecText(p.codec, road.code(b->param), tables);
    }
    void focus(int family, int index) {
        outputLink.WheelFamily = family;
        outputLink.WheelIndex = index;
    }
};

}  // namespace kp::test
