#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/posix_serial_port.h"
#include "support/pty_pair.h"

namespace kp {
namespace {

TEST(LineSettingsTest, ParsesTheModeText) {
    const auto s = LineSettings::parse("57600,n,8,1");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->baud, 57600);
    EXPECT_EQ(s->parity, 'n');
    EXPECT_EQ(s->dataBits, 8);
    EXPECT_EQ(s->stopBits, 1);
    EXPECT_TRUE(LineSettings::parse("9600,E,7,2"));
}

TEST(LineSettingsTest, RefusesMalformedModeTexts) {
    for (const char* mode : {"", "57600", "57600,n,8", "57600,n,8,1,x", "57601,n,8,1",
                             "57600,x,8,1", "57600,n,9,1", "57600,n,8,3", " 57600,n,8,1",
                             "57600,nn,8,1", "-57600,n,8,1", "57600,n,,1", "99999999999,n,8,1"})
        EXPECT_FALSE(LineSettings::parse(mode)) << '"' << mode << '"';
}

TEST(PortCatalogTest, NamesAndPaths) {
    PortCatalog catalog("/tmp/ports");
    EXPECT_EQ(PortCatalog::name(0), "ttyUSB0");
    EXPECT_EQ(PortCatalog::name(255), "ttyUSB255");
    EXPECT_EQ(PortCatalog::name(256), "");
    EXPECT_EQ(PortCatalog::name(-1), "");
    EXPECT_EQ(catalog.path(3), "/tmp/ports/ttyUSB3");
    EXPECT_EQ(PortCatalog().path(0), "/dev/ttyUSB0");
    EXPECT_EQ(PortCatalog::indexOf("ttyUSB17"), 17);
    for (const char* bad : {"ttyUSB256", "ttyUSB", "ttyUSB01", "ttyS0", "../ttyUSB1", "ttyUSB1x"})
        EXPECT_EQ(PortCatalog::indexOf(bad), -1) << bad;
}

class PosixSerialPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(pty.path.empty());
        port = PosixSerialPort::open(pty.path);
        ASSERT_TRUE(port);
        ASSERT_TRUE(port->setTimeouts(PortTimeouts{}));
        ASSERT_TRUE(port->setLineSettings(*LineSettings::parse("57600,n,8,1")));
    }
    void deviceWrites(std::initializer_list<std::uint8_t> bytes) {
        std::vector<std::uint8_t> b(bytes);
        ASSERT_EQ(::write(pty.master, b.data(), b.size()), static_cast<ssize_t>(b.size()));
    }
    // The terminal hands written bytes to the other side on a kernel worker: wait (up to 5 s)
    // until the port holds n, so a read under test never starts before they are in.
    bool portHolds(int n) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int held = 0;
        while (::ioctl(pty.slave, FIONREAD, &held) == 0 && held < n &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return held == n;
    }
    static double msSince(std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t)
            .count();
    }
    // A total read time-out no test waits out: only what the test is about can end such a read,
    // and a read that waits for the wrong thing runs into the test run's time limit.
    static constexpr int kForeverMs = 3'600'000;

    test::PtyPair pty;
    std::unique_ptr<PosixSerialPort> port;
};

