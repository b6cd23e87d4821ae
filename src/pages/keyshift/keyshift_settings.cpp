/*
 * Turns the KeyShift frame's edits into road edits and shows road values back on the frame. A user
 * handler edits a row only when KeyShiftGuard is clear and the value lies in the row's range. The
 * device sync and the image apply present values through the road, which calls View::showParam.
 */
#include "pages/keyshift/keyshift_settings.h"

#include <QScopedValueRollback>

#include "link/command_codes.h"
#include "link/keyshift_query.h"
#include "params/param_table.h"

namespace kp {

using namespace KeyShiftSetting;

KeyShiftSettings::KeyShiftSettings(EditRoad& road, DeviceLink& link, KeyShiftScreen& screen,
                                   KeyShiftFlags& flags, bool& keyShiftEdited)
    : road_(road), link_(link), screen_(screen), flags_(flags), edited_(keyShiftEdited),
      view_(road.table(), screen, flags) {}

ParamId KeyShiftSettings::row(int item) const { return road_.table().KeyShift(item); }

bool KeyShiftSettings::inRange(int item, int value) const {
    const Param& p = road_.table()[row(item)];
    return value >= p.min && value <= p.max;
}

void KeyShiftSettings::userEdit(int item, int code) {
    if (flags_.KeyShiftGuard || !inRange(item, code)) return;
    road_.edit(row(item), code, Origin::Click);
}

void KeyShiftSettings::HScroll2_Change() {
    if (flags_.KeyShiftGuard) return;
    userEdit(kKey, screen_.HScroll2Value());
    // Makes the poll skip its next tick, so it does not read the key back before the device has
    // taken it.
    edited_ = true;
}

void KeyShiftSettings::Option1_Click(int index) { userEdit(kAutoClear, index); }

void KeyShiftSettings::TimeCombo_Click(int index) { userEdit(kSilenceTime, index); }

void KeyShiftSettings::ThrCombo_Click(int index) { userEdit(kSilenceThreshold, index); }

void KeyShiftSettings::SyncKeyShiftFromDevice() {
    // The key is presented without a range check. The other three settings come from the road's
    // stored codes and are shown only when in range.
    const int key = ReadDeviceKeyShift(link_);
    road_.present(row(kKey), key, Origin::Refresh);
    for (const int item : {kAutoClear, kSilenceTime, kSilenceThreshold})
        if (const int code = road_.code(row(item)); inRange(item, code))
            road_.present(row(item), code, Origin::Refresh);
}

void KeyShiftSettings::ApplyKeyShiftFromImage() {
    const QScopedValueRollback guard(flags_.KeyShiftGuard, true);
    // In the order the device takes them.
    for (const int item : {kAutoClear, kKey, kSilenceTime, kSilenceThreshold}) {
        const ParamId id = row(item);
        // An out-of-range code is neither shown nor resent. The guard keeps the view's scroll bar
        // move from turning into a second edit.
        if (!inRange(item, road_.code(id))) continue;
        road_.present(id, road_.code(id), Origin::Apply);
        road_.resend(id);
    }
}

void KeyShiftSettings::View::showParam(ParamId id, int code, Origin origin) {
    const QScopedValueRollback guard(flags_.KeyShiftGuard, true);
    if (id == table_.KeyShift(kKey)) {
        screen_.setHScroll2(code);
        // The poll and the user's key show at once; the start-up sync with the next paint.
        const QString text = QString::number(code - 12);
        if (origin == Origin::Refresh)
            screen_.showText14(text);
        else
            screen_.setText14(text);
    } else if (id == table_.KeyShift(kAutoClear)) {
        screen_.selectOption1(code);
    } else if (id == table_.KeyShift(kSilenceTime)) {
        screen_.setTimeComboIndex(code);
    } else if (id == table_.KeyShift(kSilenceThreshold)) {
        screen_.setThrComboIndex(code);
    }
}

}  // namespace kp
