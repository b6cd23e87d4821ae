#pragma once

#include <QString>

#include <map>
#include <utility>
#include <vector>

#include "base/object_name.h"
#include "params/param.h"

namespace kp {

class ParamTable;

// What a control shows of its parameter.
enum class Role : std::uint8_t {
    Value,     // a thumb or a value box: the code itself
    Switch,    // a block or ON/OFF switch: the bypass / mute byte
    Option,    // one choice of a one-of-n selector: lit while the code equals `option`
    Node,      // an EQ graph node: the band's gain (its frequency is the partner row)
    Bar,       // a fill bar that follows a level
    DelayMs,   // an output delay text in milliseconds (coarse and fine together)
    DelayMetres,
};

struct ControlBinding {
    ParamId param = kNoParam;
    Role role = Role::Value;
    int option = 0;
};

// A control by its array name and index (-1 for a single control), as the window names it:
// "Image6", 186.
struct ControlKey {
    QString array;
    int index = -1;
    bool operator<(const ControlKey& other) const {
        return std::pair(array, index) < std::pair(other.array, other.index);
    }
    QString objectName() const { return ObjectName(array, index); }
};

// Which parameter each control of the main window shows. Two controls that mirror one byte
// bind to one row.
class ControlMap {
public:
    explicit ControlMap(const ParamTable& table);

    const ControlBinding* find(const QString& array, int index) const;
    // Every control that shows a parameter, in the order they were bound.
    const std::vector<std::pair<ControlKey, ControlBinding>>& controlsOf(ParamId id) const;
    const std::map<ControlKey, ControlBinding>& all() const { return bindings_; }

private:
    void bind(const QString& array, int index, ParamId param, Role role = Role::Value,
              int option = 0);

    std::map<ControlKey, ControlBinding> bindings_;
    std::vector<std::vector<std::pair<ControlKey, ControlBinding>>> byParam_;
    std::vector<std::pair<ControlKey, ControlBinding>> none_;
};

}  // namespace kp
