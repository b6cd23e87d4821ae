/*
 * Drives a serial terminal device through a non-blocking descriptor and poll(). open takes the
 * device exclusively, setLineSettings sets a raw termios line, and setTimeouts stores the budgets
 * that read and write turn into deadlines. pollFor and noteRead set a sticky failure flag on a
 * hang-up, an error or end of file. readAvailable and waitReadable then refuse, and failed()
 * reports it. close releases the exclusive flag and the descriptor, and the destructor calls it.
 */
#include "platform/posix_serial_port.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace kp {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Only these bauds have a termios speed here; any other baud makes setLineSettings fail.
const auto kSpeeds = std::to_array<std::pair<int, speed_t>>({{110, B110},
                                                       {300, B300},
                                                       {600, B600},
                                                       {1200, B1200},
                                                       {2400, B2400},
                                                       {4800, B4800},
                                                       {9600, B9600},
                                                       {19200, B19200},
                                                       {38400, B38400},
                                                       {57600, B57600},
                                                       {115200, B115200},
                                                       {230400, B230400},
                                                       {460800, B460800},
                                                       {921600, B921600}});

// Rounds up, so a deadline 0.2 ms away gives 1 ms and not a zero wait; a passed deadline gives 0.
int msLeft(SteadyClock::time_point deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

std::unique_ptr<PosixSerialPort> PosixSerialPort::open(const std::string& path) {
    // An empty path is refused before any system call.
    if (path.empty()) return nullptr;
    // O_NONBLOCK keeps the open from waiting on the line and makes every later read return at
    // once; poll() does the waiting.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    // TIOCEXCL does not stop root; the advisory lock also keeps a second editor off the port.
    if (!::isatty(fd) || ::ioctl(fd, TIOCEXCL) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    // An FTDI adapter otherwise holds received bytes for up to 16 ms; not every driver has it.
    serial_struct ss{};
    // A driver without TIOCGSERIAL keeps its default latency; a failed TIOCSSERIAL is ignored as
    // well.
    if (::ioctl(fd, TIOCGSERIAL, &ss) == 0) {
        ss.flags |= ASYNC_LOW_LATENCY;
        ::ioctl(fd, TIOCSSERIAL, &ss);
    }
    return std::unique_ptr<PosixSerialPort>(new PosixSerialPort(fd));
}

PosixSerialPort::~PosixSerialPort() { close(); }

// The timeouts are only stored; read and write turn them into deadlines on each call. A negative
// field rejects the whole set and keeps the old one.
bool PosixSerialPort::setTimeouts(const PortTimeouts& timeouts) {
    if (fd_ < 0) return false;
    if (timeouts.readInterval < 0 || timeouts.readTotalMultiplier < 0 ||
        timeouts.readTotalConstant < 0 || timeouts.writeTotalMultiplier < 0 ||
        timeouts.writeTotalConstant < 0)
        return false;
    timeouts_ = timeouts;
    return true;
}

bool PosixSerialPort::setLineSettings(const LineSettings& settings) {
    if (fd_ < 0) return false;
    // The settings may not come from parse(): refuse what has no termios form.
    if (settings.dataBits < 5 || settings.dataBits > 8 ||
        (settings.stopBits != 1 && settings.stopBits != 2) ||
        std::string_view("neoms").find(settings.parity) == std::string_view::npos)
        return false;
    const auto speed = std::find_if(kSpeeds.begin(), kSpeeds.end(),
                                    [&](const auto& s) { return s.first == settings.baud; });
    if (speed == kSpeeds.end()) return false;

    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0) return false;
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // Clears hardware flow control and the size, stop and parity bits before setting them from the
    // settings; cfmakeraw above already gave byte-for-byte input.
    tio.c_cflag &= ~(CRTSCTS | CSIZE | CSTOPB | PARENB | PARODD | CMSPAR);
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    // dataBits was checked to 5..8, so the index is 0..3.
    tio.c_cflag |= kSizes[settings.dataBits - 5];
    if (settings.stopBits == 2) tio.c_cflag |= CSTOPB;
    // The parity letters are n(one), e(ven), o(dd), m(ark) and s(pace); mark and space need
    // CMSPAR.
    switch (settings.parity) {
        case 'e': tio.c_cflag |= PARENB; break;
        case 'o': tio.c_cflag |= PARENB | PARODD; break;
        case 'm': tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
        case 's': tio.c_cflag |= PARENB | CMSPAR; break;
        default: break;
    }
    // With VMIN and VTIME at 0, a read never waits in the driver, so all timing comes from the
    // deadlines and poll().
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, speed->second) != 0 || ::cfsetospeed(&tio, speed->second) != 0)
        return false;
    return ::tcsetattr(fd_, TCSANOW, &tio) == 0;
}

