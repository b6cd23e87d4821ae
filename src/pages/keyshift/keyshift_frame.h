#pragma once

#include <array>

#include "pages/keyshift/keyshift_screen.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace kp {

class KeyShiftSettings;

// The "KeyShift" frame of the System page: the key scroll bar HScroll2 (0..24) with its text
// Text14 (the key in semitones), the AutoClear options Option1 "Off" / "On", and the lists
// TimeCombo ("Time Silence", s) and ThrCombo ("Threshold Silence", dB).
class KeyShiftFrame final : public KeyShiftScreen {
public:
    // Builds the frame on `page` at `place` (twips).
    KeyShiftFrame(QWidget& page, double left, double top);

    // The user's edits go to these handlers from now on.
    void connectTo(KeyShiftSettings& settings);

    // --- KeyShiftScreen ---
    int HScroll2Value() const override;
    void setText14(const QString& text) override;
    void showText14(const QString& text) override;
    void setHScroll2(int position) override;
    QString text14() const override;
    bool autoClearOn() const override;
    void selectOption1(int index) override;
    void setTimeComboIndex(int index) override;
    void setThrComboIndex(int index) override;
    bool keyHeld() const override;

    QScrollBar* HScroll2 = nullptr;
    QLineEdit* Text14 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QComboBox* TimeCombo = nullptr;
    QComboBox* ThrCombo = nullptr;

    static constexpr double kWidth = 4320, kHeight = 2760;
};

}  // namespace kp
