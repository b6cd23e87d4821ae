#include "pages/editing_input.h"

#include <QPointer>

#include <utility>

#include "input/box_families.h"
#include "link/device_link.h"
#include "params/editor_core.h"
#include "pages/wheel_hook.h"
#include "pages/main_controls.h"
#include "sliders/slider_thumb.h"
#include "widgets/value_box.h"

namespace kp {

EditingInput::EditingInput(MainControls& controls, WheelHook& wheel, EditorCore& core,
                           DeviceLink& link, const LookupTables& tables, const BoxTexts& boxTexts)
    : controls_(controls), wheel_(wheel), core_(core),
      stepper_(core.road, core.controlMap, [&link] { return link.portBusy(); }),
      typed_(core.road, core.controlMap, tables),
      savedTexts_(core.controlMap, boxTexts, core.state.savedTexts) {}

void EditingInput::wire(ValueBoxServices& boxes) {
    boxes.wheelTarget = [this](int family, long index) {
        core_.state.WheelFamily = family;
        core_.state.WheelIndex = static_cast<int>(index);
    };
    boxes.savedText = [this](Ctl array, int index) {
        return std::as_const(core_.state.savedTexts).slotOf(array, index);
    };
    boxes.enter = [this](Ctl array, int index, const QString& text) {
        return typed_.Enter(array, index, text);
    };
    boxes.thumbLook = [this](Ctl array, int index, ThumbLook look) {
        showThumb(array, index, look);
    };
    // A chosen box that is disabled (its window held while the port is busy, the device locked)
    // takes no step, whatever reaches the hook.
    wheel_.onStep = [this, &boxes](int direction) {
        if (const ValueBox* box = boxes.focused; box && !box->isEnabled()) return;
        step(direction);
    };
}

SliderThumb* EditingInput::thumbOf(int family, int index) const {
    const auto box = BoxOfWheelIndex(family, index);
    if (!box || !FindBoxParam(core_.controlMap, core_.road.table(), box->array, box->index))
        return nullptr;
    // A box whose row says so shows its value on no thumb (the pink-noise level).
    const auto* valueBox = qobject_cast<ValueBox*>(controls_.control(box->array, box->index));
    if (valueBox && !valueBox->pressesThumb) return nullptr;
    // The thumb on screen that shows the box's parameter; the frequency and Q thumbs of the
    // bands and filters are never made. A fixed-look thumb (the master volume) keeps its look.
    const ControlBinding* binding = core_.controlMap.find(box->array, box->index);
    for (const auto& [key, b] : core_.controlMap.controlsOf(binding->param)) {
        if (b.role != Role::Value) continue;
        auto* thumb = qobject_cast<SliderThumb*>(controls_.control(key.array, key.index));
        if (thumb && !thumb->fixedLook()) return thumb;
    }
    return nullptr;
}

void EditingInput::step(int direction) {
    const EditorState& s = core_.state;
    SliderThumb* thumb = thumbOf(s.WheelFamily, s.WheelIndex);
    if (thumb) thumb->setLook(ThumbLook::Pressed);
    const bool stepped = stepper_.StepFocusedBox(direction);
    if (!thumb) return;
    if (!stepped) {
        thumb->setLook(ThumbLook::Normal);
        return;
    }
    // The flash ends on this thumb, wherever the focus has gone by then.
    wheel_.restoreAtNextEvent([held = QPointer<SliderThumb>(thumb)] {
        if (held) held->setLook(ThumbLook::Normal);
    });
}

void EditingInput::showThumb(Ctl array, int index, ThumbLook look) {
    const BoxRules rules = RulesOfBox(core_.controlMap, core_.road.table(), array, index);
    if (rules.wheelFamily < 0) return;
    if (SliderThumb* thumb = thumbOf(rules.wheelFamily, static_cast<int>(rules.wheelIndex)))
        thumb->setLook(look);
}

}  // namespace kp
