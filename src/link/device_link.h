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
// exit as during the session, is given as long. Once an answer has begun, the rest is waited for
// from the last byte that came (kAnswerGapMs, kDataAnswerGapMs).
inline constexpr int kReplyPatienceMs = (kEchoPollUsual + 1) * kSilentEchoPollMs;

// Between two bytes of a short answer (an echo, a key answer, a probe's echo): a USB-serial
// adapter hands its bytes over at each tick of its latency timer, 16 ms where the driver keeps
// the usual default, so an answer that straddles a tick comes in pieces a tick apart. Two ticks
// and a margin.
inline constexpr int kAnswerGapMs = 40;
// Between two bytes of a data answer (an image, the names, the logo, the lock block): the device
// may also pause while it reads its memory, as its own reads of blocks allow for.
inline constexpr int kDataAnswerGapMs = 200;

// A wait of the link lets the windows paint once this long has passed since they last did.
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
    // Sleeps ms, running every pending window message: the exchanges' own pauses. Closes stay
    // held (closesHeld) while it runs. Ends early when the held port fails.
    void DelayMs(int ms);

    // One of the link's own waits (an echo, an answer, the drain, the failure's pause), alive
    // for its length. Inside it the windows only paint and answer the window manager, once a
    // slice has passed since they last painted, which may have been in an earlier wait of a
    // chain: no input, no timers, and a close is held. Whatever runs in a paint sends nothing.
    class Wait {
    public:
        explicit Wait(DeviceLink& link);
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;
        // Paints when a slice has passed since the last paint.
        void paintIfDue();
        // Waits up to ms for `port` to have data, painting between slices; false at once on a
        // failed port.
        bool readable(SerialPort& port, int ms);
        // Sleeps ms, painting between slices.
        void sleep(int ms);

    private:
        DeviceLink& link_;
    };

    Clock& clock() { return clock_; }
    Dialogs& dialogs() { return dialogs_; }
    const UiLanguage& language() const { return language_; }

    // Notes that an answer was cut short (its rest may still come): before the next write the
    // line is drained until it has been quiet for kAnswerGapMs, so that rest cannot land in
    // front of the next answer.
    void NoteCutAnswer() { answerCut_ = true; }

    // --- port-busy guard for multi-step exchanges ---
    bool portBusy() const { return busyDepth_ > 0; }
    // A window closed now would close under a running exchange or wait of the link (an echo, an
    // answer, a pause, the failure's pause): the close must wait until this is false.
    bool closesHeld() const {
        return busyDepth_ > 0 || pumpDepth_ > 0 || waitDepth_ > 0 || failing_;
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
    // A pause of the exchange holding the port is running window events, or a wait of the link
    // is letting the windows paint.
    bool insideWait() const {
        return (busyDepth_ > 0 && pumpDepth_ > busyPumpDepth_) || paintDepth_ > 0;
    }
    // Drops what is left of an answer cut short, once the line is quiet.
    void drainCutAnswer();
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
    // Drops input until the line has been quiet for quietMs, kMaxDrainMs at most.
    void drain(int quietMs);

    Clock& clock_;
    EventPump& pump_;
    Dialogs& dialogs_;
    PortOpener& opener_;
    const UiLanguage& language_;
    std::unique_ptr<SerialPort> port_;
    int busyDepth_ = 0;
    int pumpDepth_ = 0;      // > 0 while DelayMs lets window events run
    int busyPumpDepth_ = 0;  // pumpDepth_ when the port was taken
    int paintDepth_ = 0;     // > 0 while a wait of the link lets the windows paint
    int waitDepth_ = 0;      // the link's own waits running
    double paintDueMs_ = 0;  // when a wait next lets the windows paint
    unsigned loopRoundsSeen_ = ~0u;  // the pump's loopRounds() when a wait last began
    bool answerCut_ = false;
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
