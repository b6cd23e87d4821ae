#pragma once

#include <map>
#include <vector>

#include "base/lookup_tables.h"
#include "params/codec.h"
#include "params/editor_core.h"
#include "params/saved_texts.h"
#include "presets/screen_refresh.h"
#include "support/map_box_texts.h"
#include "support/sender_rig.h"

namespace kp::test {

// What the screen was told: every edit in order, with the text a box would show for it (the
// codec looked up for every code, so a lookup past a table shows under the sanitizers).
struct RecordingView final : EditView {
    struct Shown {
        ParamId id;
        int code;
        Origin origin;
        QString text;
    };
    explicit RecordingView(const ParamTable& table) : table(table) {}

    void showParam(ParamId id, int code, Origin origin) override {
        shown.push_back({id, code, origin, CodecText(table[id].codec, code, tables)});
        last[id] = code;
    }
    void redrawGraph(ParamId, int, Origin) override {}

    int editsOf(ParamId id) const {
        int n = 0;
        for (const Shown& s : shown) n += s.id == id;
        return n;
    }
    // The text shown last for a parameter; "" when it was never shown.
    QString textOf(ParamId id) const {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->id == id) return it->text;
        return {};
    }

    const ParamTable& table;
    const LookupTables tables;
    std::vector<Shown> shown;
    std::map<ParamId, int> last;
};

// Box texts from a map; the refresh's snapshots read them.
// The parameter model, the road and the refresh on a fake port with a virtual clock.
struct RefreshRig : SenderRig {
    explicit RefreshRig(FakeDevice device = FakeDevice::echo()) : SenderRig(std::move(device)) {
        core.road.addView(&view);
    }

    ParamId at(int address) const { return *core.table.byImage(address); }
    void set(int address, int value) { image.SetImageByte(address, static_cast<std::uint8_t>(value)); }
    int byte(int address) const { return image.GetImageByte(address); }

    EditorCore core{image, senders, outputLink};
    RecordingView view{core.table};
    MapBoxTexts boxes;
    int loadersDone = 0;
    ScreenRefresh refresh{core.road, link, core.cache, image, boxes,
                          {[this] { ++loadersDone; }}};
};

}  // namespace kp::test
