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

int FakeSerialPort::read(std::uint8_t* buffer, int count) {
    if (!log_->open) return -1;
    ++log_->reads;
    if (pending_.empty()) {
        clock_.advance(timeouts_.readTotalMultiplier * count + timeouts_.readTotalConstant);
        return 0;
    }
    auto& piece = pending_.front();
    const int n = std::min<int>(count, static_cast<int>(piece.size()));
    std::copy_n(piece.begin(), n, buffer);
    piece.erase(piece.begin(), piece.begin() + n);
    if (piece.empty()) pending_.pop_front();
    return n;
}

int FakeSerialPort::write(const std::uint8_t* buffer, int count) {
    if (!log_->open) return -1;
    std::vector<std::uint8_t> bytes(buffer, buffer + count);
    log_->writes.push_back(bytes);
    if (device_.respond)
        for (auto& piece : device_.respond(bytes))
            if (!piece.empty()) pending_.push_back(std::move(piece));
    return count;
}

bool FakeSerialPort::waitReadable(int timeoutMs) {
    if (log_->open && !pending_.empty()) return true;
    clock_.sleepMs(timeoutMs);
    return false;
}

void FakeSerialPort::discardInput() {
    ++log_->discards;
    pending_.clear();
}

bool FakeSerialPort::flush() {
    ++log_->flushes;
    return log_->open;
}

bool FakeSerialPort::close() {
    if (!log_->open) return false;
    log_->open = false;
    ++log_->closes;
    return true;
}

std::shared_ptr<FakePortLog> FakePortOpener::add(const std::string& path, FakeDevice device) {
    auto log = std::make_shared<FakePortLog>();
    devices_[path] = {std::move(device), log};
    return log;
}

std::unique_ptr<SerialPort> FakePortOpener::open(const std::string& path) {
    opened.push_back(path);
    auto it = devices_.find(path);
    if (it == devices_.end()) return nullptr;
    it->second.second->open = true;
    return std::make_unique<FakeSerialPort>(clock_, it->second.first, it->second.second,
                                            nextHandle_++);
}

}  // namespace kp::test
