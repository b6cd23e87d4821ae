/*
 * Returns the committed code of the parameter a box is bound to; an unbound box, or a binding with
 * a role other than Value or DelayMs, gives no code.
 */
#include "input/box_codes.h"

#include "params/control_map.h"
#include "params/edit_road.h"

namespace kp {

std::optional<int> BoxCode(const ControlMap& map, const EditRoad& road, const QString& array,
                           int index) {
    const ControlBinding* binding = map.find(array, index);
    if (!binding) return std::nullopt;
    if (binding->role != Role::Value && binding->role != Role::DelayMs) return std::nullopt;
    return road.code(binding->param);
}

}  // namespace kp
