/*
 * Builds a modal tool dialog with three panels stacked over the same area: password entry
 * (Frame3), lock/unlock (Frame1) and new password (Frame4). bringToFront raises one panel, enables
 * only that one and records it in front_. A correct password in Text1, entered with Enter or
 * Command1[0], moves to the lock panel. There, Confirm hands the checkbox state to
 * SystemLock::confirmLock and then runs the applyLock callback. The new-password panel needs both
 * boxes to convert with PasswordToBytes and to match before SystemLock::setPassword is called, and
 * then it returns to the entry panel. Form_Load resets the boxes and the front panel for a new
 * showing.
 */
#include "shell/password_dialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "link/device_link.h"
#include "link/system_lock.h"
#include "platform/dialogs.h"
#include "resources/twips.h"
#include "shell/caption_apply.h"

namespace kp {

namespace {

// Dialog size in twips; the constructor converts it to pixels with twipsToPixels and fixes the
// size.
constexpr double kWidth = 3570, kHeight = 1605;

// Each panel covers the whole dialog, so the three stack exactly. autoFillBackground makes the
// raised panel paint over the ones beneath it.
QWidget* panel(QWidget* parent) {
    auto* p = new QWidget(parent);
    p->setGeometry(parent->rect());
    p->setAutoFillBackground(true);
    return p;
}

QLabel* label(QWidget* parent, const QString& text, QRect geometry,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}

// setMaxLength(6) caps entry at six characters, which the "Insert 6 character" message in
// confirmNewPassword relies on.
QLineEdit* passwordBox(QWidget* parent, QRect geometry) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(geometry);
    box->setMaxLength(6);
    box->setAlignment(Qt::AlignCenter);
    box->setEchoMode(QLineEdit::Password);
    // This style property sets the mask glyph by its Unicode code point instead of the style's
    // default bullet.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    return box;
}

QPushButton* button(QWidget* parent, const QString& caption, QRect geometry) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(geometry);
    // With autoDefault off, pressing Enter in a line edit does not also click a focused button;
    // Enter is handled by the returnPressed connections below.
    b->setAutoDefault(false);
    return b;
}

// A small padlock, drawn beside the entry boxes.
QLabel* padlock(QWidget* parent, QRect geometry) {
    // The pixmap is drawn at run time on a transparent background of the label's size, so no image
    // resource is needed.
    QPixmap pm(geometry.size());
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF body(pm.width() * 0.2, pm.height() * 0.45, pm.width() * 0.6, pm.height() * 0.45);
    g.setPen(QPen(QColor(120, 120, 130), 3));
    // Draws the shackle as the upper half of an ellipse; QPainter arc angles are in sixteenths of
    // a degree, so 180 * 16 is a half turn.
    g.drawArc(QRectF(pm.width() * 0.3, pm.height() * 0.12, pm.width() * 0.4, pm.height() * 0.6),
              0, 180 * 16);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(230, 180, 40));
    g.drawRoundedRect(body, 2, 2);
    g.setBrush(QColor(60, 50, 20));
    // Draws the keyhole at the centre of the body.
    g.drawEllipse(body.center(), 2.5, 2.5);
    auto* l = new QLabel(parent);
    l->setGeometry(geometry);
    l->setPixmap(pm);
    return l;
}

}  // namespace

// Qt::Tool with the fixed-size hint gives a small window without a resize border; setModal below
// blocks the other windows while it is open.
PasswordDialog::PasswordDialog(SystemLock& lock, Dialogs& dialogs, const UiLanguage& language,
                               std::function<void()> applyLock, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint),
      lock_(lock),
      dialogs_(dialogs),
      language_(language),
      applyLock_(std::move(applyLock)) {
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("ZEN700IV Password"));
    setModal(true);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));

    // "Insert Password"
    Frame3 = panel(this);
    Label1 = label(Frame3, QStringLiteral("Insert Password"), {8, 6, 150, 18});
    Text1 = passwordBox(Frame3, {8, 28, 150, 24});
    Label2 = label(Frame3, QStringLiteral("System Unlock"), {8, 58, 150, 18}, Qt::AlignCenter);
    padlock(Frame3, {176, 4, 50, 50});
    // The Command1 indices do not follow the on-screen order. Command1_Click dispatches by index,
    // so any index set here must match its switch.
    Command1[0] = button(Frame3, QStringLiteral("OK"), {8, 80, 70, 22});
    Command1[1] = button(Frame3, QStringLiteral("Exit"), {88, 80, 70, 22});

    // Lock / unlock
    Frame1 = panel(this);
    Label3[0] = label(Frame1, QStringLiteral("Unlock"), {14, 10, 60, 22}, Qt::AlignCenter);
    Check1 = new QCheckBox(Frame1);
    Check1->setGeometry(96, 10, 46, 22);
    Check1->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator { width: 40px; height: 18px; border-radius: 9px; "
        "background: #5a9a5a; border: 1px solid #303030; }"
        "QCheckBox::indicator:checked { background: #c04030; }"));
    Label3[1] = label(Frame1, QStringLiteral("Lock"), {164, 10, 60, 22}, Qt::AlignCenter);
    Command1[3] = button(Frame1, QStringLiteral("Confirm"), {14, 44, 100, 24});
    Command1[6] = button(Frame1, QStringLiteral("<<"), {124, 44, 100, 24});
    // After this line all seven slots 0..6 are filled, which the connect loop below needs.
    Command1[2] = button(Frame1, QStringLiteral("Config new password"), {14, 76, 210, 24});

    // New password
    Frame4 = panel(this);
    Label5[0] = label(Frame4, QStringLiteral("Insert New Password"), {8, 2, 150, 16});
    Text2 = passwordBox(Frame4, {8, 18, 150, 20});
    Label5[1] = label(Frame4, QStringLiteral("Confirm New Password"), {8, 40, 150, 16});
    Text3 = passwordBox(Frame4, {8, 56, 150, 20});
    padlock(Frame4, {176, 4, 50, 50});
    Command1[5] = button(Frame4, QStringLiteral("OK"), {8, 82, 70, 22});
    Command1[4] = button(Frame4, QStringLiteral("Cancel"), {88, 82, 70, 22});

    // A single loop wires every button, and the lambda passes its index to Command1_Click.
    for (int i = 0; i < static_cast<int>(Command1.size()); ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { checkPassword(); });
    connect(Text2, &QLineEdit::returnPressed, this, [this] { confirmNewPassword(); });
    connect(Text3, &QLineEdit::returnPressed, this, [this] { confirmNewPassword(); });

    // Centres the dialog on the primary screen. If there is no screen, it keeps its default
    // position.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void PasswordDialog::Form_Load() {
    // Clearing all three boxes means no earlier entry survives a reopening.
    Text1->clear();
    Text2->clear();
    Text3->clear();
    bringToFront(Frame3);
    // Chinese captions are applied only when ChineseUi is set. Nothing here restores the English
    // captions.
    if (language_.ChineseUi) ApplyChinesePresetNameAndPassword();
}

