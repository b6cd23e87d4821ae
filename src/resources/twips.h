#pragma once

#include <QRect>
#include <cmath>

class QWidget;

namespace kp {

// Window geometry is kept in twips (15 per pixel at 96 dpi) and placed at the nearest pixel,
// halves to even.
inline int twipsToPixels(double twips) { return static_cast<int>(std::nearbyint(twips / 15.0)); }

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
    QRect toPixels() const {
        return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                     twipsToPixels(height));
    }
};

}  // namespace kp
