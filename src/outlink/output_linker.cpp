/*
 * Repeats edits across linked output channels as the edit road's linker. linkEdit and
 * linkBeforeSend sort an edit by its parameter's kind and origin into one of the follow methods.
 * Each of these walks the same target set from forEachLinked and edits there with Origin::Link.
 */
#include "outlink/output_linker.h"

#include "base/output_channels.h"
#include "params/editor_state.h"
#include "params/param_table.h"

namespace kp {

OutputLinker::OutputLinker(EditRoad& road)
    : road_(road), table_(road.table()), state_(road.state()) {
    road_.setLinker(this);
}

OutputLinker::~OutputLinker() { road_.releaseLinker(this); }

template <typename Visit>
void OutputLinker::forEachLinked(ParamId source, Visit visit) {
    const Param& p = table_[source];
    // isLinked takes a 1-based channel, hence the +1. An unlinkable kind or an unlinked source
    // channel reaches no channel.
    if (!OutputLinkable(p.out) || !state_.isLinked(p.channel + 1)) return;
    for (int k = 0; k < kOutputChannels; ++k) {
        // With CH1, CH3 and CH4 linked, an edit on CH1 visits k = 2, then k = 3.
        if (k == p.channel || !state_.isLinked(k + 1)) continue;
        const ParamId other = table_.sameOnChannel(source, k);
        if (other != kNoParam) visit(other);
    }
}

void OutputLinker::linkEdit(ParamId id, int code, Origin origin) {
    const Param& p = table_[id];
    const bool node = origin == Origin::Node;
    const bool value = origin == Origin::Wheel || origin == Origin::Typed;
    if (p.out == OutKind::FilterGain && node) return;  // the frequency step carries it
    if (p.out == OutKind::FilterFreq && node) {
        const ParamId gain = table_.Out(p.channel, OutKind::FilterGain, p.unit);
        // The node's gain is read from the road's current code, and on each channel it is edited
        // before the frequency.
        return followNode(gain, road_.code(gain), id, code);
    }
    // Only a wheel or typed value carries the source's fine part; other coarse edits go through
    // follow.
    if (p.out == OutKind::DelayCoarse && value)
        return followDelay(id, code, road_.code(table_.Out(p.channel, OutKind::DelayFine)));
    if (p.out == OutKind::FilterSwitch) return storeBandSwitch(id, code);
    follow(id, code);
}

void OutputLinker::linkBeforeSend(ParamId id, int code, Origin) {
    if (table_[id].out == OutKind::FilterSwitch) mirrorBandSwitch(id, code);
}

void OutputLinker::follow(ParamId source, int code) {
    forEachLinked(source, [&](ParamId id) { road_.edit(id, code, Origin::Link); });
}

void OutputLinker::followNode(ParamId sourceGain, int gainCode, ParamId sourceFreq,
                              int freqCode) {
    forEachLinked(sourceGain, [&](ParamId gain) {
        road_.edit(gain, gainCode, Origin::Link);
        road_.edit(table_.sameOnChannel(sourceFreq, table_[gain].channel), freqCode, Origin::Link);
    });
}

// A coarse drag keeps each channel's fine part (the road sends the pair as the cache holds it);
// a value takes the source's whole delay.
void OutputLinker::followDelay(ParamId sourceCoarse, int coarse, int fine) {
    forEachLinked(sourceCoarse, [&](ParamId id) {
        const ParamId fineId = table_.Out(table_[id].channel, OutKind::DelayFine);
        // The fine half is shown and stored first, so the coarse edit's single frame carries the
        // new pair.
        road_.present(fineId, fine, Origin::Link);
        road_.store(fineId, fine);
        road_.edit(id, coarse, Origin::Link);
    });
}

void OutputLinker::mirrorBandSwitch(ParamId source, int code) {
    forEachLinked(source, [&](ParamId id) {
        road_.present(id, code, Origin::Link);
        // Nothing is stored or sent here; storeBandSwitch does that once linkEdit sees the switch.
        road_.redraw(id, code, Origin::Link);
    });
}

// The curves were drawn in the first stage; this one shows the picture again, stores and sends.
void OutputLinker::storeBandSwitch(ParamId source, int code) {
    forEachLinked(source, [&](ParamId id) {
        road_.present(id, code, Origin::Link);
        road_.store(id, code);
        road_.send(id, code);
    });
}

}  // namespace kp
