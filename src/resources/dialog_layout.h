#pragma once

#include <array>

#include "resources/twips.h"

// Geometry of the program's own message box and input box, in twips.
namespace kp::MessageBoxLayout {
inline constexpr double kWidth = 7755, kHeight = 2070;
inline constexpr TwipsRect kIcon{360, 743, 750, 735};  // ImgMsgIcon(0)
inline constexpr TwipsPoint kText{1320, 960};          // MsgLbl
// ImgMenu(7) "Confirm" and ImgMenu(8) "Cancel" with their captions LblMenu(7), (8).
inline constexpr TwipsRect kConfirm{6240, 600, 1200, 405};
inline constexpr TwipsRect kCancel{6240, 1200, 1200, 405};
}  // namespace kp::MessageBoxLayout

namespace kp::InputBoxLayout {
inline constexpr double kWidth = 7755, kHeight = 2085;
inline constexpr TwipsPoint kPrompt{360, 480};            // LblLimiter(81)
inline constexpr TwipsRect kNameBox{360, 840, 7065, 285};  // TxtEffect(17)
inline constexpr TwipsRect kConfirm{4920, 1320, 1200, 405};
inline constexpr TwipsRect kCancel{6240, 1320, 1200, 405};
// ImgClose(0) "Close", (1) "Minimize", (2) without action.
inline constexpr auto kImgClose = std::to_array<TwipsRect>({
    {7470, 15, 255, 255},
    {7155, 15, 255, 255},
    {6840, 15, 255, 255},
});
}  // namespace kp::InputBoxLayout
