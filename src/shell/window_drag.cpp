/*
 * A widget's mouse grab is released first, then the window system moves the top-level window.
 */
#include "shell/window_drag.h"

#include <QWidget>
#include <QWindow>

namespace kp {

void StartWindowDrag(QWidget* window) {
    if (!window) return;
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    if (QWindow* handle = window->window()->windowHandle()) handle->startSystemMove();
}

}  // namespace kp
