/*
 * Draws the window skins, page tabs, the Outputs channel strip and dialog backgrounds in code with
 * QPainter. skinTone maps a skin number to a palette, and paintSkin builds on it in layers: ground
 * gradient, seeded streaks, a top light, the title plate and its buttons, panels and insets at
 * MainWindowLayout places, the tab rail, the page bezel, the bottom strip and an outer rim. Each
 * later layer paints over the earlier ones. Each caller passes its own fixed streak seed, so a
 * given picture repeats its pattern. paintDialogBackground reuses paintTitleButton with the
 * palette of skin 2.
 */
#include "resources/skin_painter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <random>

#include "resources/look.h"
#include "resources/main_window_layout.h"

namespace kp {

namespace ML = MainWindowLayout;

SkinTone skinTone(int skin) {
    // Skin 2 and any value outside 0..3 fall to the default deep-blue palette;
    // paintDialogBackground asks for skin 2 to get it.
    switch (skin) {
        case 0:  // "Style - 3": graphite
            return {{44, 46, 50}, {22, 23, 26}, {204, 207, 211}, {156, 161, 168}, {30, 32, 36},
                    {14, 15, 17, 205}, {84, 90, 98}, {36, 39, 44, 220}, {160, 182, 204}};
        case 1:  // "Style - 2": light charcoal
            return {{84, 90, 98}, {44, 48, 54}, {228, 230, 233}, {182, 186, 192}, {36, 38, 42},
                    {18, 20, 24, 200}, {108, 115, 124}, {44, 48, 54, 220}, {232, 164, 72}};
        case 3:  // "Style - 4": brushed metal
            return {{78, 84, 92}, {40, 44, 50}, {234, 237, 240}, {176, 182, 190}, {34, 38, 44},
                    {20, 22, 26, 205}, {128, 136, 146}, {48, 52, 58, 225}, {240, 192, 96}, true};
        default:  // "Style - 1": deep blue, also the look of the window's own layout
            return {{28, 44, 64}, {12, 20, 32}, {214, 223, 234}, {164, 182, 204}, {18, 38, 62},
                    {8, 16, 28, 205}, {60, 92, 126}, {16, 32, 52, 225}, {88, 166, 255}};
    }
}

namespace {

// Fine horizontal streaks, the same every run: a tile of short light and dark runs, repeated.
void paintStreaks(QPainter& p, const QRect& r, int alpha, unsigned seed) {
    // The brush repeats this 512 x 96 tile, so the streak pattern depends only on the seed;
    // callers pass different seeds to get different patterns.
    QImage tile(512, 96, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    std::minstd_rand rng(seed);
    std::uniform_int_distribution<int> shade(0, 1);
    std::uniform_int_distribution<int> length(30, 240);
    // Pixels are written straight into the premultiplied buffer, so the colours are premultiplied
    // first.
    const QRgb light = qPremultiply(qRgba(255, 255, 255, alpha));
    const QRgb dark = qPremultiply(qRgba(0, 0, 0, alpha));
    for (int y = 0; y < tile.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        // Each row starts at minus half a run: a draw of 100 starts at -50, so the rows do not all
        // begin a run at the left edge.
        int x = -length(rng) / 2;
        while (x < tile.width()) {
            const int len = length(rng);
            const QRgb c = shade(rng) ? light : dark;
            // Runs are clipped to the tile, so a run that reaches past 512 is cut short.
            for (int i = std::max(x, 0); i < std::min(x + len, tile.width()); ++i) line[i] = c;
            // Between runs, a gap of a third of a fresh draw (10 to 80 pixels) stays transparent.
            x += len + length(rng) / 3;
        }
    }
    p.save();
    // Anchoring the brush at the area's corner fixes the tile pattern to the area rather than to
    // the painter's origin.
    p.setBrushOrigin(r.topLeft());
    p.fillRect(r, QBrush(tile));
    p.restore();
}

// Draws a rounded panel. A header above 0 adds a gradient band of that height with an accent rule
// under it; a header of 0 gives only the body, the border and the top highlight.
void paintPanel(QPainter& p, const QRectF& r, const SkinTone& t, double header) {
    QPainterPath path;
    // Insetting by half a pixel puts the 1-pixel border on pixel centres, so antialiasing keeps it
    // sharp.
    path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.fillPath(path, t.panel);
    if (header > 0) {
        p.save();
        // The clip keeps the square header fill inside the rounded top corners.
        p.setClipPath(path);
        QLinearGradient g(r.topLeft(), QPointF(r.left(), r.top() + header));
        g.setColorAt(0, t.panelHeader.lighter(125));
        g.setColorAt(1, t.panelHeader);
        p.fillRect(QRectF(r.left(), r.top(), r.width(), header), g);
        QColor rule = t.accent;
        rule.setAlpha(110);
        p.setPen(QPen(rule, 1));
        p.drawLine(QPointF(r.left() + 1, r.top() + header + 0.5),
                   QPointF(r.right() - 1, r.top() + header + 0.5));
        p.restore();
    }
    p.setPen(QPen(t.panelBorder, 1));
    p.drawPath(path);
    p.setPen(QColor(255, 255, 255, 26));
    p.drawLine(QPointF(r.left() + 5, r.top() + 1.5), QPointF(r.right() - 5, r.top() + 1.5));
}

// A recessed field: dark inside, shadow on top and left, light rim at the bottom.
void paintInset(QPainter& p, const QRectF& r, double radius, const QColor& fill) {
    QPainterPath path;
    path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.fillPath(path, fill);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1));
    p.drawPath(path);
    p.setPen(QColor(255, 255, 255, 40));
    // The rim is inset by the radius so it stays clear of the rounded corners.
    p.drawLine(QPointF(r.left() + radius, r.bottom() + 0.5), QPointF(r.right() - radius, r.bottom() + 0.5));
}

// Paints the title plate across the full width, then the level-meter glyph, the product name, the
// LED socket and the model text at places taken from MainWindowLayout.
void paintTitlePlate(QPainter& p, const SkinTone& t, int width) {
    const int h = twipsToPixels(ML::kTitleBarHeight);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, t.plateTop);
    g.setColorAt(0.55, t.plateTop.darker(108));
    g.setColorAt(1, t.plateBottom);
    p.fillRect(QRect(0, 0, width, h), g);
    // The streaks cover rows 0 to h-2, which leaves the dark line drawn at row h-1 untouched.
    if (t.brushed) paintStreaks(p, QRect(0, 0, width, h - 1), 10, 3);
    p.setPen(QColor(255, 255, 255, 160));
    p.drawLine(0, 0, width, 0);
    p.setPen(QColor(0, 0, 0, 170));
    p.drawLine(0, h - 1, width, h - 1);
    QColor glow = t.accent;
    glow.setAlpha(120);
    p.setPen(glow);
    // Row h lies just below the filled plate, so the accent glow sits outside it.
    p.drawLine(0, h, width, h);

