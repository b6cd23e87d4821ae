#pragma once

#include <array>

#include "resources/twips.h"

// Geometry of the device preset dialog (frmPresetName) and the type list buttons, in twips.
namespace kp::PresetDialogLayout {
inline constexpr double kWidth = 8400, kHeight = 5700;
inline constexpr double kRowHeight = 270;
inline constexpr double kNumberColumn = 900, kNameColumn = 2550;
inline constexpr TwipsPoint kListCaption{240, 330};  // Label1(1) "Preset List:"
// PresetList(0): header and presets 1..15; PresetList(1): header and presets 16..20.
inline constexpr auto kGrids = std::to_array<TwipsRect>({
    {240, 660, kNumberColumn + kNameColumn + 60, 16 * kRowHeight + 60},
    {4200, 660, kNumberColumn + kNameColumn + 60, 6 * kRowHeight + 60},
});
static_assert(kGrids.size() == 2, "kGrids: PresetList(0) and PresetList(1)");
inline constexpr TwipsPoint kNumberCaption{4200, 2565};      // Label1(235) "NO.:"
inline constexpr TwipsRect kNumberBox{5040, 2505, 1200, 330};  // TxtGEQ(24)
inline constexpr TwipsPoint kNameCaption{4200, 3045};        // Label1(0) "Name:"
inline constexpr TwipsRect kNameBox{5040, 2985, 2640, 330};    // TxtGEQ(0)
inline constexpr TwipsRect kStore{4560, 3750, 1200, 405};      // ImgMenu2(5) / LblMenu(5)
inline constexpr TwipsRect kRecall{6120, 3750, 1200, 405};     // ImgMenu2(6) / LblMenu(6)
inline constexpr TwipsRect kStatus{240, 5160, 7920, 300};      // MsgLbl
// ImgClose(0) "Close", (1) "Minimize", (2) without action.
inline constexpr auto kImgClose = std::to_array<TwipsRect>({
    {8115, 15, 255, 255},
    {7800, 15, 255, 255},
    {7485, 15, 255, 255},
});
}  // namespace kp::PresetDialogLayout

// The "Add" and "Delete" buttons beside the echo and reverb type lists, in the coordinates of the
// frames "ECHO" and "REVERB" (the lists stand at 180, 390).
namespace kp::EffectTypeListLayout {
inline constexpr TwipsRect kAdd{2985, 375, 960, 345};     // CmdEffectMode(0) / (2)
inline constexpr TwipsRect kDelete{4035, 375, 960, 345};  // CmdEffectMode(1) / (3)
}  // namespace kp::EffectTypeListLayout
