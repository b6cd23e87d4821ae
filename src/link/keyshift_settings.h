#pragma once

#include "link/keyshift_screen.h"

namespace kp {

class DeviceLink;
class ParamImage;
class Senders;

// The KeyShift settings of the System page: the user's edits, the start-up sync from the device
// and the apply after a preset file load. Image bytes 624 key (0..24), 625 AutoClear (0..1),
// 626 silence time (0..12), 627 silence threshold (0..25); a byte outside its range, from the
// device or an image, leaves its control as it is, is kept as loaded and is never sent.
class KeyShiftSettings {
public:
    KeyShiftSettings(DeviceLink& link, ParamImage& image, Senders& senders, KeyShiftScreen& screen,
                     KeyShiftFlags& flags, bool& keyShiftEdited);

    // --- user edits (each does nothing while KeyShiftGuard is set) ---
    // HScroll2 moved: show, store and send the key; the next poll tick then skips.
    void HScroll2_Change();
    void Option1_Click(int index);
    void TimeCombo_Click(int index);
    void ThrCombo_Click(int index);

    // The device's key (12 when it does not answer) and the image's other three settings shown;
    // nothing stored or sent.
    void SyncKeyShiftFromDevice();
    // The four settings shown from the image and sent: AutoClear, key, time, threshold.
    void ApplyKeyShiftFromImage();

    static bool inRange(int item, int value);

private:
    // Byte 625 on the options; another value leaves both.
    void showAutoClear(int value);

    DeviceLink& link_;
    ParamImage& image_;
    Senders& senders_;
    KeyShiftScreen& screen_;
    KeyShiftFlags& flags_;
    bool& edited_;
};

}  // namespace kp
