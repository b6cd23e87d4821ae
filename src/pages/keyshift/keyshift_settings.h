#pragma once

#include "pages/keyshift/keyshift_screen.h"
#include "params/edit_road.h"

namespace kp {

class DeviceLink;

// The KeyShift settings of the System page as rows of the parameter table (key, AutoClear,
// silence time, silence threshold): the user's edits, the start-up sync from the device and the
// apply after a preset file load all go over the edit road. A byte outside its row's range,
// from the device or an image, leaves its control as it is, is kept as loaded and is never sent.
class KeyShiftSettings {
public:
    KeyShiftSettings(EditRoad& road, DeviceLink& link, KeyShiftScreen& screen,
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
    // The four settings shown from the image and sent again: AutoClear, key, time, threshold.
    void ApplyKeyShiftFromImage();

    // The screen half of the four rows; the road calls it with the other views.
    EditView& view() { return view_; }

private:
    // Shows the KeyShift rows on the frame, with the handlers held off.
    class View final : public EditView {
    public:
        View(const ParamTable& table, KeyShiftScreen& screen, KeyShiftFlags& flags)
            : table_(table), screen_(screen), flags_(flags) {}
        void showParam(ParamId id, int code, Origin origin) override;
        void redrawGraph(ParamId, int, Origin) override {}

    private:
        const ParamTable& table_;
        KeyShiftScreen& screen_;
        KeyShiftFlags& flags_;
    };

    ParamId row(int item) const;
    bool inRange(int item, int value) const;
    void userEdit(int item, int code);

    EditRoad& road_;
    DeviceLink& link_;
    KeyShiftScreen& screen_;
    KeyShiftFlags& flags_;
    bool& edited_;
    View view_;
};

}  // namespace kp
