#include "input/box_param.h"

#include <algorithm>

#include "params/param_table.h"

namespace kp {

int BoxParam::clamp(int box) const { return std::clamp(box, boxMin(), boxMax()); }

std::optional<BoxParam> FindBoxParam(const ControlMap& map, const ParamTable& table,
                                     Ctl array, int index) {
    const ControlBinding* binding = map.find(array, index);
    // A delay box in milliseconds steps the coarse part it is bound to.
    if (!binding || binding->param >= table.size() ||
        (binding->role != Role::Value && binding->role != Role::DelayMs))
        return std::nullopt;
    return BoxParam{binding->param, &table[binding->param], binding->role};
}

}  // namespace kp
