#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kp {

class Dialogs;
class SystemLock;
struct UiLanguage;

// frmPassword: checks the password, locks or unlocks the device, sets a new password.
class PasswordDialog : public QDialog {
public:
    // applyLock enables or disables the main window's lockable controls (ApplySystemLock).
    PasswordDialog(SystemLock& lock, Dialogs& dialogs, const UiLanguage& language,
                   std::function<void()> applyLock, QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click(int index);
    void checkPassword();    // Enter in Text1, or "OK"
    void confirmNewPassword();  // Enter in Text2 / Text3, or "OK" of the new-password panel

    QWidget* Frame3 = nullptr;  // "Insert Password"
    QWidget* Frame1 = nullptr;  // lock / unlock
    QWidget* Frame4 = nullptr;  // new password
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 2> Label3{};
    std::array<QLabel*, 2> Label5{};
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QCheckBox* Check1 = nullptr;
    std::array<QPushButton*, 7> Command1{};

    // The panel in front.
    QWidget* frontPanel() const { return front_; }

private:
    void bringToFront(QWidget* panel);
    void ApplyChinesePresetNameAndPassword();
    QString text(const char* english) const;
    QString title(const char* english) const;

    SystemLock& lock_;
    Dialogs& dialogs_;
    const UiLanguage& language_;
    std::function<void()> applyLock_;
    QWidget* front_ = nullptr;
};

}  // namespace kp
