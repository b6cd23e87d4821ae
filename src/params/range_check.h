#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>

#include "link/param_image.h"

namespace kp {

class ParamTable;

// The values each byte of the image can hold, by address, so that bytes read from a file reach
// the device only when they could be an image of this editor or of the device. A byte a frame
// carries holds the codes its row names (a selector's options, else its range); a band record's
// type byte no row edits holds 0, the type its band's frame carries. Bytes no frame carries (a
// row the image only keeps, the other half of a start-gain pair, bytes the device's map leaves
// unused) hold anything.
class ImageValues {
public:
    explicit ImageValues(const ParamTable& table);

    bool holds(int address, std::uint8_t value) const { return values_.at(address).test(value); }

    // The first byte, placed at the image addresses from `first` on, that holds a value its
    // address cannot; none when all fit.
    std::optional<int> firstForeign(int first, std::span<const std::uint8_t> bytes) const;

private:
    std::array<std::bitset<256>, ImageMap::kSize> values_;
};

}  // namespace kp
