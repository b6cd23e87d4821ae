#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "link/command_codes.h"
#include "base/ui_language.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/event_pump.h"
#include "platform/serial_port.h"

namespace kp {

// The device's frame: 0xF0, DeviceId, command, seven bytes, 0xF7.
inline constexpr int kFrameSize = 11;
inline constexpr std::uint8_t kFrameStart = 0xF0;
inline constexpr std::uint8_t kFrameEnd = 0xF7;
inline constexpr std::uint8_t kDefaultDeviceId = 230;

using FramePayload = std::array<std::uint8_t, 7>;  // frame bytes 3..9

// One poll of an echo wait: up to 1 ms for data to come, then a read of the missing bytes that
// gives up after the port's total time-out when none come (1 ms a byte and 1 ms: 12 ms at most).
inline constexpr int kEchoPollWaitMs = 1;
inline constexpr int kSilentEchoPollMs = kEchoPollWaitMs +
                                         kFrameSize * PortTimeouts{}.readTotalMultiplier +
                                         PortTimeouts{}.readTotalConstant;

// The patience: how late the device may be. It is the usual echo wait for a device that sends
// nothing, 501 polls of 13 ms (6.5 s); the first byte of every data answer and every echo, at
// exit as during the session, is given as long. Once an answer has begun, its other bytes come
// within its line time and the port's gap between bytes.
inline constexpr int kReplyPatienceMs = (kEchoPollUsual + 1) * kSilentEchoPollMs;

// A wait of the link longer than this lets the windows paint between slices of it.
inline constexpr int kPaintSliceMs = 25;

// The serial link to the device: the one frame buffer, the echo check, the two send gates and
// the link-failure sequence. Everything runs on the GUI thread; a verified send returns only after
// the echo is confirmed or the link has been declared failed.
class DeviceLink {
public:
    struct Hooks {
        // The link has just gone down for good, before the status label and the message.
        std::function<void()> linkLost;
        // Writes the main window's status label ("DEMO @ USB NOT Connected" after a failure).
        std::function<void(const QString&)> statusText;
        // An exchange took the port (true) or gave it back (false); the windows take no input
        // in between.
        std::function<void(bool busy)> portBusyChanged;
    };

    DeviceLink(Clock& clock, EventPump& pump, Dialogs& dialogs, PortOpener& opener,
               const UiLanguage& language);
    ~DeviceLink();

    // --- state, named as the device protocol names it ---
    int PortHandle = 0;                      // the held port's number; only ever noted
    std::array<std::uint8_t, 13> TxFrame{};  // bytes 0..10 the last frame built
    std::array<std::uint8_t, 13> RxEcho{};   // the echo collected
    bool EchoOk = false;
    bool LinkDown = false;
    bool SendsSuppressed = false;
    std::uint8_t DeviceId = kDefaultDeviceId;
    Hooks hooks;

    // --- port ---
    // Opens a port by path; nullptr when it cannot be opened.
    std::unique_ptr<SerialPort> OpenPort(const std::string& path);
    // Makes the link use this port (after the port search found the device). probeEchoesOwed:
    // the search's probes whose echo has not been read; they come before any other answer.
    void attachPort(std::unique_ptr<SerialPort> port, int probeEchoesOwed = 0);
    bool hasOpenPort() const { return port_ && port_->isOpen(); }
    SerialPort* port() { return port_.get(); }
    // Waits until the held port has sent everything; nothing without a port.
    void FlushPort();
    // Closes the held port once; false when there is none or it was closed already.
    bool ClosePort();

    // --- frames ---
    void BuildFrame(std::uint8_t command, const FramePayload& payload);
    void BuildAndWriteFrame(std::uint8_t command, const FramePayload& payload);
    // Writes TxFrame as it stands, whatever the gates (the port search's request): owed answers
    // that have begun to come are read first and other input dropped, so that only the answer
    // to this frame and owed answers follow. False without a port or when not all 11 bytes went.
    bool WriteFrame();
    // Each waits for the echo through echoPollCount + 1 polls (kEchoPollWaitMs, then a read).
    // SendFrameVerified takes only an echo equal to the frame; one that differs runs out the
    // polls. SendDataFrameVerified does not compare byte 3 and fails at once on another
    // difference. Either runs LinkFailure when no acceptable echo came.
    void SendFrameVerified(int echoPollCount);
    void SendDataFrameVerified(int echoPollCount);
    // The last frame of a session: nothing is written after it until a port is attached anew.
    void SendReleaseFrame();
    // Builds and sends one verified frame; the usual two steps of every sender.
    void SendCommand(std::uint8_t command, const FramePayload& payload, int echoPollCount) {
        BuildFrame(command, payload);
        SendFrameVerified(echoPollCount);
    }
    // Also true for a handler run inside a pumped wait of an exchange that holds the port: its
    // frame would take the answer the exchange waits for.
    // Likewise for anything run while a wait of the link lets the windows paint.
    bool gated() const {
        return LinkDown || SendsSuppressed || released_ || failing_ || insideWait();
    }

    // The port to read a data answer from (ReadReply); nullptr without an open port or from a
    // handler run inside the wait of an exchange or of an answer.
    SerialPort* answerPort() { return hasOpenPort() && !insideWait() ? port_.get() : nullptr; }
    // After a complete data answer: drops whatever the device sends beyond it, until the line
    // has been quiet for kQuietMs (at most kMaxDrainMs), so the next answer starts clean.
    static constexpr int kQuietMs = 5;
    static constexpr int kMaxDrainMs = 1000;
    void DropTrailingInput();

