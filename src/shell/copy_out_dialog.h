#pragma once

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace kp {

class Dialogs;
struct UiLanguage;

// FrmCopyOut: picks a source and a destination output channel and, once confirmed, copies the
// one onto the other. Both lists open on CH 1 / CH 2 each time it is shown.
class FrmCopyOut : public QDialog {
public:
    // copy(source, destination), channels 0..4; channels: the captions of the channel tabs.
    FrmCopyOut(Dialogs& dialogs, const UiLanguage& language, QStringList channels,
               std::function<void(int source, int destination)> copy, QWidget* parent = nullptr);

    void Form_Load();
    // 0 "Confirm", 1 "Cancel".
    void Command1_Click(int index);

    std::array<QComboBox*, 2> Combo1{};
    std::array<QLabel*, 2> Label1{};
    std::array<QPushButton*, 2> Command1{};

private:
    void ApplyChineseCopyOut();

    Dialogs& dialogs_;
    const UiLanguage& language_;
    QStringList channels_;
    std::function<void(int, int)> copy_;
};

}  // namespace kp
