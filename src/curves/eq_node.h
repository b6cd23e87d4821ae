#pragma once

#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <functional>

#include "resources/node_pictures.h"
#include "widgets/controls.h"

namespace kp {

// A control on a graph whose place is a float in twips (the model), drawn at round(twips / 15).
template <class Base>
class Placed : public Base {
public:
    using Base::Base;
    double left() const { return left_; }
    double top() const { return top_; }
    void setPlace(double left, double top) {
        left_ = left;
        top_ = top;
        Base::move(twipsToPixels(left), twipsToPixels(top));
    }
    void setLeft(double left) { setPlace(left, top_); }
    void setTop(double top) { setPlace(left_, top); }

private:
    double left_ = 0, top_ = 0;
};

// A Q handle (ImgLeft / ImgRight): placed with its node, hidden in this model.
using QHandleMark = Placed<QWidget>;

// A caption on a graph: a band number above its node, or the value label LblPEQ. The caption
// is kept as set (lines end in CR LF); the label shows it and sizes itself to it.
class NodeLabel : public Placed<CaptionLabel> {
    Q_OBJECT
public:
    explicit NodeLabel(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    // The size the caption gives the label, in twips.
    double widthTwips() const;
    double heightTwips() const;

private:
    QString caption_;
};

// A graph node (Image3): a picture that the user drags; it takes no focus and keeps the
// pointer from the press to the release. The handlers get the pointer in twips within the
// model node.
class EqNode : public Placed<QWidget> {
    Q_OBJECT
public:
    EqNode(const NodePictures& pictures, NodeLook look, QWidget* parent = nullptr);

    NodeLook look() const { return look_; }
    void setLook(NodeLook look);

    std::function<void(Qt::MouseButton, float x, float y)> onPress;
    std::function<void(Qt::MouseButtons, float x, float y)> onMove;
    std::function<void(Qt::MouseButton, float x, float y)> onRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF pointerInNode(const QPointF& pixels) const;

    const NodePictures& pictures_;
    NodeLook look_;
};

}  // namespace kp
