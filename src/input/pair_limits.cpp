/*
 * The constructor resolves each ordered pair, lower then upper, to ParamIds: the gain/maximum rows
 * found by image address and the high-pass/low-pass of each output channel. partnerOf scans the
 * pairs in order, and keepOrder uses it to clamp a code against its partner's.
 */
#include "input/pair_limits.h"

#include <algorithm>

#include "base/output_channels.h"
#include "link/param_image.h"
#include "params/param_table.h"

namespace kp {

PairLimits::PairLimits(const ParamTable& table) {
    using namespace ImageMap;
    // An image address the table does not know becomes kNoParam.
    auto at = [&](int address) { return table.byImage(address).value_or(kNoParam); };
    pairs_ = {
        {at(kMicGain), at(kMicMaxGain)},
        {at(kMicHighpass), at(kMicLowpass)},
        {at(kEffectsGain), at(kEffectsMaxGain)},
        {at(kMusicGain), at(kMusicMaxGain)},
    };
    for (int c = 0; c < kOutputChannels; ++c)
        pairs_.push_back({table.Out(c, OutKind::HpFreq), table.Out(c, OutKind::LpFreq)});
}

std::optional<PairLimits::Partner> PairLimits::partnerOf(ParamId id) const {
    for (const Pair& p : pairs_) {
        if (p.lower == id) return Partner{p.upper, true};
        if (p.upper == id) return Partner{p.lower, false};
    }
    return std::nullopt;
}

int PairLimits::keepOrder(ParamId id, int code, int partnerCode) const {
    const auto partner = partnerOf(id);
    if (!partner) return code;
    // For example, a lower member at code 50 against an upper at 40 is held to 40. An upper member
    // at 30 against a lower at 40 is raised to 40.
    return partner->isLower ? std::min(code, partnerCode) : std::max(code, partnerCode);
}

}  // namespace kp
