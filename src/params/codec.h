#pragma once

#include <QString>

#include "params/param.h"

namespace kp {

class LookupTables;

// The text a control shows for a code. A code outside the codec's table shows the nearest
// entry's text (the byte itself is kept as it is).
QString CodecText(Codec codec, int code, const LookupTables& tables);

// The delay texts of an output channel: milliseconds "0.000" (coarse + fine part) and metres
// (that number x 0.343, "0.000").
QString DelayMsText(int coarse, int fineStep, const LookupTables& tables);
QString DelayMetresText(int coarse, int fineStep, const LookupTables& tables);

}  // namespace kp
