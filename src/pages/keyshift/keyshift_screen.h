#pragma once

#include <QString>

namespace kp {

// The KeyShift frame of the System page as its logic sees it: the key scroll bar HScroll2 with
// its text Text14, the AutoClear options Option1(0) "Off" / (1) "On", and the lists TimeCombo
// and ThrCombo. Setting a control here is what the program does; the frame's own handlers see
// the change as well and stay silent while KeyShiftGuard is set.
class KeyShiftScreen {
public:
    virtual ~KeyShiftScreen() = default;
    // Position of the key scroll bar HScroll2, 0..24.
    virtual int HScroll2Value() const = 0;
    virtual void setHScroll2(int position) = 0;
    // Writes the key in semitones into Text14 and repaints it at once.
    virtual void setText14(const QString& text) = 0;
    // Writes Text14 without painting it at once; it shows with the window's next paint.
    virtual void showText14(const QString& text) = 0;
    virtual QString text14() const = 0;
    // Option1(1) "On" is selected.
    virtual bool autoClearOn() const = 0;
    // Selects Option1(index) and clears the other.
    virtual void selectOption1(int index) = 0;
    virtual void setTimeComboIndex(int index) = 0;
    virtual void setThrComboIndex(int index) = 0;
    // The user holds the key's scroll box: its key goes out on release, so until then nothing
    // may move it.
    virtual bool keyHeld() const { return false; }
};

// The flags the KeyShift handlers and the poll share.
struct KeyShiftFlags {
    bool KeyShiftGuard = false;  // the program sets the controls: handlers neither store nor send
};

}  // namespace kp
