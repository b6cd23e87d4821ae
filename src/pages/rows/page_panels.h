#pragma once

#include <functional>

class QWidget;

namespace kp {

struct MainControls;
class PictureSet;

// What the page frames hand back to the window.
struct PageActions {
    std::function<void(int)> postTab;  // a channel tab "CH 1".."CH 6" clicked
    std::function<void(int)> menu;     // a command button clicked (ImgMenu index)
};

// Builds the six pages (PicTap), the output sub-pages CH1..CH6 (PicPost) with their channel
// tabs, and the eight EQ graph canvases (PicEQ) in their places. The pages' other controls are
// added by their own builders.
void BuildPagePanels(QWidget& window, MainControls& controls, const PictureSet& pictures,
                     const PageActions& actions);

}  // namespace kp