    // Maker-neutral logo: a small level-meter glyph and the product line.
    const QRect logo = ML::kTitleLogo.toPixels();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int barW = 2;
    const int heights[] = {6, 11, 15, 9, 13};
    for (int i = 0; i < 5; ++i) {
        // Bars step 3 pixels (2 wide with a 1-pixel gap) and share a bottom at centre + 8. Bar 2,
        // which is 15 high, spans centre - 7 to centre + 8.
        const QRectF bar(logo.left() + i * (barW + 1), logo.center().y() + 8 - heights[i], barW,
                         heights[i]);
        p.fillRect(bar, i == 2 ? t.accent.darker(115) : t.plateText);
    }
    // The largest type that fits between the glyph and the LED.
    const QString product = QStringLiteral("KARAOKE PROCESSOR");
    // The five bars end 14 pixels in, so text that starts 19 pixels in leaves a 5-pixel gap.
    const QRect text = logo.adjusted(19, 0, 0, 0);
    QFont f = look::uiFont(12, true);
    // Tries sizes 12 down to 8 pixels and stops at the first that fits; if none fits, the loop
    // ends with 8.
    for (int px = 12; px > 7; --px) {
        f = look::uiFont(px, true);
        if (QFontMetrics(f).horizontalAdvance(product) <= text.width()) break;
    }
    p.setFont(f);
    p.setPen(t.plateText);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, product);

    // Socket of the link LED.
    const QRectF box = ML::kLedBox.toPixels();
    const double d = std::min(box.width(), box.height());
    // The socket is a square of side d + 4 centred on the LED box, reaching 2 pixels beyond the
    // box's shorter side on every edge.
    const QRectF socket(box.center().x() - d / 2 - 2, box.center().y() - d / 2 - 2, d + 4, d + 4);
    QRadialGradient sg(socket.center(), socket.width() / 2);
    sg.setColorAt(0, QColor(20, 20, 20));
    sg.setColorAt(0.8, QColor(40, 40, 40));
    sg.setColorAt(1, QColor(120, 120, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawEllipse(socket);

    // Model plate.
    const QRect model = ML::kModelPlate.toPixels();
    p.setFont(look::uiFont(11, true));
    p.setPen(t.plateText);
    p.drawText(model, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("QB2683T"));
    // The restore drops the antialiasing hint, pen, brush and font set since the save.
    p.restore();
}

QColor mix(const QColor& a, const QColor& b, double f) {
    // Blends each channel linearly: f of 0 gives a and f of 1 gives b, so red 0.2 mixed 0.25
    // toward white gives 0.4. The result is opaque.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * f,
                            a.greenF() + (b.greenF() - a.greenF()) * f,
                            a.blueF() + (b.blueF() - a.blueF()) * f);
}

}  // namespace

