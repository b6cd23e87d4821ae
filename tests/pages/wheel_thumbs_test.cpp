// The thumb that a wheel step on a value box flashes pressed: the thumb on screen that shows the
// box's parameter, and none for the boxes whose value has no thumb picture.
#include <gtest/gtest.h>

#include "pages/editing_input.h"
#include "pages/editor_screen.h"
#include "params/editor_core.h"
#include "support/pages/screen_rig.h"

namespace kp::test {
namespace {

class WheelThumbsTest : public ScreenRig {
protected:
    // The thumbs pressed after one step of the box WheelIndex `index` of `family` names.
    QStringList pressedAfterStep(int family, int index) {
        const auto thumbs = app->mainWindow().findChildren<SliderThumb*>();
        for (SliderThumb* t : thumbs) t->setLook(ThumbLook::Normal);
        EditorState& state = app->core().state;
        state.WheelFamily = family;
        state.WheelIndex = index;
        app->screen()->editingInput().step(+1);
        QStringList pressed;
        for (SliderThumb* t : thumbs)
            if (t->look() == ThumbLook::Pressed) pressed << t->objectName();
        return pressed;
    }
};

TEST_F(WheelThumbsTest, AStepFlashesTheThumbOfTheBoxsValue) {
    linkedEditor();
    struct Case {
        int family, index;
        Ctl array;
        int thumb;
    };
    const Case cases[] = {
        {FamilyPeqMic, 29, Ctl::ImgMicrophone, 106}, {FamilyPeqMic, 41, Ctl::Image7, 31},
        {FamilyPeqMic, 52, Ctl::ImgMicrophone, 152}, {FamilyPeqMic, 40, Ctl::ImgMicrophone, 0},
        {FamilyEffect, 27, Ctl::Image7, 44},         {FamilyEffect, 6, Ctl::Image7, 35},
        {FamilyEffect, 14, Ctl::Image7, 17},         {FamilyEffect, 34, Ctl::Image7, 51},
        {FamilyEffect, 47, Ctl::Image7, 32},         {FamilyEffect, 45, Ctl::Image6, 37},
        {FamilyOutput, 89, Ctl::Image6, 23},         {FamilyOutput, 17, Ctl::Image6, 230},
        {FamilyOutput, 21, Ctl::Image7, 4},          {FamilyLimiter, 34, Ctl::Image6, 186},
        {FamilyLimiter, 14, Ctl::ImgLimiter, 212},   {FamilyLimiter, 56, Ctl::Image6, 196},
        {FamilyVolume, 2, Ctl::Image7, 15},          {FamilyVolume, 4, Ctl::Image7, 59},
        {FamilyPeqMus, 29, Ctl::ImgMusic, 29},       {FamilyPeqMus, 30, Ctl::ImgMusic, 30},
        {FamilyGeq, 46, Ctl::Image6, 74},            {FamilyGeq, 45, Ctl::Image6, 36},
        {FamilyMixer, 37, Ctl::ImgMixer, 37},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pressedAfterStep(c.family, c.index), QStringList{ObjectName(c.array, c.thumb)})
            << c.family << " " << c.index;
    // Frequency and Q boxes, the master volume, the pink-noise level, a metres box, boxes
    // without a parameter and the hidden CH6 gain box, which takes no step.
    const std::pair<int, int> none[] = {
        {FamilyPeqMic, 9},   {FamilyOutput, 15}, {FamilyOutput, 2},  {FamilyVolume, 3},
        {FamilyGeq, 47},     {FamilyEffect, 41}, {FamilyLimiter, 18}, {FamilyPeqMus, 0},
        {FamilyEffect, 25},  {FamilyMixer, 27},  {FamilyLimiter, 57}};
    for (const auto& [family, index] : none)
        EXPECT_EQ(pressedAfterStep(family, index), QStringList{}) << family << " " << index;
}

}  // namespace
}  // namespace kp::test
