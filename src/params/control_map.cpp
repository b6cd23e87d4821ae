#include "params/control_map.h"

#include "params/param_table.h"

namespace kp {

ControlMap::ControlMap(const ParamTable& t) : byParam_(static_cast<std::size_t>(t.size())) {
    // The strip: master volume thumb, box and fill bar.
    bind("Image7", 58, t.MasterVolume());
    bind("TxtMasterVoume", -1, t.MasterVolume());
    bind("Image9", -1, t.MasterVolume(), Role::Bar);

    // Output delays: coarse thumbs Image6(186 + c), fine thumbs Image6(38 + c); both show in
    // the millisecond box TxtLimiter(34 + c) and the metre box TxtLimiter(18 + c).
    for (int c = 0; c < 5; ++c) {
        const ParamId coarse = t.Out(c, OutKind::DelayCoarse);
        bind("Image6", 186 + c, coarse);
        bind("Image6", 38 + c, t.Out(c, OutKind::DelayFine));
        bind("TxtLimiter", 34 + c, coarse, Role::DelayMs);
        bind("TxtLimiter", 18 + c, coarse, Role::DelayMetres);
    }
}

void ControlMap::bind(const QString& array, int index, ParamId param, Role role, int option) {
    const ControlKey key{array, index};
    const ControlBinding binding{param, role, option};
    bindings_[key] = binding;
    byParam_.at(param).emplace_back(key, binding);
}

const ControlBinding* ControlMap::find(const QString& array, int index) const {
    const auto it = bindings_.find({array, index});
    return it == bindings_.end() ? nullptr : &it->second;
}

const std::vector<std::pair<ControlKey, ControlBinding>>& ControlMap::controlsOf(
    ParamId id) const {
    return id < byParam_.size() ? byParam_[id] : none_;
}

}  // namespace kp
