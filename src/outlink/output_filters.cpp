/*
 * Finds the channel and filter behind a band switch index and redraws that filter's gain from its
 * model code.
 */
#include "outlink/output_filters.h"

#include "base/output_channels.h"
#include "params/edit_road.h"
#include "params/output_controls.h"
#include "params/param_table.h"

namespace kp {

void RefreshOutputPeqByBypassIndex(EditRoad& road, int filter) {
    for (int n = 0; n < kOutputChannels; ++n)
        for (int f = 0; f < 5; ++f) {
            if (OutputControls::FilterBandSwitch(n, f) != filter) continue;
            const ParamId gain = road.table().Out(n, OutKind::FilterGain, f);
            if (gain != kNoParam) road.redraw(gain, road.code(gain), Origin::Refresh);
            // The first match ends the scan, whether or not that filter has a gain row.
            return;
        }
}

}  // namespace kp
