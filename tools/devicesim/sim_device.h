#pragma once

// A simulated device: the protocol logic of the box, without any I/O.
//
// What it does with the bytes it is fed:
// - Frames: 0xF0, device id, command, seven bytes, 0xF7. Bytes before a 0xF0 are dropped
//   (counted in garbageBytes); eleven bytes that do not end in 0xF7 lose their first byte and the
//   search for 0xF0 goes on. A frame for another device id is dropped without an answer.
// - Echo: every frame is answered with its own 11 bytes, except the requests that are answered
//   with data (CmdRecall, CmdReadBlock, the KeyShift query) and CmdRelease, which get no echo.
//   Unknown commands are echoed and change nothing.
// - Every parameter command is applied to `image` at the addresses of the editor's image map;
//   values are stored as sent, out-of-range values included. A frame whose section, band or
//   sub-selector has no address changes nothing but is still echoed.
// - CmdIdle (the probe) is echoed.
// - CmdRecall 0xFF answers the 768 bytes of `image`; CmdRecall p (0..19) makes preset p the
//   current settings and answers them; other values get no answer.
// - CmdReadBlock: 0x00 the logo (48 bytes), 0x10 preset b9 (768 bytes, current settings
//   untouched; no answer for b9 > 19), 0x11 the names (480 bytes: 20 records of 16, then ten
//   unused records of 0xFF), 0x12 the lock block (16 bytes: lock byte, nine zeros, password).
// - KeyShift query (CmdKeyShift b3 0xFF): the request with b9 = `keyShiftKey`. KeyShift
//   sub-selector 0 sets image byte 624 and `keyShiftKey`; a test may change `keyShiftKey` alone
//   to act as the box's own auto clear. With `keyClearAfterQueries` N > 0 and AutoClear on
//   (byte 625 = 1), the box clears its key itself (key 12, byte 624 = 12) at the Nth query
//   since the key was last set, as after a silence in the music.
// - Upload: CmdImageData frames fill a staging copy of the image six bytes at a time in arrival
//   order (byte 3 is not an address); the 129th starts over. CmdImageApply makes the staged
//   image current. CmdPresetStore 0xFF p stores the staged image when an upload is pending (the
//   rebuild), else the current image, into preset p, with the name sent since the last store
//   (else the slot keeps its name). CmdRebuildEnd and CmdRelease drop a pending upload.
// - Names: CmdPresetStore chunks 0..3 carry four characters in b6..b9; chunks 4..7 are ignored.
// - Logo: CmdLogoChunk c (0..7) writes six characters at 6c.
// - Lock: CmdLock 0 sets the password from b4..b9, CmdLock 1 the lock byte from b9.
// - Pink noise (CmdMusicSetting 0x10 / 0x11) is device state, not image.
// - Faults (see Faults) change answers after all of the above; the pseudo-terminal side
//   (PtySimulator) keeps their timing.
// Factory state: the start-up defaults image; preset p holds the defaults with master volume
// 100 - p and the name "User NN" centred in 16 characters; the logo "KARAOKE DSP" /
// "VERSION 1.0", unlocked, password "000000".

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "link/param_image.h"

namespace kp::sim {

using Bytes = std::vector<std::uint8_t>;
using Frame = std::array<std::uint8_t, 11>;

inline constexpr int kPresetCount = 20;
inline constexpr int kNameSize = 16;
inline constexpr int kLogoSize = 48;
inline constexpr int kNamesAnswerSize = 480;
inline constexpr int kLockBlockSize = 16;

// Ways the box can misbehave.
struct Faults {
    // Answers the first N frames, then takes no further frame (neither answered nor applied;
    // still logged). Negative: never.
    int silentAfterFrames = -1;

    // XORs `mask` into byte `byteIndex` (0..10) of echo number `echoNumber` (1-based, counting
    // every echo sent); echo number 0 changes every echo.
    struct EchoChange {
        int echoNumber = 1;
        int byteIndex = 3;
        std::uint8_t mask = 0x01;
    };
    std::optional<EchoChange> changeEcho;

    // Sends every echo and key answer as 4 bytes, then the other 7 after splitGapMs.
    bool splitEcho = false;
    int splitGapMs = 15;

