/*
 * Draws the shared control pictures with QPainter: fader caps, switch faces, lamps and LEDs,
 * message icons, command buttons, preset keys, the level fill, and the EQ graph's grid and scale
 * figures. Most public painters convert a twips size with sizeToPixels and pass it to one of three
 * private painters: paintThumb, paintFace or paintBall. FaceWordWidth and FaceWordFont let callers
 * size a word exactly as paintFace does. paintGraphGrid and paintGraphScales share the same
 * frequency and dB mapping, so their figures sit on the grid lines.
 */
#include "resources/control_painter.h"

#include <QLinearGradient>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "resources/look.h"
#include "resources/twips.h"
#include "base/lookup_tables.h"

namespace kp {

namespace {

// The transparent fill leaves the corners outside the rounded outlines see-through; a fresh
// QPixmap's pixels are otherwise undefined.
QPixmap blank(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

// A fader cap; `vertical` runs the grip lines across the travel.
QPixmap paintThumb(QSize size, bool vertical, ThumbLook look) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel pen on pixel centres, so the outline stays crisp and
    // inside the pixmap.
    const QRectF r = QRectF(pm.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool pressed = look == ThumbLook::Pressed;
    // Both branches start at the top left; only the end point differs, so the shading runs down a
    // vertical cap and across a horizontal one.
    QLinearGradient g(vertical ? r.topLeft() : r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
    if (pressed) {
        g.setColorAt(0, QColor(255, 200, 120));
        g.setColorAt(0.5, look::kAccent);
        g.setColorAt(1, QColor(176, 88, 10));
    } else {
        g.setColorAt(0, QColor(214, 220, 228));
        g.setColorAt(0.5, QColor(150, 158, 170));
        g.setColorAt(1, QColor(84, 92, 104));
    }
    p.setBrush(g);
    p.setPen(QPen(QColor(10, 12, 16), 1));
    p.drawRoundedRect(r, 3, 3);
    // Grip lines and the centre mark.
    const QPointF c = r.center();
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    for (int k = -1; k <= 1; k += 2) {
        if (vertical)
            p.drawLine(QPointF(r.left() + 3, c.y() + 4 * k), QPointF(r.right() - 3, c.y() + 4 * k));
        else
            p.drawLine(QPointF(c.x() + 4 * k, r.top() + 3), QPointF(c.x() + 4 * k, r.bottom() - 3));
    }
    // The centre mark is drawn after the grip lines and thicker. It is white on the grey cap and
    // dark on the pressed orange one.
    p.setPen(QPen(pressed ? QColor(60, 20, 0) : QColor(255, 255, 255), 1.6));
    if (vertical)
        p.drawLine(QPointF(r.left() + 2, c.y()), QPointF(r.right() - 2, c.y()));
    else
        p.drawLine(QPointF(c.x(), r.top() + 2), QPointF(c.x(), r.bottom() - 2));
    return pm;
}

}  // namespace

double FaceWordWidth(QSize size) {
    // As paintFace lays it out: the outline inset by half a pixel, the dot, gaps of 4 + 2 and 2.
    const double height = size.height() - 1.0;
    // Example: a 60 x 19 face has height 18 and dot diameter 9, so the word gets 59 - 9 - 6 - 2 =
    // 42 pixels.
    return size.width() - 1.0 - (height - 9) - 6 - 2;
}

QFont FaceWordFont(const QString& word, double width) {
    // The fonts are sized in pixels, so the shrinking must be too.
    QFont font = look::uiFont(10, true);
    // Shrinks one pixel at a time and stops at 8 even if the word still overflows. An empty word
    // has no advance, so it keeps size 10.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(word) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

namespace {

// A small rounded push face with a status dot and a word.
QPixmap paintFace(QSize size, const QString& word, bool on, const QColor& onColour) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pm.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, on ? QColor(58, 66, 78) : QColor(46, 50, 56));
    g.setColorAt(1, on ? QColor(24, 28, 34) : QColor(26, 28, 32));
    p.setBrush(g);
    // Callers pass a default colour only together with on false, so the default colour is never
    // drawn.
    p.setPen(QPen(on ? onColour.darker(140) : QColor(74, 78, 84), 1));
    p.drawRoundedRect(r, 4, 4);
    // The dot's diameter is 9 less than the outline's height, leaving 4.5 pixels above and below
    // it.
    const double d = r.height() - 9;
    const QRectF dot(r.left() + 4, r.center().y() - d / 2, d, d);
    // The gradient's centre sits a fifth of the diameter up and left of the dot's centre, with
    // radius d, so the highlight falls on the upper left.
    QRadialGradient dg(dot.center() - QPointF(d / 5, d / 5), d);
    dg.setColorAt(0, on ? onColour.lighter(170) : QColor(90, 90, 90));
    dg.setColorAt(1, on ? onColour : QColor(36, 36, 36));
    p.setBrush(dg);
    p.setPen(Qt::NoPen);
    p.drawEllipse(dot);
    // The text box starts d + 6 right of the outline and ends 2 short of it, the same room
    // FaceWordWidth computes from the pixmap size.
    const QRectF text = r.adjusted(d + 6, 0, -2, 0);
    p.setFont(FaceWordFont(word, FaceWordWidth(size)));
    p.setPen(on ? QColor(236, 240, 244) : QColor(130, 134, 140));
    p.drawText(text, Qt::AlignCenter, word);
    return pm;
}

QPixmap paintBall(QSize size, const QColor& core, bool lit) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel inset keeps the outline and its antialiasing inside the pixmap.
    const QRectF r = QRectF(pm.rect()).adjusted(1, 1, -1, -1);
    QRadialGradient g(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.75);
    // Unlit balls ignore core and use fixed greys, so a lamp and an LED look the same when off.
    if (lit) {
        g.setColorAt(0, core.lighter(185));
        g.setColorAt(0.55, core);
        g.setColorAt(1, core.darker(170));
    } else {
        g.setColorAt(0, QColor(86, 90, 96));
        g.setColorAt(0.6, QColor(42, 44, 48));
        g.setColorAt(1, QColor(20, 21, 24));
    }
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.drawEllipse(r);
    return pm;
}

}  // namespace

QPixmap paintVerticalThumb(ThumbLook look) { return paintThumb(sizeToPixels(255, 315), true, look); }

QPixmap paintHorizontalThumb(ThumbLook look) {
    // Width and height are swapped relative to the vertical cap.
    return paintThumb(sizeToPixels(315, 255), false, look);
}

QPixmap paintMasterThumb() {
    // The master cap is always drawn in its normal look, with an accent dot centred across the
    // top, 4 pixels down, radius 1.6.
    QPixmap pm = paintThumb(sizeToPixels(300, 315), false, ThumbLook::Normal);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(look::kAccent);
    p.drawEllipse(QPointF(pm.width() / 2.0, 4), 1.6, 1.6);
    return pm;
}

QPixmap paintBlockSwitch(BlockState state) {
    const QSize size = sizeToPixels(kBlockSwitchWidth, kBlockSwitchHeight);
    switch (state) {
        case BlockState::BlockActive:
            return paintFace(size, QStringLiteral("Active"), true, QColor(60, 210, 90));
        case BlockState::BlockBypassed:
            return paintFace(size, QStringLiteral("Bypass"), false, {});
        // Neither breaks out to the blank face below: no word and an unlit dot.
        case BlockState::Neither: break;
    }
    return paintFace(size, QString(), false, {});
}

QPixmap paintOnOffSwitch(OnOffState state) {
    const QSize size = sizeToPixels(540, 255);
    switch (state) {
        case OnOffState::SwitchOn: return paintFace(size, QStringLiteral("ON"), true, QColor(60, 210, 90));
        case OnOffState::SwitchOff: return paintFace(size, QStringLiteral("OFF"), false, {});
        case OnOffState::Neither: break;
    }
    return paintFace(size, QString(), false, {});
}

QPixmap paintLamp(LampState state) {
    // Only LampLit lights the ball; any other state draws it grey.
    return paintBall(sizeToPixels(220, 220), QColor(255, 140, 0), state == LampState::LampLit);
}

QPixmap paintPhaseButton(bool inverted, bool chosen) {
    return paintFace(sizeToPixels(660, 225), inverted ? QStringLiteral("180\u00B0") : QStringLiteral("0\u00B0"),
                     chosen, QColor(255, 140, 0));
}

QPixmap paintMuteAllFace(bool muted) {
    return paintFace(sizeToPixels(1080, 255), QStringLiteral("MUTE ALL"), muted, QColor(255, 40, 40));
}

QPixmap paintLed(LedLook look) {
    return paintBall(sizeToPixels(180, 180), QColor(40, 230, 120), look == LedLook::Lit);
}

QPixmap paintMessageIcon(MessageIcon icon) {
    QPixmap pm = blank(sizeToPixels(750, 735));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The 4-pixel inset leaves room for the 2-pixel outline.
    const QRectF r = QRectF(pm.rect()).adjusted(4, 4, -4, -4);
    QColor base;
    switch (icon) {
        case MessageIcon::Wait: base = QColor(64, 150, 240); break;
        case MessageIcon::Information: base = QColor(64, 150, 240); break;
        case MessageIcon::Question: base = QColor(240, 160, 40); break;
        case MessageIcon::Warning: base = QColor(230, 70, 50); break;
    }
    QRadialGradient g(r.center() - QPointF(r.width() / 6, r.height() / 6), r.width() * 0.7);
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(1, base.darker(150));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 180), 2));
    // Only Warning is drawn as a triangle; every other icon is a circle.
    if (icon == MessageIcon::Warning) {
        QPainterPath tri;
        tri.moveTo(r.center().x(), r.top());
        tri.lineTo(r.right(), r.bottom());
        tri.lineTo(r.left(), r.bottom());
        tri.closeSubpath();
        p.drawPath(tri);
    } else {
        p.drawEllipse(r);
    }
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = r.center();
    if (icon == MessageIcon::Wait) {
        // A clock face at ten past: the box is busy.
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        // The long hand is 0.32 of the height and the short one 0.24 of the width, plus a filled
        // hub of radius 2.
        p.drawLine(c, c + QPointF(0, -r.height() * 0.32));
        p.drawLine(c, c + QPointF(r.width() * 0.24, r.height() * 0.08));
        p.setBrush(Qt::white);
        p.drawEllipse(c, 2, 2);
    } else {
        // The glyph's pixel size is 62% of the icon height, truncated to an int.
        QFont f = look::uiFont(static_cast<int>(r.height() * 0.62), true);
        p.setFont(f);
        const QString glyph = icon == MessageIcon::Question ? QStringLiteral("?")
                              : icon == MessageIcon::Warning ? QStringLiteral("!")
                                                              : QStringLiteral("i");
        // For Warning, the text box's top moves down 6 pixels, which lowers the centred "!" by 3
        // into the wider part of the triangle.
        p.drawText(r.adjusted(0, icon == MessageIcon::Warning ? 6 : 0, 0, 0), Qt::AlignCenter, glyph);
    }
    return pm;
}

