#pragma once

#include <QString>

#include "params/editor_state.h"
#include "widgets/box_rules.h"

namespace kp {

// The rules of box `index` of the family `array` (Ctl::TxtPEQMIC, ..., Ctl::TxtMasterVoume; -1 for
// a single box).
BoxRules RulesOfBox(Ctl array, int index);

}  // namespace kp
