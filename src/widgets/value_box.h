#pragma once

#include <QLineEdit>
#include <QPointer>

#include <functional>

#include "base/control_names.h"
#include "resources/picture_kinds.h"
#include "widgets/box_rules.h"

namespace kp {

class ValueBox;

// What the value boxes of one window share: their families' rules, the wheel capture, the
// warning box, the wheel target and the saved texts, and which box holds the focus now.
struct ValueBoxServices {
    // The rules of a box by its array and index, read once when the box is made.
    std::function<BoxRules(Ctl array, int index)> rulesOf;
    std::function<void()> hookWheel;
    std::function<void()> unhookWheel;
    std::function<void(const QString& text, const QString& title)> warn;
    // The box whose GotFocus ran last without its LostFocus; a box going away clears it by
    // itself, so the boxes never touch these services as they are destroyed.
    QPointer<ValueBox> focused{};
    // The box a press chose while its window was not active: the focus reaches it only when the
    // window system activates the window, after the press.
    QPointer<ValueBox> pressed{};
    // The box that gets the focus becomes the wheel's target: its family and its index.
    std::function<void(int family, long index)> wheelTarget{};
    // The saved text of a typed-entry box; nullptr where none is kept.
    std::function<const QString*(Ctl array, int index)> savedText{};
    // Enter in a typed-entry box that has no onCommit of its own.
    std::function<TypedResult(Ctl array, int index, const QString& text)> enter{};
    // The look of a box's thumb, for a box that has no thumbLook of its own.
    std::function<void(Ctl array, int index, ThumbLook look)> thumbLook{};
};

// A value box of one of the ten families. GotFocus makes it the wheel's target, LostFocus puts
// back the saved text of a typed-entry box and lets the wheel go. Only a move of the
// focus to another control of the same window is a LostFocus: a message box or another window
// taking activation leaves the typed text in place, and a window that becomes active gives no
// box the focus the user did not give it, yet a box pressed before the activation came is
// chosen. A chosen box that is disabled (its window held while the port is busy, the device
// locked) keeps the choice but lets the wheel go; enabled again, it takes the focus back. Keys
// are filtered before the line edit sees them; context menu, drops, middle-button and
// Shift+Insert paste and input methods are off so nothing bypasses the filter.
class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    ValueBox(Ctl array, int index, ValueBoxServices& services,
             QWidget* parent = nullptr);

    Ctl array() const { return array_; }
    int index() const { return index_; }
    const BoxRules& rules() const { return rules_; }

    // Enter in a typed-entry box: reads, clamps, stores and sends the text; false when the text
    // cannot be read as a number (then "Incorrect Value!" and nothing changes).
    std::function<bool()> onCommit;
    // The look of the box's own thumb while it is typed into (typed-entry boxes with a thumb).
    std::function<void(ThumbLook)> thumbLook;
    // Whether the thumb that shows the box's value takes the pressed picture while the box is
    // stepped or typed into; a box can show its value on a thumb and still leave its look.
    bool pressesThumb = true;
    // A box that shows a text no one types (a name): every character is refused, yet Delete and
    // the cursor keys still act on it.
    bool editKeys = false;
    // Puts back the saved text on LostFocus, where the saved texts of the family do
    // not cover the box (the output boxes keep their own).
    std::function<void()> restoreText;

    // The focus events as the window sees them.
    void GotFocus();
    void LostFocus();

    // The look of the box's thumb: pressed while a value is typed in, normal once it is
    // committed or a saved text is put back.
    void showThumb(ThumbLook look);

protected:
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void typedKey(QKeyEvent* event, int character);
    void commitTyped();

    Ctl array_;
    int index_;
    BoxRules rules_;
    ValueBoxServices& services_;
};

}  // namespace kp
