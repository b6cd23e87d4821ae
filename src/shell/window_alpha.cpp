/*
 * Maps an alpha to an opacity and applies it only when that opacity is not negative.
 */
#include "shell/window_alpha.h"

#include <QWidget>

#include "base/settings_file.h"

namespace kp {

void SetWindowAlpha(QWidget* window, int alpha) {
    const double opacity = OpacityForAlpha(alpha);
    if (window && opacity >= 0) window->setWindowOpacity(opacity);
}

}  // namespace kp
