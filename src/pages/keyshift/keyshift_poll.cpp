#include "pages/keyshift/keyshift_poll.h"

#include "link/command_codes.h"
#include "link/device_link.h"
#include "link/keyshift_query.h"
#include "params/edit_road.h"
#include "params/param_table.h"

namespace kp {

KeyShiftPoll::KeyShiftPoll(DeviceLink& link, EditRoad& road, KeyShiftScreen& screen,
                           KeyShiftFlags& flags, bool& keyShiftEdited)
    : link_(link), road_(road), screen_(screen), flags_(flags), edited_(keyShiftEdited) {}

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
    if (!screen_.autoClearOn() || screen_.text14().trimmed() == QLatin1String("0")) return;
    flags_.KeyShiftGuard = true;
    // A query still owed its answer is looked for, not asked again, until the answers'
    // patience has passed.
    const bool ask = link_.keyRepliesOwed() == 0 || ++ticksOwed_ >= kOwedTicks;
    if (ask) ticksOwed_ = 0;
    const std::optional<int> key = PollDeviceKeyShift(link_, ask);
    // Silence or a key the scroll bar cannot show leaves screen and image as they are.
    const Param& row = road_.table()[road_.table().KeyShift(KeyShiftSetting::kKey)];
    if (key && *key >= row.min && *key <= row.max)
        road_.refreshFromDevice(road_.table().KeyShift(KeyShiftSetting::kKey), *key);
    flags_.KeyShiftGuard = false;
}

}  // namespace kp
