#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <array>
#include <functional>

#include "resources/twips.h"
#include "widgets/control_array.h"

namespace kp {

// Places a control at its layout rectangle or point, in twips.
void Place(QWidget& control, const TwipsRect& rect);
void Place(QWidget& control, const TwipsPoint& point);

// Fills a control's ground with a colour (the BackColor of a box or a button).
void SetBackColor(QWidget& control, const QColor& colour);
QColor BackColor(const QWidget& control);

// A picture control: shows its picture at the picture's own size (or stretched over the
// control), takes no focus, and reports the mouse with positions in twips inside the control.
// Without a picture it is a transparent click area.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    // Stretch the picture over the control instead of sizing the control to the picture.
    void setStretch(bool stretch);

signals:
    void clicked();
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF twips);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
    bool pressedInside_ = false;
};

// A picture control whose picture is its state. Readers ask state(); the picture only shows it.
template <class State>
class StateImage : public ImageControl {
public:
    using Looks = std::function<QPixmap(State)>;
    StateImage(Looks looks, State initial, QWidget* parent = nullptr)
        : ImageControl(parent), looks_(std::move(looks)) {
        setState(initial);
    }
    State state() const { return state_; }
    void setState(State state) {
        state_ = state;
        setPicture(looks_(state));
    }

private:
    Looks looks_;
    State state_{};
};

// A caption (the Label control): text in its own colour on a transparent ground; clickable, and a
// press on it never reaches the window beneath (only the clock label drags the window).
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setForeColor(const QColor& colour);
    QColor foreColor() const { return foreColor_; }

signals:
    void clicked();
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor foreColor_;
    bool pressedInside_ = false;
};

// A command button: a face picture stretched over its place with a centred caption on it; a
// click anywhere on it, on the caption too, runs the command.
struct PictureButton {
    ImageControl* image;
    CaptionLabel* caption;
};
PictureButton MakePictureButton(QWidget& parent, const QPixmap& face, const TwipsRect& place,
                                const QString& text, const QColor& textColour,
                                const std::function<void()>& onClick);

// The three title images of a borderless window: transparent click areas over the buttons
// painted in its background, (0) "Close", (1) "Minimize" and (2) without action.
void MakeTitleImages(QWidget& window, const std::array<TwipsRect, 3>& places,
                     ControlArray<ImageControl>& images, const std::function<void(int)>& onClick);

// A filled circle in its box (the link LED); the fill colour is its state.
class LedShape : public QWidget {
    Q_OBJECT
public:
    explicit LedShape(QWidget* parent = nullptr);
    void setFillColor(const QColor& colour);
    QColor fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_{255, 0, 0};
};

}  // namespace kp
