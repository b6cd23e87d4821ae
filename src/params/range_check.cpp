#include "params/range_check.h"

#include "params/param_table.h"

namespace kp {

std::optional<int> FirstByteAboveRange(const ParamTable& table, int first,
                                       std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int address = first + static_cast<int>(i);
        const auto id = table.byImage(address);
        if (id && bytes[i] > table[*id].max) return address;
    }
    return std::nullopt;
}

}  // namespace kp
