#pragma once

#include <cstdio>
#include <optional>

#include "platform/dialogs.h"

namespace kp::bench {

// Message boxes go to stderr; nothing waits for an answer.
class PrintedDialogs final : public Dialogs {
public:
    DialogAnswer show(const DialogMessage& m) override {
        std::fprintf(stderr, "message: %s\n", m.text.toUtf8().constData());
        return DialogAnswer::Ok;
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

}  // namespace kp::bench
