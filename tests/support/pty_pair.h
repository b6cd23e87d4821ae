#pragma once

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string>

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

    int master = -1;
    int slave = -1;
    std::string path;
};

}  // namespace kp::test
