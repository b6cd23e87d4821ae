/*
 * Stands in for the program's dialogs: each message is recorded, handed to onShow, then answered
 * from the answers queue. Once that queue is empty, a Yes/No box gets Yes and any other box gets
 * Ok. Open and save dialogs both take the next entry of the files queue, and return no file when
 * it is empty.
 */
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <QStringList>

#include "platform/dialogs.h"

namespace kp::test {

// Answers message boxes and file dialogs from a script and records what was shown.
class ScriptedDialogs final : public Dialogs {
public:
    DialogAnswer show(const DialogMessage& message) override {
        // Recorded before the hook and the answer, so onShow already finds this message in shown
        // and texts().
        shown.push_back(message);
        if (onShow) onShow(message);
        if (answers.empty()) return defaultAnswer(message.buttons);
        const DialogAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override {
        return nextFile();
    }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override {
        return nextFile();
    }

    QStringList texts() const {
        QStringList t;
        for (const auto& m : shown) t << m.text;
        return t;
    }

    std::vector<DialogMessage> shown;
    std::deque<DialogAnswer> answers;
    std::deque<std::optional<QString>> files;
    std::function<void(const DialogMessage&)> onShow;  // runs as a message is shown

private:
    static DialogAnswer defaultAnswer(DialogButtons b) {
        return b == DialogButtons::YesNo ? DialogAnswer::Yes : DialogAnswer::Ok;
    }
    std::optional<QString> nextFile() {
        if (files.empty()) return std::nullopt;
        const std::optional<QString> f = files.front();
        files.pop_front();
        return f ? std::optional<QString>(*f) : std::nullopt;
    }
};

}  // namespace kp::test
