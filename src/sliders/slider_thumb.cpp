/*
 * A draggable thumb whose float place in twips is the model, rounded to pixels only when the
 * widget is moved. Qt mouse events become twips within the model thumb and go to MouseDown,
 * MouseMove and MouseUp, which share the window's DragState. A press stores the press point, the
 * range and the held mark. Each left-button move turns the pointer's offset into a new place and a
 * step. A release clears the mark.
 */
#include "sliders/slider_thumb.h"

#include <QMouseEvent>
#include <QPainter>

#include "resources/twips.h"
#include "sliders/slider_math.h"

namespace kp {

SliderThumb::SliderThumb(const SliderTrack& track, DragState& drag, Looks looks, bool setsPressX,
                         QWidget* parent)
    : QWidget(parent), track_(track), drag_(drag), looks_(std::move(looks)),
      setsPressX_(setsPressX) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setLook(ThumbLook::Normal);
    // A new thumb starts at the track's start until place or setPosition moves it.
    pos_ = track_.minPos();
    moveWidget();
}

void SliderThumb::setPosition(float twips) {
    pos_ = twips;
    moveWidget();
}

void SliderThumb::setCross(float twips) {
    cross_ = twips;
    moveWidget();
}

void SliderThumb::place(int code, int n) { setPosition(ThumbPlace(track_, code, n)); }

void SliderThumb::moveWidget() {
    const float left = track_.axis == Axis::Vertical ? cross_ : pos_;
    const float top = track_.axis == Axis::Vertical ? pos_ : cross_;
    move(twipsToPixels(left), twipsToPixels(top));
}

void SliderThumb::setLook(ThumbLook look) {
    look_ = look;
    // Without a looks function, or without a picture from it, the widget keeps its size and draws
    // nothing.
    picture_ = looks_ ? looks_(look) : QPixmap();
    if (!picture_.isNull()) resize(picture_.size());
    update();
}

void SliderThumb::MouseDown(float x, float y) {
    // Press coordinates are rounded to whole twips, with halves going to even: 12.5 becomes 12.
    drag_.PressY = RoundHalfEven(y);
    if (setsPressX_) drag_.PressX = RoundHalfEven(x);
    if (!fixedLook_) setLook(ThumbLook::Pressed);
    if (track_.axis == Axis::Vertical) {
        drag_.DragMinTop = track_.minPos();
        drag_.DragMaxTop = track_.maxPos();
    } else {
        drag_.DragMinLeft = track_.minPos();
        drag_.DragMaxLeft = track_.maxPos();
    }
    drag_.held = this;
    if (onPress) onPress();
}

void SliderThumb::MouseMove(Qt::MouseButtons buttons, float x, float y) {
    // The left button alone drags; no button, another one or two together do nothing.
    if (buttons != Qt::MouseButtons(Qt::LeftButton)) return;
    float min = 0, max = 0, delta = 0;
    if (track_.axis == Axis::Vertical) {
        min = drag_.DragMinTop, max = drag_.DragMaxTop;
        // The pointer keeps its press offset within the thumb, so the thumb moves by the pointer's
        // distance from that offset.
        delta = y - static_cast<float>(drag_.PressY);
    } else {
        min = drag_.DragMinLeft, max = drag_.DragMaxLeft;
        delta = x - static_cast<float>(drag_.PressX);
    }
    // A dragRule gets the unclamped place and does its own clamping; otherwise the track range
    // clamps the place.
    pos_ = dragRule ? dragRule(pos_ + delta, min, max) : DragTo(pos_, delta, min, max);
    moveWidget();
    // Every move is a whole edit, also when the step is the one before or the thumb is pinned.
    if (onStep) onStep(SliderStep(pos_, min, max, steps));
}

void SliderThumb::MouseUp() {
    if (!fixedLook_) setLook(ThumbLook::Normal);
    // Only the held thumb clears the mark, so releasing a different thumb leaves the current
    // holder in place.
    if (drag_.held == this) drag_.held = nullptr;
    if (onRelease) onRelease();
}

QPointF SliderThumb::pointerInThumb(const QPointF& pixels) const {
    // The widget sits at a rounded pixel, so the pointer is measured from the float place instead,
    // which keeps drags free of rounding drift.
    const QPointF inParent = (QPointF(pos()) + pixels) * kTwipsPerPixel;
    const float left = track_.axis == Axis::Vertical ? cross_ : pos_;
    const float top = track_.axis == Axis::Vertical ? pos_ : cross_;
    return {inParent.x() - left, inParent.y() - top};
}

void SliderThumb::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter(this).drawPixmap(0, 0, picture_);
}

void SliderThumb::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPointF p = pointerInThumb(event->position());
    MouseDown(static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void SliderThumb::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPointF p = pointerInThumb(event->position());
    MouseMove(event->buttons(), static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void SliderThumb::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    MouseUp();
}

}  // namespace kp
