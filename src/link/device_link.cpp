#include "link/device_link.h"

#include <algorithm>
#include <cmath>

#include "base/chinese_captions.h"
#include "link/reply_reader.h"

namespace kp {

namespace {
struct Pumping {
    int& depth;
    explicit Pumping(int& d) : depth(d) { ++depth; }
    ~Pumping() { --depth; }
};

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

void DeviceLink::attachPort(std::unique_ptr<SerialPort> port, int probeEchoesOwed) {
    port_ = std::move(port);
    released_ = false;
    keyRepliesOwed_ = staleKeyReplies_ = 0;
    probeEchoesOwed_ = std::max(0, probeEchoesOwed);
    answeredKey_.reset();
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
// The frame the device answers with itself, or with itself and the key in byte 9 (key query).
bool isFrame(const std::uint8_t* bytes, std::uint8_t deviceId, std::uint8_t command,
             std::uint8_t byte3, bool byte9Free) {
    const std::uint8_t frame[kFrameSize] = {kFrameStart, deviceId, command, byte3, 0, 0, 0, 0, 0,
                                            0, kFrameEnd};
    return std::equal(bytes, bytes + 9, frame) && (byte9Free || bytes[9] == 0) &&
           bytes[10] == kFrameEnd;
}
bool isKeyReply(const std::uint8_t* bytes, std::uint8_t deviceId) {
    return isFrame(bytes, deviceId, CmdKeyShift, KeyShiftSetting::kQuery, true);
}
bool isProbeEcho(const std::uint8_t* bytes, std::uint8_t deviceId) {
    return isFrame(bytes, deviceId, CmdIdle, 0, false);
}

// Frames after which the device holds another key than it answered before.
bool setsDeviceKey(const std::uint8_t* frame) {
    switch (frame[2]) {
        case CmdKeyShift: return frame[3] == KeyShiftSetting::kKey;
        case CmdRecall: return frame[3] != kRecallCurrent;
        case CmdImageApply: return true;
        default: return false;
    }
}
}  // namespace

bool DeviceLink::TakeOwedAnswer(const std::uint8_t* front) {
    // The probes came before any key query.
    if (probeEchoesOwed_ > 0) {
        if (isProbeEcho(front, DeviceId)) {
            --probeEchoesOwed_;
            return true;
        }
        probeEchoesOwed_ = 0;
    }
    return takeOwedKeyReply(front);
}

bool DeviceLink::takeOwedKeyReply(const std::uint8_t* front) {
    if (keyRepliesOwed_ == 0) return false;
    if (!isKeyReply(front, DeviceId)) {
        keyRepliesOwed_ = staleKeyReplies_ = 0;
        return false;
    }
    --keyRepliesOwed_;
    lastKeyAnswerMs_ = clock_.nowMs();
    if (staleKeyReplies_ > 0)
        --staleKeyReplies_;
    else
        answeredKey_ = front[9];
    return true;
}

void DeviceLink::takeArrivedAnswers() {
    std::uint8_t front[kFrameSize];
    while (keyRepliesOwed_ + probeEchoesOwed_ > 0 && port_->waitReadable(0) &&
           ReadAnswer(*this, *port_, front, kFrameSize, {0, kAnswerGapMs}) == kFrameSize &&
           TakeOwedAnswer(front)) {
    }
}

void DeviceLink::drainCutAnswer() {
    if (!std::exchange(answerCut_, false)) return;
    drain(kAnswerGapMs);
}

bool DeviceLink::WriteFrame() {
    if (!hasOpenPort()) return false;
    takeArrivedAnswers();
    drainCutAnswer();
    // A late byte of an earlier answer must never be taken for this frame's answer.
    port_->discardInput();
    const bool written = port_->write(TxFrame.data(), kFrameSize) == kFrameSize;
    if (written && setsDeviceKey(TxFrame.data())) {
        staleKeyReplies_ = keyRepliesOwed_;
        answeredKey_.reset();
    }
    if (written && isKeyReply(TxFrame.data(), DeviceId)) ++keyRepliesOwed_;
    return written;
}

void DeviceLink::BuildAndWriteFrame(std::uint8_t command, const FramePayload& payload) {
    if (gated()) return;
    BuildFrame(command, payload);
    WriteFrame();
}

void DeviceLink::SendReleaseFrame() {
    if (gated()) return;
    BuildFrame(CmdRelease, {});
    released_ = WriteFrame();
}

void DeviceLink::pollWait() {
    // Waiting for data in place of a blind 1 ms sleep takes an echo that is there at once.
    if (hasOpenPort())
        port_->waitReadable(kEchoPollWaitMs);
    else
        clock_.sleepMs(kEchoPollWaitMs);
}

int DeviceLink::readEcho(int received) {
    if (!hasOpenPort()) return 0;
    const int n = port_->read(RxEcho.data() + received, kFrameSize - received);
    return n > 0 ? n : 0;
}

bool DeviceLink::echoMatches(bool dataEcho) const {
    for (int i = 0; i < kFrameSize; ++i)
        if (RxEcho[i] != TxFrame[i] && !(dataEcho && i == 3)) return false;
    return true;
}

void DeviceLink::SendFrameVerified(int echoPollCount) { sendVerified(echoPollCount, false); }

void DeviceLink::SendDataFrameVerified(int echoPollCount) { sendVerified(echoPollCount, true); }

void DeviceLink::sendVerified(int echoPollCount, bool dataEcho) {
    if (gated()) return;
    EchoOk = false;
    WriteFrame();
    int received = 0;
    lastPolls_ = 0;
    Wait wait(*this);
    for (int poll = 0; poll <= echoPollCount; ++poll) {
        ++lastPolls_;
        wait.paintIfDue();
        // A pulled adapter answers nothing more: no poll is worth its time.
        if (!hasOpenPort() || port_->failed()) break;
        if (received < kFrameSize) {
            pollWait();
            received += readEcho(received);
            // An owed answer is no echo: it is taken, and the echo is still to come.
            if (received >= kFrameSize && TakeOwedAnswer(RxEcho.data())) received = 0;
        } else {
            clock_.sleepMs(kEchoPollWaitMs);
        }
        if (received < kFrameSize) continue;
        EchoOk = echoMatches(dataEcho);
        // A differing echo of a plain frame runs out the polls; a data frame's fails at once.
        if (EchoOk || dataEcho) break;
    }
    if (!EchoOk) LinkFailure(received);
}

void DeviceLink::DropTrailingInput() { drain(kQuietMs); }

void DeviceLink::drain(int quietMs) {
    if (!hasOpenPort()) return;
    const double start = clock_.nowMs();
    Wait wait(*this);
    while (port_->waitReadable(quietMs) && clock_.nowMs() - start < kMaxDrainMs) {
        port_->discardInput();
        wait.paintIfDue();
    }
}

void DeviceLink::LinkFailure(int receivedCount) {
    if (LinkDown || failing_) return;
    SendReleaseFrame();
    // Its pause paints the windows; whatever runs in it sends nothing and fails nothing again.
    failing_ = true;
    Wait(*this).sleep(kFailurePauseMs);
    FlushPort();
    ClosePort();
    LinkDown = true;
    failing_ = false;
    if (hooks.linkLost) hooks.linkLost();
    // The Chinese status carries the number of bytes that came.
    if (hooks.statusText)
        hooks.statusText(language_.ChineseUi
                             ? Localized(language_, kStatusDown) + QString::number(receivedCount)
                             : kStatusDown);
    dialogs_.tell(Localized(language_, kCommError));
}

DeviceLink::Wait::Wait(DeviceLink& link) : link_(link) {
    // The clock runs on from the last paint through a chain of waits, and starts anew once the
    // event loop itself has come round and painted.
    const unsigned rounds = link_.pump_.loopRounds();
    if (rounds != link_.loopRoundsSeen_) {
        link_.loopRoundsSeen_ = rounds;
        link_.paintDueMs_ = link_.clock_.nowMs() + kPaintSliceMs;
    }
    ++link_.waitDepth_;
}

DeviceLink::Wait::~Wait() { --link_.waitDepth_; }

void DeviceLink::Wait::paintIfDue() {
    if (link_.clock_.nowMs() < link_.paintDueMs_) return;
    {
        Pumping painting(link_.paintDepth_);
        link_.pump_.pumpWindows();
    }
    link_.paintDueMs_ = link_.clock_.nowMs() + kPaintSliceMs;
}

bool DeviceLink::Wait::readable(SerialPort& port, int ms) {
    // Counted in the slices the port waited, which a virtual clock in a test may not see pass.
    for (int left = std::max(0, ms);;) {
        paintIfDue();
        const double untilPaint = std::ceil(link_.paintDueMs_ - link_.clock_.nowMs());
        const int slice = static_cast<int>(std::clamp<double>(untilPaint, 1, std::max(1, left)));
        if (port.waitReadable(std::min(slice, left))) return true;
        left -= slice;
        if (port.failed() || left <= 0) return false;
    }
}

void DeviceLink::Wait::sleep(int ms) {
    Clock& clock = link_.clock_;
    for (const double end = clock.nowMs() + ms; clock.nowMs() < end;) {
        paintIfDue();
        const double left = std::ceil(end - clock.nowMs());
        const double untilPaint = std::ceil(link_.paintDueMs_ - clock.nowMs());
        clock.sleepMs(static_cast<int>(std::max(1.0, std::min(left, untilPaint))));
    }
}

void DeviceLink::DelayMs(int ms) {
    Pumping pumping(pumpDepth_);
    const double start = clock_.nowMs();
    do {
        clock_.sleepMs(1);
        pump_.pump();
        // A pulled adapter ends the exchange's pause: its next step fails at once and says so,
        // rather than after the pauses still to come.
        if (hasOpenPort()) {
            port_->waitReadable(0);  // a look at the port notes a hang-up
            if (port_->failed()) break;
        }
    } while (clock_.nowMs() - start < ms);
    // Everything has just been painted.
    paintDueMs_ = clock_.nowMs() + kPaintSliceMs;
}

}  // namespace kp
