/*
 * Carries the parameter image onto the screen, or one section of it onto the screen and the
 * device, by walking step orders over the edit road. A refresh clears output links and suppresses
 * sends while it loads the GUI and the output pages, then snapshots the saved texts; a section
 * apply walks with Origin::Apply, so its edits send. Each walk holds curve redraws only for a
 * refresh, catches each step's std::exception, counts it in failedSteps_ and goes on. step picks
 * the work by the step's rule: cache takes, edits, switch and option restores, resends, held
 * values or mute-all.
 */
#include "presets/screen_refresh.h"

#include <QScopedValueRollback>
#include <QtGlobal>

#include <array>
#include <exception>

#include "base/output_channels.h"
#include "link/device_link.h"
#include "link/param_image.h"
#include "link/register_cache.h"
#include "params/editor_state.h"
#include "params/output_controls.h"
#include "params/param_table.h"
#include "params/road_rules.h"
#include "params/saved_texts.h"

namespace kp {

namespace {

}  // namespace

// texts_ is bound to the road state's saved texts, so the snapshots land where the road keeps
// them; orders_ is built once here from the road's table.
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

// The link rollback is made first and so is undone last: the caller's links come back only after
// sends are back on and the three PEQ snapshots have run.
void ScreenRefresh::RefreshScreenFromImage() {
    // Output links clear while the screen is rebuilt, so that no channel's handler carries its
    // value into another channel before that one has been read; the caller's links come back after.
    const QScopedValueRollback links(road_.state().OutputLinked);
    // The rollback has already kept the caller's links, so clearing them here is undone when the
    // method returns.
    road_.state().OutputLinked.fill(false);
    {
        // Ends with the inner block, putting SendsSuppressed back to whatever it was before, not
        // simply to false; the PEQ snapshots below run after that.
        const QScopedValueRollback suppressed(link_.SendsSuppressed, true);
        LoadGuiFromImage();
        // Emptied between the two loaders, so the output snapshot that follows reads the boxes the
        // output pages have just filled.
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
    // Each loader ends by calling the hook, so a whole refresh calls it twice, once after each
    // loader.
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
    namespace OC = OutputControls;
    for (int c = 0; c < OC::kBoxChannels; ++c) {
        for (int f = 0; f < OC::kFilters; ++f) {
            texts_.SaveOutputFreqText(boxes_, OC::FilterBox(c, f, 0));
            texts_.SaveOutputQText(boxes_, OC::FilterBox(c, f, 1));
            texts_.SaveOutputGainText(boxes_, OC::FilterBox(c, f, 2));
        }
        for (bool low : {false, true}) texts_.SaveOutputHpLpText(boxes_, OC::CrossoverBox(c, low));
    }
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

// A section apply holds no redraws, so each step draws its own curve as it edits.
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
            // A ClearMicPassTexts step carries kNoParam and has no table row, so it is reported
            // under the name "texts".
            const char* name = s.param == kNoParam ? "texts" : road_.table()[s.param].name.c_str();
            qWarning("image step for %s failed: %s", name, e.what());
        }
    }
    if (!batch) return;
    try {
        // Inside its own try, so a redraw that throws is counted like a failed step. Every step's
        // std::exception is caught above, so the hold taken for a refresh is always reached here
        // and released.
        road_.releaseRedraws();
    } catch (const std::exception& e) {
        ++failedSteps_;
        qWarning("redrawing the curves after the refresh failed: %s", e.what());
    }
}

// Handled before the table lookup, because a text step's kNoParam indexes no row of the table.
void ScreenRefresh::step(const ImageStep& s, Origin origin) {
    if (s.rule == Rule::ClearMicPassTexts) {
        texts_.clearMicPassTexts();
        return;
    }
    const int address = road_.table()[s.param].image;
    // A band type sits kBandType bytes past the parameter's own image address and only goes into
    // its cache slot; no control is edited.
    if (s.rule == Rule::BandType) {
        road_.takeIntoCache(s.param, image_.GetImageByte(address + ImageMap::kBandType),
                            CacheSlot::kBandType);
        return;
    }
    const int byte = image_.GetImageByte(address);
    // With rawToCache the cache takes the byte as the image holds it, before the rule below may
    // show a nearer code.
    if (s.rawToCache) road_.takeIntoCache(s.param, byte);
    switch (s.rule) {
    case Rule::Value: road_.edit(s.param, byte, origin); return;
    case Rule::Switch: RestoreSwitch(road_, s.param, byte, origin); return;
    case Rule::Option: RestoreOption(road_, s.param, byte, origin); return;
    case Rule::OptionOrSend:
        // The cache took the byte; a refresh drops the frame.
        if (!RestoreOption(road_, s.param, byte, origin)) road_.resend(s.param);
        return;
    case Rule::Resend: road_.resend(s.param); return;
    case Rule::Held:
        // A held value is shown, drawn and stored directly, with no call to edit.
        road_.present(s.param, byte, origin);
        road_.redraw(s.param, byte, origin);
        road_.store(s.param, byte);
        return;
    case Rule::MuteAll:
        // Un-muting puts every channel's own mute back; the refresh then does it once more.
        if (RestoreMuteAll(road_, byte, origin) && byte == 0)
            for (int k = 0; k < kOutputChannels; ++k) {
                const ParamId mute = road_.table().Out(k, OutKind::Mute);
                RestoreChannelMute(road_, k, road_.code(mute), origin);
            }
        return;
    // Listed only so the switch names every rule; both rules returned earlier in this method.
    case Rule::ClearMicPassTexts:
    case Rule::BandType: return;
    }
}

void ScreenRefresh::loaderDone() {
    // The hook is optional; without it a loader simply ends.
    if (hooks_.loaderDone) hooks_.loaderDone();
}

}  // namespace kp
