// The simulated device paced at 57600 baud, on a bare port without the link: the image request
// and its 768-byte answer, from the request's write to the answer's last byte read. The line
// allows no less than (11 + 768) x 10 bits / 57600 = 135 ms; the limit is 1000 ms, beyond which
// the paced device would stretch every transfer a test or bench runs against it.
//
//   cmake --preset bench && cmake --build --preset bench --target pace_bench
//   ./build/bench/bench/pace_bench [runs]     (default 20)
//
// Prints the spread of the runs (min / median / max) in ms, as ratios of the limit and as
// ratios of the line time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/posix_serial_port.h"
#include "spread.h"
#include "tools/devicesim/pty_simulator.h"

namespace {

using namespace kp;

constexpr int kImage = 768;
constexpr double kLimitMs = 1000.0;
constexpr double kLineMs = (11.0 + kImage) * sim::PtySimulator::kBitsPerByte * 1000.0 /
                           sim::PtySimulator::kBaud;

// One image request answered; its time in ms, or a negative number when the answer fell short.
double imageExchange(SerialPort& port) {
    const std::uint8_t request[11] = {0xF0, 0xE6, 0x0B, 0xFF, 0, 0, 0, 0, 0, 0, 0xF7};
    std::vector<std::uint8_t> answer(kImage);
    const auto start = std::chrono::steady_clock::now();
    if (port.write(request, 11) != 11 || port.read(answer.data(), kImage) != kImage) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void ratios(const char* of, const bench::Spread& s, double by) {
    std::printf("  ratio of the %-9s %7.3f / %7.3f / %7.3f\n", of, s.min / by, s.median / by,
                s.max / by);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    if (runs <= 0) {
        std::fprintf(stderr, "usage: pace_bench [runs > 0]\n");
        return 2;
    }
    sim::PtySimulator device;
    device.setPaced(true);
    auto port = device.start() ? PosixSerialPort::open(device.path()) : nullptr;
    PortTimeouts patient;  // the answer's last byte ends the read
    patient.readInterval = 0;
    patient.readTotalConstant = 30'000;
    if (!port || !port->setTimeouts(patient) ||
        !port->setLineSettings(*LineSettings::parse("57600,n,8,1"))) {
        std::fprintf(stderr, "pace_bench: no pseudo-terminal\n");
        return 1;
    }
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        const double took = imageExchange(*port);
        if (took < 0) {
            std::fprintf(stderr, "pace_bench: the image answer fell short\n");
            return 1;
        }
        ms.push_back(took);
    }
    const bench::Spread s = bench::spreadOf(ms);
    std::printf("paced image answer, %d runs: min / median / max %.1f / %.1f / %.1f ms "
                "(line %.1f ms, limit %.0f ms)\n",
                runs, s.min, s.median, s.max, kLineMs, kLimitMs);
    ratios("limit", s, kLimitMs);
    ratios("line time", s, kLineMs);
    return s.max < kLimitMs ? 0 : 1;
}
