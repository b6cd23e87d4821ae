/*
 * Implements the Dialogs interface with Qt's modal message boxes and file dialogs. Each opens over
 * the window chosen by parent(): the owner while it is visible, otherwise the active window.
 */
#include "shell/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace kp {

namespace {
// DialogIcon::None, and any value not listed, gives a box without an icon.
QMessageBox::Icon toIcon(DialogIcon icon) {
    switch (icon) {
        case DialogIcon::Information: return QMessageBox::Information;
        case DialogIcon::Warning: return QMessageBox::Warning;
        case DialogIcon::Question: return QMessageBox::Question;
        case DialogIcon::Critical: return QMessageBox::Critical;
        case DialogIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

QWidget* QtDialogs::parent() const {
    // The owner is made long before it is shown; a box over a hidden window would sit in a
    // corner of the screen, away from the window the user is looking at.
    if (owner_ && owner_->isVisible()) return owner_;
    return QApplication::activeWindow();
}

DialogAnswer QtDialogs::show(const DialogMessage& message) {
    QMessageBox box(toIcon(message.icon), message.title, message.text, QMessageBox::NoButton,
                    parent());
    switch (message.buttons) {
        case DialogButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case DialogButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case DialogButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
    }
    // Only No and Cancel are made the default explicitly; in the other cases QMessageBox picks its
    // own default button.
    if (message.defaultAnswer == DialogAnswer::No) box.setDefaultButton(QMessageBox::No);
    if (message.defaultAnswer == DialogAnswer::Cancel) box.setDefaultButton(QMessageBox::Cancel);
    // Any result other than Yes, No or Cancel is reported as Ok, including the Ok button itself.
    switch (box.exec()) {
        case QMessageBox::Yes: return DialogAnswer::Yes;
        case QMessageBox::No: return DialogAnswer::No;
        case QMessageBox::Cancel: return DialogAnswer::Cancel;
        default: return DialogAnswer::Ok;
    }
}

std::optional<QString> QtDialogs::openFile(const QString& caption, const QString& dir,
                                           const QString& filter) {
    // getOpenFileName returns an empty string when the user cancels, and that is reported as
    // nullopt.
    const QString name = QFileDialog::getOpenFileName(parent(), caption, dir, filter);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> QtDialogs::saveFile(const QString& caption, const QString& dir,
                                           const QString& filter) {
    // As with openFile, a cancelled dialog gives an empty name and so nullopt.
    const QString name = QFileDialog::getSaveFileName(parent(), caption, dir, filter);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

}  // namespace kp