TEST_F(PosixSerialPortTest, WritesReachTheDeviceAndAnswersComeBack) {
    const std::uint8_t frame[11] = {0xF0, 0xE6, 9, 0, 0, 0, 0, 0, 0, 1, 0xF7};
    EXPECT_EQ(port->write(frame, 11), 11);
    EXPECT_TRUE(port->flush());
    std::uint8_t got[11] = {};
    ASSERT_EQ(::read(pty.master, got, 11), 11);
    EXPECT_EQ(0, std::memcmp(got, frame, 11));

    deviceWrites({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    ASSERT_TRUE(portHolds(11));
    EXPECT_TRUE(port->waitReadable(0));
    std::uint8_t echo[11] = {};
    EXPECT_EQ(port->read(echo, 11), 11);
    EXPECT_EQ(echo[10], 11);
}

// Settings built by hand, not parsed: what termios cannot take is refused, never looked up.
TEST_F(PosixSerialPortTest, LineSettingsOutsideTheirRangesAreRefused) {
    for (const LineSettings bad : {LineSettings{57600, 'n', 9, 1}, LineSettings{57600, 'n', 4, 1},
                                   LineSettings{57600, 'n', -100, 1}, LineSettings{57600, 'x', 8, 1},
                                   LineSettings{57600, 'n', 8, 3}, LineSettings{57601, 'n', 8, 1}})
        EXPECT_FALSE(port->setLineSettings(bad)) << bad.dataBits << bad.parity << bad.stopBits;
    EXPECT_TRUE(port->setLineSettings(LineSettings{9600, 'e', 7, 2}));
}

TEST_F(PosixSerialPortTest, ReadReturnsAfterItsTotalTimeOutWithWhatArrived) {
    std::uint8_t buf[11];
    const auto t = std::chrono::steady_clock::now();
    EXPECT_EQ(port->read(buf, 11), 0);
    EXPECT_GE(msSince(t), 11.0);

    deviceWrites({1, 2, 3, 4});
    ASSERT_TRUE(portHolds(4));
    EXPECT_EQ(port->read(buf, 11), 4);
    EXPECT_EQ(buf[3], 4);
}

TEST_F(PosixSerialPortTest, ReadStopsAtTheIntervalGap) {
    PortTimeouts slow;
    slow.readTotalConstant = kForeverMs;  // only the 20 ms gap can end this read
    ASSERT_TRUE(port->setTimeouts(slow));
    deviceWrites({1, 2, 3});
    ASSERT_TRUE(portHolds(3));
    std::uint8_t buf[11];
    EXPECT_EQ(port->read(buf, 11), 3);
}

TEST_F(PosixSerialPortTest, DiscardDropsUnreadInput) {
    deviceWrites({1, 2, 3});
    ASSERT_TRUE(portHolds(3));
    port->discardInput();
    std::uint8_t buf[3];
    EXPECT_EQ(port->read(buf, 3), 0);
}

TEST_F(PosixSerialPortTest, ExclusiveAndClosedOnce) {
    EXPECT_EQ(PosixSerialPort::open(pty.path), nullptr) << "a second open is refused";
    const int fd = port->handle();
    EXPECT_TRUE(port->close());
    EXPECT_FALSE(port->close());
    EXPECT_FALSE(port->isOpen());
    std::uint8_t b[1] = {0};
    EXPECT_EQ(port->write(b, 1), -1);
    EXPECT_EQ(port->read(b, 1), -1);
    // The number it had now belongs to whoever opens next; closing again must not touch it.
    const int other = ::open("/dev/null", O_RDONLY);
    port.reset();
    EXPECT_NE(::fcntl(other, F_GETFD), -1);
    ::close(other);
    (void)fd;
}

TEST_F(PosixSerialPortTest, HangUpEndsReadsWithoutHanging) {
    PortTimeouts slow;
    slow.readTotalConstant = kForeverMs;  // only the hang-up can end this read
    ASSERT_TRUE(port->setTimeouts(slow));
    ::close(pty.master);
    pty.master = -1;
    std::uint8_t buf[11];
    EXPECT_EQ(port->read(buf, 11), -1);
}

// The other side gone (an adapter pulled, the pseudo-terminal's other side closed): the port
// says it has failed, and no wait on it waits.
TEST_F(PosixSerialPortTest, AfterAHangUpTheFailedPortEndsEveryWaitAtOnce) {
    EXPECT_FALSE(port->failed());
    ::close(pty.master);
    pty.master = -1;
    // Only the hang-up can end these waits.
    EXPECT_FALSE(port->waitReadable(kForeverMs));
    EXPECT_TRUE(port->failed());
    EXPECT_FALSE(port->waitReadable(kForeverMs));
    std::uint8_t buf[11] = {};
    EXPECT_EQ(port->readAvailable(buf, 11), -1);
    const std::uint8_t frame[11] = {0xF0, 0xE6, 9, 0, 0, 0, 0, 0, 0, 1, 0xF7};
    EXPECT_LE(port->write(frame, 11), 0);
}

TEST(PosixSerialPortOpenTest, RefusesWhatIsNotATerminal) {
    EXPECT_EQ(PosixSerialPort::open("/nonexistent/ttyUSB0"), nullptr);
    EXPECT_EQ(PosixSerialPort::open("/dev/null"), nullptr);
    EXPECT_EQ(PosixSerialPort::open(""), nullptr);
}

}  // namespace
}  // namespace kp
