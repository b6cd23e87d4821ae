#pragma once

#include <QObject>

#include <array>
#include <functional>

#include "widgets/control_array.h"

class QComboBox;
class QPushButton;
class QWidget;

namespace kp {

class Dialogs;

// The echo and reverb type lists of the Effects page with their "Add" and "Delete" buttons. The
// names are labels only: choosing, adding or deleting one changes no parameter, writes nothing
// and sends nothing, and they last until the program ends.
class EffectTypeLists : public QObject {
    Q_OBJECT
public:
    // openInputBox(mode) shows the input box that adds a name: mode 1 to the echo list, 2 to the
    // reverb list.
    EffectTypeLists(std::array<QComboBox*, 2> lists, std::array<QWidget*, 2> frames,
                    Dialogs& dialogs, std::function<void(int mode)> openInputBox);

    // 0 / 2: "Add" to the echo / reverb list; 1 / 3: "Delete" its chosen name.
    void CmdEffectMode_Click(int index);

    KP_CONTROLS(QPushButton, CmdEffectMode);

protected:
    // Every key pressed in a list is discarded: a name is only chosen from the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QComboBox*, 2> lists_;
    Dialogs& dialogs_;
    std::function<void(int)> openInputBox_;
};

}  // namespace kp
