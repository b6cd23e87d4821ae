#include "params/range_check.h"

#include "link/register_cache.h"
#include "params/param_table.h"
#include "params/road_rules.h"

namespace kp {

namespace {

bool isBandRecord(Group group) {
    switch (group) {
    case Group::MicPeq:
    case Group::MusicPeq:
    case Group::EchoPreEq:
    case Group::ReverbPreEq:
    case Group::OutputFilter: return true;
    default: return false;
    }
}

}  // namespace

ImageValues::ImageValues(const ParamTable& table) {
    for (auto& v : values_) v.set();
    auto only = [this](int address, auto takes) {
        std::bitset<256>& v = values_.at(address);
        for (int code = 0; code < 256; ++code) v[code] = takes(code);
        // A device read stores a 0xFF byte as 0, so an image read back from the device and
        // stored by this editor can hold 0 wherever the device held 0xFF (a slope among them).
        v[0] = true;
    };
    for (const Param& p : table.rows()) {
        // A byte no frame carries reaches the device only inside a whole image, never in a
        // parameter's frame: whatever it holds, it never makes an image foreign.
        if (p.image < 0 || p.send == Send::None) continue;
        only(p.image, [&p](int code) { return NamesOption(p, code); });
        const int type = p.image - ImageMap::kBandBypass + ImageMap::kBandType;
        if (isBandRecord(p.group) && p.slot == CacheSlot::kBandBypass && !table.byImage(type))
            only(type, [](int code) { return code == 0; });
    }
}

std::optional<int> ImageValues::firstForeign(int first, std::span<const std::uint8_t> bytes) const {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int address = first + static_cast<int>(i);
        if (address >= 0 && address < ImageMap::kSize && !holds(address, bytes[i])) return address;
    }
    return std::nullopt;
}

}  // namespace kp
