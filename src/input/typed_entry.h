#pragma once

#include <QString>

#include <optional>

#include "base/number_text.h"
#include "input/pair_limits.h"
#include "input/box_param.h"
#include "params/edit_road.h"
#include "params/param.h"
#include "widgets/box_rules.h"

namespace kp {

class ControlMap;
class LookupTables;
class ParamTable;
struct CommitRule;

// Whether a value box takes a typed value: it shows a row of an EQ band, a pre-EQ band, a
// crossover or an output filter.
bool TakesTypedValue(const ControlMap& map, const ParamTable& table, Ctl array, int index);

// Values typed into EQ, pre-EQ, crossover and output filter boxes and committed with Enter:
// read the text, clamp and snap it to a code, and hand the code to the edit road, which shows
// the canonical text and moves every control of the value as a wheel step does.
class TypedEntry {
public:
    TypedEntry(EditRoad& road, const ControlMap& map, const LookupTables& tables);

    // Enter in a value box, as its key handler runs it: the commit of the box's kind, with
    // the high-pass / low-pass order kept first for a crossover box.
    TypedResult Enter(Ctl array, int index, const QString& text);
    // The Enter of a microphone high-pass / low-pass box and of an output crossover box.
    TypedResult EnterMicPass(int box, const QString& text);
    TypedResult EnterOutputXover(int box, const QString& text);

    TypedResult CommitMicEqFreq(int box, const QString& text);  // bands, high-pass, low-pass
    TypedResult CommitMicEqQ(int box, const QString& text);
    TypedResult CommitMicEqGain(int box, const QString& text);
    TypedResult CommitMusicEqFreq(int box, const QString& text);
    TypedResult CommitMusicEqQ(int box, const QString& text);
    TypedResult CommitMusicEqGain(int box, const QString& text);
    TypedResult CommitEffectEqFreq(int box, const QString& text);
    TypedResult CommitEffectEqQ(int box, const QString& text);
    TypedResult CommitEffectEqGain(int box, const QString& text);
    TypedResult CommitOutputXoverFreq(int box, const QString& text);
    TypedResult CommitOutputEqFreq(int box, const QString& text);
    TypedResult CommitOutputEqQ(int box, const QString& text);
    TypedResult CommitOutputEqGain(int box, const QString& text);

    // The text to commit in a high-pass / low-pass box: a high-pass above its low-pass takes
    // the low-pass's text, a low-pass below its high-pass the high-pass's text. Both texts are
    // read strictly; none when either is not a number.
    std::optional<QString> KeepMicHighpassBelowLowpass(int box, const QString& text) const;
    std::optional<QString> KeepHighpassBelowLowpass(int box, const QString& text) const;

private:
    TypedResult commit(const CommitRule& rule, int box, const QString& text);
    std::optional<QString> keepPairOrder(Ctl array, int box,
                                         const QString& text) const;
    int codeOf(Codec codec, double value) const;

    EditRoad& road_;
    const ControlMap& map_;
    const LookupTables& tables_;
    PairLimits pairs_;
};

}  // namespace kp
