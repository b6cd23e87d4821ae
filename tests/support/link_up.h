#pragma once

#include <gtest/gtest.h>

#include "link/device_link.h"
#include "support/scripted_dialogs.h"

namespace kp::test {

// The link is up. When it is not, the failure names what the user was told, so a start-up
// that lost the link never passes as some later wrong byte.
inline ::testing::AssertionResult LinkIsUp(const DeviceLink& link, const ScriptedDialogs& dialogs) {
    if (!link.LinkDown) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the link is down; the user was told: \""
           << dialogs.texts().join("\"; \"").toStdString() << "\"";
}

}  // namespace kp::test
