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
    const char* array;
    WheelFamilyId wheel;
    bool (*typed)(int index);
    bool pressedOnRefusedSign;
};

const Family kFamilies[] = {
    {"TxtPEQMIC", FamilyPeqMic, [](int i) { return inRanges(i, {{0, 30}, {41, 41}}); }, true},
    {"TxtEffect", FamilyEffect, [](int i) { return inRanges(i, {{4, 12}, {25, 33}}); }, false},
    {"TxtGEQ", FamilyGeq, [](int) { return false; }, false},
    {"TxtMixer", FamilyMixer, [](int) { return false; }, false},
    {"TxtLimiter", FamilyLimiter, [](int) { return false; }, false},
    {"TxtOutput", FamilyOutput, [](int i) { return inRanges(i, {{0, 101}}); }, true},
    {"TxtMICVolume", FamilyVolume, [](int) { return false; }, false},
    {"TxtFeedback", FamilyVolume, [](int) { return false; }, false},
    {"TxtMasterVoume", FamilyVolume, [](int) { return false; }, false},
    {"TxtPEQMus", FamilyPeqMus, [](int i) { return inRanges(i, {{0, 29}}); }, true},
};

// FamilyVolume numbers its boxes on its own: MIC-1, MIC-2, feedback, master, MIC-3.
long volumeIndex(const QString& array, int index) {
    if (array == QLatin1String("TxtFeedback")) return 2;
    if (array == QLatin1String("TxtMasterVoume")) return 3;
    return index == 2 ? 4 : index;
}

}  // namespace

BoxRules RulesOfBox(const QString& array, int index) {
    for (const Family& f : kFamilies) {
        if (array != QLatin1String(f.array)) continue;
        BoxRules r;
        r.wheelFamily = f.wheel;
        r.wheelIndex = f.wheel == FamilyVolume ? volumeIndex(array, index) : index;
        // The device preset number TxtGEQ(24) shares the music index space (24 would step a
        // music PEQ frequency), so it takes no wheel.
        r.takesWheel = !(f.wheel == FamilyGeq && index == 24);
        r.typedEntry = f.typed(index);
        r.pressedOnRefusedSign = f.pressedOnRefusedSign;
        return r;
    }
    return {};
}

}  // namespace kp
