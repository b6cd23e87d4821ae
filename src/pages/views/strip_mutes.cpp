/*
 * Builds the strip's mute section and keeps it in step with the mute parameters. The constructor
 * lays out the CH1..CH5 toggles and the MuteALL caption from one block. It then routes the toggle
 * clicks here, adds the MuteALL switch and hooks the blink timer. Clicks go through the edit road
 * as restore calls. The road then calls showParam, and only the mute-all parameter redraws
 * anything here. MuteTimer_Timer recolours the "MUTE" labels on its own cycle, whether or not they
 * are visible.
 */
#include "pages/views/strip_mutes.h"

#include <array>

#include "base/output_channels.h"
#include "pages/main_controls.h"
#include "params/edit_road.h"
#include "params/editor_state.h"
#include "params/output_controls.h"
#include "params/param_table.h"
#include "params/road_rules.h"
#include "resources/control_painter.h"
#include "resources/look.h"
#include "resources/main_window_layout.h"

namespace kp {

namespace {

namespace OC = OutputControls;

// kFirstToggle is the index shared by CH1's Label3 caption and Image2 lamp; CH2..CH5 follow it.
// kMuteAllCaption is a Label1 index.
constexpr int kFirstToggle = 4, kMuteAllCaption = 12;
// Every "MUTE" label of the window: inputs, AUX buses, effect outputs and the channels.
constexpr int kMuteLabels[] = {219, 220, 221, 222, 225, 226, 227, 228, 229, 240};

// The fifth place of the top strip layout.
TwipsRect section() { return MainWindowLayout::kTopStrip[4].place; }

// Each channel gets a 480-twip column, with its "MUTE" caption on top, a 220-twip lamp centred
// below it (130 + 220 + 130 = 480) and the "CHn" option under that. The block is inset 90 twips at
// the sides and 120 at the top.
PageBlock togglesBlock() {
    const TwipsRect s = section();
    PageBlock block{{s.left + 90, s.top + 120, s.width - 180, 1260}, {}, false};
    for (int k = 0; k < kOutputChannels; ++k) {
        const double left = 480.0 * k;
        block.rows.push_back({RowKind::Caption, Ctl::Label1, OC::MuteLabel(k, OC::OnStrip),
                              {left, 0, 480, 240}, nullptr, QStringLiteral("MUTE")});
        // Lamp and option rows share the index kFirstToggle + k, so one index reaches both halves
        // of a toggle.
        block.rows.push_back({RowKind::Lamp, Ctl::Image2, kFirstToggle + k,
                              {left + 130, 300, 220, 220}});
        block.rows.push_back({RowKind::Option, Ctl::Label3, kFirstToggle + k,
                              {left + 40, 540, 440, 240}, nullptr,
                              QStringLiteral("CH%1").arg(k + 1)});
    }
    // The MuteALL caption sits under the five columns, level with the switch placed in the
    // constructor.
    block.rows.push_back({RowKind::Caption, Ctl::Label1, kMuteAllCaption,
                          {0, 930, 1100, 270}, nullptr, QStringLiteral("MuteALL")});
    return block;
}

}  // namespace

StripMutes::StripMutes(QWidget& window, RowServices& s, QTimer& muteTimer)
    : controls_(s.controls), road_(s.road) {
    BuildBlock(window, togglesBlock(), s);
    // Five "MUTE" captions side by side: a face that leaves a gap between them.
    for (int k = 0; k < kOutputChannels; ++k)
        if (QWidget* mute = controls_.control(Ctl::Label1, OC::MuteLabel(k, OC::OnStrip)))
            mute->setFont(look::uiFont(9, true));
    // The toggles run here, not as selector options.
    for (int i = kFirstToggle; i < kFirstToggle + 5; ++i) {
        // A toggle has two clickable halves, and both must call Label3_Click with the same index.
        for (Ctl array : {Ctl::Label3, Ctl::Image2}) {
            QWidget* w = controls_.control(array, i);
            if (auto* lamp = dynamic_cast<SelectorLamp*>(w)) {
                // Every earlier clicked connection is dropped first, so no other click handling
                // runs alongside this one.
                QObject::disconnect(lamp, &ImageControl::clicked, nullptr, nullptr);
                QObject::connect(lamp, &ImageControl::clicked, lamp,
                                 [this, i] { Label3_Click(i); });
            } else if (auto* caption = qobject_cast<CaptionLabel*>(w)) {
                QObject::disconnect(caption, &CaptionLabel::clicked, nullptr, nullptr);
                QObject::connect(caption, &CaptionLabel::clicked, caption,
                                 [this, i] { Label3_Click(i); });
            }
        }
    }
    // Starts white, the colour showMuteAll gives while not muted.
    auto* caption = qobject_cast<CaptionLabel*>(controls_.control(Ctl::Label1, kMuteAllCaption));
    caption->setForeColor(Qt::white);
    caption->show();
    const TwipsRect sec = section();
    // The two faces are painted once and captured by value. SwitchOff shows the face painted with
    // true, and every other state shows the false face.
    auto* muteAll = new OnOffSwitch(
        [faces = std::array<QPixmap, 2>{paintMuteAllFace(false), paintMuteAllFace(true)}](
            OnOffState st) { return faces[st == OnOffState::SwitchOff ? 1 : 0]; },
        OnOffState::SwitchOn, &window);
    muteAll->setObjectName(ObjectName(Ctl::ImgMuteAll, -1));
    Place(*muteAll, TwipsRect{sec.left + 1290, sec.top + 1050, 1080, 255});
    QObject::connect(muteAll, &ImageControl::clicked, muteAll, [this] { ImgMuteAll_Click(); });
    // With the caption as context object, the timer connection ends when the caption is destroyed.
    QObject::connect(&muteTimer, &QTimer::timeout, caption, [this] { MuteTimer_Timer(); });
}

// Only code 1 counts as muted; any other shown code reads as not muted.
bool StripMutes::allMuted() const { return road_.shownCode(road_.table().MuteAll()) == 1; }

// Indices 4..8 map to channels 0..4, and any other index is ignored. For example, index 6 is CH3:
// if that channel is active it is sent 1 (muted), otherwise 0, so each click flips it.
void StripMutes::Label3_Click(int index) {
    const int k = index - kFirstToggle;
    if (k < 0 || k > 4) return;
    const bool audible = road_.state().ChannelActive.at(static_cast<std::size_t>(k));
    RestoreChannelMute(road_, k, audible ? 1 : 0, Origin::Click);
}

// Flips mute all from the shown state: 1 while not muted, 0 while muted.
void StripMutes::ImgMuteAll_Click() {
    // Un-muting puts each channel's own mute back, which redraws its toggle and labels.
    RestoreMuteAll(road_, allMuted() ? 0 : 1, Origin::Click);
}

void StripMutes::showParam(ParamId id, int code, Origin) {
    if (id == road_.table().MuteAll()) showMuteAll(code == 1);
}

// While muted, every lamp goes unlit and every option caption is disabled. Each channel's "MUTE"
// labels, one per first index in kMuteLabelFirst, are shown. Un-muting lights all five lamps and
// hides those labels.
void StripMutes::showMuteAll(bool muted) {
    auto* caption = qobject_cast<CaptionLabel*>(controls_.control(Ctl::Label1, kMuteAllCaption));
    caption->setForeColor(muted ? look::kMuteRed : QColor(Qt::white));
    for (int k = 0; k < kOutputChannels; ++k) {
        if (auto* lamp =
                dynamic_cast<SelectorLamp*>(controls_.control(Ctl::Image2, kFirstToggle + k)))
            lamp->setState(muted ? LampState::LampUnlit : LampState::LampLit);
        if (QWidget* label = controls_.control(Ctl::Label3, kFirstToggle + k))
            label->setEnabled(!muted);
        for (const int first : OC::kMuteLabelFirst)
            if (QWidget* mute = controls_.control(Ctl::Label1, first + k))
                mute->setVisible(muted);
    }
}

void StripMutes::MuteTimer_Timer() {
    // Counts 1, 2, 3, 4, 1, ... (0 % 4 + 1 = 1, and 4 % 4 + 1 = 1), so one tick in four is black.
    blinkTick_ = blinkTick_ % 4 + 1;
    const QColor colour = blinkTick_ == 1 ? QColor(Qt::black) : look::kMuteRed;
    auto paint = [&](int index) {
        // An index whose control is not a CaptionLabel is skipped.
        if (auto* label = qobject_cast<CaptionLabel*>(controls_.control(Ctl::Label1, index)))
            label->setForeColor(colour);
    };
    for (int index : kMuteLabels) paint(index);
    for (const int first : OC::kMuteLabelFirst)
        for (int k = 0; k < kOutputChannels; ++k) paint(first + k);
}

}  // namespace kp
