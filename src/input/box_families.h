#pragma once

#include <optional>

#include "params/control_map.h"
#include "params/editor_state.h"
#include "widgets/box_rules.h"

namespace kp {

class ParamTable;

// The rules of box `index` of the family `array` (Ctl::TxtPEQMIC, ..., Ctl::TxtMasterVoume; -1 for
// a single box): its family by its array, the rest by the parameter the map binds it to. A box
// that shows no parameter takes no wheel.
BoxRules RulesOfBox(const ControlMap& map, const ParamTable& table, Ctl array, int index);

// The box that WheelIndex `index` names in a family, whether or not it shows a parameter.
std::optional<ControlKey> BoxOfWheelIndex(int family, int index);

}  // namespace kp
