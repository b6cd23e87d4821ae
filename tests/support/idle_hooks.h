#pragma once

#include "presets/command_menu.h"
#include "shell/main_window.h"

namespace kp::test {

// The hooks the program hands to the main window, each doing nothing, for a screen built
// without the program around it; a test sets the ones it watches.
inline MainWindowHooks IdleProgramHooks() {
    MainWindowHooks h;
    h.optionsWindow = []() -> QWidget* { return nullptr; };
    h.hideWelcomeWindow = [] {};
    h.skinApplied = [](int) {};
    h.ReadLockStatus = [] {};
    h.ApplySystemLock = [] {};
    h.closePresetDialog = [] {};
    h.menuCommand = [](int) {};
    h.openLockDialog = [] {};
    h.endProgram = [] {};
    return h;
}

// Those and the ones the screen adds, for a main window built alone.
inline MainWindowHooks IdleWindowHooks() {
    MainWindowHooks h = IdleProgramHooks();
    h.selectPresetSlots = [] {};
    h.LoadGuiFromImage = [] {};
    h.LoadOutputPagesFromImage = [] {};
    h.SyncKeyShiftFromDevice = [] {};
    h.saveTexts = [] {};
    h.SendPinkNoiseSwitch = [](int) {};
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
