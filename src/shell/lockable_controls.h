#pragma once

namespace kp {

// A run of controls of one control array (index -1 names a single control).
struct LockableControls {
    const char* name;
    int first;
    int last;
};

// The controls a locked device keeps the user from, all enabled or disabled together.
inline constexpr LockableControls kLockableControls[] = {
    {"LblTap", 0, 5},        {"ImgTap", 0, 5},          {"PicTap", 0, 5},     // pages and tabs
    {"Image7", 13, 15},      {"Image7", 59, 59},        {"TxtMICVolume", 0, 2},  // input volumes
    {"TxtFeedback", -1, -1},                                                     // and feedback
    {"Image7", 58, 58},      {"TxtMasterVoume", -1, -1},                     // master volume
    {"Frame1", 91, 91},                                                       // "Output Linked"
    {"Label3", 2, 9},        {"Image2", 2, 9},                  // feedback switch, output mutes
    {"LblFeedback", 0, 1},   {"ImgFeedback", 0, 1},             // feedback type
    {"ImgMuteAll", -1, -1},
    {"ImgMenu", 4, 4},       {"LblMenu", 4, 4},                 // "OPTIONS"
    {"ImgMenu", 7, 11},      {"LblMenu", 7, 11},                // file and device commands
    {"ImgOutCopy", -1, -1},  {"LblOutCopy", -1, -1},
    {"TxtGEQ", 24, 24},                                         // the current device preset
    {"ImgCHPEQbypass", 18, 20},                                 // MIC, EFFECTS, MUSIC mutes
    {"LblSourceIN", 0, 3},                                      // music source
    {"PTxt", 0, 2},                                             // section preset names
};

}  // namespace kp
