#include "link/keyshift_query.h"

#include <algorithm>

#include "link/command_codes.h"
#include "link/device_link.h"
#include "link/reply_reader.h"

namespace kp {

namespace {
constexpr int kNoShift = 12;
constexpr int kMaxKey = 24;
constexpr int kTries = 3;
constexpr std::uint8_t kQueryKey = 0xFF;
}  // namespace

std::optional<int> QueryDeviceKeyShift(DeviceLink& link) {
    if (link.LinkDown) return std::nullopt;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        link.BuildAndWriteFrame(CmdKeyShift, {kQueryKey, 0, 0, 0, 0, 0, 0});
        if (link.gated()) return std::nullopt;
        link.clock().sleepMs(1);
        const std::vector<std::uint8_t> reply = ReadReply(link, {kFrameSize, kFrameSize, 1});
        if (static_cast<int>(reply.size()) != kFrameSize) continue;
        // The answer repeats the request; byte 9 carries the key.
        const bool matches = std::equal(reply.begin(), reply.begin() + 9, link.TxFrame.begin()) &&
                             reply[10] == link.TxFrame[10];
        if (matches) return reply[9];
    }
    return std::nullopt;
}

int ReadDeviceKeyShift(DeviceLink& link) {
    for (int query = 0; query < kTries; ++query) {
        const std::optional<int> key = QueryDeviceKeyShift(link);
        // A query without an answer has made its three tries already; only a key out of range
        // is asked again.
        if (!key) return kNoShift;
        if (*key >= 0 && *key <= kMaxKey) return *key;
    }
    return kNoShift;
}

}  // namespace kp
