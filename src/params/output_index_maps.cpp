#include "params/output_index_maps.h"

namespace kp {

int OutputFilterBoxIndex(int c, int k, int field) {
    if (c < 0 || c > 5 || k < 0 || k > 4 || field < 0 || field > 2) return -1;
    if (k < 3) return 11 * c + 1 + 3 * k + field;
    return 66 + 6 * (5 - c) + 3 * (k - 3) + field;
}

}  // namespace kp
