#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "platform/posix_serial_port.h"
#include "support/frame_lines.h"
#include "tools/devicesim/pty_simulator.h"

namespace kp::sim {
namespace {

using namespace std::chrono;

double msSince(steady_clock::time_point t) {
    return duration<double, std::milli>(steady_clock::now() - t).count();
}

const Bytes kMute{0xF0, 0xE6, 0x09, 0x00, 0, 0, 0, 0, 0, 0x01, 0xF7};

class PtySimulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.start());
        port = PosixSerialPort::open(sim.path());
        ASSERT_TRUE(port);
        PortTimeouts patient;  // a read returns once its bytes are in; this only bounds a fault
        patient.readTotalConstant = 30'000;
        patient.readInterval = 0;
        ASSERT_TRUE(port->setTimeouts(patient));
    }
    // Writes a frame and reads `count` answer bytes; returns how long the answer took.
    double exchange(const Bytes& out, int count, Bytes* answer = nullptr) {
        const auto t = steady_clock::now();
        EXPECT_EQ(port->write(out.data(), static_cast<int>(out.size())), 11);
        Bytes in(count);
        EXPECT_EQ(port->read(in.data(), count), count);
        if (answer) *answer = in;
        return msSince(t);
    }

    PtySimulator sim;
    std::unique_ptr<PosixSerialPort> port;
};

TEST_F(PtySimulatorTest, AnswersThroughThePseudoTerminal) {
    const Bytes& frame = kMute;
    Bytes echo;
    exchange(frame, 11, &echo);
    EXPECT_EQ(echo, frame);
    EXPECT_EQ(sim.image()[95], 1);
    EXPECT_EQ(sim.framesReceived(), 1) << test::FrameLines(sim.frames());

    sim.withDevice([](SimDevice& d) { d.image[10] = 0x42; });
    Bytes image;
    exchange({0xF0, 0xE6, 0x0B, 0xFF, 0, 0, 0, 0, 0, 0, 0xF7}, 768, &image);
    EXPECT_EQ(image[10], 0x42);

    sim.inject({1, 2, 3});
    std::uint8_t junk[3] = {};
    EXPECT_EQ(port->read(junk, 3), 3);
    EXPECT_EQ(junk[2], 3);
}

// Paced, a frame is in 11 byte times after it was written and its echo out 11 byte times later:
// 2 x 11 x 10 / 57600 s = 3.82 ms at least; 768 image bytes take 133 ms at least.
TEST_F(PtySimulatorTest, PacedLikeA57600BaudLine) {
    sim.setPaced(true);
    const Bytes& frame = kMute;
    EXPECT_GE(exchange(frame, 11), 3.8);
    const double imageMs = exchange({0xF0, 0xE6, 0x0B, 0xFF, 0, 0, 0, 0, 0, 0, 0xF7}, 768);
    EXPECT_GE(imageMs, (11 + 768) * 10 * 1000.0 / 57600);
}

// The two pieces go out in two writes, the second the gap after the first was done; a reader
// sees them apart only when it was quick enough, so the device's writes are what is asked.
TEST_F(PtySimulatorTest, SplitEchoArrivesInTwoPieces) {
    Faults f;
    f.splitEcho = true;
    f.splitGapMs = 100;
    sim.setFaults(f);
    Bytes echo;
    exchange(kMute, 11, &echo);
    EXPECT_EQ(echo, kMute);
    const auto writes = sim.lineWrites();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].bytes, 4u);
    EXPECT_EQ(writes[1].bytes, 7u);
    EXPECT_GE(writes[1].at - writes[0].at, milliseconds(100));
}

// Through an adapter, at line speed, the image comes in packets of at most 62 bytes, each
// handed over when it has filled; the bytes are the device's, whole and in order.
TEST_F(PtySimulatorTest, AnAdapterHandsTheAnswersOverInPackets) {
    Faults f;
    f.adapterLatencyMs = 16;
    sim.setFaults(f);
    sim.setPaced(true);
    Bytes image;
    exchange({0xF0, 0xE6, 0x0B, 0xFF, 0, 0, 0, 0, 0, 0, 0xF7}, 768, &image);
    const auto held = sim.image();
    EXPECT_EQ(image, Bytes(held.begin(), held.end()));
    const auto writes = sim.lineWrites();
    EXPECT_GE(writes.size(), 13u);
    for (const auto& w : writes) EXPECT_LE(w.bytes, 62u);
    Bytes echo;
    for (int i = 0; i < 5; ++i) {
        exchange(kMute, 11, &echo);
        EXPECT_EQ(echo, kMute);
    }
}

TEST_F(PtySimulatorTest, LinkInAFolderAndHangUpOnStop) {
    char tmpl[] = "/tmp/devicesim-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    const std::string link = sim.linkInto(dir, "ttyUSB2");
    ASSERT_EQ(link, dir + "/ttyUSB2");
    EXPECT_EQ(std::filesystem::read_symlink(link), sim.path());
    EXPECT_EQ(sim.linkInto(dir, "a/b"), "");

    sim.stop();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
    std::uint8_t buf[11];
    EXPECT_EQ(port->read(buf, 11), -1) << "a hang-up, not the read's time-out";
    EXPECT_EQ(PosixSerialPort::open(link), nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kp::sim
