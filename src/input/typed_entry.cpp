/*
 * Turns text typed into a value box into a committed parameter code. Enter finds the box's
 * parameter and picks a handler from kEnterRows by array, row group and codec. Band handlers call
 * commit with a fixed CommitRule. The high-pass and low-pass handlers first run keepPairOrder,
 * which swaps an out-of-order entry for the partner's shown text. commit reads the number with the
 * rule's strictness, snaps it to a code, converts it to the stored code and edits the road.
 * TakesTypedValue uses the same table to say whether a box takes typing at all.
 */
#include "input/typed_entry.h"

#include <algorithm>
#include <array>

#include "input/snapping.h"
#include "params/codec.h"
#include "params/control_map.h"
#include "params/editor_state.h"
#include "params/param_table.h"

namespace kp {

// What a commit reads: the box array, the rows it serves and how strictly the text is read.
struct CommitRule {
    Ctl array;
    Codec codec;
    NumberReading reading;
    // Rules serving fewer than three groups repeat one to fill the slots.
    std::array<Group, 3> groups;
};

namespace {

using enum Group;
constexpr NumberReading kLenient = NumberReading::Lenient, kStrict = NumberReading::Strict;
using Groups = std::array<Group, 3>;
// Microphone frequency boxes serve the band rows and also the high-pass and low-pass rows.
constexpr Groups kMicRows{MicPeq, MicHighpass, MicLowpass}, kMicBands{MicPeq, MicPeq, MicPeq};
constexpr Groups kMusicBands{MusicPeq, MusicPeq, MusicPeq};
constexpr Groups kPreEqBands{EchoPreEq, ReverbPreEq, ReverbPreEq};
constexpr Groups kCrossovers{OutputHighpass, OutputLowpass, OutputLowpass};
constexpr Groups kFilters{OutputFilter, OutputFilter, OutputFilter};

constexpr CommitRule kMicFreq{Ctl::TxtPEQMIC, Codec::Freq, kLenient, kMicRows};
constexpr CommitRule kMicQ{Ctl::TxtPEQMIC, Codec::Q, kLenient, kMicBands};
constexpr CommitRule kMicGain{Ctl::TxtPEQMIC, Codec::Gain, kLenient, kMicBands};
constexpr CommitRule kMusicFreq{Ctl::TxtPEQMus, Codec::Freq, kLenient, kMusicBands};
constexpr CommitRule kMusicQ{Ctl::TxtPEQMus, Codec::Q, kLenient, kMusicBands};
constexpr CommitRule kMusicGain{Ctl::TxtPEQMus, Codec::Gain, kLenient, kMusicBands};
// The pre-EQ frequency and gain boxes read strictly, their Q boxes leniently.
constexpr CommitRule kEffectFreq{Ctl::TxtEffect, Codec::Freq, kStrict, kPreEqBands};
constexpr CommitRule kEffectQ{Ctl::TxtEffect, Codec::Q, kLenient, kPreEqBands};
constexpr CommitRule kEffectGain{Ctl::TxtEffect, Codec::Gain, kStrict, kPreEqBands};
constexpr CommitRule kOutputXover{Ctl::TxtOutput, Codec::Freq, kStrict, kCrossovers};
constexpr CommitRule kOutputFreq{Ctl::TxtOutput, Codec::Freq, kLenient, kFilters};
constexpr CommitRule kOutputQ{Ctl::TxtOutput, Codec::Q, kLenient, kFilters};
constexpr CommitRule kOutputGain{Ctl::TxtOutput, Codec::Gain, kLenient, kFilters};

// Both the codec and the group must match.
bool serves(const CommitRule& rule, const Param& row) {
    return row.codec == rule.codec &&
           std::find(rule.groups.begin(), rule.groups.end(), row.group) != rule.groups.end();
}

using EnterHandler = TypedResult (*)(TypedEntry&, int box, const QString& text);

// Which boxes take a typed value, by box array, the group of the row they show and its codec.
struct EnterRow {
    Ctl array;
    Group group;
    Codec codec;
    EnterHandler enter;
};

// Captureless lambdas, so each converts to an EnterHandler function pointer.
#define KP_ENTER(fn) [](TypedEntry& e, int box, const QString& text) { return e.fn(box, text); }

const auto kEnterRows = std::to_array<EnterRow>({
    {Ctl::TxtPEQMIC, Group::MicPeq, Codec::Freq, KP_ENTER(CommitMicEqFreq)},
    {Ctl::TxtPEQMIC, Group::MicPeq, Codec::Q, KP_ENTER(CommitMicEqQ)},
    {Ctl::TxtPEQMIC, Group::MicPeq, Codec::Gain, KP_ENTER(CommitMicEqGain)},
    {Ctl::TxtPEQMIC, Group::MicHighpass, Codec::Freq, KP_ENTER(EnterMicPass)},
    {Ctl::TxtPEQMIC, Group::MicLowpass, Codec::Freq, KP_ENTER(EnterMicPass)},
    {Ctl::TxtPEQMus, Group::MusicPeq, Codec::Freq, KP_ENTER(CommitMusicEqFreq)},
    {Ctl::TxtPEQMus, Group::MusicPeq, Codec::Q, KP_ENTER(CommitMusicEqQ)},
    {Ctl::TxtPEQMus, Group::MusicPeq, Codec::Gain, KP_ENTER(CommitMusicEqGain)},
    {Ctl::TxtEffect, Group::EchoPreEq, Codec::Freq, KP_ENTER(CommitEffectEqFreq)},
    {Ctl::TxtEffect, Group::EchoPreEq, Codec::Q, KP_ENTER(CommitEffectEqQ)},
    {Ctl::TxtEffect, Group::EchoPreEq, Codec::Gain, KP_ENTER(CommitEffectEqGain)},
    {Ctl::TxtEffect, Group::ReverbPreEq, Codec::Freq, KP_ENTER(CommitEffectEqFreq)},
    {Ctl::TxtEffect, Group::ReverbPreEq, Codec::Q, KP_ENTER(CommitEffectEqQ)},
    {Ctl::TxtEffect, Group::ReverbPreEq, Codec::Gain, KP_ENTER(CommitEffectEqGain)},
    {Ctl::TxtOutput, Group::OutputFilter, Codec::Freq, KP_ENTER(CommitOutputEqFreq)},
    {Ctl::TxtOutput, Group::OutputFilter, Codec::Q, KP_ENTER(CommitOutputEqQ)},
    {Ctl::TxtOutput, Group::OutputFilter, Codec::Gain, KP_ENTER(CommitOutputEqGain)},
    {Ctl::TxtOutput, Group::OutputHighpass, Codec::Freq, KP_ENTER(EnterOutputXover)},
    {Ctl::TxtOutput, Group::OutputLowpass, Codec::Freq, KP_ENTER(EnterOutputXover)},
});

#undef KP_ENTER

// Linear scan; the first row matching all three keys wins.
const EnterRow* enterRowOf(Ctl array, const Param& row) {
    for (const EnterRow& e : kEnterRows)
        if (array == e.array && row.group == e.group && row.codec == e.codec) return &e;
    return nullptr;
}

}  // namespace

bool TakesTypedValue(const ControlMap& map, const ParamTable& table, Ctl array, int index) {
    const auto target = FindBoxParam(map, table, array, index);
    return target && enterRowOf(array, *target->row);
}

TypedEntry::TypedEntry(EditRoad& road, const ControlMap& map, const LookupTables& tables)
    : road_(road), map_(map), tables_(tables), pairs_(road.table()) {}

int TypedEntry::codeOf(Codec codec, double value) const {
    switch (codec) {
    case Codec::Freq: return FreqIndexOfValue(value, tables_);
    case Codec::Q: return QCodeOfValue(value);
    // Every codec other than Freq and Q is converted as a gain.
    default: return GainCodeOfValue(value);
    }
}

TypedResult TypedEntry::commit(const CommitRule& rule, int box, const QString& text) {
    const auto target = FindBoxParam(map_, road_.table(), rule.array, box);
    // NotTyped when the box is unbound or its row is not one this rule serves, for example a Q box
    // reaching a frequency commit.
    if (!target || !serves(rule, *target->row)) return TypedResult::NotTyped;
    const auto value = ReadNumberText(text, rule.reading);
    // Refused when the text does not read as a number under the rule's strictness, and nothing is
    // edited.
    if (!value) return TypedResult::Refused;
    // storedCode maps a reversed row's box code to max + min - code before the edit.
    road_.edit(target->id, target->storedCode(codeOf(rule.codec, *value)), Origin::Typed);
    return TypedResult::Committed;
}

TypedResult TypedEntry::Enter(Ctl array, int index, const QString& text) {
    const auto target = FindBoxParam(map_, road_.table(), array, index);
    if (!target) return TypedResult::NotTyped;
    const EnterRow* row = enterRowOf(array, *target->row);
    // A bound box whose row has no kEnterRows entry does not take typing.
    return row ? row->enter(*this, index, text) : TypedResult::NotTyped;
}

TypedResult TypedEntry::EnterMicPass(int box, const QString& text) {
    const auto kept = KeepMicHighpassBelowLowpass(box, text);
    // Refused if either the typed text or the partner's shown text fails the strict read.
    return kept ? CommitMicEqFreq(box, *kept) : TypedResult::Refused;
}

TypedResult TypedEntry::EnterOutputXover(int box, const QString& text) {
    const auto kept = KeepHighpassBelowLowpass(box, text);
    // The crossover commit reads strictly, unlike the output band frequency boxes.
    return kept ? CommitOutputXoverFreq(box, *kept) : TypedResult::Refused;
}

TypedResult TypedEntry::CommitMicEqFreq(int box, const QString& text) {
    return commit(kMicFreq, box, text);
}
TypedResult TypedEntry::CommitMicEqQ(int box, const QString& text) {
    return commit(kMicQ, box, text);
}
TypedResult TypedEntry::CommitMicEqGain(int box, const QString& text) {
    return commit(kMicGain, box, text);
}
TypedResult TypedEntry::CommitMusicEqFreq(int box, const QString& text) {
    return commit(kMusicFreq, box, text);
}
TypedResult TypedEntry::CommitMusicEqQ(int box, const QString& text) {
    return commit(kMusicQ, box, text);
}
TypedResult TypedEntry::CommitMusicEqGain(int box, const QString& text) {
    return commit(kMusicGain, box, text);
}
TypedResult TypedEntry::CommitEffectEqFreq(int box, const QString& text) {
    return commit(kEffectFreq, box, text);
}
TypedResult TypedEntry::CommitEffectEqQ(int box, const QString& text) {
    return commit(kEffectQ, box, text);
}
TypedResult TypedEntry::CommitEffectEqGain(int box, const QString& text) {
    return commit(kEffectGain, box, text);
}

TypedResult TypedEntry::CommitOutputXoverFreq(int box, const QString& text) {
    return commit(kOutputXover, box, text);
}
TypedResult TypedEntry::CommitOutputEqFreq(int box, const QString& text) {
    return commit(kOutputFreq, box, text);
}
TypedResult TypedEntry::CommitOutputEqQ(int box, const QString& text) {
    return commit(kOutputQ, box, text);
}
TypedResult TypedEntry::CommitOutputEqGain(int box, const QString& text) {
    return commit(kOutputGain, box, text);
}

std::optional<QString> TypedEntry::keepPairOrder(Ctl array, int box,
                                                 const QString& text) const {
    // The typed text is always read strictly here, whatever the later commit's rule is.
    const auto own = ReadNumberText(text, NumberReading::Strict);
    if (!own) return std::nullopt;
    const auto target = FindBoxParam(map_, road_.table(), array, box);
    // Only rows with the Freq codec take part in the pair check; other rows pass their text
    // through.
    const bool crossover = target && target->row->codec == Codec::Freq;
    const auto partner = crossover ? pairs_.partnerOf(target->id) : std::nullopt;
    if (!partner) return text;
    // The partner box shows its committed value: the text of its code.
    const Param& other = road_.table()[partner->other];
    // The comparison uses the partner's shown code converted to text and read back, so both sides
    // are compared as displayed values.
    const QString otherText = CodecText(other.codec, road_.shownCode(partner->other), tables_);
    const auto otherValue = ReadNumberText(otherText, NumberReading::Strict);
    if (!otherValue) return std::nullopt;
    // For example, a high-pass typed as 500 while the low-pass shows 300 is out of order, so the
    // low-pass text is committed instead. Equal values are kept as typed.
    const bool outOfOrder = partner->isLower ? *own > *otherValue : *own < *otherValue;
    return outOfOrder ? otherText : text;
}

std::optional<QString> TypedEntry::KeepMicHighpassBelowLowpass(int box,
                                                               const QString& text) const {
    return keepPairOrder(Ctl::TxtPEQMIC, box, text);
}

std::optional<QString> TypedEntry::KeepHighpassBelowLowpass(int box, const QString& text) const {
    return keepPairOrder(Ctl::TxtOutput, box, text);
}

}  // namespace kp
