#pragma once

#include <cstdint>
#include <vector>

#include "sliders/slider_thumb.h"
#include "support/fake_serial_port.h"

namespace kp::test {

// Drags a thumb so that its Top (Left) moves to `target` twips, in one move event; the thumb
// stays held.
inline void DragThumbTo(SliderThumb& thumb, float target) {
    thumb.MouseDown(0, 0);
    const float delta = target - thumb.position();
    if (thumb.axis() == Axis::Vertical)
        thumb.MouseMove(Qt::LeftButton, 0, delta);
    else
        thumb.MouseMove(Qt::LeftButton, delta, 0);
}

// The same, released afterwards.
inline void DragAndRelease(SliderThumb& thumb, float target) {
    DragThumbTo(thumb, target);
    thumb.MouseUp();
}

// Frames written to the port (the fake echoes each whole).
inline std::vector<std::vector<std::uint8_t>> SentFrames(const FakePortLog& log) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& w : log.writes)
        if (w.size() == 11) out.push_back(w);
    return out;
}

}  // namespace kp::test
