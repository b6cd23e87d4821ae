#pragma once

#include <QDialog>

#include <array>

#include "widgets/control_array.h"
#include "widgets/controls.h"

class QComboBox;
class QLineEdit;

namespace kp {

class PictureSet;

// Which type list the input box adds to.
enum InputBoxMode : int {
    InputEchoType = 1,    // EffectModeCombo(0)
    InputReverbType = 2,  // EffectModeCombo(1)
};

// The input box (frmInputBox) that names a new echo or reverb type: borderless, modal over its
// owner, dragged by its background. "Confirm" or Enter adds the name box's text, unchanged, as
// the last item of the mode's list and closes the box.
class InputBoxWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString kLayoutText = QStringLiteral("Input Effects Preset Name Here");

    // lists: EffectModeCombo(0) and (1).
    InputBoxWindow(const PictureSet& pictures, int mode, std::array<QComboBox*, 2> lists,
                   QWidget* owner);

    int mode() const { return mode_; }

    // Click of ImgMenu(i) / LblMenu(i): 7 "Confirm", 8 "Cancel".
    void ImgMenu_Click(int index);
    // Click of the title images: 0 closes, 1 and 2 do nothing.
    void ImgClose_Click(int index);

    CaptionLabel* LblLimiter81;
    QLineEdit* TxtEffect17;
    ControlArray<ImageControl> ImgMenu;
    ControlArray<CaptionLabel> LblMenu;
    ControlArray<ImageControl> ImgClose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const PictureSet& pictures_;
    int mode_;
    std::array<QComboBox*, 2> lists_;
};

}  // namespace kp
