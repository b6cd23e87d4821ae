/*
 * Assembles the running editor's screen around one EditorCore. The value-box services and input
 * handlers come first, then every page's rows, KeyShift and EQ flat, then the views, which join
 * the edit road in a fixed order before the output linker takes the road. Later steps use what
 * earlier ones made, so the constructor's order must hold: the rows need the wired box services,
 * the output page needs the typed entry, and the view list dereferences the KeyShift settings and
 * the output page.
 */
#include "pages/editor_screen.h"

#include <QTimer>

#include <initializer_list>

#include "base/chinese_captions.h"
#include "curves/eq_flat.h"
#include "input/box_families.h"
#include "link/device_link.h"
#include "link/senders.h"
#include "outlink/output_linker.h"
#include "pages/editing_input.h"
#include "pages/keyshift/keyshift_frame.h"
#include "pages/keyshift/keyshift_poll.h"
#include "pages/keyshift/keyshift_settings.h"
#include "pages/main_controls.h"
#include "pages/nodes/node_editor.h"
#include "pages/rows/effects_rows.h"
#include "pages/rows/eq_flat_buttons.h"
#include "pages/rows/master_delay_rows.h"
#include "pages/rows/microphone_rows.h"
#include "pages/rows/mixer_rows.h"
#include "pages/rows/music_rows.h"
#include "pages/rows/output_rows.h"
#include "pages/rows/section_preset_frames.h"
#include "pages/rows/strip_rows.h"
#include "pages/rows/system_rows.h"
#include "pages/switch_clicks.h"
#include "pages/views/curve_view.h"
#include "pages/views/node_view.h"
#include "pages/views/screen_view.h"
#include "pages/views/strip_mutes.h"
#include "pages/views/switch_view.h"
#include "pages/wheel_hook.h"
#include "params/editor_core.h"
#include "params/input_controls.h"
#include "platform/dialogs.h"
#include "presets/preset_messages.h"
#include "widgets/value_box.h"