    // Holds back the first byte of every answer this long after the frame is in.
    int answerDelayMs = 0;
    // Holds back every answer a further 0..answerJitterMs, drawn anew for each (the same draws
    // in every run).
    int answerJitterMs = 0;
    // Takes one frame at a time, as a device busy with each: an answer's delay runs from when
    // the answer before it has gone out, if that is later than its frame, so late answers pile
    // up behind each other.
    bool oneAtATime = false;

    // Leaves this many bytes off the end of every data answer (image, presets, names, logo,
    // lock block, KeyShift answer).
    int shortDataBy = 0;

    // Never answers the KeyShift query (the key is still set by its frames), as a box without
    // the feature would.
    bool noKeyAnswer = false;

    // Sends this many bytes of kExtraByte after every data answer, as a device that pads or
    // chatters would.
    int extraAfterData = 0;
    static constexpr std::uint8_t kExtraByte = 0x5A;

    // > 0: the answers reach the PC through a USB-serial adapter whose latency timer is this
    // many ms (16 is the usual default): bytes off the line are handed over at each tick of a
    // free-running timer, or at once when a packet of kAdapterPacket bytes has filled, so an
    // answer that straddles a tick comes in pieces a tick apart.
    int adapterLatencyMs = 0;
    static constexpr int kAdapterPacket = 62;

    // > 0: a data answer longer than a page pauses this long after each page of kPageSize
    // bytes, as a device reading its memory page by page.
    int pagePauseMs = 0;
    static constexpr int kPageSize = 192;
};

// A piece of output: sent delayMs after the previous piece has gone out (the first piece:
// after the frame that caused it is complete).
struct Chunk {
    int delayMs = 0;
    Bytes bytes;
    // On a paced line, this many last bytes go out with the byte before them, as bytes that
    // follow at once ride in one adapter packet.
    int unpacedTail = 0;
    bool operator==(const Chunk&) const = default;
};

class SimDevice {
public:
    SimDevice();

    // Takes bytes from the editor; returns the answer to every frame they complete, in order.
    std::vector<Chunk> feed(std::span<const std::uint8_t> bytes);
    std::vector<Chunk> feed(std::uint8_t byte) { return feed(std::span(&byte, 1)); }

    // The name of a preset as its 16 bytes, and as text.
    static std::array<std::uint8_t, kNameSize> centredName(const std::string& text);
    std::string presetName(int preset) const;
    std::string logoText() const;

    // --- the box's memory ---
    std::uint8_t deviceId = 230;
    ParamImage::Bytes image;
    std::array<ParamImage::Bytes, kPresetCount> presets{};
    std::array<std::array<std::uint8_t, kNameSize>, kPresetCount> names{};
    std::array<std::uint8_t, kLogoSize> logo{};
    std::uint8_t lockByte = 0;
    std::array<std::uint8_t, 6> password{};
    std::uint8_t keyShiftKey = 0;
    int keyClearAfterQueries = 0;  // 0: the key stays until it is set
    bool pinkNoiseOn = false;
    std::uint8_t pinkNoiseLevel = 0;

    Faults faults;

    // --- what it saw and did ---
    std::vector<Frame> frames;  // every frame addressed to it, in order
    int framesReceived() const { return static_cast<int>(frames.size()); }
    int echoesSent = 0;
    int garbageBytes = 0;
    int uploadFramesPending() const { return uploadCount_; }

private:
    std::vector<Chunk> takeFrame(const Frame& frame);
    std::vector<Chunk> answerFrame(const Frame& frame);
    std::vector<Chunk> echo(const Frame& frame);
    // An 11-byte answer, in two pieces when echoes are split.
    std::vector<Chunk> split(Bytes answer) const;
    std::vector<Chunk> data(Bytes bytes) const;
    void applyUpload(const Frame& frame);
    void storePreset(int preset);

    Bytes pending_;                  // bytes of a frame being received
    ParamImage::Bytes staged_{};     // the upload being received
    int uploadCount_ = 0;            // CmdImageData frames of it so far
    int keyQueries_ = 0;             // key queries since the key was set
    std::minstd_rand jitter_;        // draws of answerJitterMs
    std::optional<std::array<std::uint8_t, kNameSize>> pendingName_;
};

}  // namespace kp::sim
