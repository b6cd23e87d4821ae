#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

#include "resources/picture_kinds.h"
#include "sliders/drag_state.h"
#include "sliders/slider_track.h"

namespace kp {

// A slider thumb: a picture that the user drags along its track. Its place along the track is
// the model, a float in twips (Top of a vertical thumb, Left of a horizontal one), drawn at the
// nearest pixel and never read back from the widget. It takes no focus, so a value box keeps
// the focus and the wheel while a thumb is dragged.
class SliderThumb : public QWidget {
    Q_OBJECT
public:
    using Looks = std::function<QPixmap(ThumbLook)>;

    // `setsPressX`: whether a press records PressX too (the Image7 family does).
    SliderThumb(const SliderTrack& track, DragState& drag, Looks looks, bool setsPressX,
                QWidget* parent = nullptr);

    const SliderTrack& track() const { return track_; }
    Axis axis() const { return track_.axis; }

    // The place along the track, in twips, and the place across it (Left of a vertical thumb,
    // Top of a horizontal one).
    float position() const { return pos_; }
    void setPosition(float twips);
    void setCross(float twips);
    // The placement rule: where the code stands on a track of n steps.
    void place(int code, int n);

    // The step count N of the thumb's row; a move hands the step v (0 at the top or left end)
    // to onStep.
    int steps = 100;
    std::function<void(int step)> onStep;
    // Replaces the track's clamp for thumbs that stop at a partner (crossovers): takes the
    // unclamped place and the track's ends, returns the place.
    std::function<float(float raw, float min, float max)> dragRule;
    // Runs after a press has set the look, range and press point (the rows that put box texts
    // back, the band thumbs that animate their graph node).
    std::function<void()> onPress;
    // Runs after a release has put the normal look back.
    std::function<void()> onRelease;

    ThumbLook look() const { return look_; }
    void setLook(ThumbLook look);
    // A thumb with a fixed look (the master volume) keeps its picture when pressed and released.
    void setFixedLook(bool fixed) { fixedLook_ = fixed; }
    bool fixedLook() const { return fixedLook_; }
    bool isHeld() const { return drag_.held == this; }

    // The mouse handlers, with the pointer in twips within the thumb.
    void MouseDown(float x, float y);
    void MouseMove(Qt::MouseButtons buttons, float x, float y);
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The pointer in twips within the model thumb (not within the rounded widget).
    QPointF pointerInThumb(const QPointF& pixels) const;
    void moveWidget();

    const SliderTrack& track_;
    DragState& drag_;
    Looks looks_;
    bool setsPressX_;
    bool fixedLook_ = false;
    ThumbLook look_ = ThumbLook::Normal;
    QPixmap picture_;
    float pos_ = 0;
    float cross_ = 0;
};

}  // namespace kp
