#include "presets/screen_refresh.h"

#include <QtGlobal>

#include <array>
#include <exception>

#include "link/device_link.h"
#include "link/param_image.h"
#include "link/register_cache.h"
#include "params/editor_state.h"
#include "params/param_table.h"
#include "params/road_rules.h"
#include "params/saved_texts.h"

namespace kp {

namespace {

// Sets a flag for the life of a scope and clears it after, however the scope ends.
class SendsSuppressedScope {
public:
    explicit SendsSuppressedScope(DeviceLink& link) : link_(link) { link_.SendsSuppressed = true; }
    ~SendsSuppressedScope() { link_.SendsSuppressed = false; }
    SendsSuppressedScope(const SendsSuppressedScope&) = delete;
    SendsSuppressedScope& operator=(const SendsSuppressedScope&) = delete;

private:
    DeviceLink& link_;
};

// Output links clear while the screen is rebuilt, so that no channel's handler carries its value
// into another channel before that one has been read; the caller's links come back after.
class LinksClearedScope {
public:
    explicit LinksClearedScope(EditorState& state) : state_(state), saved_(state.OutputLinked) {
        state_.OutputLinked.fill(false);
    }
    ~LinksClearedScope() { state_.OutputLinked = saved_; }
    LinksClearedScope(const LinksClearedScope&) = delete;
    LinksClearedScope& operator=(const LinksClearedScope&) = delete;

private:
    EditorState& state_;
    std::array<bool, 5> saved_;
};

// The TxtOutput boxes of the output snapshot, in the order their texts are taken: frequency,
// Q and gain boxes of Filter-1..3 (CH1..CH6 per filter), then Filter-4 and Filter-5; then the
// crossover boxes.
constexpr std::array<int, 30> kFreqBoxes{1,  12, 23, 34, 45, 56, 4,  15, 26, 37,
                                         48, 59, 7,  18, 29, 40, 51, 62, 66, 72,
                                         78, 84, 90, 96, 69, 75, 81, 87, 93, 99};
constexpr std::array<int, 12> kHpLpBoxes{0, 11, 22, 33, 44, 55, 10, 21, 32, 43, 54, 65};

}  // namespace

ScreenRefresh::ScreenRefresh(EditRoad& road, DeviceLink& link, RegisterCache& cache,
                             const ParamImage& image, const BoxTexts& boxes, Hooks hooks)
    : road_(road),
      link_(link),
      cache_(cache),
      image_(image),
      boxes_(boxes),
      texts_(road.state().savedTexts),
      hooks_(std::move(hooks)),
      orders_(road.table()) {}

void ScreenRefresh::RefreshScreenFromImage() {
    const LinksClearedScope links(road_.state());
    {
        const SendsSuppressedScope suppressed(link_);
        LoadGuiFromImage();
        texts_.clearOutputTexts();
        LoadOutputPagesFromImage();
        SnapshotOutputTexts();
    }
    SaveMicPeqTexts();
    SaveMusicPeqTexts();
    SaveEffectPeqTexts();
}

void ScreenRefresh::LoadGuiFromImage() {
    // Every group first, so that the groups no step reaches hold the image too.
    cache_.loadFromImage(image_);
    for (const ImageOrder* order :
         {&orders_.strip, &orders_.microphone, &orders_.effects, &orders_.music, &orders_.mixers,
          &orders_.outputs})
        walk(*order, Origin::Refresh);
    // The pink-noise level is in no image: its box and thumb show the level a switch-on sends.
    const ParamId level = road_.table().PinkNoiseLevel();
    road_.present(level, road_.code(level), Origin::Refresh);
    loaderDone();
}

void ScreenRefresh::LoadOutputPagesFromImage() {
    walk(orders_.outputPages, Origin::Refresh);
    loaderDone();
}

void ScreenRefresh::ApplyMicSection() { walk(orders_.applyMic, Origin::Apply); }
void ScreenRefresh::ApplyEffectsSection() { walk(orders_.applyEffects, Origin::Apply); }
void ScreenRefresh::ApplyMusicSection() { walk(orders_.applyMusic, Origin::Apply); }

void ScreenRefresh::ApplyOutputSection() {
    walk(orders_.applyOutputChannels, Origin::Apply);
    ApplyOutputGainsAndPeqBypass();
    ApplyOutputDelays();
    ApplyMasterVolumeAndMute();
}

void ScreenRefresh::ApplyOutputGainsAndPeqBypass() {
    walk(orders_.applyOutputGainsAndPeqBypass, Origin::Apply);
}
void ScreenRefresh::ApplyOutputDelays() { walk(orders_.applyOutputDelays, Origin::Apply); }
void ScreenRefresh::ApplyMasterVolumeAndMute() {
    walk(orders_.applyMasterVolumeAndMute, Origin::Apply);
}

void ScreenRefresh::SnapshotOutputTexts() {
    for (int box : kFreqBoxes) texts_.SaveOutputFreqText(boxes_, box);
    for (int box : kFreqBoxes) texts_.SaveOutputQText(boxes_, box + 1);
    for (int box : kFreqBoxes) texts_.SaveOutputGainText(boxes_, box + 2);
    for (int box : kHpLpBoxes) texts_.SaveOutputHpLpText(boxes_, box);
}

void ScreenRefresh::SaveMicPeqTexts() { texts_.SaveMicPeqTexts(boxes_); }
void ScreenRefresh::SaveMusicPeqTexts() { texts_.SaveMusicPeqTexts(boxes_); }
void ScreenRefresh::SaveEffectPeqTexts() { texts_.SaveEffectPeqTexts(boxes_); }

void ScreenRefresh::SaveAllTexts() {
    SaveMicPeqTexts();
    SaveMusicPeqTexts();
    SnapshotOutputTexts();
    SaveEffectPeqTexts();
}

void ScreenRefresh::walk(const ImageOrder& order, Origin origin) {
    // A refresh finds every code in the image before it starts, so each curve element is drawn
    // once, at the end, from the image.
    const bool batch = origin == Origin::Refresh;
    if (batch) road_.holdRedraws();
    for (const ImageStep& s : order) {
        try {
            step(s, origin);
        } catch (const std::exception& e) {
            ++failedSteps_;
            const char* name = s.param == kNoParam ? "texts" : road_.table()[s.param].name.c_str();
            qWarning("image step for %s failed: %s", name, e.what());
        }
    }
    if (!batch) return;
    try {
        road_.releaseRedraws();
    } catch (const std::exception& e) {
        ++failedSteps_;
        qWarning("redrawing the curves after the refresh failed: %s", e.what());
    }
}

void ScreenRefresh::step(const ImageStep& s, Origin origin) {
    if (s.rule == Rule::ClearMicPassTexts) {
        texts_.clearMicPassTexts();
        return;
    }
    const int address = road_.table()[s.param].image;
    if (s.rule == Rule::BandType) {
        road_.takeIntoCache(s.param, image_.GetImageByte(address + ImageMap::kBandType),
                            CacheSlot::kBandType);
        return;
    }
    const int byte = image_.GetImageByte(address);
    if (s.rawToCache) road_.takeIntoCache(s.param, byte);
    switch (s.rule) {
    case Rule::Value: road_.edit(s.param, byte, origin); return;
    case Rule::Switch: RestoreSwitch(road_, s.param, byte, origin); return;
    case Rule::Option: RestoreOption(road_, s.param, byte, origin); return;
    case Rule::Resend: road_.resend(s.param); return;
    case Rule::Held:
        road_.present(s.param, byte, origin);
        road_.redraw(s.param, byte, origin);
        road_.store(s.param, byte);
        return;
    case Rule::MuteAll:
        // Un-muting puts every channel's own mute back; the refresh then does it once more.
        if (RestoreMuteAll(road_, byte, origin) && byte == 0)
            for (int k = 0; k < 5; ++k) {
                const ParamId mute = road_.table().Out(k, OutKind::Mute);
                RestoreChannelMute(road_, k, road_.code(mute), origin);
            }
        return;
    case Rule::ClearMicPassTexts:
    case Rule::BandType: return;
    }
}

void ScreenRefresh::loaderDone() {
    if (hooks_.loaderDone) hooks_.loaderDone();
}

}  // namespace kp
