#pragma once

namespace kp {

// The drag state of one window, shared by its thumbs and the graph nodes: only one of them is
// held at a time. The ranges are set at every press of a thumb that has one and stay after the
// release; `held` names what is being dragged now.
struct DragState {
    int PressX = 0, PressY = 0;  // the pointer within the thumb at the press, whole twips
    float DragMinTop = 0, DragMaxTop = 0;
    float DragMinLeft = 0, DragMaxLeft = 0;
    const void* held = nullptr;  // the thumb or node under the pressed button, or nullptr
};

}  // namespace kp
