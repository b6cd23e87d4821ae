#pragma once

namespace kp {

// Filter-4 and Filter-5 break the index pattern of Filter-1..3: their boxes sit in TxtOutput
// 66..101, each channel's block of six counted from CH6 upwards.

// TxtOutput box of CH c+1 (c = 0..5) filter k, field 0 frequency, 1 Q, 2 gain; -1 for none.
int OutputFilterBoxIndex(int c, int k, int field);

}  // namespace kp
