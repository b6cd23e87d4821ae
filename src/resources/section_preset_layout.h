#pragma once

#include "resources/control_painter.h"
#include "resources/twips.h"

// Geometry of the section preset controls, in twips: the frames "Music", "Microphone" and
// "Speaker" on the System page and "Effects Presets" on the Effects page (page-relative), their
// controls (frame-relative), and the name boxes PTxt.
namespace kp::SectionPresetLayout {

inline constexpr double kKey = kPresetKeySize;  // a slot picture, square
inline constexpr double kRowTop = 375;          // the first row under a frame's caption
inline constexpr double kBoxHeight = 345;

// System page: one frame a section under "Pink Noise", one row of controls in each.
inline constexpr double kSystemFrameLeft = 240, kSystemFrameWidth = 11160;
inline constexpr double kSystemFrameHeight = 960, kSystemFramePitch = 1140;
inline constexpr double kSystemFirstFrameTop = 3240;
inline constexpr TwipsRect systemFrame(int row) {
    return {kSystemFrameLeft, kSystemFirstFrameTop + kSystemFramePitch * row, kSystemFrameWidth,
            kSystemFrameHeight};
}
// P1..P3, then the seven slot pictures.
inline constexpr TwipsRect pButton(int p) { return {180 + 615.0 * p, kRowTop, 555, kKey}; }
inline constexpr TwipsRect systemSlot(int i) { return {2130 + 480.0 * i, kRowTop, kKey, kKey}; }
inline constexpr TwipsRect kSystemNameCaption{5640, kRowTop, 780, kKey};
inline constexpr TwipsRect kSystemNameBox{6480, kRowTop + 30, 1800, kBoxHeight};
inline constexpr TwipsRect kSystemStore{8520, kRowTop, 1200, kKey};
inline constexpr TwipsRect kSystemRecall{9840, kRowTop, 1200, kKey};

// Effects page: the frame under "Eff. Gain" in the right-hand column; ten slot pictures in two
// rows of five, the name, STORE and RECALL side by side.
inline constexpr TwipsRect kEffectsFrame{12170, 5565, 2365, 2505};
inline constexpr TwipsRect effectsSlot(int i) {
    return {120 + 435.0 * (i % 5), kRowTop + 465.0 * (i / 5), kKey, kKey};
}
inline constexpr TwipsRect kEffectsNameCaption{120, 1380, 600, kBoxHeight};
inline constexpr TwipsRect kEffectsNameBox{720, 1380, 1525, kBoxHeight};
inline constexpr TwipsRect kEffectsStore{120, 1920, 1035, kKey};
inline constexpr TwipsRect kEffectsRecall{1210, 1920, 1035, kKey};

// PTxt(0) and (1): in the caption row of the "PEQ" frame of the Music and Microphone pages,
// frame-relative, left of "EQ Flat".
inline constexpr TwipsRect kPeqNameCaption{1320, 25, 720, 285};
inline constexpr TwipsRect kPeqNameBox{2100, 25, 1800, 285};
// PTxt(2): on the channel tab strip of the Outputs page, right of the tabs (page-relative).
inline constexpr TwipsRect kSpeakerNameCaption{10380, 180, 1860, 330};
inline constexpr TwipsRect kSpeakerNameBox{12300, 180, 1800, 330};

}  // namespace kp::SectionPresetLayout
