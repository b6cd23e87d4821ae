#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/posix_serial_port.h"
#include "tools/devicesim/pty_simulator.h"

namespace kp::test {

// The frames the simulated device has taken before a probe written now on a port of our own
// (the editor's port must be closed; the device's faults are cleared so that it answers). The
// probe's echo shows that the device has taken everything written before it, so a test knows
// that nothing more came without sleeping on it.
inline std::vector<sim::Frame> FramesBeforeAProbe(sim::PtySimulator& device) {
    static constexpr sim::Frame kProbe{0xF0, 0xE6, 0x00, 0, 0, 0, 0, 0, 0, 0, 0xF7};
    device.setFaults({});
    auto port = PosixSerialPort::open(device.path());
    if (!port) {
        ADD_FAILURE() << "the device's port did not open for the probe";
        return device.frames();
    }
    PortTimeouts patient;  // the echo ends the read; this only bounds a fault
    patient.readInterval = 0;
    patient.readTotalConstant = 30'000;
    if (!port->setTimeouts(patient) || port->write(kProbe.data(), 11) != 11) {
        ADD_FAILURE() << "the probe could not be written";
        return device.frames();
    }
    // Answers still owed to earlier frames may come first.
    std::vector<std::uint8_t> in;
    std::uint8_t byte = 0;
    while (!(in.size() >= 11 && std::equal(kProbe.begin(), kProbe.end(), in.end() - 11))) {
        if (port->read(&byte, 1) != 1) {
            ADD_FAILURE() << "the probe was not echoed";
            return device.frames();
        }
        in.push_back(byte);
    }
    std::vector<sim::Frame> frames = device.frames();
    if (frames.empty() || frames.back() != kProbe) {
        ADD_FAILURE() << "the device's last frame is not the probe";
        return frames;
    }
    frames.pop_back();
    return frames;
}

}  // namespace kp::test
