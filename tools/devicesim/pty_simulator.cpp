#include "tools/devicesim/pty_simulator.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <deque>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace kp::sim {

namespace {

using SteadyClock = std::chrono::steady_clock;
using TimePoint = SteadyClock::time_point;

constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * PtySimulator::kBitsPerByte /
                                                    PtySimulator::kBaud);

bool makeRaw(int fd) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return false;
    ::cfmakeraw(&tio);
    ::cfsetspeed(&tio, B57600);
    return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

void setCloseOnExec(int fd) { ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC); }

}  // namespace

// Bytes waiting to go out, each with the moment it may be written, in time order.
struct PtySimulator::Pending {
    struct Byte {
        TimePoint at;
        std::uint8_t value;
        // A pause the byte keeps after the byte before it has really been written, however
        // late that was (the gap of a split echo).
        SteadyClock::duration gap{};
    };
    std::deque<Byte> bytes;
    bool blocked = false;  // the terminal took less than was due; wait until it is writable
    TimePoint rxLineFreeAt{};  // when the paced line has taken the last byte received
    TimePoint txLineFreeAt{};  // when the last byte queued has gone out
    TimePoint lastWritten{};   // when the last byte was written
    std::vector<LineWrite> writes;

    TimePoint due(const Byte& b) const { return std::max(b.at, lastWritten + b.gap); }

    // The adapter: when it hands over the next bytes, and how many. Bytes come off the line at
    // their due time; the adapter passes them on at the first tick of its free-running timer
    // after the first of them came, or at once when a packet has filled.
    TimePoint epoch = SteadyClock::now();
    struct Handover {
        TimePoint at;
        std::size_t count;
    };
    Handover handover(int latencyMs) const {
        constexpr std::size_t kPacket = Faults::kAdapterPacket;
        // The bytes one write may carry: up to a pause of the line, a packet at most.
        std::size_t run = 0;
        while (run < bytes.size() && run < kPacket && (run == 0 || bytes[run].gap.count() == 0))
            ++run;
        if (run == 0) return {TimePoint::max(), 0};
        const auto tick = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::milliseconds(latencyMs));
        const auto ticks = (due(bytes[0]) - epoch + tick - SteadyClock::duration(1)) / tick;
        TimePoint at = epoch + ticks * tick;
        if (run == kPacket) at = std::min(at, due(bytes[kPacket - 1]));
        std::size_t count = 0;
        while (count < run && due(bytes[count]) <= at) ++count;
        return {at, count};
    }
};

PtySimulator::PtySimulator(SimDevice device)
    : device_(std::move(device)), out_(std::make_unique<Pending>()) {}

PtySimulator::~PtySimulator() { stop(); }

bool PtySimulator::start() {
    if (running()) return true;
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) return false;
    setCloseOnExec(master_);
    setCloseOnExec(slave_);
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0 || !makeRaw(slave_) || !makeRaw(master_) ||
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK) != 0) {
        closeAll();
        return false;
    }
    path_ = name;
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

void PtySimulator::stop() {
    if (thread_.joinable()) {
        stopping_ = true;
        wake();
        thread_.join();
    }
    closeAll();
}

