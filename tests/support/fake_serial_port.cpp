/*
 * Simulates a serial port on a virtual clock. Write logs each frame and queues the device's answer
 * pieces with arrival times. Read, readAvailable and waitReadable hand pieces out only once the
 * clock reaches them, advancing the clock as real waiting would. FakePortOpener keeps one device
 * and shared log per path; each open returns a new port sharing that log, so a test can inspect
 * traffic after the port is gone.
 */
#include "support/fake_serial_port.h"
#include "support/virtual_time.h"

#include <algorithm>

namespace kp::test {

FakeDevice FakeDevice::echo() {
    return {[](const Bytes& w) { return std::vector<Bytes>{w}; }};
}

FakeDevice FakeDevice::silent() {
    return {[](const Bytes&) { return std::vector<Bytes>{}; }};
}

FakeSerialPort::FakeSerialPort(VirtualClock& clock, FakeDevice device,
                               std::shared_ptr<FakePortLog> log, int handle)
    : clock_(clock), device_(std::move(device)), log_(std::move(log)), handle_(handle) {}

// Copies queued bytes until count is met, stopping at a piece due after until or, once a byte is
// in, after now plus gap. The clock moves to each piece's time; a piece larger than what is left
// is split, e.g. 3 of a 5-byte piece are taken and 2 stay queued.
int FakeSerialPort::take(std::uint8_t* buffer, int count, double until, double gap) {
    int got = 0;
    while (got < count && !pending_.empty()) {
        auto& piece = pending_.front();
        if (piece.at > until || (got > 0 && piece.at > clock_.nowMs() + gap)) break;
        clock_.advance(std::max(0.0, piece.at - clock_.nowMs()));
        const int n = std::min<int>(count - got, static_cast<int>(piece.bytes.size()));
        std::copy_n(piece.bytes.begin(), n, buffer + got);
        piece.bytes.erase(piece.bytes.begin(), piece.bytes.begin() + n);
        if (piece.bytes.empty()) pending_.pop_front();
        got += n;
    }
    return got;
}

int FakeSerialPort::read(std::uint8_t* buffer, int count) {
    if (failed()) return -1;
    ++log_->reads;
    const double deadline =
        clock_.nowMs() + timeouts_.readTotalMultiplier * count + timeouts_.readTotalConstant;
    // After a short read the clock moves to the deadline if nothing came, else to the earlier of
    // the deadline and now plus the interval.
    const int got = take(buffer, count, deadline, timeouts_.readInterval);
    // A read short of its count ends when the interval passes without a byte, or at its
    // total time-out.
    if (got < count)
        clock_.advance(std::max(0.0, (got == 0 ? deadline
                                               : std::min(deadline, clock_.nowMs() +
                                                                        timeouts_.readInterval)) -
                                         clock_.nowMs()));
    return got;
}

int FakeSerialPort::readAvailable(std::uint8_t* buffer, int count) {
    if (failed()) return -1;
    ++log_->reads;
    // Takes only what has already arrived, with no waiting and no gap allowance.
    return take(buffer, count, clock_.nowMs(), 0);
}

int FakeSerialPort::write(const std::uint8_t* buffer, int count) {
    if (failed()) return -1;
    std::vector<std::uint8_t> bytes(buffer, buffer + count);
    log_->writes.push_back(bytes);
    // Without a respond function the frame is only logged.
    if (!device_.respond) return count;
    // The first piece comes delayMs after its request, yet never before the answers before it.
    double at = clock_.nowMs();
    // In one-at-a-time mode answers start after the last piece ever queued; otherwise at the
    // newest pending piece minus delayMs, so adding delayMs puts the first piece no earlier than
    // it: pending at 100, delay 20, now 50 gives 80, then 100.
    if (device_.oneAtATime)
        at = std::max(at, lastAt_);
    else if (!pending_.empty())
        at = std::max(at, pending_.back().at - device_.delayMs);
    bool first = true;
    for (auto& piece : device_.respond(bytes)) {
        if (piece.empty()) continue;
        // The first non-empty piece waits delayMs; later ones wait pieceGapMs, or delayMs again
        // when the gap is negative. Empty pieces are skipped and do not count as first.
        at += first || device_.pieceGapMs < 0 ? device_.delayMs : device_.pieceGapMs;
        first = false;
        pending_.push_back({at, std::move(piece)});
        lastAt_ = at;
    }
    return count;
}

bool FakeSerialPort::waitReadable(int timeoutMs) {
    if (failed()) return false;
    // A piece due within the timeout advances the clock to it and reports readable; otherwise the
    // whole timeout is slept.
    if (!pending_.empty() && pending_.front().at <= clock_.nowMs() + timeoutMs) {
        clock_.advance(std::max(0.0, pending_.front().at - clock_.nowMs()));
        return true;
    }
    clock_.sleepMs(timeoutMs);
    return false;
}

void FakeSerialPort::discardInput() {
    ++log_->discards;
    // What is still on its way is not in yet.
    while (!pending_.empty() && pending_.front().at <= clock_.nowMs()) pending_.pop_front();
}

bool FakeSerialPort::flush() {
    ++log_->flushes;
    // Reports whether the log still marks the port open.
    return log_->open;
}

bool FakeSerialPort::close() {
    // A second close returns false and is not counted.
    if (!log_->open) return false;
    log_->open = false;
    ++log_->closes;
    return true;
}

std::shared_ptr<FakePortLog> FakePortOpener::add(const std::string& path, FakeDevice device) {
    auto log = std::make_shared<FakePortLog>();
    // Adding the same path again replaces its device and log; ports already open keep their old
    // log.
    devices_[path] = {std::move(device), log};
    return log;
}

std::unique_ptr<SerialPort> FakePortOpener::open(const std::string& path) {
    opened.push_back(path);
    auto it = devices_.find(path);
    // An unknown path is still recorded in opened but yields no port.
    if (it == devices_.end()) return nullptr;
    it->second.second->open = true;
    return std::make_unique<FakeSerialPort>(clock_, it->second.first, it->second.second,
                                            nextHandle_++);
}

}  // namespace kp::test
