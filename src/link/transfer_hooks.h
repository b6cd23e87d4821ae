#pragma once

#include <QString>
#include <functional>

namespace kp {

// Where the bulk transfers show their progress; the windows plug in here. Unset hooks do nothing.
struct TransferHooks {
    // Shows the wait box with this text (or changes its text when it is shown).
    std::function<void(const QString&)> waitNotice;
    std::function<void()> waitClose;
    // The information label of the device preset dialog.
    std::function<void(const QString&)> dialogInfo;
    // The device preset dialog is enabled again with its STORE and RECALL buttons shown.
    std::function<void()> dialogReady;
    // The main window is enabled again after "BackUp" or "ReBuild".
    std::function<void()> mainWindowEnabled;

    void notice(const QString& text) const {
        if (waitNotice) waitNotice(text);
    }
    void closeNotice() const {
        if (waitClose) waitClose();
    }
    void info(const QString& text) const {
        if (dialogInfo) dialogInfo(text);
    }
    void ready() const {
        if (dialogReady) dialogReady();
    }
    void enableMainWindow() const {
        if (mainWindowEnabled) mainWindowEnabled();
    }
};

}  // namespace kp