void PasswordDialog::bringToFront(QWidget* panel) {
    panel->raise();
    front_ = panel;
    // Only the panel in front takes keys.
    for (QWidget* p : {Frame3, Frame1, Frame4}) p->setEnabled(p == panel);
}

QString PasswordDialog::text(const char* english) const {
    return Localized(language_, QString::fromUtf8(english));
}

QString PasswordDialog::title(const char* english) const {
    return LocalizedTitle(language_, QString::fromUtf8(english));
}

void PasswordDialog::checkPassword() {
    // Check1 mirrors the current state (checked means locked), so pressing Confirm without
    // touching the switch keeps that state.
    Check1->setChecked(!lock_.SystemUnlocked);
    // The box shows the padded text, and that same text is what gets converted and compared.
    Text1->setText(PadPassword(Text1->text()));
    const auto codes = PasswordToBytes(Text1->text());
    // A failed conversion counts as a wrong password and gives the same message as a mismatch.
    if (codes && *codes == lock_.PasswordCodes) {
        bringToFront(Frame1);
        return;
    }
    dialogs_.show({text("Password incorrect"),
                   title("Insert Password"), DialogButtons::Ok,
                   DialogIcon::Information});
}

void PasswordDialog::confirmNewPassword() {
    Text2->setText(PadPassword(Text2->text()));
    Text3->setText(PadPassword(Text3->text()));
    const auto first = PasswordToBytes(Text2->text());
    const auto second = PasswordToBytes(Text3->text());
    // The format check comes before the match check, so two equal but invalid entries still get
    // "Insert 6 character".
    if (!first || !second) {
        dialogs_.show({text("Insert 6 character"),
                       title("Password incorrect"), DialogButtons::Ok,
                       DialogIcon::Information});
        return;
    }
    if (*first != *second) {
        dialogs_.show({text("Passwords don't match "),
                       title("New Password"), DialogButtons::Ok,
                       DialogIcon::Information});
        return;
    }
    // The new password is stored only after both checks pass. The dialog then returns to the entry
    // panel with Text1 emptied, so the new password must be typed there.
    lock_.setPassword(*first);
    bringToFront(Frame3);
    Text1->clear();
}

void PasswordDialog::Command1_Click(int index) {
    switch (index) {
        case 0: checkPassword(); break;
        // QDialog::close hides the dialog; its state stays until the next Form_Load.
        case 1: close(); break;
        case 2:
            Text2->clear();
            Text3->clear();
            bringToFront(Frame4);
            break;
        case 3: {
            // A checked box means lock. Label2 on the entry panel is updated to match, and
            // applyLock_ runs only after the lock has changed.
            const bool lock = Check1->isChecked();
            lock_.confirmLock(lock);
            Label2->setText(lock ? text("System Lock") : text("System Unlock"));
            if (applyLock_) applyLock_();
            break;
        }
        // Cancel (4) and "<<" (6) share one path: clear every box and go back to the entry panel.
        case 4:
        case 6:
            Text1->clear();
            Text2->clear();
            Text3->clear();
            bringToFront(Frame3);
            break;
        case 5: confirmNewPassword(); break;
        // An index outside 0..6 is ignored.
        default: break;
    }
}

void PasswordDialog::ApplyChinesePresetNameAndPassword() {
    // Maps each caption row's control and index to a widget. The index bounds match the array
    // sizes (2, 2, 7); any other control or index gives nullptr.
    ApplyCaptionRows(ChinesePasswordRows(), *this, [this](Ctl control, int index) -> QWidget* {
        if (control == Ctl::Label1) return Label1;
        if (control == Ctl::Label2) return Label2;
        if (control == Ctl::Label3 && index >= 0 && index < 2) return Label3[index];
        if (control == Ctl::Label5 && index >= 0 && index < 2) return Label5[index];
        if (control == Ctl::Command1 && index >= 0 && index < 7) return Command1[index];
        return nullptr;
    });
}

}  // namespace kp
