#pragma once

// Runs a SimDevice behind a pseudo-terminal on its own thread. The slave side stands in for the
// device's serial port: open path() (or a link made by linkInto) with PosixSerialPort.
//
// The simulator keeps a descriptor of the slave open itself, set raw, so the terminal never
// echoes or edits what passes and stays usable while the editor's port is closed. Paced, it
// behaves like a 57600 baud line: each byte takes 10 bit times in each direction, so a frame is
// complete 11 byte times after its first byte came in, and every answer goes out one byte per
// byte time.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/devicesim/sim_device.h"

namespace kp::sim {

class PtySimulator {
public:
    static constexpr int kBaud = 57600;
    static constexpr int kBitsPerByte = 10;

    explicit PtySimulator(SimDevice device = {});
    ~PtySimulator();
    PtySimulator(const PtySimulator&) = delete;
    PtySimulator& operator=(const PtySimulator&) = delete;

    // Opens the pseudo-terminal and starts the device; false when no pseudo-terminal can be had.
    bool start();
    // Stops the device and closes the pseudo-terminal: an open port then sees a hang-up.
    void stop();
    bool running() const { return thread_.joinable(); }

    // The slave side's path, e.g. /dev/pts/3; empty before start().
    const std::string& path() const { return path_; }
    // Makes <dir>/<name> a symbolic link to path() (replacing an earlier link of that name) and
    // returns it; empty on failure. The link is removed by stop().
    std::string linkInto(const std::string& dir, const std::string& name);

    // --- thread-safe access to the device ---
    ParamImage::Bytes image() const;
    void withDevice(const std::function<void(SimDevice&)>& fn);
    void setFaults(const Faults& faults);
    void setPaced(bool paced) { paced_ = paced; }
    int framesReceived() const;
    // The frames received so far.
    std::vector<Frame> frames() const;
    // One write of answer bytes to the line, and when it was done.
    struct LineWrite {
        std::size_t bytes;
        std::chrono::steady_clock::time_point at;
    };
    // Every write to the line so far: the pieces a reader quick enough would see apart.
    std::vector<LineWrite> lineWrites() const;

    // Sends bytes unasked (garbage, a late answer): after the answers already on their way, or
    // ahead of them, at once.
    void inject(Bytes bytes, bool aheadOfAnswers = false);

private:
    struct Pending;
    void run();
    void takeInput();
    void schedule(const std::vector<Chunk>& chunks, std::chrono::steady_clock::time_point readyAt);
    void writeDue();
    int usToNext() const;
    void wake();
    void closeAll();

    mutable std::mutex mutex_;  // guards device_ and the output queue
    SimDevice device_;
    std::unique_ptr<Pending> out_;  // output waiting for its time, and the line's timing
    std::atomic<bool> paced_{false};
    std::atomic<bool> stopping_{false};
    int master_ = -1;
    int slave_ = -1;
    int wakeFd_ = -1;
    std::string path_;
    std::vector<std::string> links_;
    std::thread thread_;
};

}  // namespace kp::sim
