#pragma once

#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace kp::test {

// A pseudo-terminal: the slave path stands in for a serial port, the master for the device.
struct PtyPair {
    PtyPair() {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            path = name;
            termios tio{};
            ::tcgetattr(master, &tio);
            ::cfmakeraw(&tio);
            ::tcsetattr(master, TCSANOW, &tio);
        }
    }
    ~PtyPair() {
        if (master >= 0) ::close(master);
        if (slave >= 0) ::close(slave);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // Closes our own slave descriptor so the port under test is the only one holding it.
    void releaseSlave() {
        if (slave >= 0) ::close(slave);
        slave = -1;
    }

    // The bytes written to the port waiting at the device's side, once at least n are (or after
    // 20 s). The terminal hands them over on a kernel worker, after the write has returned.
    int masterHolds(int n) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int held = 0;
        while (::ioctl(master, FIONREAD, &held) == 0 && held < n &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return held;
    }

    int master = -1;
    int slave = -1;
    std::string path;
};

}  // namespace kp::test
