// A device that takes one frame at a time, behind a pseudo-terminal: frames written together are
// answered one delay after another, not all one delay after they came in.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/posix_serial_port.h"
#include "tools/devicesim/pty_simulator.h"

namespace kp::sim {
namespace {

using namespace std::chrono;

TEST(OneAtATimeTest, LateAnswersPileUpBehindEachOther) {
    constexpr int kDelayMs = 60, kFrames = 3;
    PtySimulator sim;
    ASSERT_TRUE(sim.start());
    Faults busy;
    busy.answerDelayMs = kDelayMs;
    busy.oneAtATime = true;
    sim.setFaults(busy);
    auto port = PosixSerialPort::open(sim.path());
    ASSERT_TRUE(port);
    PortTimeouts patient;
    patient.readInterval = 0;
    patient.readTotalConstant = 30'000;  // the echoes end the reads; this only bounds a fault
    ASSERT_TRUE(port->setTimeouts(patient));

    const Bytes probe{0xF0, 0xE6, 0x00, 0, 0, 0, 0, 0, 0, 0, 0xF7};
    Bytes frames;
    for (int i = 0; i < kFrames; ++i) frames.insert(frames.end(), probe.begin(), probe.end());
    const auto start = steady_clock::now();
    ASSERT_EQ(port->write(frames.data(), static_cast<int>(frames.size())), 11 * kFrames);
    for (int i = 1; i <= kFrames; ++i) {
        std::uint8_t echo[11] = {};
        ASSERT_EQ(port->read(echo, 11), 11) << i;
        EXPECT_EQ(Bytes(echo, echo + 11), probe);
        // Each echo waits its own delay after the one before has gone out.
        const double tookMs = duration<double, std::milli>(steady_clock::now() - start).count();
        EXPECT_GE(tookMs, i * kDelayMs - 1) << i;
    }
}

}  // namespace
}  // namespace kp::sim
