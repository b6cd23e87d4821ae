#pragma once

#include "params/edit_road.h"

namespace kp {

struct Param;

// How a stored byte is put back on a switch or a selector, over the edit road.
//
// A switch edit on the road is its click: the views draw the face from the code, and the edit
// stores the byte, fills the cache byte, updates the dependants and the curve, and sends (the
// link drops the frame while sends are suppressed). Putting the opposite face first and then
// clicking, as the device's own editor does, ends in the same place.

// Whether a code names one of a selector's options (a switch's two states included).
bool NamesOption(const Param& param, int code);

// The code every control shows for a stored code: the code itself when the parameter takes
// it, else the nearest one it takes (the lower of two as near). An image from the device or a
// file can hold any byte; the byte itself stays in the image and the cache.
int NearestValidCode(const Param& param, int code);

// The switch rule: a byte 0 or 1 clicks the switch into that state; any other byte shows the
// nearest state's face and redraws what depends on it, but is neither written back nor sent.
// Returns whether the switch took the byte.
bool RestoreSwitch(EditRoad& road, ParamId id, int byte, Origin origin);

// The selector rule: the option the byte names is clicked; a byte that names no option shows
// the nearest option lit, as the switch rule does. Returns whether an option was clicked.
bool RestoreOption(EditRoad& road, ParamId id, int byte, Origin origin);

// The channel rule for CH1..CH5 (channel 0..4): a byte 0 leaves the channel audible, any other
// byte muted (written back as 1).
void RestoreChannelMute(EditRoad& road, int channel, int byte, Origin origin);

// Mute all: 1 mutes all five channels and reads none of their bytes; 0 un-mutes all and then
// puts each channel's own mute back from the image; any other byte shows all muted, as 1 does,
// without writing or sending anything. Returns whether the byte was taken.
bool RestoreMuteAll(EditRoad& road, int byte, Origin origin);

}  // namespace kp
