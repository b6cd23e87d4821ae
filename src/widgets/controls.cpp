/*
 * Builds the small widgets the windows are made of and the helpers that place and colour them in
 * twips. ImageControl and CaptionLabel turn Qt's mouse events into their own signals, with
 * positions converted from pixels to twips, and report a click only when a press they saw is
 * released inside them. MakePictureButton lays a caption over a stretched ImageControl so the pair
 * acts as one button. LedShape paints a shaded circle, and MakeTitleImages lays transparent
 * ImageControls over a window's painted title buttons.
 */
#include "widgets/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include "resources/look.h"

namespace kp {

namespace {
// Qt reports positions in pixels; multiplying by kTwipsPerPixel puts them in the same units that
// Place takes, so a handler can compare them with layout values.
QPointF toTwips(const QPointF& pixels) { return pixels * kTwipsPerPixel; }
}  // namespace

void Place(QWidget& control, const TwipsRect& rect) { control.setGeometry(rect.toPixels()); }

void Place(QWidget& control, const TwipsPoint& point) { control.move(point.toPixels()); }

// A palette change alone paints nothing until autoFillBackground is on; the colour goes into the
// control's own background role, which is the entry BackColor reads back.
void SetBackColor(QWidget& control, const QColor& colour) {
    QPalette pal = control.palette();
    pal.setColor(control.backgroundRole(), colour);
    control.setPalette(pal);
    control.setAutoFillBackground(true);
}

QColor BackColor(const QWidget& control) { return control.palette().color(control.backgroundRole()); }

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageControl::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // Without stretch the control takes the picture's size; a null picture leaves the placed size
    // unchanged, so a control with no picture stays a click area of its layout size.
    if (!stretch_ && !picture_.isNull()) resize(picture_.size());
    update();
}

void ImageControl::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    if (stretch_)
        p.drawPixmap(rect(), picture_);
    else
        p.drawPixmap(0, 0, picture_);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // mouseReleaseEvent counts a click only after a press seen here.
    pressedInside_ = true;
    emit mousePressed(event->button(), event->modifiers(), toTwips(event->position()));
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved(event->buttons(), event->modifiers(), toTwips(event->position()));
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A click needs a press seen here and a release inside the control's rectangle, so dragging
    // off before letting go gives mouseReleased but no clicked; mouseReleased is emitted before
    // clicked.
    const bool click = pressedInside_ && rect().contains(event->position().toPoint());
    pressedInside_ = false;
    emit mouseReleased(event->button(), event->modifiers(), toTwips(event->position()));
    if (click) emit clicked();
}

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setForeColor(Qt::black);
}

void CaptionLabel::setForeColor(const QColor& colour) {
    // The blink and the refresh set most captions to the colour they already have.
    if (colour == foreColor_) return;
    foreColor_ = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    // Disabled text keeps the caption's colour, darkened by the factor 160 to about 62% of its
    // brightness.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, colour.darker(160));
    setPalette(pal);
}

void CaptionLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    pressedInside_ = true;
    emit mousePressed(event->button(), event->modifiers(), toTwips(event->position()));
}

// The caption emits no release signal of its own; a release only yields clicked.
void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool click = pressedInside_ && rect().contains(event->position().toPoint());
    pressedInside_ = false;
    if (click) emit clicked();
}

PictureButton MakePictureButton(QWidget& parent, const QPixmap& face, const TwipsRect& place,
                                const QString& text, const QColor& textColour,
                                const std::function<void()>& onClick) {
    auto* image = new ImageControl(&parent);
    image->setStretch(true);
    image->setPicture(face);
    image->setCursor(Qt::PointingHandCursor);
    Place(*image, place);
    auto* caption = new CaptionLabel(text, &parent);
    caption->setFont(look::uiFont(12, true));
    caption->setForeColor(textColour);
    caption->setAlignment(Qt::AlignCenter);
    // The caption is the face's text: a press on it is a press on the button.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    Place(*caption, place);
    // The parent is the connection's context, so onClick stops being called once the parent is
    // destroyed.
    QObject::connect(image, &ImageControl::clicked, &parent, onClick);
    return {image, caption};
}

LedShape::LedShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void LedShape::setFillColor(const QColor& colour) {
    fill_ = colour;
    update();
}

void LedShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller side less one leaves room for the 1-pixel pen. For a 16 x 12 box, d = 11 and
    // rect().center() is (7, 5), so the circle is 11 x 11 at (2, 0).
    const double d = std::min(width(), height()) - 1;
    const QRectF circle(rect().center().x() - d / 2 + 0.5, rect().center().y() - d / 2 + 0.5, d, d);
    // The gradient centre sits d/5 up and left of the circle's centre with radius 0.75 d, so the
    // fill runs from lighter at the upper left to darker at the rim.
    QRadialGradient g(circle.center() - QPointF(d / 5, d / 5), d * 0.75);
    g.setColorAt(0, fill_.lighter(175));
    g.setColorAt(0.5, fill_);
    g.setColorAt(1, fill_.darker(160));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 0, 0, 180), 1));
    p.drawEllipse(circle);
}

void MakeTitleImages(QWidget& window, const std::array<TwipsRect, 3>& places,
                     ControlArray<ImageControl>& images, const std::function<void(int)>& onClick) {
    // Only images 0 and 1 get a tooltip; the third entry is nullptr, so image 2 gets none.
    const char* tips[] = {"Close", "Minimize", nullptr};
    for (int i = 0; i < 3; ++i) {
        auto* image = new ImageControl(&window);
        Place(*image, places[static_cast<std::size_t>(i)]);
        image->setCursor(Qt::PointingHandCursor);
        if (tips[i]) image->setToolTip(QString::fromLatin1(tips[i]));
        // add throws if the array already holds 0, 1 or 2, so each array can take the title images
        // only once.
        images.add(i, image);
        // i is captured by value, so each image reports its own index.
        QObject::connect(image, &ImageControl::clicked, &window, [onClick, i] { onClick(i); });
    }
}

}  // namespace kp
