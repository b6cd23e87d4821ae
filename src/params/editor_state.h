#pragma once

#include <array>

#include "base/output_channels.h"
#include "params/saved_texts.h"

namespace kp {

// The value-box families of the mouse wheel: which box array `WheelIndex` counts in.
enum WheelFamilyId : int {
    FamilyNone = -1,
    FamilyPeqMic = 0,    // TxtPEQMIC
    FamilyEffect = 1,    // TxtEffect
    FamilyGeq = 2,       // TxtGEQ
    FamilyMixer = 3,     // TxtMixer
    FamilyLimiter = 4,   // TxtLimiter
    FamilyOutput = 5,    // TxtOutput
    FamilyVolume = 10,   // TxtMICVolume, TxtFeedback, TxtMasterVoume
    FamilyPeqMus = 11,   // TxtPEQMus
};

// The editor's own state beside the image: the output link and copy flags.
struct EditorState {
    // One per output channel CH1..CH5, set while its "Output Linked" box is ticked.
    std::array<bool, kOutputChannels> OutputLinked{};
    // Set while an output copy runs; click handlers then call no link routine.
    bool CopyInProgress = false;

    // The value box that has the focus and takes the wheel: set by the box's focus handler.
    int WheelFamily = FamilyNone;
    int WheelIndex = 0;

    // CH1..CH5 audible: the channel mute toggles on it, mute
    // all clears all five.
    std::array<bool, kOutputChannels> ChannelActive{true, true, true, true, true};

    // The saved texts of the typed-entry boxes.
    SavedTexts savedTexts;

    // Channel 1..5; false for any other.
    bool isLinked(int channel) const {
        return channel >= 1 && channel <= 5 && OutputLinked[channel - 1];
    }
};

}  // namespace kp
