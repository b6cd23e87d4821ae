/*
 * Puts an "EQ Flat" picture button into the header of the microphone PEQ frame, Frame1(65), and of
 * the music one, Frame1(63), each placed left of that frame's block switch. A click calls click
 * with the frame's index in the loop: 0 for the microphone frame, 1 for the music frame.
 */
#include "pages/rows/eq_flat_buttons.h"

#include "base/object_name.h"
#include "pages/main_controls.h"
#include "pages/rows/fader_groups.h"
#include "resources/look.h"
#include "resources/main_window_layout.h"
#include "resources/pictures.h"
#include "widgets/controls.h"

namespace kp {

namespace ML = MainWindowLayout;

namespace {
constexpr int kMicPeqFrame = 65, kMusicPeqFrame = 63;
constexpr double kButtonWidth = 1200, kGap = 120;
}  // namespace

void BuildEqFlatButtons(MainControls& c, const PictureSet& pictures,
                        const std::function<void(int)>& click) {
    const int frames[2] = {kMicPeqFrame, kMusicPeqFrame};
    const double widths[2] = {ML::kMicPeqFrame.width, ML::kMusicPeqFrame.width};
    for (int i = 0; i < 2; ++i) {
        FramePanel& frame = c.Frame1.at(frames[i]);
        const double width = widths[i];
        const TwipsRect switchPlace = HeaderSwitchPlace(width);
        // The button takes the switch's top and height and ends kGap before the switch's left
        // edge. With the switch at left L, the button spans L - 1320 to L - 120.
        const TwipsRect place{switchPlace.left - kGap - kButtonWidth, switchPlace.top,
                              kButtonWidth, switchPlace.height};
        const PictureButton button = MakePictureButton(
            frame, pictures.commandButton(), place, QStringLiteral("EQ Flat"), look::kText,
            [click, i] { click(i); });
        // The object name carries the same index i that the click passes, so EQ_FlatImage(0) is
        // the microphone button.
        button.image->setObjectName(ObjectName(Ctl::EQ_FlatImage, i));
        button.image->show();
        button.caption->show();
    }
}

}  // namespace kp
