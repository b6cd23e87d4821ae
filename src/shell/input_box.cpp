/*
 * A borderless modal dialog for naming a new echo or reverb type. It shows a prompt, a name box
 * prefilled according to the mode, Confirm and Cancel picture buttons at indexes 7 and 8, and
 * title images. Confirm, from its button or from Enter in the name box, appends the text to the
 * list chosen by the mode and accepts. Cancel or title image 0 rejects. The background is painted
 * from the picture set, and pressing it starts a window drag.
 */
#include "shell/input_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "resources/dialog_layout.h"
#include "resources/look.h"
#include "resources/pictures.h"
#include "shell/window_drag.h"

namespace kp {

namespace L = InputBoxLayout;

InputBoxWindow::InputBoxWindow(const PictureSet& pictures, int mode,
                               std::array<QComboBox*, 2> lists, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      pictures_(pictures),
      mode_(mode),
      lists_(lists) {
    setObjectName(QStringLiteral("frmInputBox"));
    setModal(true);
    setFixedSize(sizeToPixels(L::kWidth, L::kHeight));

    LblLimiter81 = new CaptionLabel(QStringLiteral("New Preset Name:"), this);
    LblLimiter81->setForeColor(Qt::white);
    LblLimiter81->setFont(look::uiFont(12, true));
    LblLimiter81->adjustSize();
    Place(*LblLimiter81, L::kPrompt);

    TxtEffect17 = new QLineEdit(this);
    Place(*TxtEffect17, L::kNameBox);
    TxtEffect17->setAlignment(Qt::AlignCenter);
    TxtEffect17->setFont(look::uiFont(12, true));
    TxtEffect17->setFrame(false);
    TxtEffect17->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(192,64,0); "
                                              "background: rgb(3,28,46); border: 1px solid "
                                              "rgb(60,92,126); }"));
    // Mode 1 prefills "Echo - X", mode 2 prefills "Reverb - X", and any other mode prefills the
    // layout text.
    TxtEffect17->setText(mode == InputEchoType     ? QStringLiteral("Echo - X")
                         : mode == InputReverbType ? QStringLiteral("Reverb - X")
                                                   : kLayoutText);
    // Enter in the name box takes the same path as the Confirm button, index 7.
    connect(TxtEffect17, &QLineEdit::returnPressed, this, [this] { ImgMenu_Click(7); });

    struct Button { int index; const char* caption; TwipsRect place; };
    // Each button's image and caption are stored under the same index in ImgMenu and LblMenu, and
    // both click through to ImgMenu_Click with that index.
    for (const Button& b : {Button{7, "Confirm", L::kConfirm}, Button{8, "Cancel", L::kCancel}}) {
        const int index = b.index;
        const PictureButton button = MakePictureButton(
            *this, pictures.commandButton(), b.place, QString::fromLatin1(b.caption),
            QColor(192, 192, 192), [this, index] { ImgMenu_Click(index); });
        ImgMenu.add(index, button.image);
        LblMenu.add(index, button.caption);
    }

    MakeTitleImages(*this, L::kImgClose, ImgClose, [this](int i) { ImgClose_Click(i); });
    // Focus starts in the name box, so typing and Enter work without a click first.
    TxtEffect17->setFocus();
}

void InputBoxWindow::ImgMenu_Click(int index) {
    if (index == 7) {
        // Mode 1 adds to lists_[0] and mode 2 to lists_[1]. Any other mode adds nothing but still
        // accepts.
        QComboBox* list = mode_ == InputEchoType     ? lists_[0]
                          : mode_ == InputReverbType ? lists_[1]
                                                     : nullptr;
        if (list) {
            // The new name is added, never chosen (a first item would otherwise be).
            const int chosen = list->currentIndex();
            // The text is added as it is, whether it is empty or repeats an existing item.
            list->addItem(TxtEffect17->text());
            list->setCurrentIndex(chosen);
        }
        accept();
    } else if (index == 8) {
        reject();
    }
}

void InputBoxWindow::ImgClose_Click(int index) {
    // Only index 0 rejects; the other title images are ignored.
    if (index == 0) reject();
}

void InputBoxWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background pixmap is drawn unscaled from the top-left corner.
    p.drawPixmap(0, 0, pictures_.inputBoxBackground());
}

void InputBoxWindow::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from reaching the owner; the drag then moves this window.
    event->accept();
    StartWindowDrag(this);
}

}  // namespace kp
