#include "widgets/value_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "base/object_name.h"
#include "widgets/key_filter.h"

namespace kp {

namespace {

const QString kIncorrectValue = QStringLiteral("Incorrect Value!");
const QString kWarning = QStringLiteral("Warning");

// The character a key stands for, as the filter counts them: Enter 13, Backspace 8, Escape 27,
// Ctrl+letter 1..26, else the typed character; -1 for a key without one (Delete, arrows). The
// window system gives Delete the text DEL (127): it is still a key, not a character.
int characterOf(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return -1;
    default: break;
    }
    if ((e.modifiers() & Qt::ControlModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
        return e.key() - Qt::Key_A + 1;
    const QString text = e.text();
    return text.isEmpty() ? -1 : text.at(0).unicode();
}

bool isFocusMove(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

ValueBox::ValueBox(Ctl array, int index, ValueBoxServices& services, QWidget* parent)
    : QLineEdit(parent), array_(array), index_(index),
      rules_(services.rulesOf ? services.rulesOf(array, index) : BoxRules{}), services_(services) {
    setObjectName(ObjectName(array, index));
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
}

void ValueBox::GotFocus() {
    services_.focused = this;
    if (services_.wheelTarget) services_.wheelTarget(rules_.wheelFamily, rules_.wheelIndex);
    if (rules_.takesWheel && services_.hookWheel) services_.hookWheel();
}

void ValueBox::LostFocus() {
    if (services_.focused == this) services_.focused = nullptr;
    if (rules_.typedEntry) {
        if (restoreText)
            restoreText();
        else if (const QString* saved =
                     services_.savedText ? services_.savedText(array_, index_) : nullptr;
                 saved && !saved->isEmpty())
            setText(*saved);  // nothing saved yet: the box keeps what it shows
        showThumb(ThumbLook::Normal);
    }
    if (services_.unhookWheel) services_.unhookWheel();
}

void ValueBox::focusInEvent(QFocusEvent* event) {
    const bool pressed = services_.pressed == this;
    services_.pressed = nullptr;
    // A window that becomes active with no box chosen hands the focus to its first box; only
    // the user chooses a box, so that one gives it back (a wheel notch would edit it unseen).
    // Where the window system reports the activation after the press, the pressed box is the
    // one the focus comes to, and it is the user's choice.
    if (event->reason() == Qt::ActiveWindowFocusReason && services_.focused != this && !pressed) {
        clearFocus();
        return;
    }
    QLineEdit::focusInEvent(event);
    if (services_.focused == this) return;  // the window came back: still the same box
    if (services_.focused) services_.focused->LostFocus();
    GotFocus();
}

void ValueBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Disabled with its window or by the lock, the box stays chosen (changeEvent lets the wheel
    // go).
    if (isEnabled() && isFocusMove(event->reason()) && services_.focused == this) LostFocus();
}

void ValueBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || services_.focused != this) return;
    // A chosen box lets the wheel go while it is disabled (the port busy, the device locked);
    // enabled again it takes the focus back, so the next notch or Enter is its own. Its window
    // is seldom the active one then (a dialog is), and the focus comes with the activation.
    if (!isEnabled()) {
        if (services_.unhookWheel) services_.unhookWheel();
        return;
    }
    setFocus(Qt::OtherFocusReason);
    GotFocus();
}

// A box that is disabled hands its focus to no other: Qt would give it to the next control of
// the chain, a box the user never chose.
bool ValueBox::focusNextPrevChild(bool next) {
    return isEnabled() && QLineEdit::focusNextPrevChild(next);
}

void ValueBox::mousePressEvent(QMouseEvent* event) {
    // In a window not yet active the press only names the box its focus will go to.
    if (!hasFocus()) services_.pressed = this;
    // The middle button would paste the selection past the filter.
    if (event->button() == Qt::MiddleButton) return event->accept();
    QLineEdit::mousePressEvent(event);
}

void ValueBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) return event->accept();
    QLineEdit::mouseReleaseEvent(event);
}

void ValueBox::showThumb(ThumbLook look) {
    if (thumbLook)
        thumbLook(look);
    else if (services_.thumbLook)
        services_.thumbLook(array_, index_, look);
}

// A refused text stays in the box, with the warning, until the next Enter or focus loss.
void ValueBox::commitTyped() {
    bool committed = false, refused = false;
    if (onCommit) {
        committed = onCommit();
        refused = !committed;
    } else if (services_.enter) {
        const TypedResult result = services_.enter(array_, index_, text());
        committed = result == TypedResult::Committed;
        refused = result == TypedResult::Refused;
    }
    if (committed) showThumb(ThumbLook::Normal);
    if (refused && services_.warn) services_.warn(kIncorrectValue, kWarning);
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const int character = characterOf(*event);
    // Shift+Insert pastes without a character: it would pass the filter.
    if (character < 0 && event->matches(QKeySequence::Paste)) return;
    // Wheel-only and display-only boxes ignore every key; a shown name still lets Delete and
    // the cursor keys act on its text.
    if (!rules_.typedEntry) {
        if (editKeys && character < 0) QLineEdit::keyPressEvent(event);
        return;
    }
    if (character < 0) {
        // Keys without a character keep their editing effect; Delete marks the thumb.
        if (event->key() == Qt::Key_Delete) showThumb(ThumbLook::Pressed);
        QLineEdit::keyPressEvent(event);
        return;
    }
    typedKey(event, character);
}

void ValueBox::typedKey(QKeyEvent* event, int character) {
    const BoxEdit before{text(), cursorPosition(), hasSelectedText() ? selectionStart() : 0,
                         hasSelectedText() ? static_cast<int>(selectedText().size()) : 0};
    const KeyResult r = FilterKey(before, character);
    const bool accepted = r.verdict == KeyVerdict::Pass;
    if (r.sign) {
        if (accepted || rules_.pressedOnRefusedSign) showThumb(ThumbLook::Pressed);
        setText(r.edit.text);
        setCursorPosition(r.edit.caret);
        if (accepted) insert(QString(QChar(character)));
        return;
    }
    switch (r.verdict) {
    case KeyVerdict::Pass:
        showThumb(ThumbLook::Pressed);
        QLineEdit::keyPressEvent(event);
        return;
    case KeyVerdict::Commit:
        commitTyped();
        return;
    case KeyVerdict::Warn:
        if (services_.warn) services_.warn(kIncorrectValue, kWarning);
        return;
    case KeyVerdict::Drop:
        return;
    }
}

}  // namespace kp
