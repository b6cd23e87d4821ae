#pragma once

#include <QPointer>
#include <QWidget>

#include <map>

#include "params/control_map.h"
#include "params/edit_road.h"

namespace kp {

class LookupTables;
class ParamTable;
struct MainControls;

// The widget half of every edit: each control the control map binds to the edited parameter
// shows the new code. Value boxes take the codec's text, thumbs stand where the placement rule
// puts the code (the thumb under the pointer stays where the drag put it), the master volume's
// fill bar follows its thumb, and the delay boxes show the channel's coarse and fine parts
// together.
class ScreenView final : public EditView {
public:
    ScreenView(MainControls& controls, const ControlMap& map, const EditRoad& road,
               const LookupTables& tables);

    // Where the fill bar Image9 starts, in the frame of the master volume thumb's Left (twips);
    // its width runs to the thumb. The bar keeps its width while the thumb stands left of it.
    void setBarStart(float left) { barStart_ = left; }
    float barWidth() const { return barWidth_; }

    void showParam(ParamId id, int code, Origin origin) override;
    void redrawGraph(ParamId, int, Origin) override {}
    void holdRedraws() override;

private:
    void show(const ControlKey& key, const ControlBinding& binding, int code, Origin origin);
    void showDelay(ParamId id, int code);
    void showBar(ParamId id, const ControlKey& bar);
    QWidget* widget(const ControlKey& key);

    MainControls& controls_;
    const ControlMap& map_;
    const EditRoad& road_;
    const ParamTable& table_;
    const LookupTables& tables_;
    std::map<ControlKey, QPointer<QWidget>> widgets_;
    float barStart_ = 0;
    float barWidth_ = 0;
};

}  // namespace kp
