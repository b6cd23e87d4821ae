#pragma once

#include <sys/types.h>

#include "platform/serial_port.h"

namespace kp {

// A serial port on a POSIX terminal device (a USB-serial adapter, or a pseudo-terminal in tests).
class PosixSerialPort final : public SerialPort {
public:
    // Opens read-write, without becoming the controlling terminal, and exclusively; nullptr when
    // the path does not open as a terminal.
    static std::unique_ptr<PosixSerialPort> open(const std::string& path);
    ~PosixSerialPort() override;

    PosixSerialPort(const PosixSerialPort&) = delete;
    PosixSerialPort& operator=(const PosixSerialPort&) = delete;

    bool isOpen() const override { return fd_ >= 0; }
    int handle() const override { return fd_; }
    bool setTimeouts(const PortTimeouts& timeouts) override;
    bool setLineSettings(const LineSettings& settings) override;
    int read(std::uint8_t* buffer, int count) override;
    int readAvailable(std::uint8_t* buffer, int count) override;
    int write(const std::uint8_t* buffer, int count) override;
    bool waitReadable(int timeoutMs) override;
    bool failed() const override { return fd_ < 0 || failed_; }
    void discardInput() override;
    bool flush() override;
    bool close() override;

private:
    explicit PosixSerialPort(int fd) : fd_(fd) {}
    // poll() for one event; notes a hang-up or an error. >0 ready, 0 time-out, <0 failed.
    int pollFor(short events, int timeoutMs);
    // Notes a read's end of file or error as the port's failure; returns the read's result.
    ssize_t noteRead(ssize_t n);
    int fd_ = -1;
    bool failed_ = false;
    PortTimeouts timeouts_;
};

class PosixPortOpener final : public PortOpener {
public:
    std::unique_ptr<SerialPort> open(const std::string& path) override {
        return PosixSerialPort::open(path);
    }
};

}  // namespace kp
