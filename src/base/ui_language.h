#pragma once

namespace kp {

// Which captions and messages the program shows; this build always runs in English.
struct UiLanguage {
    bool ChineseUi = false;
};

}  // namespace kp
