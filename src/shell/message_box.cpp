/*
 * Shows the program's borderless message boxes and keeps at most one box per mode. A
 * MessageBoxWindow paints its background picture, an icon chosen by its mode, a wrapping text
 * label, and the Confirm (7) and Cancel (8) picture buttons, which are hidden in wait mode. While
 * the box is on screen, text changes are throttled: setText stores the newest text, and either
 * showText runs at once or a single-shot timer runs it later. MessageBoxes stores a QPointer for
 * each mode value. A box deletes itself on close, which nulls its pointer, so the next box() call
 * builds a new one. Confirm on the exit question is passed from the box's onConfirmExit to the
 * MessageBoxes one.
 */
#include "shell/message_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "resources/dialog_layout.h"
#include "resources/look.h"
#include "resources/pictures.h"
#include "base/ui_language.h"
#include "shell/caption_apply.h"
#include "shell/window_drag.h"
#include "widgets/close_gate.h"

namespace kp {

namespace L = MessageBoxLayout;

namespace {
const QColor kButtonCaption{192, 192, 192};
}  // namespace

MessageBoxWindow::MessageBoxWindow(const PictureSet& pictures, MessageBoxMode mode, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), pictures_(pictures), mode_(mode) {
    setObjectName(QStringLiteral("frmMessageBox"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(sizeToPixels(L::kWidth, L::kHeight));
    setAttribute(Qt::WA_OpaquePaintEvent);  // its picture covers it

    ImgMsgIcon0 = new ImageControl(this);
    Place(*ImgMsgIcon0, L::kIcon);
    // The icon picture is chosen by the mode's numeric value.
    ImgMsgIcon0->setPicture(pictures.ImgMsgIcon(static_cast<MessageIcon>(mode)));

    // The label starts with the exit question in every mode, so a wait box shows it until its
    // first setText.
    text_ = kExitQuestion;
    pendingText_.setSingleShot(true);
    connect(&pendingText_, &QTimer::timeout, this, [this] { showText(); });
    MsgLbl = new CaptionLabel(kExitQuestion, this);
    MsgLbl->setForeColor(QColor(0, 255, 255));
    MsgLbl->setFont(look::uiFont(15, true));
    MsgLbl->setWordWrap(true);
    Place(*MsgLbl, L::kText);

    struct Button { int index; const char* caption; TwipsRect place; };
    for (const Button& b : {Button{7, "Confirm", L::kConfirm}, Button{8, "Cancel", L::kCancel}}) {
        const int index = b.index;
        const PictureButton button =
            MakePictureButton(*this, pictures.commandButton(), b.place, QString::fromLatin1(b.caption),
                              kButtonCaption, [this, index] { ImgMenu_Click(index); });
        ImgMenu.add(index, button.image);
        LblMenu.add(index, button.caption);
    }
    // A wait notice has no buttons; fitText then lets the text run to the right rim.
    if (mode == MsgWait) {
        for (int i : {7, 8}) {
            ImgMenu.at(i).hide();
            LblMenu.at(i).hide();
        }
    }
    // ImgMenu(7) must exist before this call, because fitText measures against it.
    fitText();
}

void MessageBoxWindow::ApplyChineseMessageBox() {
    ApplyCaptionRows(ChineseMessageBoxRows(), *this, [this](Ctl name, int index) -> QWidget* {
        if (name == Ctl::MsgLbl && index == -1) return MsgLbl;
        if (name == Ctl::LblMenu && LblMenu.contains(index)) return &LblMenu.at(index);
        return nullptr;
    });
    // The Chinese row may have replaced the label's text, so text_ takes it over; otherwise the
    // next showText would compare against the old English text.
    text_ = MsgLbl->text();
    fitText();
}

void MessageBoxWindow::setText(const QString& text) {
    text_ = text;
    // Example: the text was last shown 40 ms ago, so the timer is started for 60 ms. Further calls
    // within those 60 ms only replace text_, and the timer shows the newest one.
    if (!isVisible() || !lastShown_.isValid() || lastShown_.elapsed() >= kRepaintMs) {
        showText();
    } else if (!pendingText_.isActive()) {
        pendingText_.start(static_cast<int>(kRepaintMs - lastShown_.elapsed()));
    }
}

void MessageBoxWindow::showText() {
    pendingText_.stop();
    // The throttle window restarts even when the text has not changed.
    lastShown_.start();
    if (MsgLbl->text() == text_) return;
    MsgLbl->setText(text_);
    fitText();
}

void MessageBoxWindow::fitText() {
    // The text may run up to the buttons, or to the right rim when there are none.
    const int left = MsgLbl->x();
    // With Confirm present, the text stops 8 pixels short of it; adjustSize then sets the height
    // to fit the wrapped lines.
    const int right = ImgMenu.at(7).isHidden() ? width() - 12 : ImgMenu.at(7).x() - 8;
    MsgLbl->setFixedWidth(right - left);
    MsgLbl->adjustSize();
}

void MessageBoxWindow::ImgMenu_Click(int index) {
    if (index == 7) {
        // Confirm does nothing in any mode other than the exit question.
        if (mode_ != MsgExitQuestion) return;
        // The question is answered: it does not stand over what the exit still has to say.
        hide();
        if (onConfirmExit) onConfirmExit();
    } else if (index == 8) {
        // Closing deletes the box (WA_DeleteOnClose), whereas Confirm only hides it.
        close();
    }
}

void MessageBoxWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, pictures_.messageBoxBackground());
}

void MessageBoxWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    StartWindowDrag(this);
}

