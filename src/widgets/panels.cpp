/*
 * Paints the window's panels. PagePanel fills itself with a vertical gradient, optionally with a
 * rim and a note near the bottom. FramePanel draws a rounded translucent frame whose caption band
 * and text colour follow a three-state highlight. GraphCanvas shows a grid picture under a
 * transparent layer, on which the latest plotted path is drawn lazily at the next paint or layer()
 * call. Each of the three accepts mouse presses so they stop there.
 */
#include "widgets/panels.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "resources/look.h"

namespace kp {

// Its gradient covers it whole: what lies beneath (the stacked pages) need not be painted.
PagePanel::PagePanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePanel::setNote(const QString& note) {
    note_ = note;
    update();
}

void PagePanel::setRim(bool rim) {
    rim_ = rim;
    update();
}

void PagePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, look::kPageTop);
    g.setColorAt(1, look::kPageBottom);
    p.fillRect(rect(), g);
    if (rim_) {
        p.setPen(look::kPageBorder);
        // With a 1-pixel pen, drawRect covers one pixel beyond the rectangle's right and bottom
        // edges; shrinking it by one keeps the outline inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(QColor(255, 255, 255, 18));
        p.drawLine(1, 1, width() - 2, 1);
    }
    if (!note_.isEmpty()) {
        p.setFont(look::uiFont(13));
        p.setPen(look::kDimText);
        // The note is centred 28 pixels above the bottom edge.
        p.drawText(rect().adjusted(0, 0, 0, -28), Qt::AlignHCenter | Qt::AlignBottom, note_);
    }
}

// Accepting the press keeps it from reaching the parent beneath.
void PagePanel::mousePressEvent(QMouseEvent* event) { event->accept(); }

FramePanel::FramePanel(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {}

void FramePanel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void FramePanel::setHighlighted(bool on) {
    // highlighted_ is optional: unset, true or false. Setting the value it already holds skips the
    // repaint.
    if (highlighted_ == on) return;
    highlighted_ = on;
    update();
}

void FramePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, 5, 5);
    p.fillPath(path, QColor(0, 0, 0, 70));
    if (!caption_.isEmpty()) {
        // The caption is bold unless highlighted_ holds false.
        const QFont font = look::uiFont(11, highlighted_.value_or(true));
        // The header band is the font height plus 4, so a 14-pixel font gives an 18-pixel band.
        const double header = QFontMetrics(font).height() + 4;
        p.save();
        // Clipping to the rounded path keeps the band inside the frame's corners.
        p.setClipPath(path);
        QLinearGradient g(0, 0, 0, header);
        g.setColorAt(0, QColor(255, 255, 255, 26));
        g.setColorAt(1, QColor(255, 255, 255, 8));
        p.fillRect(QRectF(r.left(), r.top(), r.width(), header), g);
        p.setPen(QPen(QColor(88, 166, 255, 90), 1));
        p.drawLine(QPointF(r.left(), header + 0.5), QPointF(r.right(), header + 0.5));
        p.restore();
        p.setFont(font);
        // Unset draws the caption in kCaption, true in red and false in light blue.
        p.setPen(!highlighted_ ? look::kCaption
                               : *highlighted_ ? QColor(255, 0, 0) : QColor(128, 128, 255));
        p.drawText(QRectF(r.left() + 8, r.top(), r.width() - 16, header),
                   Qt::AlignLeft | Qt::AlignVCenter, caption_);
    }
    p.setPen(QPen(look::kPanelBorder, 1));
    p.drawPath(path);
}

void FramePanel::mousePressEvent(QMouseEvent* event) { event->accept(); }

GraphCanvas::GraphCanvas(const QPixmap& grid, QWidget* parent)
    : QWidget(parent), grid_(grid), layer_(grid.size(), QImage::Format_ARGB32_Premultiplied) {
    setFixedSize(grid.size());
    layer_.fill(Qt::transparent);
    // The grid picture is opaque: a curve redraw paints the graph alone, not the pages beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& GraphCanvas::layer() {
    drawPending();
    return layer_;
}

void GraphCanvas::clear() {
    // Dropping the pending plot keeps a later paint from drawing it again.
    pending_.reset();
    layer_.fill(Qt::transparent);
    update();
}

void GraphCanvas::plotPath(const std::vector<QPoint>& path, const QColor& colour, int width) {
    // Only stores the path, replacing any that was not drawn yet, so of several plots between two
    // paints only the last is drawn.
    pending_ = Plot{path, colour, width};
    update();
}

void GraphCanvas::drawPending() {
    if (!pending_) return;
    // The plot is taken out and cleared before drawing, so a repaint does not draw it twice.
    const Plot plot = std::move(*pending_);
    pending_.reset();
    const auto& path = plot.path;
    // Each plot starts on an empty layer, so the layer holds one curve, and anything drawn through
    // layer() is wiped by the next pending plot.
    layer_.fill(Qt::transparent);
    QPainter p(&layer_);
    p.setRenderHint(QPainter::Antialiasing);
    // One line per step, as the pen walks; a step that stays on its pixel adds nothing. (A wide
    // polyline costs several times more to stroke.)
    p.setPen(QPen(plot.colour, plot.width, Qt::SolidLine, Qt::SquareCap));
    // A path of zero or one points draws nothing.
    for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i] != path[i - 1]) p.drawLine(path[i - 1], path[i]);
}

void GraphCanvas::paintEvent(QPaintEvent*) {
    drawPending();
    QPainter p(this);
    p.drawPixmap(0, 0, grid_);
    // The layer is drawn over the grid, its alpha letting the grid show through.
    p.drawImage(0, 0, layer_);
}

void GraphCanvas::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace kp