QPixmap paintCommandButton(QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pm.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(76, 88, 104));
    // The colours jump between stops 0.48 and 0.52, splitting the face into a lighter upper half
    // and a darker lower half.
    g.setColorAt(0.48, QColor(46, 54, 66));
    g.setColorAt(0.52, QColor(36, 42, 52));
    g.setColorAt(1, QColor(26, 30, 38));
    p.setBrush(g);
    p.setPen(QPen(QColor(8, 10, 14), 1));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 55), 1));
    // A faint white highlight runs 1.5 pixels below the top edge, inset 4, and a faint blue line
    // runs just above the bottom edge, inset 6.
    p.drawLine(QPointF(r.left() + 4, r.top() + 1.5), QPointF(r.right() - 4, r.top() + 1.5));
    p.setPen(QPen(QColor(88, 166, 255, 90), 1));
    p.drawLine(QPointF(r.left() + 6, r.bottom() - 1), QPointF(r.right() - 6, r.bottom() - 1));
    return pm;
}

QPixmap paintPresetKey(bool lit) {
    const QSize size = sizeToPixels(kPresetKeySize, kPresetKeySize);
    // Unlit, a key is a small command button; lit, it glows like a lamp.
    if (!lit) return paintCommandButton(size);
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pm.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor glow(255, 140, 0);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, glow.lighter(160));
    g.setColorAt(1, glow.darker(150));
    p.setBrush(g);
    p.setPen(QPen(glow.darker(200), 1));
    p.drawRoundedRect(r, 4, 4);
    return pm;
}

