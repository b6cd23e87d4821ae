// Echo-confirmed frames per second over a pseudo-terminal, against the simulated device.
//
// Build and run (optimised, no sanitizers):
//   cmake --preset bench && cmake --build --preset bench --target link_bench
//   ./build/bench/bench/link_bench [frames]     (default 8000; the paced part runs a quarter)
//
// Both loops run in 15 alternating blocks; each figure is printed as the spread of the blocks
// (minimum / median / maximum), and each ratio is taken block by block.
// (a) The device answers at once: DeviceLink::SendCommand in a loop, next to a bare loop that
//     writes the 11 bytes and reads the 11 back on the same port. Target: at least 0.8 of it.
// (b) The device paced at 57600 baud: the same send loop, next to the line-rate limit of
//     2 x 11 bytes x 10 bits / 57600 = 3.82 ms per frame. Target: at least 0.9 of it.
// (c) The device unplugged: one send until the link has failed, its 500 ms pause included.
//     Target: under 1.5 s.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "link/device_link.h"
#include "platform/posix_serial_port.h"
#include "printed_dialogs.h"
#include "tools/devicesim/pty_simulator.h"
#include "support/virtual_time.h"

namespace {

using namespace kp;

using bench::PrintedDialogs;

// Milliseconds per frame of `frames` rounds of `round`; nothing when a round fails.
std::optional<double> msPerFrame(int frames, const std::function<bool(int)>& round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        if (!round(i)) return std::nullopt;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / frames;
}

struct Rig {
    SteadyClock clock;
    CallbackEventPump pump;
    PrintedDialogs dialogs;
    UiLanguage language;
    PosixPortOpener opener;
    DeviceLink link{clock, pump, dialogs, opener, language};
    sim::PtySimulator device;

    bool open(bool paced) {
        device.setPaced(paced);
        if (!device.start()) return false;
        auto port = link.OpenPort(device.path());
        if (!port || !port->setTimeouts(PortTimeouts{}) ||
            !port->setLineSettings(*LineSettings::parse("57600,n,8,1")))
            return false;
        link.attachPort(std::move(port));
        return true;
    }

    // One mute edit through the link, echo confirmed.
    bool send(int i) {
        link.SendCommand(CmdMute, {SectionCh1, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(i & 1)},
                         kEchoPollUsual);
        return link.EchoOk && !link.LinkDown;
    }

    // The same frame written and its 11 echo bytes read back, nothing else.
    bool bare(int i) {
        SerialPort& port = *link.port();
        const std::uint8_t frame[kFrameSize] = {kFrameStart, kDefaultDeviceId, CmdMute, SectionCh1,
                                                0, 0, 0, 0, 0, static_cast<std::uint8_t>(i & 1),
                                                kFrameEnd};
        if (port.write(frame, kFrameSize) != kFrameSize) return false;
        std::uint8_t echo[kFrameSize];
        int got = 0;
        for (int tries = 0; got < kFrameSize && tries < 1000; ++tries) {
            const int n = port.read(echo + got, kFrameSize - got);
            if (n < 0) return false;
            got += n;
        }
        return got == kFrameSize;
    }
};

constexpr int kBlocks = 15;

struct Spread {
    double min, median, max;
};
Spread spreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

// Bare loop and link loop in alternating blocks, so drifts of the machine hit both alike; ms per
// frame of each block.
struct Blocks {
    std::vector<double> bare, linked;
};
std::optional<Blocks> alternate(Rig& rig, int frames) {
    const int perBlock = std::max(1, frames / kBlocks);
    Blocks blocks;
    for (int b = 0; b < kBlocks; ++b) {
        const auto tb = msPerFrame(perBlock, [&](int i) { return rig.bare(i); });
        const auto tl = msPerFrame(perBlock, [&](int i) { return rig.send(i); });
        if (!tb || !tl) return std::nullopt;
        blocks.bare.push_back(*tb);
        blocks.linked.push_back(*tl);
    }
    return blocks;
}

void row(const char* what, const std::vector<double>& ms) {
    const Spread s = spreadOf(ms);
    std::printf("  %-26s %7.3f / %7.3f / %7.3f ms/frame  (median %7.1f frames/s)\n", what, s.min,
                s.median, s.max, 1000.0 / s.median);
}

// Ratios taken block by block, so a slow spell hits both sides of each.
void ratioRow(const std::vector<double>& ratios, const char* against, double target) {
    const Spread s = spreadOf(ratios);
    std::printf("  ratio of %-17s %7.3f / %7.3f / %7.3f (target at least %.1f)\n", against, s.min,
                s.median, s.max, target);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 8000;
    if (frames <= 0) {
        std::fprintf(stderr, "usage: link_bench [frames > 0]\n");
        return 2;
    }

    Rig fast;
    if (!fast.open(false)) {
        std::fprintf(stderr, "link_bench: no pseudo-terminal\n");
        return 1;
    }
    fast.send(0);  // warm-up
    const auto a = alternate(fast, frames);
    if (!a) {
        std::fprintf(stderr, "link_bench: the immediate device stopped answering\n");
        return 1;
    }
    std::printf("(a) device answering at once, %d frames each; min / median / max of %d blocks\n",
                frames, kBlocks);
    row("bare write-then-read loop", a->bare);
    row("DeviceLink::SendCommand", a->linked);
    std::vector<double> ra;
    for (int b = 0; b < kBlocks; ++b) ra.push_back(a->bare[b] / a->linked[b]);
    ratioRow(ra, "the bare loop", 0.8);
    std::printf("\n");

    Rig paced;
    if (!paced.open(true)) {
        std::fprintf(stderr, "link_bench: no pseudo-terminal\n");
        return 1;
    }
    const int pacedFrames = std::max(kBlocks, frames / 4);
    const double lineMs = 2.0 * kFrameSize * sim::PtySimulator::kBitsPerByte * 1000.0 /
                          sim::PtySimulator::kBaud;
    paced.send(0);
    const auto b = alternate(paced, pacedFrames);
    if (!b) {
        std::fprintf(stderr, "link_bench: the paced device stopped answering\n");
        return 1;
    }
    std::printf("(b) device paced at 57600 baud, %d frames each; min / median / max of %d blocks\n",
                pacedFrames, kBlocks);
    std::printf("  %-26s %7.3f ms/frame\n", "line-rate limit", lineMs);
    row("bare write-then-read loop", b->bare);
    row("DeviceLink::SendCommand", b->linked);
    std::vector<double> rb;
    for (const double ms : b->linked) rb.push_back(lineMs / ms);
    ratioRow(rb, "the line rate", 0.9);
    std::printf("\n");

    std::vector<double> gone;
    for (int r = 0; r < 5; ++r) {
        Rig unplugged;
        if (!unplugged.open(false)) {
            std::fprintf(stderr, "link_bench: no pseudo-terminal\n");
            return 1;
        }
        unplugged.device.stop();
        const auto t = msPerFrame(1, [&](int i) { return !unplugged.send(i); });
        if (!t) {
            std::fprintf(stderr, "link_bench: the unplugged device still answered\n");
            return 1;
        }
        gone.push_back(*t);
    }
    std::printf("(c) device unplugged, 5 sends until the link failed; min / median / max\n");
    const Spread g = spreadOf(gone);
    std::printf("  %-26s %7.0f / %7.0f / %7.0f ms (target under 1500)\n", "to the failure", g.min,
                g.median, g.max);
    return 0;
}
