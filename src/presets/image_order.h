#pragma once

#include <cstdint>
#include <vector>

#include "params/param.h"

namespace kp {

class ParamTable;

// How one image byte is put on the screen (and, in a section apply, sent).
enum class Rule : std::uint8_t {
    Value,        // the byte as it is: text, thumb, node, code entry, cache byte
    Switch,       // the switch rule: 0 or 1 clicks the switch, any other byte does nothing
    Option,       // the selector rule: the option the byte names is clicked, else nothing
    OptionOrSend, // the selector rule, and a byte that names no option goes out in its group
    Resend,       // the block's frame once more, as its group stands
    BandType,     // an input band's type byte into its group (param: the band's switch)
    MuteAll,      // mute all, then (when it un-muted) every channel mute once more
    Held,         // shown and stored, not sent: the next step's frame carries it
    ClearMicPassTexts,  // the microphone high-pass and low-pass saved texts emptied
};

struct ImageStep {
    Rule rule;
    ParamId param;     // kNoParam for ClearMicPassTexts
    bool rawToCache;   // the byte goes into the cache group before the rule, whatever it is
};

using ImageOrder = std::vector<ImageStep>;

// The orders in which the whole-screen refresh and the section applies take the image, one list
// per step of the screen. Built once from the parameter table; every list names its
// parameters by their rows, in the order the image is taken.
struct ImageOrders {
    explicit ImageOrders(const ParamTable& table);

    // --- the refresh, in its order ---
    ImageOrder strip;        // music source, volumes, feedback, master volume, mutes
    ImageOrder microphone;   // the Microphone page
    ImageOrder effects;      // the Effects page, its mute aside
    ImageOrder music;        // the Music page, its source and mute aside
    ImageOrder mixers;       // mixer levels, microphone polarity, mixer polarities, AUX mutes
    ImageOrder outputs;      // gain, polarity, delay and limiter of CH1..CH5
    ImageOrder outputPages;  // crossovers, PEQ blocks, filter types, filters, band switches

    // --- the section applies ---
    ImageOrder applyMic;
    ImageOrder applyEffects;
    ImageOrder applyMusic;
    // The output section, in the four routines of its apply.
    ImageOrder applyOutputChannels;  // CH1..CH5 one after the other, 29 frames each
    ImageOrder applyOutputGainsAndPeqBypass;
    ImageOrder applyOutputDelays;
    ImageOrder applyMasterVolumeAndMute;
};

}  // namespace kp
