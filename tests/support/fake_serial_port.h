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
};

// A serial port with a scripted device behind it, on a virtual clock: a read that finds nothing
// waits its time-out on the clock; a piece of an answer arrives with each read, once its time
// has come. Answers leave in the order of their requests.
class FakeSerialPort final : public SerialPort {
public:
    FakeSerialPort(VirtualClock& clock, FakeDevice device, std::shared_ptr<FakePortLog> log,
                   int handle = 7);

    bool isOpen() const override { return log_->open; }
    int handle() const override { return handle_; }
    bool setTimeouts(const PortTimeouts& t) override {
        timeouts_ = t;
        return failTimeouts ? false : log_->open;
    }
    bool setLineSettings(const LineSettings&) override { return failLine ? false : log_->open; }
    int read(std::uint8_t* buffer, int count) override;
    int write(const std::uint8_t* buffer, int count) override;
    bool waitReadable(int timeoutMs) override;
    void discardInput() override;
    bool flush() override;
    bool close() override;

    // Makes bytes readable now, as if the device sent them unasked.
    void inject(std::vector<std::uint8_t> bytes) {
        pending_.push_back({clock_.nowMs(), std::move(bytes)});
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
    std::deque<Piece> pending_;  // one piece per read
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
