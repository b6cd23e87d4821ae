#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace kp {

// Real message boxes and file dialogs.
class QtDialogs final : public Dialogs {
public:
    // Boxes are owned by this window when set and shown (kept on top of it); else by the
    // active window.
    void setOwner(QWidget* owner) { owner_ = owner; }
    // The window a box opens over.
    QWidget* parent() const;
    DialogAnswer show(const DialogMessage& message) override;
    std::optional<QString> openFile(const QString& caption, const QString& dir,
                                    const QString& filter) override;
    std::optional<QString> saveFile(const QString& caption, const QString& dir,
                                    const QString& filter) override;

private:
    QWidget* owner_ = nullptr;
};

}  // namespace kp
