/*
 * Fills the image with, for each parameter, the code whose text measures widest, turns every mute
 * on, then refreshes the whole screen from the image with sends suppressed.
 */
#include "support/widest_texts.h"

#include "link/device_link.h"
#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_settings.h"
#include "params/codec.h"
#include "params/control_map.h"
#include "params/editor_core.h"
#include "resources/look.h"
#include "shell/app_context.h"
#include "shell/main_window.h"

namespace kp::test {

int WidestCode(const Param& row, const LookupTables& tables, const QFontMetrics& metrics) {
    // A starting width of -1 lets the first code win even when its text measures 0 wide; after
    // that only a strictly wider text wins, so ties keep the lowest code, e.g. widths 5, 7, 7 for
    // codes 0..2 give code 1.
    int widest = row.min, width = -1;
    for (int code = row.min; code <= row.max; ++code) {
        const int w = metrics.horizontalAdvance(CodecText(row.codec, code, tables));
        if (w > width) {
            width = w;
            widest = code;
        }
    }
    return widest;
}

void ShowWidestTexts(AppContext& app) {
    EditorCore& core = app.core();
    const QFontMetrics boxFace(look::uiFont(12, true));
    for (ParamId id = 0; id < core.table.size(); ++id)
        core.road.store(id, WidestCode(core.table[id], app.tables(), boxFace));
    // The mutes are the parameters a "MUTE" caption shows.
    for (const auto& [key, binding] : core.controlMap.all())
        if (binding.role == Role::MuteLabel) core.road.store(binding.param, 1);
    core.road.store(core.table.MuteAll(), 1);
    // The whole screen, as the start-up load refreshes it, and KeyShift as a loaded file sets it.
    MainWindowHooks& hooks = app.mainWindow().hooks();
    // Held only around the refreshes, so they write nothing to the port and later edits send
    // again.
    app.link().SendsSuppressed = true;
    hooks.LoadGuiFromImage();
    hooks.LoadOutputPagesFromImage();
    if (EditorScreen* screen = app.screen()) screen->keyShiftSettings().ApplyKeyShiftFromImage();
    app.link().SendsSuppressed = false;
}

}  // namespace kp::test
