/*
 * Paints the graph-node pictures once, in the constructor, and afterwards only hands out
 * references to them. Corner frames go into hlp_, with high-pass frames 0..3 in slots 0..3 and
 * low-pass frames in slots 4..7. Band frames go into drag_ slots 0..3. picture() chooses the array
 * from the look's set and clamps the index to that array's range, so every index gets a picture.
 */
#include "resources/node_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace kp {

namespace {

constexpr int kSide = 15;

// A lit ball with a ring that pulses over the four frames.
QPixmap bandFrame(int frame) {
    QPixmap pic(kSide, kSide);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(7.5, 7.5);
    QRadialGradient g(c - QPointF(1.5, 1.5), 6.5);
    g.setColorAt(0, QColor(255, 250, 200));
    g.setColorAt(0.5, QColor(255, 196, 40));
    g.setColorAt(1, QColor(190, 110, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 4.5, 4.5);
    // Ring alpha rises 110, 155, 200, 245 over frames 0..3, and its radius grows from 5.2 to 6.7,
    // which stays inside the 15-pixel square.
    const int alpha = 110 + 45 * frame;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 230, 120, alpha), 1.2));
    p.drawEllipse(c, 5.2 + 0.5 * frame, 5.2 + 0.5 * frame);
    return pic;
}

// A diamond with the slope of its filter drawn through it; the glow grows over the frames.
QPixmap cornerFrame(bool lowpass, int frame) {
    QPixmap pic(kSide, kSide);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath diamond;
    diamond.moveTo(7.5, 1);
    diamond.lineTo(14, 7.5);
    diamond.lineTo(7.5, 14);
    diamond.lineTo(1, 7.5);
    diamond.closeSubpath();
    const int glow = 120 + 40 * frame;
    // Blue is glow + 60, capped at 255: frame 0 gives 180, frame 1 gives 220, and frames 2 and 3
    // both give 255.
    p.fillPath(diamond, QColor(40, 200, std::min(255, glow + 60), 230));
    p.setPen(QPen(QColor(220, 255, 255), 1));
    p.drawPath(diamond);
    p.setPen(QPen(QColor(10, 30, 60), 1.6));
    if (lowpass)
        p.drawLine(QPointF(4, 6), QPointF(11, 10));
    else
        p.drawLine(QPointF(4, 10), QPointF(11, 6));
    return pic;
}

}  // namespace

NodePictures::NodePictures() {
    for (int k = 0; k < 4; ++k) {
        hlp_[static_cast<std::size_t>(k)] = cornerFrame(false, k);
        hlp_[static_cast<std::size_t>(k + 4)] = cornerFrame(true, k);
        drag_[static_cast<std::size_t>(k)] = bandFrame(k);
    }
}

const QPixmap& NodePictures::picture(NodeLook look) const {
    // Index 9 clamps to 7 and -1 clamps to 0; any set other than HLp reads drag_.
    if (look.set == NodeLook::HLp) return hlp_[static_cast<std::size_t>(std::clamp(look.index, 0, 7))];
    return drag_[static_cast<std::size_t>(std::clamp(look.index, 0, 3))];
}

}  // namespace kp
