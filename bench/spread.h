#pragma once

#include <algorithm>
#include <vector>

namespace kp::bench {

// The least, middle and greatest of a benchmark's runs.
struct Spread {
    double min, median, max;
};

inline Spread spreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

}  // namespace kp::bench
