#pragma once

#include <QString>
#include <optional>

namespace kp {

// The application title, the caption of every message box that names none of its own.
inline const QString kAppTitle = QStringLiteral("QB2683T");

enum class DialogButtons { Ok, YesNo, OkCancel };
enum class DialogIcon { None, Information, Warning, Question, Critical };
enum class DialogAnswer { Ok, Yes, No, Cancel };

struct DialogMessage {
    QString text;
    QString title = kAppTitle;
    DialogButtons buttons = DialogButtons::Ok;
    DialogIcon icon = DialogIcon::None;
    // The button that Enter presses; Ok and Yes when not set.
    std::optional<DialogAnswer> defaultAnswer = std::nullopt;
};

// Message boxes and file dialogs. The program shows real ones; tests install one that answers
// from a script and records what was shown, so no test ever blocks on a box.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual DialogAnswer show(const DialogMessage& message) = 0;
    // A file name, or nothing when the user cancels.
    virtual std::optional<QString> openFile(const QString& caption, const QString& dir,
                                            const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& caption, const QString& dir,
                                            const QString& filter) = 0;

    // An OK box with the application title.
    void tell(const QString& text, DialogIcon icon = DialogIcon::None) {
        show({text, kAppTitle, DialogButtons::Ok, icon});
    }
};

}  // namespace kp
