#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "link/param_image.h"
#include "support/fake_serial_port.h"
#include "tools/devicesim/sim_device.h"

namespace kp::test {

// The simulated device behind a fake port: it applies every write and answers as it would.
inline FakeDevice SimBehindPort(std::shared_ptr<sim::SimDevice> device) {
    return {[device = std::move(device)](const FakeDevice::Bytes& written) {
        std::vector<FakeDevice::Bytes> pieces;
        for (auto& chunk : device->feed(written)) pieces.push_back(std::move(chunk.bytes));
        return pieces;
    }};
}

// The addresses where the device and the editor hold different bytes.
inline std::vector<int> Disagreeing(const sim::SimDevice& device, const ParamImage& image) {
    std::vector<int> at;
    for (int a = 0; a < ImageMap::kSize; ++a)
        if (device.image[static_cast<std::size_t>(a)] != image.GetImageByte(a)) at.push_back(a);
    return at;
}

}  // namespace kp::test
