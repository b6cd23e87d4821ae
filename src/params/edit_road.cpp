#include "params/edit_road.h"

#include "link/param_image.h"
#include "params/editor_state.h"
#include "params/param_table.h"
#include "params/param_writer.h"
#include "params/road_rules.h"

namespace kp {

namespace {

// Output parameters whose wheel road, like a click or a typed value, stays local while an
// output copy runs; the EQ and crossover wheel follows the drag and links.
bool wheelLinksDuringCopy(OutKind kind) {
    switch (kind) {
    case OutKind::Gain:
    case OutKind::DelayCoarse:
    case OutKind::DelayFine:
    case OutKind::LimiterAttack:
    case OutKind::LimiterRelease:
    case OutKind::LimiterThreshold:
        return false;
    default:
        return true;
    }
}

// The frequency and Q thumbs of a filter set their own channel only; the same values link from
// the node, the wheel and typing.
bool dragStaysLocal(OutKind kind) {
    return kind == OutKind::FilterFreq || kind == OutKind::FilterQ;
}

}  // namespace

bool OutputLinkable(OutKind kind) {
    return kind != OutKind::None && kind != OutKind::MixerLevel &&
           kind != OutKind::MixerPolarity && kind != OutKind::Mute;
}

EditRoad::EditRoad(const ParamTable& table, ParamWriter& writer, EditorState& state)
    : table_(table), writer_(writer), state_(state), unstored_(table.size(), 0) {}

bool EditRoad::linkWanted(ParamId id, Origin origin) const {
    const Param& p = table_[id];
    if (!OutputLinkable(p.out) || !state_.isLinked(p.channel + 1)) return false;
    switch (origin) {
    case Origin::Drag:
        return !dragStaysLocal(p.out);
    case Origin::Node:
        return true;
    case Origin::Wheel:
        return !state_.CopyInProgress || wheelLinksDuringCopy(p.out);
    case Origin::Typed:
    case Origin::Click:
        return !state_.CopyInProgress;
    case Origin::Refresh:
    case Origin::Apply:
    case Origin::Link:
    case Origin::Copy:
    case Origin::Device:
        return false;
    }
    return false;
}

void EditRoad::edit(ParamId id, int code, Origin origin) {
    // Decided once: a box ticked while this edit waits for its echo takes effect next time.
    const bool link = linker_ && linkWanted(id, origin);
    present(id, code, origin);
    redraw(id, code, origin);
    if (link) linker_->linkBeforeSend(id, code, origin);
    store(id, code);
    send(id, code);
    if (link) linker_->linkEdit(id, code, origin);
}

void EditRoad::editNode(ParamId gain, int gainCode, ParamId freq, int freqCode) {
    edit(gain, gainCode, Origin::Node);
    edit(freq, freqCode, Origin::Node);
}

void EditRoad::present(ParamId id, int code, Origin origin) {
    const int shown = NearestValidCode(table_[id], code);
    for (EditView* view : views_) view->showParam(id, shown, origin);
}

void EditRoad::redraw(ParamId id, int code, Origin origin) {
    const int shown = NearestValidCode(table_[id], code);
    for (EditView* view : views_) view->redrawGraph(id, shown, origin);
}

void EditRoad::store(ParamId id, int code) {
    if (table_[id].image < 0) unstored_[id] = code;
    writer_.store(id, code);
}

void EditRoad::send(ParamId id, int code) { writer_.send(id, code); }

int EditRoad::code(ParamId id) const {
    const Param& p = table_[id];
    return p.image >= 0 ? writer_.image().GetImageByte(p.image) : unstored_[id];
}

int EditRoad::shownCode(ParamId id) const { return NearestValidCode(table_[id], code(id)); }

void EditRoad::refreshFromDevice(ParamId id, int code) {
    present(id, code, Origin::Device);
    redraw(id, code, Origin::Device);
    store(id, code);
}

void EditRoad::resend(ParamId id) { writer_.send(id, code(id)); }

void EditRoad::takeIntoCache(ParamId id, int byte, int slot) {
    if (byte < 0 || byte > 255) return;
    Param where = table_[id];
    if (slot >= 0) where.slot = static_cast<std::int8_t>(slot);
    if (std::uint8_t* cached = CacheByte(writer_.cache(), where))
        *cached = static_cast<std::uint8_t>(byte);
}

}  // namespace kp
