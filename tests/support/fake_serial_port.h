#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/serial_port.h"
#include "support/virtual_time.h"

namespace kp::test {

// What the fake device does with each frame written to it.
struct FakeDevice {
    using Bytes = std::vector<std::uint8_t>;
    // Answers one write; each inner vector becomes readable in a later read call (pieces).
    std::function<std::vector<Bytes>(const Bytes& written)> respond;
    // The first piece of every answer arrives this long after its request, but not before the
    // answers before it; each later piece this long after the one before.
    int delayMs = 0;
    // >= 0: each later piece this long after the one before instead, as the bytes of one answer
    // follow each other closely.
    int pieceGapMs = -1;
    // A device busy with one frame at a time: an answer's delay runs from the last piece of the
    // answer before it, when that is later than its request, so late answers pile up.
    bool oneAtATime = false;

    // Echoes every frame whole.
    static FakeDevice echo();
    // Answers nothing.
    static FakeDevice silent();
};

// Shared record of a fake port, kept after the port object is gone.
struct FakePortLog {
    std::vector<std::vector<std::uint8_t>> writes;
    int reads = 0;
    int flushes = 0;
    int closes = 0;
    int discards = 0;
    bool open = true;
    bool hungUp = false;  // the adapter was pulled: nothing more comes, nothing goes
};

// A serial port with a scripted device behind it, on a virtual clock, keeping the real port's
// time-outs: a read takes the pieces that have come and those that follow within the read
// interval, up to its total time-out, and a read that finds nothing waits that time-out on the
// clock. Answers leave in the order of their requests. A hung-up or closed port answers at once:
// a read or write fails, a wait finds nothing without waiting.
class FakeSerialPort final : public SerialPort {
public:
    FakeSerialPort(VirtualClock& clock, FakeDevice device, std::shared_ptr<FakePortLog> log,
                   int handle = 7);

    bool isOpen() const override { return log_->open; }
    bool failed() const override { return !log_->open || log_->hungUp; }
    int handle() const override { return handle_; }
    bool setTimeouts(const PortTimeouts& t) override {
        timeouts_ = t;
        return failTimeouts ? false : log_->open;
    }
    bool setLineSettings(const LineSettings&) override { return failLine ? false : log_->open; }
    int read(std::uint8_t* buffer, int count) override;
    int readAvailable(std::uint8_t* buffer, int count) override;
    int write(const std::uint8_t* buffer, int count) override;
    bool waitReadable(int timeoutMs) override;
    void discardInput() override;
    bool flush() override;
    bool close() override;

    // Makes bytes readable now, as if the device sent them unasked.
    void inject(std::vector<std::uint8_t> bytes) {
        pending_.push_back({clock_.nowMs(), std::move(bytes)});
    }

    // The adapter is pulled now: what has not been read is lost.
    void hangUp() {
        log_->hungUp = true;
        pending_.clear();
    }

    bool failTimeouts = false;
    bool failLine = false;

private:
    VirtualClock& clock_;
    FakeDevice device_;
    std::shared_ptr<FakePortLog> log_;
    int handle_;
    PortTimeouts timeouts_;
    struct Piece {
        double at;  // when it can be read
        std::vector<std::uint8_t> bytes;
    };
    // Takes up to count bytes of the pieces in by `until`, each piece no later than `gap` after
    // the one before; advances the clock to the last piece taken.
    int take(std::uint8_t* buffer, int count, double until, double gap);
    std::deque<Piece> pending_;
    double lastAt_ = 0;          // when the last piece of an answer comes (or came)
};

// Hands out fake ports by path; unknown paths do not open.
class FakePortOpener final : public PortOpener {
public:
    explicit FakePortOpener(VirtualClock& clock) : clock_(clock) {}
    // Makes a path openable with this device behind it; returns its log.
    std::shared_ptr<FakePortLog> add(const std::string& path, FakeDevice device);
    std::unique_ptr<SerialPort> open(const std::string& path) override;
    std::vector<std::string> opened;  // every path asked for, in order

private:
    VirtualClock& clock_;
    std::map<std::string, std::pair<FakeDevice, std::shared_ptr<FakePortLog>>> devices_;
    int nextHandle_ = 100;
};

}  // namespace kp::test
