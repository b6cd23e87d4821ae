#pragma once

#include <QWidget>

#include <vector>

#include "sliders/slider_track.h"

namespace kp {

// The container of one or more sliders (RangePic): transparent, with the groove of each track
// drawn where its thumb runs. Positions of its thumbs are relative to it.
class SliderBox : public QWidget {
    Q_OBJECT
public:
    explicit SliderBox(QWidget* parent = nullptr);
    // A groove along `track`, its thumb standing at `cross` twips across the track.
    void addGroove(const SliderTrack& track, float cross);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Groove {
        const SliderTrack* track;
        float cross;
    };
    std::vector<Groove> grooves_;
};

}  // namespace kp
