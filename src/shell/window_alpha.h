#pragma once

class QWidget;

namespace kp {

// Makes a window translucent: alpha 0..255 (255 opaque); any other value leaves the window as it
// is. A missing window is ignored.
void SetWindowAlpha(QWidget* window, int alpha);

}  // namespace kp
