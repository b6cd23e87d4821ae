#pragma once

#include <QPointer>
#include <QWidget>

#include <map>

#include "params/control_map.h"
#include "params/edit_road.h"

namespace kp {

struct MainControls;
class ParamTable;

// The switch half of an edit: every switch bound to the parameter shows the state its code
// names (0 active or on, 1 bypassed or off; the road hands over no other), every "MUTE"
// caption shows while its code is 1, and every option of a selector is lit while the code is
// its own.
class SwitchView final : public EditView {
public:
    SwitchView(MainControls& controls, const ControlMap& map);

    void showParam(ParamId id, int code, Origin origin) override;
    void redrawGraph(ParamId, int, Origin) override {}

    // The caption colour of the chosen option, and of the others.
    static QColor chosenColour();
    static QColor otherColour();

private:
    QWidget* widget(const ControlKey& key);

    MainControls& controls_;
    const ControlMap& map_;
    std::map<ControlKey, QPointer<QWidget>> widgets_;
};

}  // namespace kp