// A which of 0 draws a red close button with a cross, 1 a minimize bar, and any other value an
// inert button outlined in a dimmed plate colour.
void paintTitleButton(QPainter& p, const QRect& r, int which, const SkinTone& tone) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF b = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    if (which == 0) {
        g.setColorAt(0, QColor(222, 86, 72));
        g.setColorAt(1, QColor(150, 36, 28));
    } else {
        g.setColorAt(0, QColor(70, 80, 94));
        g.setColorAt(1, QColor(30, 36, 44));
    }
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 0, 0, 180), 1));
    p.drawRoundedRect(b, 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawLine(QPointF(b.left() + 3, b.top() + 1), QPointF(b.right() - 3, b.top() + 1));
    const QRectF glyph = b.adjusted(5, 5, -5, -5);
    switch (which) {
        case 0:
            p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(glyph.topLeft(), glyph.bottomRight());
            p.drawLine(glyph.topRight(), glyph.bottomLeft());
            break;
        case 1:
            p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(glyph.left(), glyph.bottom() - 0.5),
                       QPointF(glyph.right(), glyph.bottom() - 0.5));
            break;
        default: {
            QColor dim = tone.plateTop;
            dim.setAlpha(110);
            p.setPen(QPen(dim, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(glyph);
            break;
        }
    }
    p.restore();
}

QPixmap paintSkin(int skin) {
    const SkinTone t = skinTone(skin);
    const QSize size = sizeToPixels(ML::kSkinWidth, ML::kSkinHeight);
    // No transparent fill is needed here, because the ground gradient covers every pixel first.
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, t.groundTop);
    ground.setColorAt(1, t.groundBottom);
    p.fillRect(pm.rect(), ground);
    // Brushed skins get stronger streaks (alpha 9 against 4), and each skin gets its own seed, 11
    // + skin.
    paintStreaks(p, pm.rect(), t.brushed ? 9 : 4, 11u + static_cast<unsigned>(skin));
    // Light from the top centre.
    QRadialGradient light(QPointF(size.width() / 2.0, 0), size.width() * 0.7);
    light.setColorAt(0, QColor(255, 255, 255, 22));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(pm.rect(), light);

    paintTitlePlate(p, t, size.width());
    // The buttons take their places from ML::kImgClose: index 0 is close, 1 is minimize and 2 is
    // inert.
    for (int i = 0; i < 3; ++i) paintTitleButton(p, ML::kImgClose[static_cast<std::size_t>(i)].toPixels(), i, t);

    p.setRenderHint(QPainter::Antialiasing);
    // Each top-strip section gets a panel with a 20-pixel header.
    for (const auto& section : ML::kTopStrip) paintPanel(p, section.place.toPixels(), t, 20);
    paintInset(p, ML::kMasterVolumeGroove.toPixels(), 4, QColor(0, 0, 0, 140));

    // Rail under the page tabs.
    const int railY = twipsToPixels(ML::kTabTop + ML::kTabHeight) + 1;
    const int railLeft = twipsToPixels(ML::kTabs.front().left);
    const int railRight = twipsToPixels(ML::kTabs.back().left + ML::kTabWidth);
    QLinearGradient rail(railLeft, 0, railRight, 0);
    QColor a = t.accent;
    rail.setColorAt(0, QColor(a.red(), a.green(), a.blue(), 40));
    rail.setColorAt(0.5, QColor(a.red(), a.green(), a.blue(), 170));
    rail.setColorAt(1, QColor(a.red(), a.green(), a.blue(), 40));
    p.fillRect(QRect(railLeft, railY, railRight - railLeft, 2), rail);

    // Bezel round the pages (the Outputs page stands 40 twips further left).
    const QRect pages = ML::pageRect(0).toPixels().united(ML::pageRect(5).toPixels());
    paintInset(p, QRectF(pages).adjusted(-3, -3, 3, 3), 4, QColor(0, 0, 0, 110));

    // Strip below the pages.
    const QRect bottom = ML::kBottomStrip.toPixels();
    // The bottom panel reuses the rail's horizontal span; it starts 3 pixels below the strip's
    // top, is 8 pixels shorter than the strip and has no header.
    paintPanel(p, QRectF(railLeft, bottom.top() + 3, railRight - railLeft, bottom.height() - 8), t, 0);

    // Outer rim.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(mix(t.groundTop, Qt::white, 0.25));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

QPixmap paintTab(TabLook look) {
    struct Face { QColor top, bottom, border; };
    Face face;
    switch (look) {
        case TabLook::Bright: face = {{255, 255, 250}, {222, 228, 236}, {200, 150, 60}}; break;
        case TabLook::Gray: face = {{188, 192, 197}, {132, 137, 144}, {70, 74, 80}}; break;
        case TabLook::GrayBright: face = {{226, 229, 233}, {172, 177, 184}, {96, 101, 108}}; break;
        case TabLook::Blue: face = {{196, 213, 236}, {128, 158, 198}, {52, 82, 122}}; break;
        case TabLook::MetalBright: face = {{236, 239, 242}, {158, 165, 174}, {104, 110, 118}}; break;
    }
    const QSize size = sizeToPixels(ML::kTabWidth, ML::kTabHeight);
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The sides are inset 1.5 pixels to land on pixel centres, while the bottom is not inset, so
    // the tab reaches the pixmap's lower edge.
    const QRectF r = QRectF(pm.rect()).adjusted(1.5, 0.5, -1.5, 0);
    QPainterPath path;
    const double rad = 7;
    // The outline is left open at the bottom. fillPath closes it for the fill, but drawPath
    // strokes no bottom edge, so the tab has no border there.
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + rad);
    path.quadTo(r.left(), r.top(), r.left() + rad, r.top());
    path.lineTo(r.right() - rad, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + rad);
    path.lineTo(r.right(), r.bottom());
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, face.top);
    g.setColorAt(1, face.bottom);
    p.fillPath(path, g);
    if (look == TabLook::MetalBright) {
        // The metal streaks are clipped to the tab shape.
        p.save();
        p.setClipPath(path);
        paintStreaks(p, pm.rect(), 14, 5);
        p.restore();
    }
    p.setPen(QPen(face.border, 1));
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(QPointF(r.left() + rad, r.top() + 1.5), QPointF(r.right() - rad, r.top() + 1.5));
    // Only the selected face gets a 3-pixel accent bar along its bottom.
    if (look == TabLook::Bright)
        p.fillRect(QRectF(r.left() + 1, r.bottom() - 3, r.width() - 2, 3), look::kAccent);
    return pm;
}

