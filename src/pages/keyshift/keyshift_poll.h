#pragma once

#include "link/reply_reader.h"
#include "pages/keyshift/keyshift_screen.h"

namespace kp {

class DeviceLink;
class EditRoad;

// One tick of the KeyShift poll (TimerKey, 100 ms): while AutoClear is on and a key other than
// 0 is shown, asks the device for its key and takes it over the road as the device's own value
// (shown and stored, never sent). The device clears its key by itself after a silence; the poll
// lets the screen see it.
class KeyShiftPoll {
public:
    static constexpr int kTickMs = 100;  // TimerKey's interval
    static constexpr int kOwedTicks = kReplyPatienceMs / kTickMs;

    KeyShiftPoll(DeviceLink& link, EditRoad& road, KeyShiftScreen& screen, KeyShiftFlags& flags,
                 bool& keyShiftEdited);

    void TimerKey_Timer();

private:
    DeviceLink& link_;
    EditRoad& road_;
    KeyShiftScreen& screen_;
    KeyShiftFlags& flags_;
    bool& edited_;
    int ticksOwed_ = 0;  // ticks since the query whose answer is still owed
};

}  // namespace kp
