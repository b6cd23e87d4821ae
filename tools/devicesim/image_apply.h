#pragma once

#include <cstdint>
#include <span>

#include "tools/devicesim/sim_device.h"

namespace kp::sim {

// One parameter byte of a frame and the image byte it lands in.
struct ImageWrite {
    int frameByte;  // 3..9
    int address;    // 0..767
};

// The image bytes a parameter frame writes, by the editor's image map; empty for a frame that
// carries no image parameter (data requests, transfers, an unknown section or band).
std::span<const ImageWrite> imageWritesFor(const Frame& frame);

}  // namespace kp::sim