void PtySimulator::closeAll() {
    for (int* fd : {&master_, &slave_, &wakeFd_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    for (const std::string& link : links_) ::unlink(link.c_str());
    links_.clear();
}

std::string PtySimulator::linkInto(const std::string& dir, const std::string& name) {
    if (path_.empty() || name.empty() || name.find('/') != std::string::npos) return {};
    const std::string link = dir + "/" + name;
    struct stat st {};
    if (::lstat(link.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode) || ::unlink(link.c_str()) != 0) return {};
    }
    if (::symlink(path_.c_str(), link.c_str()) != 0) return {};
    links_.push_back(link);
    return link;
}

ParamImage::Bytes PtySimulator::image() const {
    std::lock_guard lock(mutex_);
    return device_.image;
}

void PtySimulator::withDevice(const std::function<void(SimDevice&)>& fn) {
    std::lock_guard lock(mutex_);
    fn(device_);
}

void PtySimulator::setFaults(const Faults& faults) {
    std::lock_guard lock(mutex_);
    device_.faults = faults;
}

int PtySimulator::framesReceived() const {
    std::lock_guard lock(mutex_);
    return device_.framesReceived();
}

std::vector<Frame> PtySimulator::frames() const {
    std::lock_guard lock(mutex_);
    return device_.frames;
}

std::vector<PtySimulator::LineWrite> PtySimulator::lineWrites() const {
    std::lock_guard lock(mutex_);
    return out_->writes;
}

void PtySimulator::inject(Bytes bytes, bool aheadOfAnswers) {
    {
        std::lock_guard lock(mutex_);
        if (aheadOfAnswers) {
            const TimePoint now = SteadyClock::now();
            for (auto b = bytes.rbegin(); b != bytes.rend(); ++b)
                out_->bytes.insert(out_->bytes.begin(), {now, *b, {}});
        } else {
            schedule({Chunk{0, std::move(bytes)}}, SteadyClock::now());
        }
    }
    wake();
}

void PtySimulator::wake() {
    if (wakeFd_ < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(wakeFd_, &one, sizeof one);
}

void PtySimulator::run() {
    // Paced output needs wake-ups to the tenth of a millisecond, not the default 50 us slack.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    while (!stopping_) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        int timeoutUs;
        {
            std::lock_guard lock(mutex_);
            if (out_->blocked) fds[0].events |= POLLOUT;
            timeoutUs = usToNext();
        }
        timespec ts{timeoutUs / 1'000'000, static_cast<long>(timeoutUs % 1'000'000) * 1000};
        const timespec* tp = timeoutUs >= 0 ? &ts : nullptr;
        const int r = ::ppoll(fds, 2, tp, nullptr);
        if (r < 0 && errno != EINTR) break;
        if (r > 0 && (fds[1].revents & POLLIN)) {
            std::uint64_t count;
            [[maybe_unused]] const auto n = ::read(wakeFd_, &count, sizeof count);
        }
        if (r > 0 && (fds[0].revents & POLLIN)) takeInput();
        if (r > 0 && (fds[0].revents & (POLLHUP | POLLERR)) && !(fds[0].revents & POLLIN))
            ::usleep(1000);  // never expected while we hold the slave; do not spin
        std::lock_guard lock(mutex_);
        writeDue();
    }
}

void PtySimulator::takeInput() {
    std::array<std::uint8_t, 4096> buf;
    const ssize_t n = ::read(master_, buf.data(), buf.size());
    if (n <= 0) return;
    const TimePoint now = SteadyClock::now();
    const bool paced = paced_;
    std::lock_guard lock(mutex_);
    for (ssize_t i = 0; i < n; ++i) {
        // On a paced line a byte is in only one byte time after the previous one.
        TimePoint in = now;
        if (paced) {
            in = std::max(now, out_->rxLineFreeAt) + kByteTime;
            out_->rxLineFreeAt = in;
        }
        const auto chunks = device_.feed(buf[i]);
        if (!chunks.empty()) schedule(chunks, in);
    }
}

// Called with the mutex held.
void PtySimulator::schedule(const std::vector<Chunk>& chunks, TimePoint readyAt) {
    const bool paced = paced_;
    // A device that takes one frame at a time starts on this one once its last answer is out.
    TimePoint base = device_.faults.oneAtATime ? std::max(readyAt, out_->txLineFreeAt) : readyAt;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const Chunk& c = chunks[i];
        const auto delay = std::chrono::milliseconds(c.delayMs);
        // Answers leave in the order they were made, one after the other.
        TimePoint at = std::max(base + delay, out_->txLineFreeAt);
        const std::size_t pacedBytes =
            c.bytes.size() - std::min(c.bytes.size(), static_cast<std::size_t>(c.unpacedTail));
        for (std::size_t k = 0; k < c.bytes.size(); ++k) {
            if (paced && (k < pacedBytes || k == 0)) at += kByteTime;
            const auto gap = (i > 0 && k == 0) ? SteadyClock::duration(delay)
                                               : SteadyClock::duration{};
            out_->bytes.push_back({at, c.bytes[k], gap});
        }
        out_->txLineFreeAt = at;
        base = at;
    }
}

// Called with the mutex held.
void PtySimulator::writeDue() {
    const TimePoint now = SteadyClock::now();
    std::array<std::uint8_t, 4096> buf;
    std::size_t n = 0;
    const int latencyMs = device_.faults.adapterLatencyMs;
    if (latencyMs > 0) {
        const auto h = out_->handover(latencyMs);
        if (h.at > now) return;
        for (std::size_t i = 0; i < h.count; ++i) buf[n++] = out_->bytes[i].value;
    } else {
        for (const auto& b : out_->bytes) {
            // A byte with a gap never goes out in the same write as the one before it.
            if (n == buf.size() || out_->due(b) > now || (n > 0 && b.gap.count() > 0)) break;
            buf[n++] = b.value;
        }
    }
    out_->blocked = false;
    if (n == 0) return;
    const ssize_t written = ::write(master_, buf.data(), n);
    if (written > 0) {
        out_->bytes.erase(out_->bytes.begin(), out_->bytes.begin() + written);
        out_->lastWritten = SteadyClock::now();
        out_->writes.push_back({static_cast<std::size_t>(written), out_->lastWritten});
    }
    if (written < static_cast<ssize_t>(n)) out_->blocked = true;
}

// Microseconds until the next byte is due; -1 when nothing waits. Called with the mutex held.
int PtySimulator::usToNext() const {
    if (out_->blocked) return 10'000;
    if (out_->bytes.empty()) return -1;
    const int latencyMs = device_.faults.adapterLatencyMs;
    const TimePoint next = latencyMs > 0
                               ? out_->handover(latencyMs).at
                               : out_->due(out_->bytes.front());
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(next - SteadyClock::now()).count();
    return static_cast<int>(std::max<long long>(0, left));
}

}  // namespace kp::sim
