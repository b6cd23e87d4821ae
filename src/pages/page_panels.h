#pragma once

namespace kp {

class MainWindow;
class PictureSet;

// Builds the six pages (PicTap), the output sub-pages CH1..CH6 (PicPost) with their channel
// tabs, and the eight EQ graph canvases (PicEQ) in their places. The pages' other controls are
// added by their own builders.
void BuildPagePanels(MainWindow& window, const PictureSet& pictures);

}  // namespace kp
