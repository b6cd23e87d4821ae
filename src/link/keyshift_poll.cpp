#include "link/keyshift_poll.h"

#include "link/device_link.h"
#include "link/keyshift_query.h"
#include "link/param_image.h"

namespace kp {

KeyShiftPoll::KeyShiftPoll(DeviceLink& link, ParamImage& image, KeyShiftScreen& screen,
                           KeyShiftFlags& flags, bool& keyShiftEdited)
    : link_(link), image_(image), screen_(screen), flags_(flags), edited_(keyShiftEdited) {}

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
    const std::optional<int> key = QueryDeviceKeyShift(link_);
    // Silence or a key the scroll bar cannot show leaves screen and image as they are.
    if (key && *key >= 0 && *key <= 24) {
        screen_.setHScroll2(*key);
        screen_.setText14(QString::number(*key - 12));
        image_.SetImageByte(ImageMap::kKeyShiftKey, static_cast<std::uint8_t>(*key));
    }
    flags_.KeyShiftGuard = false;
}

}  // namespace kp
