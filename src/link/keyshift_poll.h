#pragma once

#include "link/keyshift_screen.h"

namespace kp {

class DeviceLink;
class ParamImage;

// One tick of the KeyShift poll (TimerKey, 100 ms): while AutoClear is on and a key other than
// 0 is shown, asks the device for its key and follows it on the screen and in byte 624, sending
// nothing. The device clears its key by itself after a silence; the poll lets the screen see it.
class KeyShiftPoll {
public:
    KeyShiftPoll(DeviceLink& link, ParamImage& image, KeyShiftScreen& screen, KeyShiftFlags& flags,
                 bool& keyShiftEdited);

    void TimerKey_Timer();

private:
    DeviceLink& link_;
    ParamImage& image_;
    KeyShiftScreen& screen_;
    KeyShiftFlags& flags_;
    bool& edited_;
};

}  // namespace kp
