#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

#include "widgets/control_array.h"
#include "widgets/controls.h"

namespace kp {

class PictureSet;
struct UiLanguage;

// What a message box shows; fixed when the box is created.
enum MessageBoxMode : std::uint8_t {
    MsgWait = 1,          // a wait notice with a text and no buttons
    MsgExitQuestion = 3,  // "Are you sure want to Exit this program ?" with Confirm / Cancel
};

// The program's own message box (frmMessageBox): borderless, modeless over its owner, dragged by
// its background.
class MessageBoxWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString kExitQuestion =
        QStringLiteral("Are you sure want to Exit this program ?");

    MessageBoxWindow(const PictureSet& pictures, MessageBoxMode mode, QWidget* owner);

    // The box's Chinese captions (its load applies them when ChineseUi is set).
    void ApplyChineseMessageBox();

    MessageBoxMode mode() const { return mode_; }
    // Sets the text. While the box is shown, changes reach the screen at most once per
    // kRepaintMs (the latest text wins), so a transfer that changes its text after every frame
    // does not wait for a repaint each time.
    void setText(const QString& text);
    // The latest text set, shown now or within kRepaintMs.
    QString text() const { return text_; }
    static constexpr int kRepaintMs = 100;

    // Click of ImgMenu(i) / LblMenu(i): 7 "Confirm", 8 "Cancel".
    void ImgMenu_Click(int index);

    // Runs when "Confirm" is pressed on the exit question.
    std::function<void()> onConfirmExit;

    ImageControl* ImgMsgIcon0;
    CaptionLabel* MsgLbl;
    ControlArray<ImageControl> ImgMenu;
    ControlArray<CaptionLabel> LblMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fitText();
    void showText();

    const PictureSet& pictures_;
    MessageBoxMode mode_;
    QString text_;
    QElapsedTimer lastShown_;
    QTimer pendingText_;
};

// The message boxes of the program, at most one per mode, so that a wait text never lands in the
// exit question or the other way round. A box is created (its load runs) on first use and after
// it was closed.
class MessageBoxes {
public:
    MessageBoxes(const PictureSet& pictures, const UiLanguage& language)
        : pictures_(pictures), language_(language) {}
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    // The window the boxes are centred on and kept above.
    void setOwner(QWidget* owner) { owner_ = owner; }

    // The box of that mode, created hidden if it does not exist.
    MessageBoxWindow& box(MessageBoxMode mode);
    // The box of that mode if it exists.
    MessageBoxWindow* find(MessageBoxMode mode) const;

    // Shows the wait notice with that text (modeless); showing it again only changes the text.
    void showWait(const QString& text);
    void closeWait() { close(MsgWait); }
    // Shows the exit question (modeless).
    void askExit();
    void close(MessageBoxMode mode);

    std::function<void()> onConfirmExit;
    // Set: a close the window manager asks of a box waits while this says so (CloseGate).
    std::function<bool()> closesHeld;

private:
    void showOver(MessageBoxWindow& box);

    const PictureSet& pictures_;
    const UiLanguage& language_;
    QWidget* owner_ = nullptr;
    std::array<QPointer<MessageBoxWindow>, 4> boxes_;
};

}  // namespace kp