    // --- answers owed ---
    // The probes' echoes still to come (see attachPort) and the key queries (CmdKeyShift 0xFF,
    // written raw) whose answer has not been read. The device answers in order, so an owed
    // answer, if it comes, comes before the answer or echo of anything written after it, and is
    // taken off the front of that.
    int keyRepliesOwed() const { return keyRepliesOwed_; }
    int probeEchoesOwed() const { return probeEchoesOwed_; }
    // Looks at the first 11 bytes of an answer: true when they are an owed answer (one fewer is
    // owed then). A front that is not the answer owed first means no owed answer is coming.
    bool TakeOwedAnswer(const std::uint8_t* front);

    // The key of the last key answer taken (by whichever read met it) that nobody has claimed,
    // then nothing until the next. An answer to a query written before a frame that sets the
    // device's key (the key itself, a preset recall, an image apply) is no longer the key.
    std::optional<int> TakeAnsweredKey() { return std::exchange(answeredKey_, std::nullopt); }
    // When the last key answer was taken (Clock time); far in the past before any.
    double lastKeyAnswerMs() const { return lastKeyAnswerMs_; }

    // --- failure ---
    // Releases, flushes and closes the port, goes down for good and tells the user.
    // receivedCount is shown after the Chinese status text. Nothing when the link is down
    // already: the user has been told once.
    void LinkFailure(int receivedCount);

    // --- waits ---
    // Sleeps ms, running every pending window message (the exchanges' waits).
    void DelayMs(int ms);
    // Waits up to ms for `port` to have data; true when it has. Inside a wait begun by
    // beginWait, the windows paint between slices of kPaintSliceMs (see paintIfDue).
    bool waitReadable(SerialPort& port, int ms);
    // Starts the clock of a wait that paints from kPaintSliceMs on.
    void beginWait() { paintDueMs_ = clock_.nowMs() + kPaintSliceMs; }
    // Inside a wait begun by beginWait: lets the windows paint once a slice has passed. While an
    // exchange holds the port (its windows take no input) every pending message runs, as in
    // DelayMs; otherwise only paint and the window manager's messages, so input waits until the
    // answer is in and no timer starts another exchange meanwhile.
    void paintIfDue();
    Clock& clock() { return clock_; }
    Dialogs& dialogs() { return dialogs_; }
    const UiLanguage& language() const { return language_; }

    // --- port-busy guard for multi-step exchanges ---
    bool portBusy() const { return busyDepth_ > 0; }
    // A window closed now would close under a running exchange or wait of the link (an echo, an
    // answer, a pause, the failure's pause): the close must wait until this is false.
    bool closesHeld() const {
        return busyDepth_ > 0 || pumpDepth_ > 0 || paintDepth_ > 0 || failing_;
    }
    class BusyGuard {
    public:
        explicit BusyGuard(DeviceLink& link) : link_(link) {
            if (link_.busyDepth_++ == 0) link_.notifyBusy(true);
        }
        ~BusyGuard() {
            if (--link_.busyDepth_ == 0) link_.notifyBusy(false);
        }
        BusyGuard(const BusyGuard&) = delete;
        BusyGuard& operator=(const BusyGuard&) = delete;

    private:
        DeviceLink& link_;
    };

    // Number of polls the last verified send ran; for tests and benchmarks.
    int lastPollCount() const { return lastPolls_; }

private:
    void notifyBusy(bool busy) {
        if (busy) busyPumpDepth_ = pumpDepth_;
        if (hooks.portBusyChanged) hooks.portBusyChanged(busy);
    }
    // A wait of the exchange holding the port is running window events, or a wait for an
    // answer is letting the windows paint.
    bool insideWait() const {
        return (busyDepth_ > 0 && pumpDepth_ > busyPumpDepth_) || paintDepth_ > 0;
    }
    // Reads the owed answers that have begun to arrive, so the discard before a write cannot
    // cut one in two.
    void takeArrivedAnswers();
    bool takeOwedKeyReply(const std::uint8_t* front);
    // The echo wait of both verified sends; dataEcho: byte 3 not compared, a differing echo
    // fails at once.
    void sendVerified(int echoPollCount, bool dataEcho);
    bool echoMatches(bool dataEcho) const;
    void pollWait();
    int readEcho(int received);

    Clock& clock_;
    EventPump& pump_;
    Dialogs& dialogs_;
    PortOpener& opener_;
    const UiLanguage& language_;
    std::unique_ptr<SerialPort> port_;
    int busyDepth_ = 0;
    int pumpDepth_ = 0;      // > 0 while DelayMs lets window events run
    int busyPumpDepth_ = 0;  // pumpDepth_ when the port was taken
    int paintDepth_ = 0;     // > 0 while a wait for an answer lets only the windows paint
    double paintDueMs_ = 0;
    bool released_ = false;  // the release frame has gone out on the held port
    bool failing_ = false;   // LinkFailure is running
    int lastPolls_ = 0;
    int keyRepliesOwed_ = 0;
    int staleKeyReplies_ = 0;  // the first owed key answers, asked before the key was set
    int probeEchoesOwed_ = 0;
    std::optional<int> answeredKey_;
    double lastKeyAnswerMs_ = -1e18;
};

}  // namespace kp