QPixmap paintFillBar(QSize size) {
    // No transparent fill is needed, since fillRect covers every pixel.
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(150, 210, 255));
    g.setColorAt(0.5, QColor(60, 150, 240));
    g.setColorAt(1, QColor(24, 80, 150));
    p.fillRect(pm.rect(), g);
    return pm;
}

QPixmap paintGraphGrid() {
    const QSize size(576, 274);
    QPixmap pm(size);
    pm.fill(look::kGraphGround);
    QPainter p(&pm);
    // The frequency span is Log10(20000) - Log10(20). As base-10 logarithms that is 3, giving 192
    // pixels a decade: 20 Hz maps to x 0, 200 Hz to 192, 2 kHz to 384 and 20 kHz to 576.
    const double perDecade = 576 / (Log10(20000) - Log10(20));
    auto xOf = [&](double f) { return static_cast<int>(std::nearbyint(Log10(f / 20) * perDecade)); };
    // 0 dB falls on row 137 at 7.68 pixels per dB. So +15 rounds to row 22 and -15 to row 252.
    auto yOf = [](double db) { return static_cast<int>(std::nearbyint(137 - 7.68 * db)); };
    const QColor minor(52, 56, 60), major(84, 90, 96), zero(120, 128, 136);
    for (double decade : {10.0, 100.0, 1000.0, 10000.0}) {
        for (int m = 1; m <= 9; ++m) {
            const double f = decade * m;
            // Only 20 Hz through 20 kHz are drawn. The 10 Hz decade gives just 20 to 90 Hz, so the
            // grid's first major line is 100 Hz.
            if (f < 20 || f > 20000) continue;
            // 20 kHz maps to 576, one past the last column; the clamp keeps it at 575.
            const int x = std::min(xOf(f), size.width() - 1);
            p.setPen(m == 1 ? major : minor);
            p.drawLine(x, 0, x, size.height() - 1);
        }
    }
    p.setPen(major);
    // The right edge is redrawn in the major colour over the minor 20 kHz line.
    p.drawLine(size.width() - 1, 0, size.width() - 1, size.height() - 1);
    for (int db = 15; db >= -15; db -= 3) {
        // 0 dB gets its own colour, and ±6 and ±12 are major. Odd multiples of 3 are minor; in
        // C++, -3 % 6 is -3, so the negative side matches the positive.
        p.setPen(db == 0 ? zero : (db % 6 == 0 ? major : minor));
        p.drawLine(0, yOf(db), size.width() - 1, yOf(db));
    }
    return pm;
}

