#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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
    // Makes the link use this port (after the port search found the device).
    void attachPort(std::unique_ptr<SerialPort> port);
    bool hasOpenPort() const { return port_ && port_->isOpen(); }
    SerialPort* port() { return port_.get(); }
    // Waits until the held port has sent everything; nothing without a port.
    void FlushPort();
    // Closes the held port once; false when there is none or it was closed already.
    bool ClosePort();

    // --- frames ---
    void BuildFrame(std::uint8_t command, const FramePayload& payload);
    void BuildAndWriteFrame(std::uint8_t command, const FramePayload& payload);
    void SendFrameVerified(int echoPollCount);
    void SendDataFrameVerified(int echoPollCount);
    void SendReleaseFrame();
    // Builds and sends one verified frame; the usual two steps of every sender.
    void SendCommand(std::uint8_t command, const FramePayload& payload, int echoPollCount) {
        BuildFrame(command, payload);
        SendFrameVerified(echoPollCount);
    }
    // Also true for a handler run inside a pumped wait of an exchange that holds the port: its
    // frame would take the answer the exchange waits for.
    bool gated() const { return LinkDown || SendsSuppressed || insideBusyWait(); }

    // The port to read a data answer from (ReadReply); nullptr without an open port or from a
    // handler run inside the wait of an exchange.
    SerialPort* answerPort() { return hasOpenPort() && !insideBusyWait() ? port_.get() : nullptr; }
    // After a complete data answer: drops whatever the device sends beyond it, until the line
    // has been quiet for kQuietMs (at most kMaxDrainMs), so the next answer starts clean.
    static constexpr int kQuietMs = 5;
    static constexpr int kMaxDrainMs = 1000;
    void DropTrailingInput();

    // --- answers owed to key queries ---
    // Key queries (CmdKeyShift 0xFF, written raw) whose answer has not been read. The device
    // answers in order, so an owed answer, if it comes, comes before the answer or echo of
    // anything written after its query, and is taken off the front of that.
    int keyRepliesOwed() const { return keyRepliesOwed_; }
    // Looks at the first 11 bytes of an answer: true when they answer an owed key query (one
    // fewer is owed then). Any other front means the owed answers are not coming.
    bool TakeOwedKeyReply(const std::uint8_t* front);

    // The program is ending: a device that has gone silent must not hold it. Each echo poll then
    // takes only what has come (about 1 ms) rather than a whole read time-out (12 ms), so an
    // unanswered frame fails in half a second rather than six and a half.
    void Leaving() {
        if (hasOpenPort()) port_->setTimeouts(kReadWhatHasCome);
    }

    // --- failure ---
    // Releases, flushes and closes the port, goes down for good and tells the user.
    // receivedCount is shown after the Chinese status text. Nothing when the link is down
    // already: the user has been told once.
    void LinkFailure(int receivedCount);

    // --- waits ---
    void DelayMs(int ms);
    Clock& clock() { return clock_; }
    Dialogs& dialogs() { return dialogs_; }
    const UiLanguage& language() const { return language_; }

    // --- port-busy guard for multi-step exchanges ---
    bool portBusy() const { return busyDepth_ > 0; }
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
    // A wait of the exchange holding the port is running window events.
    bool insideBusyWait() const { return busyDepth_ > 0 && pumpDepth_ > busyPumpDepth_; }
    bool writeTxFrame();
    // Reads the owed key answers that have begun to arrive, so the discard before a write
    // cannot cut one in two.
    void takeArrivedKeyReplies();
    // The echo read so far is an owed key answer: it is taken, and the echo is still to come.
    bool echoIsOwedKeyReply(int received);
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
    int lastPolls_ = 0;
    int keyRepliesOwed_ = 0;
};

}  // namespace kp
