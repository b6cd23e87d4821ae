#include "link/device_link.h"

#include <algorithm>

#include "base/chinese_captions.h"
#include "link/reply_reader.h"

namespace kp {

namespace {
const QString kStatusDown = QStringLiteral("DEMO @ USB NOT Connected");
const QString kCommError = QStringLiteral("Communication Error, Disconnect!");
constexpr int kFailurePauseMs = 500;
}  // namespace

DeviceLink::DeviceLink(Clock& clock, EventPump& pump, Dialogs& dialogs, PortOpener& opener,
                       const UiLanguage& language)
    : clock_(clock), pump_(pump), dialogs_(dialogs), opener_(opener), language_(language) {}

DeviceLink::~DeviceLink() = default;

std::unique_ptr<SerialPort> DeviceLink::OpenPort(const std::string& path) {
    return opener_.open(path);
}

void DeviceLink::attachPort(std::unique_ptr<SerialPort> port) {
    port_ = std::move(port);
    keyRepliesOwed_ = 0;
    PortHandle = port_ ? port_->handle() : 0;
}

void DeviceLink::FlushPort() {
    if (hasOpenPort()) port_->flush();
}

bool DeviceLink::ClosePort() { return port_ ? port_->close() : false; }

void DeviceLink::BuildFrame(std::uint8_t command, const FramePayload& payload) {
    if (gated()) return;
    TxFrame[0] = kFrameStart;
    TxFrame[1] = DeviceId;
    TxFrame[2] = command;
    std::copy(payload.begin(), payload.end(), TxFrame.begin() + 3);
    TxFrame[10] = kFrameEnd;
}

namespace {
// The device's answer to a key query: the query itself with the key in byte 9.
bool isKeyReply(const std::uint8_t* bytes, std::uint8_t deviceId) {
    const std::uint8_t query[kFrameSize] = {kFrameStart, deviceId, CmdKeyShift,
                                            KeyShiftSetting::kQuery, 0, 0, 0, 0, 0, 0, kFrameEnd};
    return std::equal(bytes, bytes + 9, query) && bytes[10] == kFrameEnd;
}
}  // namespace

bool DeviceLink::TakeOwedKeyReply(const std::uint8_t* front) {
    if (keyRepliesOwed_ == 0) return false;
    if (isKeyReply(front, DeviceId)) {
        --keyRepliesOwed_;
        return true;
    }
    keyRepliesOwed_ = 0;
    return false;
}

void DeviceLink::takeArrivedKeyReplies() {
    std::uint8_t front[kFrameSize];
    while (keyRepliesOwed_ > 0 && port_->waitReadable(0) &&
           ReadAnswer(*port_, front, kFrameSize, {0, kReplyPatienceMs}) == kFrameSize &&
           TakeOwedKeyReply(front)) {
    }
}

bool DeviceLink::writeTxFrame() {
    if (!hasOpenPort()) return false;
    takeArrivedKeyReplies();
    // A late byte of an earlier answer must never be taken for this frame's answer.
    port_->discardInput();
    const bool written = port_->write(TxFrame.data(), kFrameSize) == kFrameSize;
    if (written && isKeyReply(TxFrame.data(), DeviceId)) ++keyRepliesOwed_;
    return written;
}

bool DeviceLink::echoIsOwedKeyReply(int received) {
    return received >= kFrameSize && TakeOwedKeyReply(RxEcho.data());
}

void DeviceLink::BuildAndWriteFrame(std::uint8_t command, const FramePayload& payload) {
    if (gated()) return;
    BuildFrame(command, payload);
    writeTxFrame();
}

void DeviceLink::SendReleaseFrame() { BuildAndWriteFrame(CmdRelease, {}); }

void DeviceLink::pollWait() {
    // Waiting for data in place of a blind 1 ms sleep takes an echo that is there at once.
    if (hasOpenPort())
        port_->waitReadable(1);
    else
        clock_.sleepMs(1);
}

int DeviceLink::readEcho(int received) {
    if (!hasOpenPort()) return 0;
    const int n = port_->read(RxEcho.data() + received, kFrameSize - received);
    return n > 0 ? n : 0;
}

void DeviceLink::SendFrameVerified(int echoPollCount) {
    if (gated()) return;
    EchoOk = false;
    writeTxFrame();
    int received = 0;
    lastPolls_ = 0;
    for (int poll = 0; poll <= echoPollCount; ++poll) {
        ++lastPolls_;
        if (received < kFrameSize) {
            pollWait();
            received += readEcho(received);
            if (echoIsOwedKeyReply(received)) received = 0;
            if (received >= kFrameSize) EchoOk = true;
        } else {
            clock_.sleepMs(1);
        }
        if (EchoOk && !std::equal(RxEcho.begin(), RxEcho.begin() + kFrameSize, TxFrame.begin()))
            EchoOk = false;
        if (EchoOk) break;
    }
    if (!EchoOk) LinkFailure(received);
}

void DeviceLink::SendDataFrameVerified(int echoPollCount) {
    if (gated()) return;
    EchoOk = false;
    writeTxFrame();
    int received = 0;
    lastPolls_ = 0;
    for (int poll = 0; poll <= echoPollCount; ++poll) {
        ++lastPolls_;
        pollWait();
        received += readEcho(received);
        if (echoIsOwedKeyReply(received)) received = 0;
        if (received >= kFrameSize) {
            EchoOk = true;
            break;
        }
    }
    if (EchoOk) {
        for (int i = 0; i < kFrameSize; ++i) {
            if (i != 3 && RxEcho[i] != TxFrame[i]) {
                EchoOk = false;
                break;
            }
        }
    }
    if (!EchoOk) LinkFailure(received);
}

void DeviceLink::DropTrailingInput() {
    if (!hasOpenPort()) return;
    const double start = clock_.nowMs();
    while (port_->waitReadable(kQuietMs) && clock_.nowMs() - start < kMaxDrainMs)
        port_->discardInput();
}

void DeviceLink::LinkFailure(int receivedCount) {
    if (LinkDown) return;
    SendReleaseFrame();
    clock_.sleepMs(kFailurePauseMs);
    FlushPort();
    ClosePort();
    LinkDown = true;
    if (hooks.linkLost) hooks.linkLost();
    // The Chinese status carries the number of bytes that came.
    if (hooks.statusText)
        hooks.statusText(language_.ChineseUi
                             ? Localized(language_, kStatusDown) + QString::number(receivedCount)
                             : kStatusDown);
    dialogs_.tell(Localized(language_, kCommError));
}

void DeviceLink::DelayMs(int ms) {
    struct Pumping {
        int& depth;
        explicit Pumping(int& d) : depth(d) { ++depth; }
        ~Pumping() { --depth; }
    } pumping(pumpDepth_);
    const double start = clock_.nowMs();
    do {
        clock_.sleepMs(1);
        pump_.pump();
    } while (clock_.nowMs() - start < ms);
}

}  // namespace kp
