#pragma once

class QWidget;

namespace kp {

// Lets the system move a borderless window with the mouse until the button is released, as a
// press on a caption bar would.
void StartWindowDrag(QWidget* window);

}  // namespace kp
