#pragma once

#include <functional>

#include "params/edit_road.h"

namespace kp {

enum class CopyResult {
    Copied,
    SameChannel,  // "Copy not possible, Source=Destination"
    NoChannel,    // a channel outside CH1..CH5
    Demo,         // "Demo mode, This function disabled!"
};

// One output channel's settings onto another (CH1..CH5): the destination is driven through the
// edit road as the user would set it (crossovers, slopes, filter types, filter frequencies, Qs,
// gains and switches, limiter, delay, gain, mute, the four Active/Bypass switches, polarity),
// one frame per setting and no link, from the source's committed values in the model, never
// from what its controls happen to show. Not copied: the channel's mixer levels and
// polarities, the link state, the types of Filter-2/4/5, and nothing of CH6.
class OutputCopy {
public:
    // demo: while it answers true (no device behind the editor) nothing is copied.
    explicit OutputCopy(EditRoad& road, std::function<bool()> demo = {})
        : road_(road), demo_(std::move(demo)) {}

    // s, d: 0..4 = CH1..CH5.
    CopyResult CopyOutputChannel(int s, int d);

private:
    EditRoad& road_;
    std::function<bool()> demo_;
};

}  // namespace kp
