#include "input/box_families.h"

#include <initializer_list>
#include <utility>

namespace kp {

namespace {

bool inRanges(int index, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [first, last] : ranges)
        if (index >= first && index <= last) return true;
    return false;
}

struct Family {
    Ctl array;
    WheelFamilyId wheel;
    bool (*typed)(int index);
    bool pressedOnRefusedSign;
};

const Family kFamilies[] = {
    {Ctl::TxtPEQMIC, FamilyPeqMic, [](int i) { return inRanges(i, {{0, 30}, {41, 41}}); }, true},
    {Ctl::TxtEffect, FamilyEffect, [](int i) { return inRanges(i, {{4, 12}, {25, 33}}); }, false},
    {Ctl::TxtGEQ, FamilyGeq, [](int) { return false; }, false},
    {Ctl::TxtMixer, FamilyMixer, [](int) { return false; }, false},
    {Ctl::TxtLimiter, FamilyLimiter, [](int) { return false; }, false},
    {Ctl::TxtOutput, FamilyOutput, [](int i) { return inRanges(i, {{0, 101}}); }, true},
    {Ctl::TxtMICVolume, FamilyVolume, [](int) { return false; }, false},
    {Ctl::TxtFeedback, FamilyVolume, [](int) { return false; }, false},
    {Ctl::TxtMasterVoume, FamilyVolume, [](int) { return false; }, false},
    {Ctl::TxtPEQMus, FamilyPeqMus, [](int i) { return inRanges(i, {{0, 29}}); }, true},
};

// FamilyVolume numbers its boxes on its own: MIC-1, MIC-2, feedback, master, MIC-3.
long volumeIndex(Ctl array, int index) {
    if (array == Ctl::TxtFeedback) return 2;
    if (array == Ctl::TxtMasterVoume) return 3;
    return index == 2 ? 4 : index;
}

}  // namespace

BoxRules RulesOfBox(Ctl array, int index) {
    for (const Family& f : kFamilies) {
        if (array != f.array) continue;
        BoxRules r;
        r.wheelFamily = f.wheel;
        r.wheelIndex = f.wheel == FamilyVolume ? volumeIndex(array, index) : index;
        // The device preset box TxtGEQ(24) shares the music index space (24 would step a music
        // PEQ frequency), so it takes no wheel; it shows a name that only a recall writes.
        const bool presetBox = f.wheel == FamilyGeq && index == 24;
        r.takesWheel = !presetBox;
        r.editKeys = presetBox;
        r.typedEntry = f.typed(index);
        r.pressedOnRefusedSign = f.pressedOnRefusedSign;
        return r;
    }
    return {};
}

}  // namespace kp
