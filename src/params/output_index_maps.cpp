/*
 * Checks the channel, filter and field ranges before asking OutputControls for the TxtOutput box.
 */
#include "params/output_index_maps.h"

#include "params/output_controls.h"

namespace kp {

int OutputFilterBoxIndex(int c, int k, int field) {
    if (c < 0 || c > 5 || k < 0 || k > 4 || field < 0 || field > 2) return -1;
    return OutputControls::FilterBox(c, k, field);
}

}  // namespace kp