int PosixSerialPort::pollFor(short events, int timeoutMs) {
    pollfd p{fd_, events, 0};
    while (true) {
        // An interrupted poll is retried with the full timeout again, not with what was left.
        const int r = ::poll(&p, 1, timeoutMs);
        if (r < 0 && errno == EINTR) continue;
        // A hang-up with bytes still in is read first; without them nothing more will come.
        if (r > 0 && ((p.revents & (POLLERR | POLLNVAL)) ||
                      (!(p.revents & events) && (p.revents & POLLHUP)))) {
            failed_ = true;
            return -1;
        }
        return r;
    }
}

ssize_t PosixSerialPort::noteRead(ssize_t n) {
    // End of file: the other side is gone; an error other than "nothing yet" ends the port too.
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) failed_ = true;
    return n;
}

int PosixSerialPort::read(std::uint8_t* buffer, int count) {
    if (fd_ < 0 || count < 0) return -1;
    if (count == 0) return 0;
    const auto start = SteadyClock::now();
    // The budget grows with the request: multiplier 2, count 10 and constant 50 give 70 ms. With
    // all zero, a read makes a single pass that takes only what is there.
    const auto total = std::chrono::milliseconds(
        static_cast<long long>(timeouts_.readTotalMultiplier) * count + timeouts_.readTotalConstant);
    const auto deadline = start + total;
    int got = 0;
    while (got < count) {
        int wait = msLeft(deadline);
        // After the first byte, a gap longer than the interval ends the read.
        if (got > 0 && timeouts_.readInterval > 0) wait = std::min(wait, timeouts_.readInterval);
        const int ready = pollFor(POLLIN, wait);
        // On a failure, bytes already read are still returned; -1 comes only when none arrived.
        if (ready < 0) return got > 0 ? got : -1;
        // A time-out returns what has arrived so far, possibly 0.
        if (ready == 0) break;
        const ssize_t n = noteRead(::read(fd_, buffer + got, static_cast<size_t>(count - got)));
        // EAGAIN or EINTR after a ready poll tries again within the same deadline.
        if (n < 0 && !failed_) continue;
        if (n <= 0) return got > 0 ? got : -1;
        got += static_cast<int>(n);
        // Once the deadline has passed, a successful read ends the call even when the request is
        // not filled.
        if (msLeft(deadline) == 0) break;
    }
    return got;
}

int PosixSerialPort::readAvailable(std::uint8_t* buffer, int count) {
    if (fd_ < 0 || count < 0 || failed_) return -1;
    if (count == 0) return 0;
    // The descriptor does not block: a read takes what is in and no more.
    ssize_t n;
    do {
        n = noteRead(::read(fd_, buffer, static_cast<size_t>(count)));
    } while (n < 0 && errno == EINTR);
    // Nothing waiting (EAGAIN) gives 0, a failure gives -1.
    if (n < 0) return failed_ ? -1 : 0;
    // End of file has already marked the port failed, so it is reported as -1.
    return n == 0 ? -1 : static_cast<int>(n);
}

int PosixSerialPort::write(const std::uint8_t* buffer, int count) {
    if (fd_ < 0 || count < 0) return -1;
    // The write deadline is built like the read one, from writeTotalMultiplier per byte plus
    // writeTotalConstant.
    const auto deadline =
        SteadyClock::now() +
        std::chrono::milliseconds(static_cast<long long>(timeouts_.writeTotalMultiplier) * count +
                                  timeouts_.writeTotalConstant);
    int done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, buffer + done, static_cast<size_t>(count - done));
        if (n > 0) {
            done += static_cast<int>(n);
            continue;
        }
        // EAGAIN and EINTR mean the output queue is full; the loop then waits for POLLOUT within
        // the remaining time.
        if (n < 0 && errno != EINTR && errno != EAGAIN) {
            failed_ = true;
            return done > 0 ? done : -1;
        }
        const int wait = msLeft(deadline);
        // A passed deadline or a failed poll returns the bytes written so far, which can be fewer
        // than count.
        if (wait == 0 || pollFor(POLLOUT, wait) <= 0) break;
    }
    return done;
}

bool PosixSerialPort::waitReadable(int timeoutMs) {
    if (fd_ < 0 || failed_) return false;
    // A negative timeout is clamped to 0, since poll() would take -1 as waiting for ever.
    return pollFor(POLLIN, std::max(0, timeoutMs)) > 0;
}

void PosixSerialPort::discardInput() {
    // Drops received bytes that have not been read yet.
    if (fd_ >= 0) ::tcflush(fd_, TCIFLUSH);
}

// tcdrain waits until all queued output has been sent.
bool PosixSerialPort::flush() { return fd_ >= 0 && ::tcdrain(fd_) == 0; }

bool PosixSerialPort::close() {
    if (fd_ < 0) return false;
    // fd_ is cleared first, so a second close, such as the destructor's after an explicit one,
    // returns false.
    const int fd = std::exchange(fd_, -1);
    // A pseudo-terminal keeps the exclusive flag while its other side stays open.
    ::ioctl(fd, TIOCNXCL);
    return ::close(fd) == 0;
}

}  // namespace kp
