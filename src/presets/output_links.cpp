/*
 * Switches the output-link tick boxes off and on around a whole-image load. Disabling clears every
 * OutputLinked flag but keeps the ticks; enabling sets a flag again only for a ticked box whose
 * index fits the flag array.
 */
#include "presets/output_links.h"

#include <QCheckBox>

#include "params/editor_state.h"

namespace kp {

void DisableOutputLinks(const ControlArray<QCheckBox>& boxes, EditorState& state) {
    for (const auto& [index, box] : boxes) box->setEnabled(false);
    state.OutputLinked.fill(false);
}

void EnableOutputLinks(const ControlArray<QCheckBox>& boxes, EditorState& state) {
    for (const auto& [index, box] : boxes) {
        box->setEnabled(true);
        if (index >= 0 && index < static_cast<int>(state.OutputLinked.size()) && box->isChecked())
            state.OutputLinked[static_cast<std::size_t>(index)] = true;
    }
}

}  // namespace kp