namespace kp {

namespace {
constexpr int kFlatGainCode = 24;  // 0.0 dB

const InputControls::BandControls& peqBands(int section) {
    // Section 0 picks the microphone bands; any other value picks the music bands.
    return section == 0 ? InputControls::kMicBands : InputControls::kMusicBands;
}
}  // namespace

EditorScreen::EditorScreen(ScreenWindow window, EditorCore& core, ScreenServices services)
    : w_(window), core_(core), s_(std::move(services)) {
    // The fields are given by position: a box's rules from the control map and parameter table,
    // hooking and unhooking the wheel, and a warning dialog whose text and title are localized.
    boxServices_ = std::make_unique<ValueBoxServices>(ValueBoxServices{
        [this](Ctl array, int index) {
            return RulesOfBox(core_.controlMap, core_.road.table(), array, index);
        },
        [this] { w_.wheel.HookWheel(); },
        [this] { w_.wheel.UnhookWheel(); },
        [this](const QString& text, const QString& title) {
            s_.dialogs.show({Localized(s_.language, text), LocalizedTitle(s_.language, title),
                             DialogButtons::Ok, DialogIcon::Warning});
        }});
    editingInput_ = std::make_unique<EditingInput>(w_.controls, w_.wheel, core_, s_.link,
                                                   s_.tables, s_.boxTexts);
    // wire fills the remaining callbacks of the same services object before rows hands it to every
    // page.
    editingInput_->wire(*boxServices_);
    switchClicks_ = std::make_unique<SwitchClicks>(w_.controls, core_.controlMap, core_.road,
                                                   s_.boxTexts);
    switchClicks_->pinkNoise = [this](bool on) { PinkNoiseSwitch(on); };
    RowServices rows{w_.controls, s_.pictures,        core_.road,  core_.controlMap,
                     *boxServices_, switchClicks_.get(), &s_.boxTexts};
    buildPages(rows);
    wireKeyShift();
    wireEqFlat();
    screenView_ = std::make_unique<ScreenView>(w_.controls, core_.controlMap, core_.road, s_.tables);
    screenView_->setBarStart(MasterBarStart());
    curveView_ = std::make_unique<CurveView>(core_.table, core_.controlMap, s_.image, s_.tables,
                                             w_.graphs);
    switchView_ = std::make_unique<SwitchView>(w_.controls, core_.controlMap);
    nodeEditor_ = std::make_unique<NodeEditor>(w_.controls, core_.road, core_.controlMap, s_.tables,
                                               w_.animationTimer);
    nodeView_ = std::make_unique<NodeView>(w_.controls, core_.controlMap, core_.road, s_.tables,
                                           core_.state.savedTexts);
    nodeView_->placeAll();
    stripMutes_ = std::make_unique<StripMutes>(w_.window, rows, w_.muteTimer);
    // The road's views, in the order every edit runs them: KeyShift's frame and the controls'
    // texts and thumbs first, then what is read from them (the output boxes' and every box's
    // saved texts), then the graphs, switches, nodes and the strip's mutes.
    for (EditView* view : std::initializer_list<EditView*>{
             &keyShiftSettings_->view(), screenView_.get(), outputsPage_.get(),
             curveView_.get(), switchView_.get(), nodeView_.get(), &editingInput_->savedTextView(),
             stripMutes_.get()})
        core_.road.addView(view);
    // Linked output channels follow every edit of their source.
    linker_ = std::make_unique<OutputLinker>(core_.road);
}

// Defaulted here, where the owned types are complete, which destroying them through unique_ptr
// requires.
EditorScreen::~EditorScreen() = default;

// Every page's rows, the output page's handlers and the section preset frames.
void EditorScreen::buildPages(RowServices& rows) {
    QWidget& w = w_.window;
    BuildMasterAndDelays(w, rows);
    // In order: whether the link is down, the message shown when demo mode refuses, and opening
    // the copy dialog.
    OutputsPage::Hooks outputHooks{
        [this] { return s_.link.LinkDown; },
        [this] {
            s_.dialogs.tell(PresetText(s_.language, PresetMessage::DemoRefused),
                            DialogIcon::Information);
        },
        [this] {
            // Without an openCopyDialog service the request does nothing.
            if (s_.openCopyDialog) s_.openCopyDialog();
        }};
    outputsPage_ = std::make_unique<OutputsPage>(w_.controls, core_.road, core_.controlMap,
                                                 s_.tables, editingInput_->typedEntry(),
                                                 std::move(outputHooks));
    outputsPage_->build(rows);
    BuildMicrophonePage(w_.controls, rows);
    BuildMusicPage(w_.controls, rows);
    BuildEffectsPage(w_.controls, rows);
    BuildMixerPage(rows);
    BuildStrip(w, rows);
    BuildSystemPage(rows);
    sectionFrames_ = std::make_unique<SectionPresetFrames>(
        w_.controls, s_.pictures, s_.sectionPresets, [this](int index) {
            // Likewise, a missing menuCommand leaves a section frame's click without effect.
            if (s_.menuCommand) s_.menuCommand(index);
        });
}

void EditorScreen::PinkNoiseSwitch(bool on) {
    // The switch goes straight to the senders, outside the road, as 1 for on and 0 for off.
    s_.senders.SendPinkNoiseSwitch(on ? 1 : 0);
    const ParamId level = core_.table.PinkNoiseLevel();
    // Turning on re-edits the level with its own current code, so the road shows, stores and sends
    // it again; turning off sends only the switch.
    if (on) core_.road.edit(level, core_.road.code(level), Origin::Click);
}

void EditorScreen::wireKeyShift() {
    keyShiftFrame_ = BuildKeyShiftFrame(w_.controls);
    // The settings and the poll are given the same keyShiftFlags_ and KeyShift edited state, and
    // the frame is built first because both take it.
    keyShiftSettings_ = std::make_unique<KeyShiftSettings>(
        core_.road, s_.link, *keyShiftFrame_, keyShiftFlags_, w_.keyShiftEdited);
    // The frame's signals go to the settings only once the settings exist.
    keyShiftFrame_->connectTo(*keyShiftSettings_);
    keyShiftPoll_ = std::make_unique<KeyShiftPoll>(s_.link, core_.road, *keyShiftFrame_,
                                                   keyShiftFlags_, w_.keyShiftEdited,
                                                   w_.controls.Drag);
    // Every timeout of keyTimer runs one poll step through TimerKey_Timer.
    QObject::connect(&w_.keyTimer, &QTimer::timeout, &w_.window,
                     [this] { keyShiftPoll_->TimerKey_Timer(); });
}

// Each band's frequency and Q boxes take their saved texts back and its gain goes to 0 dB
// over the road, which shows, stores and sends it whatever the band's switch shows.
void EditorScreen::wireEqFlat() {
    FlattenPeqHooks hooks;
    hooks.restoreFreqQTexts = [this](int section, int band) {
        const InputControls::BandControls& c = peqBands(section);
        // The restore starts at the band's first box; the hook then returns the texts now in boxes
        // 0 and 1, read back after the restore.
        const int first = c.box(band, 0);
        SavedTexts& saved = core_.state.savedTexts;
        if (section == 0)
            saved.RestoreMicPeqBandTexts(s_.boxTexts, first);
        else
            saved.RestoreMusicPeqBandTexts(s_.boxTexts, first);
        return FlattenPeqHooks::BandTexts{s_.boxTexts.boxText(c.boxes, first),
                                          s_.boxTexts.boxText(c.boxes, c.box(band, 1))};
    };
    hooks.setBandGainFlat = [this](int section, int band) {
        const ParamId gain = section == 0 ? core_.table.MicPeq(band, OutKind::FilterGain)
                                          : core_.table.MusicPeq(band, OutKind::FilterGain);
        // The edit uses Origin::Apply with the fixed flat code, whatever the band's gain was.
        core_.road.edit(gain, kFlatGainCode, Origin::Apply);
        // The gain box shows a committed value again: its fader loses a typed entry's look.
        const InputControls::BandControls& c = peqBands(section);
        editingInput_->showThumb(c.boxes, c.box(band, 2), ThumbLook::Normal);
    };
    eqFlat_ = std::make_unique<EqFlat>(w_.window, s_.dialogs, s_.language, w_.graphs,
                                       std::move(hooks));
    BuildEqFlatButtons(w_.controls, s_.pictures,
                       [this](int index) { eqFlat_->EQ_FlatImage_Click(index); });
}

}  // namespace kp
