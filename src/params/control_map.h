#pragma once

#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "base/object_name.h"
#include "params/input_controls.h"
#include "params/param.h"

namespace kp {

class ParamTable;

// What a control shows of its parameter.
enum class Role : std::uint8_t {
    Value,     // a thumb or a value box: the code itself (a reversed row's box shows max - code)
    Switch,    // a block or ON/OFF switch, a mute toggle: the bypass / mute byte
    Option,    // one choice of a one-of-n selector: lit while the code equals `option`
    Node,      // an EQ graph node: the band's gain (ParamTable::BandPartner gives its frequency)
    CornerNode,   // a crossover node: the corner's frequency
    QHandle,      // one handle of a node's Q pair: the band's Q
    NumberLabel,  // the band number above a node: follows the node, bound like it
    MuteLabel,    // a "MUTE" caption: shown while the mute byte is 1
    Bar,       // a fill bar that follows a level
    DelayMs,   // an output delay text in milliseconds (coarse and fine together)
    DelayMetres,
};

struct ControlBinding {
    ParamId param = kNoParam;
    Role role = Role::Value;
    int option = 0;
};

// A control by its array and index (-1 for a single control), as the window names it:
// Ctl::Image6, 186.
struct ControlKey {
    Ctl array;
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

    const ControlBinding* find(Ctl array, int index) const;
    // Every control that shows a parameter, in the order they were bound.
    const std::vector<std::pair<ControlKey, ControlBinding>>& controlsOf(ParamId id) const;
    const std::map<ControlKey, ControlBinding>& all() const { return bindings_; }

private:
    // A control binds once, to a row that exists; anything else is a fault in the tables below.
    void bind(Ctl array, int index, ParamId param, Role role = Role::Value, int option = 0);
    // Thumbs, boxes and switch of EQ band b, and its node, handles and label on a graph; `row`
    // gives the band's row of a field.
    void bindBand(const InputControls::BandControls& c, int b,
                  const std::function<ParamId(OutKind)>& row);
    void bindGraphBand(const InputControls::GraphBands& g, int b,
                       const std::function<ParamId(OutKind)>& row);
    void bindStrip(const ParamTable& t);
    void bindMicrophone(const ParamTable& t);
    void bindMusic(const ParamTable& t);
    void bindEffects(const ParamTable& t);
    void bindSystem(const ParamTable& t);
    void bindMixer(const ParamTable& t);
    void bindOutputs(const ParamTable& t);

    std::map<ControlKey, ControlBinding> bindings_;
    std::vector<std::vector<std::pair<ControlKey, ControlBinding>>> byParam_;
    std::vector<std::pair<ControlKey, ControlBinding>> none_;
};

}  // namespace kp
