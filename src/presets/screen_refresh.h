#pragma once

#include <functional>

#include "params/edit_road.h"
#include "presets/image_order.h"

namespace kp {

class BoxTexts;
class ParamTable;
class DeviceLink;
class ParamImage;
struct RegisterCache;
struct SavedTexts;

// Puts the parameter image on the whole screen (sending nothing), or one section of it on the
// screen and the device (a section apply). Both walk the orders over the edit road, so every
// control that shows a parameter follows it as for a user's edit, and every register-cache
// group ends holding the image's bytes.
//
// Every control shows a byte out of its parameter's range at the nearest code the parameter
// takes (the road hands its views no other), while the image and the register cache keep the
// byte: a value byte is stored and sent as it is, and a switch, option or mute-all byte that
// names no state shows the nearest state's face and is neither written back nor sent.
// Every routine runs to its last step: a step that fails is reported and passed over.
class ScreenRefresh {
public:
    struct Hooks {
        // The end of each loader: the main window enabled, and the device preset dialog's
        // "STORE" and "RECALL" buttons shown again when that dialog is open.
        std::function<void()> loaderDone;
    };

    ScreenRefresh(EditRoad& road, DeviceLink& link, RegisterCache& cache, const ParamImage& image,
                  const BoxTexts& boxes, Hooks hooks = {});

    // The whole-screen refresh: sends suppressed, LoadGuiFromImage, the output saved texts
    // emptied, LoadOutputPagesFromImage, SnapshotOutputTexts, sends back on, then the
    // microphone, music and effects text snapshots. Output links stay clear while it runs.
    void RefreshScreenFromImage();

    // Strip, Microphone, Effects, Music, Mixer pages and the output gain, polarity, delay and
    // limiter of every channel. The caller suppresses sends.
    void LoadGuiFromImage();
    // Crossovers, PEQ blocks, filter types, filters and band switches of CH1..CH5.
    void LoadOutputPagesFromImage();

    // The section applies, sending as they go (the caller leaves sends on).
    void ApplyMicSection();
    void ApplyEffectsSection();
    void ApplyMusicSection();
    // The speaker section: the five channel blocks, then the three routines below. Output links
    // are the caller's to hold off.
    void ApplyOutputSection();
    void ApplyOutputGainsAndPeqBypass();
    void ApplyOutputDelays();
    void ApplyMasterVolumeAndMute();

    // The text snapshots.
    void SnapshotOutputTexts();
    void SaveMicPeqTexts();
    void SaveMusicPeqTexts();
    void SaveEffectPeqTexts();
    // The start-up tick's snapshot: microphone and music, outputs, effects.
    void SaveAllTexts();

    const ImageOrders& orders() const { return orders_; }
    const ParamTable& table() const { return road_.table(); }
    // Steps that failed since the editor started; each was reported and passed over.
    int failedSteps() const { return failedSteps_; }

private:
    void walk(const ImageOrder& order, Origin origin);
    void step(const ImageStep& s, Origin origin);
    void loaderDone();

    EditRoad& road_;
    DeviceLink& link_;
    RegisterCache& cache_;
    const ParamImage& image_;
    const BoxTexts& boxes_;
    SavedTexts& texts_;
    Hooks hooks_;
    const ImageOrders orders_;
    int failedSteps_ = 0;
};

}  // namespace kp
