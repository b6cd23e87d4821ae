/*
 * Shows a parameter's code on every switch, "MUTE" caption and selector option the control map
 * binds to it, choosing the picture by the binding's role. Widgets are found once through
 * MainControls and cached behind QPointer. A destroyed widget therefore reads as null and is
 * looked up again.
 */
#include "pages/views/switch_view.h"

#include "pages/main_controls.h"

namespace kp {

SwitchView::SwitchView(MainControls& controls, const ControlMap& map)
    : controls_(controls), map_(map) {}

// Orange for the chosen option.
QColor SwitchView::chosenColour() { return {255, 128, 0}; }
QColor SwitchView::otherColour() { return Qt::white; }

QWidget* SwitchView::widget(const ControlKey& key) {
    QPointer<QWidget>& cached = widgets_[key];
    // A lookup that finds nothing is cached as null, so it is retried on the next call.
    if (!cached) cached = controls_.control(key.array, key.index);
    return cached;
}

void SwitchView::showParam(ParamId id, int code, Origin) {
    for (const auto& [key, binding] : map_.controlsOf(id)) {
        QWidget* w = widget(key);
        if (!w) continue;
        switch (binding.role) {
        case Role::Switch:
            // The first cast that fits wins. Any nonzero code shows as bypassed, off or unlit.
            if (auto* block = dynamic_cast<BlockSwitch*>(w))
                block->setState(code ? BlockState::BlockBypassed : BlockState::BlockActive);
            else if (auto* onOff = dynamic_cast<OnOffSwitch*>(w))
                onOff->setState(code ? OnOffState::SwitchOff : OnOffState::SwitchOn);
            else if (auto* lamp = dynamic_cast<SelectorLamp*>(w))  // a channel toggle: lit = audible
                lamp->setState(code ? LampState::LampUnlit : LampState::LampLit);
            break;
        case Role::MuteLabel:
            w->setVisible(code == 1);
            break;
        case Role::Option:
            // Lit, or coloured orange, only where the code equals this option's own code.
            if (auto* lamp = dynamic_cast<SelectorLamp*>(w))
                lamp->setState(code == binding.option ? LampState::LampLit : LampState::LampUnlit);
            else if (auto* caption = qobject_cast<CaptionLabel*>(w))
                caption->setForeColor(code == binding.option ? chosenColour() : otherColour());
            break;
        default:
            break;
        }
    }
}

}  // namespace kp
