#pragma once

#include <string>
#include <vector>

#include "outlink/output_linker.h"
#include "params/edit_road.h"
#include "params/param_table.h"
#include "params/param_writer.h"
#include "support/sender_rig.h"

namespace kp::test {

// Frame payloads by command (bytes 3..9), section first.
inline Bytes crossover(int section, int kind, int bypass, int freq, int slope) {
    return frame(0x04, {section, kind, bypass, 0, 0, freq, slope});
}
inline Bytes peqBand(int section, int band, int bypass, int type, int freq, int q, int gain) {
    return frame(0x05, {section, band, bypass, type, freq, q, gain});
}
inline Bytes limiter(int section, int bypass, int attack, int release, int threshold) {
    return frame(0x0C, {section, 1, 0, bypass, attack, release, threshold});
}
inline Bytes level(int section, int value) { return frame(0x01, {section, 0, 0, 0, 0, 0, value}); }
inline Bytes delay(int section, int ms, int fine) {
    return frame(0x02, {section, 0, 0, 0, 0, ms, fine});
}
inline Bytes phase(int section, int value) { return frame(0x03, {section, 0, 0, 0, 0, 0, value}); }
inline Bytes peqActive(int section, int bypass) {
    return frame(0x06, {section, 0, 0, 0, 0, 0, bypass});
}

// What the screen was told, with the number of frames out at that moment.
struct ScreenLog final : EditView {
    ScreenLog(const ParamTable& table, const std::vector<Bytes>& writes)
        : table(table), writes(writes) {}
    void showParam(ParamId id, int code, Origin) override { note("show", id, code); }
    void redrawGraph(ParamId id, int code, Origin) override { note("graph", id, code); }
    void note(const char* step, ParamId id, int code) {
        steps.push_back(std::string(step) + " " + table[id].name + " = " + std::to_string(code) +
                        " after " + std::to_string(writes.size()) + " frames");
    }
    const ParamTable& table;
    const std::vector<Bytes>& writes;
    std::vector<std::string> steps;
};

// The road with the output linker on a fake port. Every output channel starts with its own
// settings, so a frame shows whose group bytes it carries: for channel k (0..4)
//   high-pass FreqIndex 10 + k, slope 1 + k; low-pass FreqIndex 100 + k, slope 2;
//   limiter attack 5 + k, release 3 + k, threshold 15; output gain 80, polarity 0;
//   every filter FreqIndex 40 + k, QCode 20 + k, GainCode 24, on, peaking;
//   delay 10 ms with fine step k; every block active.
struct LinkRig : SenderRig {
    explicit LinkRig(FakeDevice device = FakeDevice::echo()) : SenderRig(std::move(device)) {
        for (int k = 0; k < 5; ++k) {
            const int block = 304 + 64 * k;
            auto set = [&](int offset, int value) {
                image.SetImageByte(block + offset, static_cast<std::uint8_t>(value));
            };
            set(1, 10 + k);
            set(2, 1 + k);
            set(3, 0);
            set(5, 100 + k);
            set(6, 2);
            set(7, 0);
            set(9, 0);
            set(11, 80);
            set(12, 0);
            set(13, 5 + k);
            set(14, 3 + k);
            set(15, 15);
            set(47, 0);
            for (int f = 0; f < 5; ++f) {
                set(16 + 5 * f, 0);
                set(17 + 5 * f, 0);
                set(18 + 5 * f, 40 + k);
                set(19 + 5 * f, 20 + k);
                set(20 + 5 * f, 24);
            }
            set(51, 10);
            set(52, k);
        }
        cache.loadFromImage(image);
        road.addView(&screen);
    }

    void linkChannels(std::initializer_list<int> channels) {
        for (int c : channels) outputLink.OutputLinked[static_cast<std::size_t>(c - 1)] = true;
    }
    // A parameter of CH channel (1..5).
    ParamId out(int channel, OutKind kind, int unit = -1) const {
        return table.Out(channel - 1, kind, unit);
    }

    ParamTable table;
    ParamWriter writer{table, image, cache, senders};
    EditRoad road{table, writer, outputLink};
    OutputLinker linker{road};
    ScreenLog screen{table, writes()};
};

}  // namespace kp::test
