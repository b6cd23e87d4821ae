#pragma once

#include <QString>

#include <optional>

#include "params/control_map.h"
#include "params/param.h"

namespace kp {

class ParamTable;

// A value box and the parameter it shows. A box counts its code as the thumb does: a
// reversed row (the compressor ratio) stores max - box code.
struct BoxParam {
    ParamId id = kNoParam;
    const Param* row = nullptr;
    Role role = Role::Value;

    int boxMin() const { return row->min; }
    int boxMax() const { return row->max; }
    int boxCode(int stored) const { return row->reversed ? row->max + row->min - stored : stored; }
    int storedCode(int box) const { return boxCode(box); }
    // A code from a damaged image or file brought into the box's range.
    int clamp(int box) const;
};

// The parameter a value box edits; none for a control that is not a value box (a metres box,
// a display, a box of the sixth channel).
std::optional<BoxParam> FindBoxParam(const ControlMap& map, const ParamTable& table,
                                     Ctl array, int index);

}  // namespace kp
