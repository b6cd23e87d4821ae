#include "pages/keyshift/keyshift_poll.h"

#include <QScopedValueRollback>

#include "link/command_codes.h"
#include "link/device_link.h"
#include "link/keyshift_query.h"
#include "params/edit_road.h"
#include "params/param_table.h"

namespace kp {

KeyShiftPoll::KeyShiftPoll(DeviceLink& link, EditRoad& road, KeyShiftScreen& screen,
                           KeyShiftFlags& flags, bool& keyShiftEdited, const DragState& drag)
    : link_(link), road_(road), screen_(screen), flags_(flags), edited_(keyShiftEdited),
      drag_(drag) {}

bool KeyShiftPoll::mayAsk() const {
    const double now = link_.clock().nowMs();
    return drag_.held == nullptr && now - link_.lastKeyAnswerMs() >= kTickMs &&
           (link_.keyRepliesOwed() == 0 || now - lastAskMs_ >= kReplyPatienceMs);
}

void KeyShiftPoll::show(int key) {
    // A key the scroll bar cannot show leaves screen and image as they are.
    const ParamId id = road_.table().KeyShift(KeyShiftSetting::kKey);
    const Param& row = road_.table()[id];
    if (key >= row.min && key <= row.max) road_.refreshFromDevice(id, key);
}

void KeyShiftPoll::TimerKey_Timer() {
    // The user's key has just gone out: give the device a tick to take it.
    if (edited_) {
        edited_ = false;
        return;
    }
    // Without a link nothing can answer; while an exchange holds the port its answer is in
    // flight, and a query would read it.
    if (link_.LinkDown || link_.portBusy()) return;
    if (screen_.keyHeld()) return;
    const QScopedValueRollback guard(flags_.KeyShiftGuard, true);
    std::optional<int> key = PollDeviceKeyShift(link_, false);
    if (!key) key = link_.TakeAnsweredKey();
    if (key) show(*key);
    if (!screen_.autoClearOn() || screen_.text14().trimmed() == QLatin1String("0")) return;
    if (!mayAsk()) return;
    lastAskMs_ = link_.clock().nowMs();
    if (const std::optional<int> asked = PollDeviceKeyShift(link_, true)) show(*asked);
}

}  // namespace kp
