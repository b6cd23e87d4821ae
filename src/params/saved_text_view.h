#pragma once

#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/saved_texts.h"

namespace kp {

// Keeps the saved texts of the typed-entry boxes equal to what the boxes show after every
// applied value (wheel, typing, drags, links, copy), so that a focus loss puts back the last
// applied value and not an older one. Added after the view that writes the box texts.
class SavedTextView final : public EditView {
public:
    SavedTextView(const ControlMap& map, const BoxTexts& boxes, SavedTexts& saved)
        : map_(map), boxes_(boxes), saved_(saved) {}

    void showParam(ParamId id, int code, Origin origin) override;
    void redrawGraph(ParamId, int, Origin) override {}

private:
    const ControlMap& map_;
    const BoxTexts& boxes_;
    SavedTexts& saved_;
};

}  // namespace kp
