#include "params/control_map.h"

#include "link/param_image.h"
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

    // Value boxes of the EQ bands: band b shows frequency, Q and gain in boxes 3b .. 3b + 2
    // (microphone and music), the pre-EQ bands of echo and reverb from boxes 4 and 25.
    constexpr OutKind fields[3]{OutKind::FilterFreq, OutKind::FilterQ, OutKind::FilterGain};
    for (int f = 0; f < 3; ++f) {
        for (int b = 0; b < 10; ++b) {
            bind("TxtPEQMIC", 3 * b + f, t.MicPeq(b, fields[f]));
            bind("TxtPEQMus", 3 * b + f, t.MusicPeq(b, fields[f]));
        }
        for (int b = 0; b < 3; ++b) {
            bind("TxtEffect", 4 + 3 * b + f, t.EchoPreEq(b, fields[f]));
            bind("TxtEffect", 25 + 3 * b + f, t.ReverbPreEq(b, fields[f]));
        }
    }
    // Output boxes: channel c holds high-pass 11c, Filter-1..3 from 11c + 1, low-pass 11c + 10;
    // its Filter-4 and Filter-5 triples start at 96 - 6c and 99 - 6c.
    for (int c = 0; c < 5; ++c) {
        bind("TxtOutput", 11 * c, t.Out(c, OutKind::HpFreq));
        bind("TxtOutput", 11 * c + 10, t.Out(c, OutKind::LpFreq));
        for (int j = 0; j < 5; ++j) {
            const int first = j < 3 ? 11 * c + 1 + 3 * j : 96 - 6 * c + 3 * (j - 3);
            for (int f = 0; f < 3; ++f) bind("TxtOutput", first + f, t.Out(c, fields[f], j));
        }
    }
    using namespace ImageMap;
    auto at = [&](int address) { return t.byImage(address).value_or(kNoParam); };
    bind("TxtPEQMIC", 30, at(kMicHighpass));
    bind("TxtPEQMIC", 41, at(kMicLowpass));
    bind("TxtPEQMIC", 31, at(kMicGain));
    bind("TxtPEQMIC", 43, at(kMicMaxGain));
    bind("TxtPEQMIC", 51, at(kMicCompressor + 3));  // ratio
    bind("TxtGEQ", 39, at(kMusicGain));
    bind("TxtGEQ", 46, at(kMusicMaxGain));
    bind("TxtEffect", 13, at(kEchoParam0));  // echo delay time
    bind("TxtEffect", 42, at(kEffectsGain));
    bind("TxtEffect", 46, at(kEffectsMaxGain));
    bind("TxtMixer", 37, t.AuxLevel(1, 3));  // AUX "R" bus, source "R"
    for (int c = 0; c < 5; ++c) bind("TxtLimiter", 52 + c, t.Out(c, OutKind::Gain));
}

void ControlMap::bind(const QString& array, int index, ParamId param, Role role, int option) {
    const ControlKey key{array, index};
    const ControlBinding binding{param, role, option};
    const auto known = bindings_.find(key);
    if (known != bindings_.end() && known->second.param == param && known->second.role == role &&
        known->second.option == option)
        return;  // bound twice the same way: once is enough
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
