#include "pages/views/screen_view.h"

#include <QLineEdit>

#include "pages/main_controls.h"
#include "params/codec.h"
#include "params/param_table.h"
#include "resources/twips.h"
#include "sliders/slider_thumb.h"

namespace kp {

ScreenView::ScreenView(MainControls& controls, const ControlMap& map, const EditRoad& road,
                       const LookupTables& tables)
    : controls_(controls), map_(map), road_(road), table_(road.table()), tables_(tables) {}

QWidget* ScreenView::widget(const ControlKey& key) {
    QPointer<QWidget>& cached = widgets_[key];
    if (!cached) cached = controls_.control(key.array, key.index);
    return cached;
}

// A whole-screen rebuild changes nearly every control. With the pages dirty as a whole first,
// each control's dirty area falls inside one; otherwise the repaint merges thousands of small
// areas one by one, which costs more than the painting.
void ScreenView::holdRedraws() {
    for (auto& [index, page] : controls_.PicTap) page->update();
}

void ScreenView::showParam(ParamId id, int code, Origin origin) {
    for (const auto& [key, binding] : map_.controlsOf(id)) show(key, binding, code, origin);
    const OutKind kind = table_[id].out;
    if (kind == OutKind::DelayCoarse || kind == OutKind::DelayFine) showDelay(id, code);
}

void ScreenView::show(const ControlKey& key, const ControlBinding& binding, int code,
                      Origin origin) {
    const Param& p = table_[binding.param];
    switch (binding.role) {
    case Role::Value:
        if (auto* thumb = qobject_cast<SliderThumb*>(widget(key))) {
            // The thumb under the pointer follows the drag, not the code.
            if (origin == Origin::Drag && thumb->isHeld()) return;
            const int n = p.max;
            thumb->place(p.reversed ? n - code : code, n);
        } else if (auto* box = qobject_cast<QLineEdit*>(widget(key))) {
            box->setText(CodecText(p.codec, code, tables_));
        }
        return;
    case Role::Bar:
        showBar(binding.param, key);
        return;
    default:
        return;  // switches, options, nodes and delay texts have their own routines
    }
}

// Both delay texts of a channel read the coarse and the fine part; the one being edited has
// its new code, the other its stored one.
void ScreenView::showDelay(ParamId id, int code) {
    const Param& p = table_[id];
    const ParamId coarseId = table_.Out(p.channel, OutKind::DelayCoarse);
    const ParamId fineId = table_.Out(p.channel, OutKind::DelayFine);
    const int coarse = id == coarseId ? code : road_.shownCode(coarseId);
    const int fine = id == fineId ? code : road_.shownCode(fineId);
    for (const ParamId part : {coarseId, fineId}) {
        for (const auto& [key, binding] : map_.controlsOf(part)) {
            auto* box = qobject_cast<QLineEdit*>(widget(key));
            if (!box) continue;
            if (binding.role == Role::DelayMs)
                box->setText(DelayMsText(coarse, fine, tables_));
            if (binding.role == Role::DelayMetres)
                box->setText(DelayMetresText(coarse, fine, tables_));
        }
    }
}

void ScreenView::showBar(ParamId id, const ControlKey& bar) {
    QWidget* barWidget = widget(bar);
    if (!barWidget) return;
    for (const auto& [key, binding] : map_.controlsOf(id)) {
        auto* thumb = qobject_cast<SliderThumb*>(widget(key));
        if (!thumb || binding.role != Role::Value) continue;
        // Left of the bar's start the bar keeps the width it had.
        if (thumb->position() >= barStart_) {
            barWidth_ = thumb->position() - barStart_;
            barWidget->resize(twipsToPixels(barWidth_), barWidget->height());
        }
        return;
    }
}

}  // namespace kp
