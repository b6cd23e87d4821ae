#pragma once

#include <optional>
#include <vector>

#include "params/param.h"

namespace kp {

class ParamTable;

// The parameters whose codes must stay in order: the gain never above the maximum gain
// (microphone, effects, music) and the high-pass never above the low-pass (microphone and
// every output channel). Equal codes are allowed.
class PairLimits {
public:
    explicit PairLimits(const ParamTable& table);

    struct Partner {
        ParamId other;
        bool isLower;  // the parameter asked about is the pair's lower member
    };
    std::optional<Partner> partnerOf(ParamId id) const;

    // The code of `id` after its pair's order is kept against the partner's code.
    int keepOrder(ParamId id, int code, int partnerCode) const;

private:
    struct Pair {
        ParamId lower, upper;
    };
    std::vector<Pair> pairs_;
};

}  // namespace kp