void paintGraphScales(QPainter& p, const QRect& graph) {
    // save and restore leave the caller's font and pen as they were.
    p.save();
    p.setFont(look::uiFont(10));
    p.setPen(look::kDimText);
    const double perDecade = graph.width() / (Log10(20000) - Log10(20));
    for (int db = 12; db >= -12; db -= 6) {
        // Rows use the grid's fixed mapping, so the figures match a graph 274 pixels high. Only
        // ±12, ±6 and 0 are labelled, in a 40-wide box ending 4 pixels left of the graph.
        const int y = graph.top() + static_cast<int>(std::nearbyint(137 - 7.68 * db));
        const QString text = db > 0 ? QStringLiteral("+%1").arg(db) : QString::number(db);
        p.drawText(QRect(graph.left() - 44, y - 7, 40, 14), Qt::AlignRight | Qt::AlignVCenter, text);
    }
    p.drawText(QRect(graph.left() - 44, graph.top() - 2, 40, 12), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("dB"));
    struct Mark { int hz; const char* text; };
    for (const Mark m : {Mark{20, "20"}, Mark{50, "50"}, Mark{100, "100"}, Mark{200, "200"},
                         Mark{500, "500"}, Mark{1000, "1k"}, Mark{2000, "2k"}, Mark{5000, "5k"},
                         Mark{10000, "10k"}, Mark{20000, "20k Hz"}}) {
        // Dividing by 20.0 keeps the ratio in floating point; integer division would turn 50 Hz
        // into 2. Columns scale with graph.width(), matching the grid when the graph is 576 wide.
        const int x = graph.left() + static_cast<int>(std::nearbyint(Log10(m.hz / 20.0) * perDecade));
        const int w = m.hz == 20000 ? 60 : 40;
        // The "20k Hz" box is 60 wide, right-aligned and ends 8 pixels past its line. Example: on
        // a 576-wide graph it spans left + 524 to left + 584. Every other figure is centred in a
        // 40-wide box.
        const int left = m.hz == 20000 ? x - w + 8 : x - w / 2;
        p.drawText(QRect(left, graph.bottom() + 2, w, 13),
                   (m.hz == 20000 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop,
                   QString::fromLatin1(m.text));
    }
    p.restore();
}

}  // namespace kp
