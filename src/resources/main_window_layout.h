#pragma once

#include <array>

#include "base/output_channels.h"
#include "resources/twips.h"

// Geometry of the main window, in twips. Page-relative rectangles say so.
namespace kp::MainWindowLayout {

// The window the user sees; the load cuts it to this size.
inline constexpr TwipsRect kWindow{0, 0, 15440, 11555};
// The skin pictures: a little smaller than the window, drawn from its top left corner.
inline constexpr double kSkinWidth = 15435, kSkinHeight = 11550;

// ---- title bar ----
inline constexpr double kTitleBarHeight = 405;
inline constexpr TwipsRect kTitleLogo{120, 60, 2040, 285};
// ImgClose(0) "Close", (1) "Minimize", (2) the third image without action.
inline constexpr auto kImgClose = std::to_array<TwipsRect>({
    {15120, 100, 255, 255},
    {14800, 100, 255, 255},
    {14490, 100, 255, 255},
});
inline constexpr TwipsPoint kClock{7545, 45};            // Label2
inline constexpr TwipsRect kLedBox{2250, 60, 400, 230};   // LEDShp, a circle in this box
inline constexpr TwipsPoint kStatusLabel{2700, 75};      // Label1(234)
inline constexpr TwipsRect kModelPlate{13200, 60, 1140, 285};

// ---- strip above the pages: sections that hold the always-visible controls ----
struct StripSection {
    int captionLabel;  // index in Label1, or -1 for none
    const char* caption;
    TwipsRect place;
};
inline constexpr double kStripTop = 480, kStripHeight = 1440;
inline constexpr auto kTopStrip = std::to_array<StripSection>({
    {0, "Source IN", {120, kStripTop, 2430, kStripHeight}},
    {1, "Microphone Input Volume", {2640, kStripTop, 3960, kStripHeight}},
    {2, "Feedback Suppressor", {6690, kStripTop, 3180, kStripHeight}},
    {3, "Master Output Volume", {9960, kStripTop, 2670, kStripHeight}},
    {-1, "", {12720, kStripTop, 2580, kStripHeight}},  // output mutes and "MuteALL"
});
static_assert(kTopStrip.size() == 5, "kTopStrip: four captioned sections, then the mutes");
inline constexpr TwipsPoint kStripCaptionOffset{150, 60};
// Image9, the fill bar of the master volume, and the groove it runs in.
inline constexpr TwipsRect kMasterVolumeBar{10230, 1305, 555, 135};
inline constexpr TwipsRect kMasterVolumeGroove{10200, 1275, 2190, 195};

// ---- page tabs and pages ----
inline constexpr double kTabWidth = 2580, kTabHeight = 525;
inline constexpr double kTabTop = 2010, kMixerTabTop = 2012;
struct TabPlace {
    int page;  // PageId
    double left;
};
// Left to right: Music, Microphone, Effects, Mixer, Outputs, System.
inline constexpr auto kTabs = std::to_array<TabPlace>({
    {2, 120}, {0, 2640}, {1, 5160}, {3, 7680}, {5, 10200}, {4, 12720},
});
// LblTap captions by PageId.
inline constexpr auto kTabCaptions = std::to_array<const char*>(
    {"Microphone", "Effects", "Music", "Mixer", "System", "Outputs"});
static_assert(kTabs.size() == kTabCaptions.size(), "kTabs: one tab per caption of kTabCaptions");

inline constexpr double kPageWidth = 14655, kPageHeight = 8175, kPageTop = 2640;
inline constexpr double kPageLeft = 400;         // pages 0..4, placed by the load
inline constexpr double kOutputsPageLeft = 360;  // page 5 keeps its own place
inline constexpr TwipsRect pageRect(int page) {
    return {page == 5 ? kOutputsPageLeft : kPageLeft, kPageTop, kPageWidth, kPageHeight};
}

// ---- Outputs page (relative to page 5) ----
inline constexpr TwipsRect kSubPage{120, 600, 14295, 7575};   // PicPost(0..5)
inline constexpr TwipsRect kPostStrip{120, 105, 14370, 480};  // ImgPost(0)
inline constexpr double kPostTabPitch = 1830, kPostTabWidth = 1770, kPostTabInset = 30;
// The tab of channel i inside the strip picture, relative to the strip.
inline constexpr TwipsRect postTabInStrip(int i) {
    return {kPostTabInset + kPostTabPitch * i, 0, kPostTabWidth, kPostStrip.height};
}
// LblPost(i), relative to page 5.
inline constexpr TwipsRect postTabLabel(int i) {
    return postTabInStrip(i).movedBy(kPostStrip.left, kPostStrip.top);
}

// ---- EQ graphs ----
inline constexpr TwipsPoint kGraphInSubPage{3240, 100};  // PicEQ 0, 3..7 in PicPost
// The "PEQ" frames of the Microphone (Frame1 65) and Music (Frame1 63) pages, page-relative,
// and the graph inside each.
inline constexpr TwipsRect kMicPeqFrame{5040, 75, 9495, 4800};
inline constexpr TwipsPoint kMicGraphInFrame{675, 400};
inline constexpr TwipsRect kMusicPeqFrame{5040, 75, 9495, 4800};
inline constexpr TwipsPoint kMusicGraphInFrame{675, 405};

// ---- Effects page: the "ECHO" (Frame1 75) and "REVERB" (Frame1 83) frames and the effects'
// "Eff. Gain" frame at the right ("Effects Presets" under it), page-relative, and the type lists EffectModeCombo(0), (1) in
// them, frame-relative ----
inline constexpr TwipsRect kEchoFrame{120, 75, 5950, 7995};
inline constexpr TwipsRect kReverbFrame{6145, 75, 5950, 7995};
inline constexpr TwipsRect kEffectGainFrame{12170, 75, 2365, 5400};
inline constexpr TwipsRect kEffectModeCombo{180, 390, 2700, 315};

// ---- strip below the pages ----
inline constexpr TwipsRect kBottomStrip{0, 10815, 15440, 740};
inline constexpr TwipsRect kOutputLinkedFrame{400, 10860, 4200, 630};  // Frame1(91)
// OutLink(i), relative to the frame.
inline constexpr TwipsRect outLinkBox(int i) { return {165 + 780.0 * i, 285, 690, 270}; }

inline constexpr double kButtonWidth = 1200, kButtonHeight = 405, kButtonTop = 10980;
// The command buttons ImgMenu / LblMenu of the strip.
struct CommandButton {
    int index;
    const char* caption;
    double left;
};
inline constexpr auto kCommandButtons = std::to_array<CommandButton>({
    {7, "STORE", 4800},
    {8, "RECALL", 6120},
    {9, "BackUp", 7440},
    {10, "ReBuild", 8760},
    {11, "PRESETS", 13680},
});
inline constexpr TwipsRect kLockButton{10080, kButtonTop, kButtonWidth, kButtonHeight};  // ImgLock
// "OPTIONS" on the System page, in the page's own coordinates.
inline constexpr TwipsRect kOptionsButton{13080, 240, kButtonWidth, kButtonHeight};
inline constexpr TwipsRect kDeviceCurrentPresetBox{11430, 11025, 2100, 330};

inline constexpr TwipsRect commandButton(double left) {
    return {left, kButtonTop, kButtonWidth, kButtonHeight};
}

}  // namespace kp::MainWindowLayout
