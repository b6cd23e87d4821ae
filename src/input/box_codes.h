#pragma once

#include <QString>

#include <optional>

namespace kp {

class ControlMap;
class EditRoad;

// The code a value box shows (its entry of the box code arrays: LimiterBoxCodes,
// VolumeBoxCodes, ...): the committed code of the parameter the box is bound to. A delay box in
// milliseconds holds the coarse part; a box without a code entry (the metre boxes, unbound
// boxes) has none.
std::optional<int> BoxCode(const ControlMap& map, const EditRoad& road, const QString& array,
                           int index);

}  // namespace kp
