#pragma once

#include "base/control_names.h"

namespace kp {

enum class Axis { Vertical, Horizontal };

// A slider's track line and the thumb that runs on it, in twips inside the slider's container.
// Vertical: the thumb's Top runs from `start` (the largest value) to `end` - `thumb` (the
// smallest). Horizontal: Left runs from `start` (value 0) to `end` - `thumb` (the largest).
struct SliderTrack {
    const char* line;  // "Line6", "Line7"; "" for a range of its own
    int index;         // the line's index; -1 for none
    Axis axis;
    float start, end;  // Y1 / Y2 or X1 / X2
    float thumb;       // the thumb's Height (vertical) or Width (horizontal)

    float minPos() const { return start; }
    float maxPos() const { return end - thumb; }
};

// The track a thumb takes its range from when it is pressed, by family and index: one track
// serves every thumb of a group. Indexes outside every group get their family's fixed range.
// Families: Image6, Image7, ImgMixer, ImgLimiter, ImgMicrophone, ImgMusic.
const SliderTrack& ThumbTrack(Ctl family, int index);

}  // namespace kp
