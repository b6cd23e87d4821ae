/*
 * Relates value boxes to mouse-wheel families in both directions. RulesOfBox finds the box's
 * family by its array in kFamilies and fills its rules, asking the control map and the typed-entry
 * tables about the bound parameter. BoxOfWheelIndex goes back from a family and wheel index to a
 * box. The volume family spans three arrays, so it numbers its boxes through kVolumeBoxes; every
 * other family uses the box index itself.
 */
#include "input/box_families.h"

#include <array>

#include "input/typed_entry.h"

namespace kp {

namespace {

struct Family {
    Ctl array;
    WheelFamilyId wheel;
    bool pressedOnRefusedSign;
};

const Family kFamilies[] = {
    {Ctl::TxtPEQMIC, FamilyPeqMic, true},
    {Ctl::TxtEffect, FamilyEffect, false},
    {Ctl::TxtGEQ, FamilyGeq, false},
    {Ctl::TxtMixer, FamilyMixer, false},
    {Ctl::TxtLimiter, FamilyLimiter, false},
    {Ctl::TxtOutput, FamilyOutput, true},
    {Ctl::TxtMICVolume, FamilyVolume, false},
    {Ctl::TxtFeedback, FamilyVolume, false},
    {Ctl::TxtMasterVoume, FamilyVolume, false},
    {Ctl::TxtPEQMus, FamilyPeqMus, true},
};

// FamilyVolume numbers its boxes on its own: MIC-1, MIC-2, feedback intensity, master, MIC-3.
constexpr auto kVolumeBoxes = std::to_array<ControlKey>({
    {Ctl::TxtMICVolume, 0},
    {Ctl::TxtMICVolume, 1},
    {Ctl::TxtFeedback, -1},
    {Ctl::TxtMasterVoume, -1},
    {Ctl::TxtMICVolume, 2},
});

// A pair missing from kVolumeBoxes falls back to its own index.
long volumeIndex(Ctl array, int index) {
    for (std::size_t i = 0; i < kVolumeBoxes.size(); ++i)
        if (kVolumeBoxes[i].array == array && kVolumeBoxes[i].index == index)
            return static_cast<long>(i);
    return index;
}

}  // namespace

BoxRules RulesOfBox(const ControlMap& map, const ParamTable& table, Ctl array, int index) {
    for (const Family& f : kFamilies) {
        if (array != f.array) continue;
        BoxRules r;
        r.wheelFamily = f.wheel;
        r.wheelIndex = f.wheel == FamilyVolume ? volumeIndex(array, index) : index;
        // Unbound boxes still get a family and index but take no wheel.
        r.takesWheel = map.find(array, index) != nullptr;
        r.typedEntry = TakesTypedValue(map, table, array, index);
        r.pressedOnRefusedSign = f.pressedOnRefusedSign;
        return r;
    }
    // An array absent from kFamilies gets default-constructed rules.
    return {};
}

std::optional<ControlKey> BoxOfWheelIndex(int family, int index) {
    if (family == FamilyVolume) {
        // FamilyVolume is handled before the loop because three kFamilies rows share it.
        if (index < 0 || index >= static_cast<int>(kVolumeBoxes.size())) return std::nullopt;
        return kVolumeBoxes[static_cast<std::size_t>(index)];
    }
    for (const Family& f : kFamilies)
        if (f.wheel == family) return ControlKey{f.array, index};
    return std::nullopt;
}

}  // namespace kp
