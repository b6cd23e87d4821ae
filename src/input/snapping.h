#pragma once

namespace kp {

class LookupTables;

// The FreqIndex of the FreqTable entry nearest to x Hz; an exact midpoint goes to the lower
// entry. Below the first entry gives 0, above the last gives 120.
int SnapFreqToTable(double x, const LookupTables& tables);

// The GainCode (0..48) of the 0.5 dB step nearest to x dB; an exact midpoint goes to the
// lower step. Below -12 dB gives 0, above +12 dB gives 48.
int SnapGainToStep(double x);

// The codes of typed values: clamped to the ends of the code range, then snapped.
int FreqIndexOfValue(double hz, const LookupTables& tables);
int QCodeOfValue(double q);     // Q 0.3..20 in 0.1 steps, an exact half to the even code
int GainCodeOfValue(double db);

}  // namespace kp