MessageBoxes::~MessageBoxes() {
    // Boxes already deleted leave a null QPointer, and deleting null does nothing.
    for (auto& b : boxes_) delete b.data();
}

MessageBoxWindow* MessageBoxes::find(MessageBoxMode mode) const {
    // The array is indexed by the mode's value (1 or 3) within its four slots.
    return boxes_[static_cast<std::size_t>(mode)].data();
}

MessageBoxWindow& MessageBoxes::box(MessageBoxMode mode) {
    auto& slot = boxes_[static_cast<std::size_t>(mode)];
    if (!slot) {
        slot = new MessageBoxWindow(pictures_, mode, owner_);
        if (language_.ChineseUi) slot->ApplyChineseMessageBox();
        // closesHeld is tested when the box is created, so setting it later does not affect boxes
        // that already exist.
        if (closesHeld) CloseGate::Install(*slot, closesHeld);
        // The forwarder reads MessageBoxes::onConfirmExit at click time, so a callback assigned
        // after the box exists still runs.
        slot->onConfirmExit = [this] {
            if (onConfirmExit) onConfirmExit();
        };
    }
    return *slot;
}

void MessageBoxes::showOver(MessageBoxWindow& b) {
    // A box already up stays where it is; raising it on every text would cost a round trip to
    // the window system per transfer frame.
    if (b.isVisible()) return;
    // The box is centred on the owner's frame if there is one, otherwise on its screen's free
    // area; with neither, it stays where it is.
    const QRect around = owner_ ? owner_->frameGeometry()
                                : (b.screen() ? b.screen()->availableGeometry() : QRect());
    if (around.isValid()) b.move(around.center() - b.rect().center());
    b.show();
    b.raise();
}

void MessageBoxes::showWait(const QString& text) {
    MessageBoxWindow& b = box(MsgWait);
    // The first call finds the box hidden, so its text is shown at once and not delayed by the
    // throttle.
    b.setText(text);
    showOver(b);
}

void MessageBoxes::askExit() { showOver(box(MsgExitQuestion)); }

void MessageBoxes::close(MessageBoxMode mode) {
    // Nothing happens if that mode has no box.
    if (MessageBoxWindow* b = find(mode)) b->close();
}

}  // namespace kp
