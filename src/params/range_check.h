#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace kp {

class ParamTable;

// Whether bytes read from a file could be an image this editor made: the first one, placed at
// the image addresses from `first` on, that lies above its parameter's range; none when all fit.
// Bytes no parameter uses are not checked, nor codes below a range (a slope code 0 is what
// never-written data holds).
std::optional<int> FirstByteAboveRange(const ParamTable& table, int first,
                                       std::span<const std::uint8_t> bytes);

}  // namespace kp