// Paints the Outputs channel strip with the selected tab raised in blue; a value that matches no
// channel leaves every tab plain.
QPixmap paintPostStrip(int selected) {
    const QSize size = sizeToPixels(ML::kPostStrip.width, ML::kPostStrip.height);
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Base line the tabs stand on.
    p.fillRect(QRectF(0, size.height() - 2, size.width(), 2), QColor(88, 166, 255, 150));
    for (int i = 0; i < kOutputChannels; ++i) {
        const QRectF r = QRectF(ML::postTabInStrip(i).toPixels()).adjusted(0.5, 2.5, -0.5, -2);
        QPainterPath path;
        path.addRoundedRect(r, 6, 6);
        QPainterPath bottomSquare;
        // United with a rectangle over its lower half, the rounded tab keeps round corners only at
        // the top.
        bottomSquare.addRect(r.adjusted(0, r.height() / 2, 0, 0));
        path = path.united(bottomSquare);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        const bool chosen = i == selected;
        g.setColorAt(0, chosen ? QColor(70, 140, 214) : QColor(62, 72, 86));
        g.setColorAt(1, chosen ? QColor(26, 74, 130) : QColor(34, 40, 49));
        p.fillPath(path, g);
        p.setPen(QPen(chosen ? look::kAccent : QColor(92, 108, 128), 1));
        p.drawPath(path);
        p.setPen(QColor(255, 255, 255, chosen ? 110 : 40));
        p.drawLine(QPointF(r.left() + 6, r.top() + 1.5), QPointF(r.right() - 6, r.top() + 1.5));
    }
    return pm;
}

// Paints a dialog ground from a fixed blue gradient, streaks and a light at the upper left. It
// frames the ground with an outer line in the accent of skinTone(2) and a faint white inner line,
// then draws one title button per rect, where the index chooses close, minimize or inert.
QPixmap paintDialogBackground(QSize size, std::span<const QRect> titleButtons) {
    const SkinTone t = skinTone(2);
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(30, 46, 68));
    g.setColorAt(1, QColor(12, 20, 32));
    p.fillRect(pm.rect(), g);
    paintStreaks(p, pm.rect(), 4, 23);
    QRadialGradient light(QPointF(size.width() * 0.3, 0), size.width() * 0.8);
    light.setColorAt(0, QColor(255, 255, 255, 26));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(pm.rect(), light);
    p.setPen(QColor(t.accent.red(), t.accent.green(), t.accent.blue(), 170));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255, 30));
    p.drawRect(pm.rect().adjusted(1, 1, -2, -2));
    for (std::size_t i = 0; i < titleButtons.size(); ++i)
        paintTitleButton(p, titleButtons[i], static_cast<int>(i), t);
    return pm;
}

}  // namespace kp
