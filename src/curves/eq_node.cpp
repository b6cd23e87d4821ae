/*
 * Widgets that sit on the EQ graphs. NodeLabel shows a caption whose CR LF breaks become LF, and
 * it resizes to fit that text. EqNode paints the picture for its current look. It sends press,
 * move and release to optional handler functions, giving the pointer in twips relative to the
 * node's model place. Places are floats in twips; the widget position is only the rounded pixel
 * copy of that place.
 */
#include "curves/eq_node.h"

#include <QMouseEvent>
#include <QPainter>

#include "curves/node_geometry.h"

namespace kp {

NodeLabel::NodeLabel(QWidget* parent) : Placed<CaptionLabel>(QString(), parent) {
    // Clicks pass through the label to whatever lies under it, such as a node it overlaps.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NodeLabel::setCaption(const QString& caption) {
    caption_ = caption;
    QString shown = caption;
    // Only the shown text is converted; caption() still returns the CR LF form as it was set.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setText(shown);
    // Resizing here means widthTwips and heightTwips give the caption's size right after
    // setCaption.
    adjustSize();
}

double NodeLabel::widthTwips() const { return width() * kTwipsPerPixel; }
double NodeLabel::heightTwips() const { return height() * kTwipsPerPixel; }

EqNode::EqNode(const NodePictures& pictures, NodeLook look, QWidget* parent)
    : Placed<QWidget>(parent), pictures_(pictures), look_(look) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);  // moves without a button reach the node too
    setCursor(Qt::SizeAllCursor);
    resize(sizeToPixels(kNodeSize, kNodeSize));
}

void EqNode::setLook(NodeLook look) {
    // Setting the same look causes no repaint.
    if (look == look_) return;
    look_ = look;
    update();
}

void EqNode::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, pictures_.picture(look_));
}

QPointF EqNode::pointerInNode(const QPointF& pixels) const {
    // Parent pixels times 15 give twips, and the float model place is then subtracted rather than
    // pos(). For example, left 1000 is drawn at pixel 67 (1005 twips); a pointer at x 3 in the
    // widget gives (67+3)*15 - 1000 = 50.
    const QPointF inGraph = (QPointF(pos()) + pixels) * kTwipsPerPixel;
    return {inGraph.x() - left(), inGraph.y() - top()};
}

void EqNode::mousePressEvent(QMouseEvent* event) {
    // The event is accepted so it does not travel on to the parent graph.
    event->accept();
    const QPointF p = pointerInNode(event->position());
    if (onPress) onPress(event->button(), static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void EqNode::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPointF p = pointerInNode(event->position());
    // Move hands over the set of buttons held, which can be empty because mouse tracking is on;
    // press and release hand over the one button that changed.
    if (onMove) onMove(event->buttons(), static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void EqNode::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPointF p = pointerInNode(event->position());
    if (onRelease) onRelease(event->button(), static_cast<float>(p.x()), static_cast<float>(p.y()));
}

}  // namespace kp
