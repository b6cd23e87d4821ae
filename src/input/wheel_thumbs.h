#pragma once

#include <map>
#include <optional>
#include <utility>

#include "params/control_map.h"

namespace kp {

// The slider thumb that shows a value box's value, by the box's wheel family and index: the
// thumb that takes the pressed picture for a wheel step (and, on the Outputs page, while a
// high-pass, low-pass or gain box is typed into). Frequency and Q boxes of the EQ bands and
// filters, the master volume, the pink-noise level and display boxes have none.
class WheelThumbs {
public:
    WheelThumbs();

    std::optional<ControlKey> thumbOf(int family, int index) const;
    // The same for a TxtOutput box (ShowOutputThumbPressed / ShowOutputThumbNormal).
    std::optional<ControlKey> outputThumbOf(int box) const;

private:
    void add(int family, int index, Ctl array, int thumb);
    std::map<std::pair<int, int>, ControlKey> thumbs_;
};

}  // namespace kp
