#pragma once

#include "base/control_names.h"

namespace kp {

// A run of controls of one control array (index -1 names a single control).
struct LockableControls {
    Ctl name;
    int first;
    int last;
};

// The controls a locked device keeps the user from, all enabled or disabled together.
inline constexpr LockableControls kLockableControls[] = {
    {Ctl::LblTap, 0, 5},
    {Ctl::ImgTap, 0, 5},
    {Ctl::PicTap, 0, 5},  // pages and tabs
    {Ctl::Image7, 13, 15},
    {Ctl::Image7, 59, 59},
    {Ctl::TxtMICVolume, 0, 2},   // input volumes
    {Ctl::TxtFeedback, -1, -1},  // and feedback
    {Ctl::Image7, 58, 58},
    {Ctl::TxtMasterVoume, -1, -1},  // master volume
    {Ctl::Frame1, 91, 91},          // "Output Linked"
    {Ctl::Label3, 2, 9},
    {Ctl::Image2, 2, 9},  // feedback switch, output mutes
    {Ctl::LblFeedback, 0, 1},
    {Ctl::ImgFeedback, 0, 1},  // feedback type
    {Ctl::ImgMuteAll, -1, -1},
    {Ctl::ImgMenu, 4, 4},       {Ctl::LblMenu, 4, 4},                 // "OPTIONS"
    {Ctl::ImgMenu, 7, 11},      {Ctl::LblMenu, 7, 11},                // file and device commands
    {Ctl::ImgOutCopy, -1, -1},  {Ctl::LblOutCopy, -1, -1},
    {Ctl::TxtGEQ, 24, 24},                                         // the current device preset
    {Ctl::ImgCHPEQbypass, 18, 20},                                 // MIC, EFFECTS, MUSIC mutes
    {Ctl::LblSourceIN, 0, 3},
    {Ctl::ImgSourceIN, 0, 3},                                      // music source, lamps too
    {Ctl::PTxt, 0, 2},                                             // section preset names
};

}  // namespace kp
