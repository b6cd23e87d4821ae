/*
 * Copies an edit on one output channel's control to the other linked channels, using the rows of
 * LinkTuples(). There are two ways in. Gates and dispatchers find a row from a single control
 * index. The named routines receive a row's whole tuple and find that row again by exact match, so
 * a tuple that is not a table row does nothing. Every path goes through sourceParam, which turns
 * the source's column into a parameter id, and then makes one output-linker call with the stored,
 * typed, stepped or option value. The constructor installs the gain-fader dispatcher in the shared
 * editor state, and the destructor clears it.
 */
#include "outlink/link_routines.h"

#include <array>

#include "outlink/output_linker.h"
#include "params/edit_road.h"
#include "params/editor_state.h"
#include "params/param_table.h"

namespace kp {

LinkRoutines::LinkRoutines(OutputLinker& linker)
    : linker_(linker), table_(linker.road().table()), road_(linker.road()),
      state_(linker.road().state()) {
    // The lambda holds this, which is why the destructor clears the slot before the object goes
    // away.
    state_.DispatchPeqGainFaderLink = [this](int fader, int gainBox, int step) {
        DispatchPeqGainFaderLink(fader, gainBox, step);
    };
}

LinkRoutines::~LinkRoutines() { state_.DispatchPeqGainFaderLink = nullptr; }

bool LinkRoutines::gate(LinkFamily family, int index) const {
    const LinkTupleRow* row = FindLinkRow(family, index);
    // Channels are counted from 1 in the editor state, hence the column plus one. Box 22 sits at
    // column 2 of the HP box row {0, 11, 22, 33, 44}, so isLinked(3) is asked. An index in no row
    // of the family is never linked.
    return row && state_.isLinked(LinkColumn(row->tuple, index) + 1);
}

void LinkRoutines::dispatch(LinkFamily family, int index) {
    const LinkTupleRow* row = FindLinkRow(family, index);
    // Rows with a null routine (typed boxes and the gain, delay and filter-gain thumbs) get their
    // values from callers instead, so dispatching them does nothing.
    if (row && row->routine) (this->*row->routine)(row->tuple, index);
}

void LinkRoutines::DispatchPeqGainFaderLink(int fader, int gainBox, int step) {
    using Routine = void (LinkRoutines::*)(const LinkTuple&, int, int, int);
    // Indexed by the row's unit, the filter 0..4, with filters 4 and 5 sharing one routine. at()
    // throws for a unit outside 0..4, which no PeqGainFader row carries.
    static constexpr std::array<Routine, 5> byFilter{
        &LinkRoutines::LinkPeqGainFader1, &LinkRoutines::LinkPeqGainFader2,
        &LinkRoutines::LinkPeqGainFader3, &LinkRoutines::LinkPeqGainFader45,
        &LinkRoutines::LinkPeqGainFader45};
    // Example: fader 227 is 218 + 9·1 + 3·0, so filter 0's row is found, LinkPeqGainFader1 runs,
    // and the source is CH2's column.
    if (const LinkTupleRow* row = FindLinkRow(LinkFamily::PeqGainFader, fader))
        (this->*byFilter.at(static_cast<std::size_t>(row->unit)))(row->tuple, fader, gainBox, step);
}

ParamId LinkRoutines::sourceParam(LinkFamily family, const LinkTuple& t, int source) const {
    // The row is matched by the whole tuple, so the tuple decides the kind and unit. The source
    // only decides the channel.
    const LinkTupleRow* row = FindLinkRow(family, t);
    const int channel = row ? LinkColumn(t, source) : -1;
    // row is dereferenced only when channel is valid, and that needs a row. A source outside the
    // tuple also gives kNoParam.
    return channel < 0 ? kNoParam : table_.Out(channel, row->kind, row->unit);
}

void LinkRoutines::linkStored(LinkFamily family, const LinkTuple& t, int source) {
    const ParamId id = sourceParam(family, t, source);
    // Reads back the code the source's own edit has already stored, so it must run after that
    // store.
    if (id != kNoParam) linker_.follow(id, road_.code(id));
}

void LinkRoutines::linkValue(LinkFamily family, const LinkTuple& t, int code, int source) {
    const ParamId id = sourceParam(family, t, source);
    // Typed codes outside the parameter's min..max are dropped, not clamped.
    if (id != kNoParam && code >= table_[id].min && code <= table_[id].max)
        linker_.follow(id, code);
}

void LinkRoutines::linkStep(LinkFamily family, const LinkTuple& t, int source, int step) {
    const ParamId id = sourceParam(family, t, source);
    // With a largest code of 48, step 0 gives code 48 and step 12 gives 36. A negative step, or
    // one above the largest code, does nothing.
    if (id != kNoParam && step >= 0 && step <= table_[id].max)
        linker_.follow(id, table_[id].max - step);
}

void LinkRoutines::linkOption(LinkFamily family, const LinkTuple& t, int clicked) {
    const LinkTupleRow* row = FindLinkRow(family, t);
    const ParamId id = sourceParam(family, t, clicked);
    // Sends the option's own code from its row, not a stored value. row is non-null whenever id is
    // valid, because sourceParam found the same row.
    if (id != kNoParam) linker_.follow(id, row->code);
}

// A filter node carries gain and frequency; a crossover node only its frequency.
void LinkRoutines::linkNode(const LinkTuple& t, int source) {
    const ParamId gain = sourceParam(LinkFamily::GraphNode, t, source);
    if (gain == kNoParam) return;
    const Param& p = table_[gain];
    // The partner is the FilterFreq parameter with the gain's channel and filter. Both stored
    // codes go to the linker in one call.
    const ParamId freq = table_.Out(p.channel, OutKind::FilterFreq, p.unit);
    linker_.followNode(gain, road_.code(gain), freq, road_.code(freq));
}

void LinkRoutines::LinkPeqFreqValue(const LinkTuple& t, int code, int sourceBox) {
    // Set first, so LinkedBandNumber already names this box's filter when the value is linked.
    SetLinkedBandNumber(sourceBox);
    linkValue(LinkFamily::PeqFreqBox, t, code, sourceBox);
}

void LinkRoutines::LinkPeqGainValue(const LinkTuple& t, int code, int sourceBox) {
    SetLinkedBandNumber(sourceBox);
    linkValue(LinkFamily::PeqGainBox, t, code, sourceBox);
}

void LinkRoutines::SetLinkedBandNumber(int box) {
    // No box is in both families: frequency boxes and gain boxes use different fields, so at most
    // one assignment happens.
    for (LinkFamily family : {LinkFamily::PeqFreqBox, LinkFamily::PeqGainBox})
        if (const LinkTupleRow* row = FindLinkRow(family, box)) LinkedBandNumber = row->unit;
}

int LinkRoutines::CHKOFFNum(int fader) {
    const LinkTupleRow* gain = FindLinkRow(LinkFamily::PeqGainFader, fader);
    if (!gain) return 0;
    // Returns the index in the thumb's column of its filter's band-switch row. Fader 227 is CH2 of
    // filter 0, whose switches are {0, 3, 6, 9, 12}, so 3 is returned.
    for (const LinkTupleRow& row : LinkTuples())
        if (row.family == LinkFamily::BandSwitch && row.unit == gain->unit)
            return row.tuple.at(static_cast<std::size_t>(LinkColumn(gain->tuple, fader)));
    return 0;
}

void LinkRoutines::MirrorBandSwitch(int bandSwitch, int code) {
    const LinkTupleRow* row = FindLinkRow(LinkFamily::BandSwitch, bandSwitch);
    if (!row) return;
    // Only codes 1 and 0 act; any other code leaves the linked switches as they are.
    if (code == 1) SetLinkedBandSwitchesOff(row->tuple, bandSwitch);
    if (code == 0) SetLinkedBandSwitchesOn(row->tuple, bandSwitch);
}

void LinkRoutines::mirror(const LinkTuple& t, int source, int code) {
    const ParamId id = sourceParam(LinkFamily::BandSwitch, t, source);
    // Passes the new state given by the caller, not a stored code.
    if (id != kNoParam) linker_.mirrorBandSwitch(id, code);
}

void LinkRoutines::LinkBypass(const LinkTuple& t, int PicIdx) {
    const ParamId id = sourceParam(LinkFamily::BandSwitch, t, PicIdx);
    if (id != kNoParam) linker_.storeBandSwitch(id, road_.code(id));
}

void LinkRoutines::LinkDelayValue(const LinkTuple& t, int coarse, int sourceBox, int fine) {
    const ParamId id = sourceParam(LinkFamily::DelayBox, t, sourceBox);
    // The coarse code must lie in 0 up to the coarse parameter's largest code.
    if (id == kNoParam || coarse < 0 || coarse > table_[id].max) return;
    // The fine parameter is the source channel's DelayFine, looked up without a unit. Nothing is
    // sent unless both halves are in range.
    const ParamId fineId = table_.Out(table_[id].channel, OutKind::DelayFine);
    if (fine >= 0 && fine <= table_[fineId].max) linker_.followDelay(id, coarse, fine);
}

bool LinkRoutines::IsBandSwitchLinked(int bandSwitch) const {
    return gate(LinkFamily::BandSwitch, bandSwitch);
}

void LinkRoutines::LinkHpFreqSlider(const LinkTuple& t, int source) {
    // HP and LP thumbs share one family. Their tuples differ, and each tuple's row supplies HpFreq
    // or LpFreq.
    linkStored(LinkFamily::XoverSlider, t, source);
}

void LinkRoutines::LinkLpFreqSlider(const LinkTuple& t, int source) {
    linkStored(LinkFamily::XoverSlider, t, source);
}

void LinkRoutines::LinkHpFreqValue(int code, int sourceBox) {
    // The tuple written here must equal the HP box row exactly, because sourceParam finds rows by
    // the whole tuple; the LP routine below does the same.
    linkValue(LinkFamily::HpLpBox, {0, 11, 22, 33, 44}, code, sourceBox);
}

void LinkRoutines::LinkLpFreqValue(int code, int sourceBox) {
    linkValue(LinkFamily::HpLpBox, {10, 21, 32, 43, 54}, code, sourceBox);
}

void LinkRoutines::LinkPeqQValue(const LinkTuple& t, int code, int sourceBox) {
    linkValue(LinkFamily::PeqQBox, t, code, sourceBox);
}

// The gain box is the caller's; the linked channels' texts come from the code.
void LinkRoutines::LinkPeqGainFader1(const LinkTuple& t, int source, int, int step) {
    linkStep(LinkFamily::PeqGainFader, t, source, step);
}

void LinkRoutines::LinkPeqGainFader2(const LinkTuple& t, int source, int gainBox, int step) {
    // The filters differ only in their tuple, which already selects the row's filter, so all of
    // them reuse the first routine.
    LinkPeqGainFader1(t, source, gainBox, step);
}

void LinkRoutines::LinkPeqGainFader3(const LinkTuple& t, int source, int gainBox, int step) {
    LinkPeqGainFader1(t, source, gainBox, step);
}

void LinkRoutines::LinkPeqGainFader45(const LinkTuple& t, int source, int gainBox, int step) {
    LinkPeqGainFader1(t, source, gainBox, step);
}

void LinkRoutines::LinkHpNode(const LinkTuple& t, int source) {
    // Goes through linkStored, not linkNode, so only this node's HpFreq parameter is followed.
    linkStored(LinkFamily::GraphNode, t, source);
}

void LinkRoutines::LinkLpNode(const LinkTuple& t, int source) {
    linkStored(LinkFamily::GraphNode, t, source);
}

void LinkRoutines::LinkHpSlope(const LinkTuple& t, int clicked) {
    linkOption(LinkFamily::HpSlope, t, clicked);
}

void LinkRoutines::LinkLpSlope(const LinkTuple& t, int clicked) {
    linkOption(LinkFamily::LpSlope, t, clicked);
}

void LinkRoutines::LinkFilterType(const LinkTuple& t, int clicked) {
    linkOption(LinkFamily::FilterType, t, clicked);
}

void LinkRoutines::LinkLimiterActive(const LinkTuple& t, int source) {
    // All four block switches share ActiveSwitch. The tuple alone decides whether the limiter,
    // filter block, HP or LP switch parameter is followed.
    linkStored(LinkFamily::ActiveSwitch, t, source);
}

void LinkRoutines::LinkPeqActive(const LinkTuple& t, int source) {
    linkStored(LinkFamily::ActiveSwitch, t, source);
}

void LinkRoutines::LinkHpActive(const LinkTuple& t, int source) {
    linkStored(LinkFamily::ActiveSwitch, t, source);
}

void LinkRoutines::LinkLpActive(const LinkTuple& t, int source) {
    linkStored(LinkFamily::ActiveSwitch, t, source);
}

void LinkRoutines::LinkGainFader(const LinkTuple& t, int source, int step) {
    // Gain and both delay thumbs use the same top-down step rule as the filter gain thumbs.
    linkStep(LinkFamily::GainFader, t, source, step);
}

void LinkRoutines::LinkDelayCoarseFader(const LinkTuple& t, int source, int step) {
    linkStep(LinkFamily::DelayCoarseFader, t, source, step);
}

void LinkRoutines::LinkDelayFineFader(const LinkTuple& t, int source, int step) {
    linkStep(LinkFamily::DelayFineFader, t, source, step);
}

void LinkRoutines::LinkGainValue(const LinkTuple& t, int code, int sourceBox) {
    linkValue(LinkFamily::GainBox, t, code, sourceBox);
}

void LinkRoutines::LinkLimiterThresholdFader(const LinkTuple& t, int source) {
    // The three limiter thumbs share a family; each tuple's row picks threshold, attack or
    // release.
    linkStored(LinkFamily::LimiterFader, t, source);
}

void LinkRoutines::LinkLimiterAttackFader(const LinkTuple& t, int source) {
    linkStored(LinkFamily::LimiterFader, t, source);
}

void LinkRoutines::LinkLimiterReleaseFader(const LinkTuple& t, int source) {
    linkStored(LinkFamily::LimiterFader, t, source);
}

void LinkRoutines::LinkLimiterThresholdValue(const LinkTuple& t, int code, int sourceBox) {
    linkValue(LinkFamily::LimiterBox, t, code, sourceBox);
}

void LinkRoutines::LinkLimiterAttackValue(const LinkTuple& t, int code, int sourceBox) {
    linkValue(LinkFamily::LimiterBox, t, code, sourceBox);
}

void LinkRoutines::LinkLimiterReleaseValue(const LinkTuple& t, int code, int sourceBox) {
    linkValue(LinkFamily::LimiterBox, t, code, sourceBox);
}

}  // namespace kp
