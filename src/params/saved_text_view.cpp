/*
 * Copies the current text of each value-role box of a shown parameter into its saved slot,
 * skipping boxes with none.
 */
#include "params/saved_text_view.h"

namespace kp {

void SavedTextView::showParam(ParamId id, int, Origin) {
    for (const auto& [key, binding] : map_.controlsOf(id)) {
        if (binding.role != Role::Value) continue;
        if (QString* slot = saved_.slotOf(key.array, key.index))
            *slot = boxes_.boxText(key.array, key.index);
    }
}

}  // namespace kp
