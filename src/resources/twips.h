#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace kp {

// Window geometry is kept in twips (15 per pixel) and placed at the nearest pixel, halves to even.
inline constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

struct TwipsPoint {
    double left = 0;
    double top = 0;
};

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    constexpr TwipsRect movedBy(double dx, double dy) const {
        return {left + dx, top + dy, width, height};
    }
};

inline QPoint ToPixels(const TwipsPoint& p) { return {TwipsToPixels(p.left), TwipsToPixels(p.top)}; }
inline QSize SizeToPixels(double width, double height) {
    return {TwipsToPixels(width), TwipsToPixels(height)};
}
inline QRect ToPixels(const TwipsRect& r) {
    return {QPoint(TwipsToPixels(r.left), TwipsToPixels(r.top)), SizeToPixels(r.width, r.height)};
}

}  // namespace kp
