#pragma once

#include "presets/command_menu.h"
#include "shell/main_window.h"

namespace kp::test {

// The program's hooks, each doing nothing, for a window or a screen built without the program
// around it; a test sets the ones it watches.
inline MainWindowHooks IdleWindowHooks() {
    MainWindowHooks h;
    h.optionsWindow = []() -> QWidget* { return nullptr; };
    h.hideWelcomeWindow = [] {};
    h.selectPresetSlots = [] {};
    h.skinApplied = [](int) {};
    h.LoadGuiFromImage = [] {};
    h.LoadOutputPagesFromImage = [] {};
    h.ReadLockStatus = [] {};
    h.ApplySystemLock = [] {};
    h.SyncKeyShiftFromDevice = [] {};
    h.saveTexts = [] {};
    h.closePresetDialog = [] {};
    h.menuCommand = [](int) {};
    h.openLockDialog = [] {};
    h.SendPinkNoiseSwitch = [](int) {};
    h.endProgram = [] {};
    return h;
}

inline CommandMenu::Hooks IdleMenuHooks() {
    CommandMenu::Hooks h;
    h.applySkin = [](int) {};
    h.openOptions = [] {};
    h.openPresetDialog = [] {};
    h.sectionPreset = [](int) {};
    h.presetDialogReady = [] {};
    h.mainWindowEnabled = [](bool) {};
    h.busyPointer = [](bool) {};
    h.showWait = [](const QString&) {};
    h.closeWait = [] {};
    h.DisableOutputLinks = [] {};
    h.EnableOutputLinks = [] {};
    h.RefreshScreenFromImage = [] {};
    h.ApplyKeyShiftFromImage = [] {};
    h.SyncKeyShiftFromDevice = [] {};
    return h;
}

}  // namespace kp::test
