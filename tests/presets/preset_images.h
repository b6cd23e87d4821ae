#pragma once

#include <QByteArray>

#include <vector>

#include "link/param_image.h"
#include "params/param_table.h"
#include "params/range_check.h"

namespace kp::test {

// An image unlike the defaults, every byte 1..254 (no 0xFF, which the device reads as 0).
inline ParamImage::Bytes patternImage(int seed) {
    ParamImage::Bytes b;
    for (int i = 0; i < ImageMap::kSize; ++i)
        b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + (i * 7 + seed * 13) % 254);
    return b;
}

// Whether the byte at address has a meaning that limits its values.
inline bool limited(const ImageValues& values, int address) {
    for (int v = 0; v < 256; ++v)
        if (!values.holds(address, static_cast<std::uint8_t>(v))) return true;
    return false;
}

// A value the byte at address can hold, picked by n among them.
inline std::uint8_t heldValue(const ImageValues& values, int address, int n) {
    std::vector<std::uint8_t> held;
    for (int v = 0; v < 256; ++v)
        if (values.holds(address, static_cast<std::uint8_t>(v)))
            held.push_back(static_cast<std::uint8_t>(v));
    return held[static_cast<std::size_t>(n) % held.size()];
}

// An image unlike the defaults that this editor could have stored: patternImage with every
// byte the device's map gives a meaning folded into the values it can hold.
inline ParamImage::Bytes presetImage(int seed) {
    const ImageValues values{ParamTable()};
    ParamImage::Bytes b = patternImage(seed);
    for (int a = 0; a < ImageMap::kSize; ++a) {
        auto& v = b[static_cast<std::size_t>(a)];
        if (limited(values, a)) v = heldValue(values, a, v);
    }
    return b;
}

inline QByteArray asBytes(const ParamImage::Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

}  // namespace kp::test
