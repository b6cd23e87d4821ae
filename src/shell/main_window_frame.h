#pragma once

namespace kp {

class MainWindow;
class PictureSet;

// Builds the frame's own controls: title images, clock, link LED and status label, the section
// captions and master volume bar of the strip above the pages, the page tabs, and the "Output
// Linked" boxes and command buttons of the strip below the pages.
void BuildMainWindowFrame(MainWindow& window, const PictureSet& pictures);

}  // namespace kp
