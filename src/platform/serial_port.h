#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kp {

// Read and write time-outs in the Windows sense: a read of n bytes returns when n bytes are in,
// when readInterval ms pass between two bytes, or after n * readTotalMultiplier +
// readTotalConstant ms in all, with whatever has arrived.
struct PortTimeouts {
    int readInterval = 20;
    int readTotalMultiplier = 1;
    int readTotalConstant = 1;
    int writeTotalMultiplier = 1;
    int writeTotalConstant = 20;
};

// The device's line settings, parsed from a mode text such as "57600,n,8,1".
struct LineSettings {
    int baud = 0;
    char parity = 'n';  // n, e, o, m, s
    int dataBits = 8;   // 5..8
    int stopBits = 1;   // 1 or 2

    // Accepts "baud,parity,data,stop"; anything else (unknown baud, parity letter, sizes, extra
    // fields, spaces) is refused.
    static std::optional<LineSettings> parse(std::string_view mode);
};

// One serial port as the device link sees it. Reads and writes never block beyond the time-outs.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    virtual bool isOpen() const = 0;
    // A number identifying the open port (the descriptor); only ever shown or noted, never used
    // to reach a port.
    virtual int handle() const = 0;

    virtual bool setTimeouts(const PortTimeouts& timeouts) = 0;
    virtual bool setLineSettings(const LineSettings& settings) = 0;

    // Returns the number of bytes read (0 after a time-out) or -1 on an error.
    virtual int read(std::uint8_t* buffer, int count) = 0;
    // Takes what has arrived, up to count bytes, without waiting for more: the bytes read, 0
    // when none are in, -1 on an error or a hang-up.
    virtual int readAvailable(std::uint8_t* buffer, int count) = 0;
    // Returns the number of bytes written or -1 on an error.
    virtual int write(const std::uint8_t* buffer, int count) = 0;
    // Waits up to timeoutMs for something to read; true when data is there. A failed port
    // answers false at once.
    virtual bool waitReadable(int timeoutMs) = 0;
    // The port has reported a hang-up or an error (an adapter pulled, the other side of a
    // pseudo-terminal closed) or is closed: nothing more will come, so no wait on it is worth
    // its time.
    virtual bool failed() const = 0;
    // Drops whatever has arrived and not been read yet.
    virtual void discardInput() = 0;
    // Waits until everything written has gone out.
    virtual bool flush() = 0;
    // Closes the port; true the first time on an open port, false otherwise.
    virtual bool close() = 0;
};

// The device's line: "57600,n,8,1".
inline constexpr std::string_view kPortSettings = "57600,n,8,1";

// Gives a port the device's time-outs and the line settings of a mode text; false when the port
// refuses either or the text is malformed.
bool ApplyPortSettings(SerialPort& port, std::string_view mode = kPortSettings);

// Opens ports by path; the program uses PosixPortOpener, tests hand in fakes.
class PortOpener {
public:
    virtual ~PortOpener() = default;
    // nullptr when the port cannot be opened.
    virtual std::unique_ptr<SerialPort> open(const std::string& path) = 0;
};

// The list of port names the search walks through, and where they live.
class PortCatalog {
public:
    static constexpr int kCount = 256;

    explicit PortCatalog(std::string dir = "/dev") : dir_(std::move(dir)) {}

    const std::string& dir() const { return dir_; }
    // "ttyUSB0".."ttyUSB255"; "" outside 0..255.
    static std::string name(int index);
    // <dir>/<name>; "" outside 0..255.
    std::string path(int index) const;
    // The index of a name of the list, or -1.
    static int indexOf(std::string_view name);

private:
    std::string dir_;
};

}  // namespace kp
