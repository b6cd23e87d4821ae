#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

class QWidget;

namespace kp {

// Window geometry is kept in twips (15 per pixel at 96 dpi) and placed at the nearest pixel,
// halves to even.
inline constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

inline QSize sizeToPixels(double width, double height) {
    return {twipsToPixels(width), twipsToPixels(height)};
}

struct TwipsPoint {
    double left = 0, top = 0;
    QPoint toPixels() const { return {twipsToPixels(left), twipsToPixels(top)}; }
};

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
    QRect toPixels() const {
        return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                     twipsToPixels(height));
    }
    constexpr TwipsRect movedBy(double dx, double dy) const {
        return {left + dx, top + dy, width, height};
    }
};

}  // namespace kp
