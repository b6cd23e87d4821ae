/*
 * Draws the four pictures of the splash and welcome windows with QPainter, at sizes given in twips
 * and rounded to pixels. Each helper starts from a filled pixmap made by blank, paints gradients,
 * bars, text or LEDs into it and returns it. draw calls the four helpers in the order splash,
 * background, LED strip, lamp. Positions inside a picture are twips divided by 15 without
 * rounding, so they fall on fractional pixels that antialiasing smooths.
 */
#include "resources/welcome_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "resources/twips.h"

namespace kp {

namespace {

// The size goes through twipsToPixels, e.g. 5430 x 4245 twips gives 362 x 283 px. The fill is
// needed because a new QPixmap's contents are undefined.
QPixmap blank(double wTwips, double hTwips, QColor fill) {
    QPixmap p(twipsToPixels(wTwips), twipsToPixels(hTwips));
    p.fill(fill);
    return p;
}

// The gradient's centre is moved up-left by a third of the radius and its radius is 1.4 times the
// LED's, so the lightened core sits upper-left. The lower-right edge, about 1.47 radii from that
// centre, reaches the rim colour. The LED has a 1 px dark outline.
void drawLed(QPainter& g, QPointF centre, double radius, QColor core, QColor rim) {
    QRadialGradient grad(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    grad.setColorAt(0, core.lighter(170));
    grad.setColorAt(0.5, core);
    grad.setColorAt(1, rim);
    g.setPen(QPen(QColor(20, 20, 20), 1));
    g.setBrush(grad);
    g.drawEllipse(centre, radius, radius);
}

// 7500 twips gives a 500 x 500 px square; the gradient is inset by 6 px, so a white frame of the
// blank's fill stays around it.
QPixmap drawSplash() {
    QPixmap p = blank(7500, 7500, Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r = p.rect();
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(34, 38, 46));
    bg.setColorAt(1, QColor(12, 14, 18));
    g.fillRect(r.adjusted(6, 6, -6, -6), bg);

    // A stylised level meter above the name.
    const int bars = 13;
    // Thirteen bars share half the width, starting at a quarter: 500 * 0.5 / 13 is about 19.2 px a
    // slot from x 125, with each bar 4 px narrower than its slot.
    const double bw = r.width() * 0.5 / bars;
    for (int i = 0; i < bars; ++i) {
        // Heights run from 8% to 30% of the picture, and every bar rises from the line at 45% of
        // the height. For bar 0, |sin 0.4| is about 0.39, giving 0.166 * 500, about 83 px.
        const double h = r.height() * (0.08 + 0.22 * std::abs(std::sin(i * 0.7 + 0.4)));
        // Bars 0-7 are green, 8-10 yellow and 11-12 red, like a meter's safe, warning and peak
        // zones.
        const QColor c = i < 8 ? QColor(60, 200, 120) : (i < 11 ? QColor(240, 200, 60)
                                                                  : QColor(235, 80, 60));
        g.fillRect(QRectF(r.width() * 0.25 + i * bw + 2, r.height() * 0.45 - h, bw - 4, h), c);
    }
    g.setPen(QColor(235, 240, 245));
    QFont title(QStringLiteral("DejaVu Sans"), 26, QFont::Bold);
    g.setFont(title);
    g.drawText(QRectF(0, r.height() * 0.5, r.width(), 50), Qt::AlignCenter,
               QStringLiteral("Karaoke Processor"));
    g.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    g.setPen(QColor(140, 190, 240));
    g.drawText(QRectF(0, r.height() * 0.5 + 55, r.width(), 30), Qt::AlignCenter,
               QStringLiteral("QB2683T  ·  Editor"));
    g.setPen(QColor(150, 150, 150));
    g.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    g.drawText(QRectF(0, r.height() - 50, r.width(), 20), Qt::AlignCenter,
               QStringLiteral("Loading..."));
    return p;
}

// The picture is 362 x 283 px. The rim is drawn on half-pixel coordinates so its 1 px antialiased
// line covers exactly one pixel row.
QPixmap drawBackground() {
    QPixmap p = blank(5430, 4245, QColor(46, 46, 46));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r = p.rect();
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(58, 60, 66));
    bg.setColorAt(1, QColor(36, 36, 40));
    g.fillRect(r, bg);
    g.setPen(QPen(QColor(90, 94, 104), 1));
    g.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // Title strip
    g.fillRect(QRectF(1, 1, r.width() - 2, twipsToPixels(460)), QColor(28, 30, 34));
    // Three title-bar buttons at 4440, 4755, 5070 twips (the clickable images lie over them).
    const double size = twipsToPixels(255);
    // 255 twips is 17 px and 100 twips is 7 px, since 6.67 rounds up. The lefts 4440, 4755 and
    // 5070 become 296, 317 and 338 px, so the last button ends at 355 px, inside the 362 px width.
    const double top = twipsToPixels(100);
    struct Button { double left; QColor colour; const char* glyph; } buttons[] = {
        {4440, QColor(80, 84, 92), ""}, {4755, QColor(80, 84, 92), "_"},
        {5070, QColor(200, 60, 50), "x"}};
    g.setFont(QFont(QStringLiteral("DejaVu Sans"), 8, QFont::Bold));
    for (const auto& b : buttons) {
        const QRectF br(twipsToPixels(b.left), top, size, size);
        g.setPen(Qt::NoPen);
        g.setBrush(b.colour);
        g.drawRoundedRect(br, 3, 3);
        g.setPen(Qt::white);
        g.drawText(br, Qt::AlignCenter, QString::fromLatin1(b.glyph));
    }
    // The two divider lines above the title and below the buttons.
    g.setPen(QPen(QColor(255, 128, 128), 1));
    // Unrounded twips over 15: each line runs from x 32 to x 328 px, at y 112 and y 240 px.
    for (double y : {1680.0, 3600.0})
        g.drawLine(QPointF(480 / 15.0, y / 15.0), QPointF(4920 / 15.0, y / 15.0));
    return p;
}

// The picture is 72 x 18 px. Both LEDs sit at y 8.67 with radius 4.67 px: a dark green one at x 9
// and a bright green one at x 26.67.
QPixmap drawLedStrip() {
    QPixmap p = blank(1080, 270, QColor(46, 46, 46));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double cy = 130 / 15.0;
    const double radius = 70 / 15.0;
    drawLed(g, QPointF(135 / 15.0, cy), radius, QColor(40, 70, 40), QColor(15, 25, 15));
    drawLed(g, QPointF(400 / 15.0, cy), radius, QColor(60, 240, 90), QColor(20, 110, 40));
    return p;
}

// The picture is 16 x 64 px. Both LEDs have a radius of 6 px at x 7.33: a dim one at y 8 and a lit
// amber one at y 23.33.
QPixmap drawLamp() {
    QPixmap p = blank(240, 960, QColor(46, 46, 46));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double radius = 90 / 15.0;
    drawLed(g, QPointF(110 / 15.0, 120 / 15.0), radius, QColor(70, 60, 40), QColor(25, 20, 10));
    drawLed(g, QPointF(110 / 15.0, 350 / 15.0), radius, QColor(255, 190, 40), QColor(150, 90, 0));
    return p;
}

}  // namespace

// The brace list fills the members in declaration order, so this order must stay splash,
// background, ledStrip, lamp.
WelcomePictures WelcomePictures::draw() {
    return {drawSplash(), drawBackground(), drawLedStrip(), drawLamp()};
}

}  // namespace kp
