/*
 * A transparent container that draws one dark rounded groove per added track, running between the
 * thumb's centres at the two ends of its travel. It also swallows presses on its empty parts.
 * addGroove keeps a pointer to the track, so the track must outlive the box.
 */
#include "sliders/slider_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "resources/look.h"
#include "resources/twips.h"

namespace kp {

namespace {
constexpr float kThumbAcross = 255;  // a thumb's size across its track
}

SliderBox::SliderBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void SliderBox::addGroove(const SliderTrack& track, float cross) {
    grooves_.push_back({&track, cross});
    update();
}

void SliderBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Groove& g : grooves_) {
        const SliderTrack& t = *g.track;
        // The groove runs between the thumb's centres at both ends of its travel.
        const float across = g.cross + (t.axis == Axis::Vertical ? kThumbAcross : 315) / 2;
        const float from = t.start + t.thumb / 2, to = t.end - t.thumb / 2;
        QRectF r = t.axis == Axis::Vertical
                       ? QRectF(across / kTwipsPerPixel - 2, from / kTwipsPerPixel, 4,
                                (to - from) / kTwipsPerPixel)
                       : QRectF(from / kTwipsPerPixel, across / kTwipsPerPixel - 2,
                                (to - from) / kTwipsPerPixel, 4);
        p.setPen(QPen(look::kPanelBorder, 1));
        p.setBrush(QColor(8, 10, 14));
        p.drawRoundedRect(r, 2, 2);
    }
}

// Accepting the press keeps it from reaching the parent.
void SliderBox::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace kp
