#pragma once

#include <cstdint>
#include <vector>

#include "support/fake_serial_port.h"

namespace kp::test {

// Frames written to the port (the fake echoes each whole).
inline std::vector<std::vector<std::uint8_t>> frames(const FakePortLog& log) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& w : log.writes)
        if (w.size() == 11) out.push_back(w);
    return out;
}

}  // namespace kp::test
