#include "params/road_rules.h"

#include <algorithm>

#include "base/output_channels.h"
#include "params/editor_state.h"
#include "params/param_table.h"

namespace kp {

namespace {

bool isMicrophonePass(const Param& p) {
    return p.group == Group::MicHighpass || p.group == Group::MicLowpass;
}

}  // namespace

bool NamesOption(const Param& p, int code) {
    switch (p.codec) {
    case Codec::Slope:
        // The microphone offers "-12dB/oct Butterworth" (1) and "-24dB/oct Butterworth" (5);
        // the outputs every code 1..8.
        if (isMicrophonePass(p)) return code == 1 || code == 5;
        return code >= 1 && code <= 8;
    case Codec::FilterType:
        // "Peaking EQ" and the one shelf the filter offers: low (1) on Filter-1, high (2) on
        // Filter-3.
        return code == 0 || code == p.max;
    default:
        return code >= p.min && code <= p.max;
    }
}

int NearestValidCode(const Param& p, int code) {
    const int clamped = std::clamp(code, static_cast<int>(p.min), static_cast<int>(p.max));
    for (int d = 0; d <= p.max - p.min; ++d) {
        if (clamped - d >= p.min && NamesOption(p, clamped - d)) return clamped - d;
        if (clamped + d <= p.max && NamesOption(p, clamped + d)) return clamped + d;
    }
    return clamped;
}

namespace {

// A byte the control cannot take: its nearest face on the screen and the curves, while the
// image and the device keep what they hold.
void showOnly(EditRoad& road, ParamId id, int byte, Origin origin) {
    road.present(id, byte, origin);
    road.redraw(id, byte, origin);
}

}  // namespace

bool RestoreSwitch(EditRoad& road, ParamId id, int byte, Origin origin) {
    if (byte != 0 && byte != 1) {
        showOnly(road, id, byte, origin);
        return false;
    }
    road.edit(id, byte, origin);
    return true;
}

bool RestoreOption(EditRoad& road, ParamId id, int byte, Origin origin) {
    if (!NamesOption(road.table()[id], byte)) {
        showOnly(road, id, byte, origin);
        return false;
    }
    road.edit(id, byte, origin);
    return true;
}

void RestoreChannelMute(EditRoad& road, int channel, int byte, Origin origin) {
    const bool audible = byte == 0;
    road.state().ChannelActive.at(static_cast<std::size_t>(channel)) = audible;
    road.edit(road.table().Out(channel, OutKind::Mute), audible ? 0 : 1, origin);
}

bool RestoreMuteAll(EditRoad& road, int byte, Origin origin) {
    if (byte != 0 && byte != 1) {
        road.state().ChannelActive.fill(false);
        showOnly(road, road.table().MuteAll(), byte, origin);
        return false;
    }
    const bool muted = byte == 1;
    road.state().ChannelActive.fill(!muted);
    road.edit(road.table().MuteAll(), byte, origin);
    if (!muted)
        for (int k = 0; k < kOutputChannels; ++k) {
            const ParamId mute = road.table().Out(k, OutKind::Mute);
            RestoreChannelMute(road, k, road.code(mute), origin);
        }
    return true;
}

}  // namespace kp
