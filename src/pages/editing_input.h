#pragma once

#include <QString>

#include "input/typed_entry.h"
#include "input/wheel_step.h"
#include "params/saved_text_view.h"
#include "resources/picture_kinds.h"

namespace kp {

class DeviceLink;
class LookupTables;
class SliderThumb;
class WheelHook;
struct MainControls;
struct EditorCore;
struct ValueBoxServices;

// The value boxes' wheel and typed entry in the running editor: the main window's wheel hook
// steps the focused box (not while another exchange holds the port) with its thumb flashed
// pressed until the next input event, Enter commits a typed value, and the saved texts follow
// every applied value.
class EditingInput {
public:
    EditingInput(MainControls& controls, WheelHook& wheel, EditorCore& core, DeviceLink& link,
                 const LookupTables& tables, const BoxTexts& boxTexts);

    // Hands the wheel target, the saved texts, Enter and the thumb looks to the boxes.
    void wire(ValueBoxServices& boxes);
    // The saved texts' half of every edit, a view of the road.
    EditView& savedTextView() { return savedTexts_; }

    // One wheel step of the focused box, +1 up, -1 down.
    void step(int direction);
    // The look of a value box's thumb while it is typed into and after its commit.
    void showThumb(Ctl array, int index, ThumbLook look);

    TypedEntry& typedEntry() { return typed_; }

private:
    // The thumb that a box's wheel step or typing flashes, by the box's family and index.
    SliderThumb* thumbOf(int family, int index) const;

    MainControls& controls_;
    WheelHook& wheel_;
    EditorCore& core_;
    WheelStepper stepper_;
    TypedEntry typed_;
    SavedTextView savedTexts_;
};

}  // namespace kp
