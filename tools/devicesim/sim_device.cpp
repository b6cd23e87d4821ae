/*
 * Turns raw bytes from the editor into frames, applies each frame to the box's memory and returns
 * the answer as timed chunks, with no I/O of its own. feed gathers bytes in pending_,
 * resynchronises on anything that is not a frame, and hands each complete frame for deviceId to
 * takeFrame. takeFrame logs the frame, applies silentAfterFrames and adds the delay and jitter.
 * answerFrame writes parameter bytes into image, then dispatches on the command byte; data answers
 * go through data() and all others through echo(), and both apply the faults. The staged upload,
 * its frame count and the pending name carry over from frame to frame, so a store or apply acts on
 * whatever frames came before it.
 */
#include "tools/devicesim/sim_device.h"

#include <algorithm>
#include <cstdio>

#include "link/command_codes.h"
#include "link/device_link.h"
#include "tools/devicesim/image_apply.h"

namespace kp::sim {

namespace {

// Byte 3 of CmdPresetStore that stores preset b9; values below kNameChunks carry name characters
// instead.
constexpr std::uint8_t kStoreSelector = 0xFF;
// Byte 3 of CmdKeyShift that asks for the key instead of setting it.
constexpr std::uint8_t kKeyShiftQuery = 0xFF;
// Six image bytes per CmdImageData frame: with the 768-byte image, 128 frames fill it.
constexpr int kUploadFrames = ImageMap::kSize / 6;
// 16 / 4 = 4 name chunks of four characters.
constexpr int kNameChunks = kNameSize / 4;
// 48 / 6 = 8 logo chunks of six characters.
constexpr int kLogoChunks = kLogoSize / 6;
// 480 / 16 - 20 = 10 records padded with 0xFF after the real names.
constexpr int kUnusedNameRecords = kNamesAnswerSize / kNameSize - kPresetCount;

// Centres text in one half of the logo (24 bytes), with the odd spare space on the left: "KARAOKE
// DSP" (11) gets (24 - 11 + 1) / 2 = 7 spaces before it and 6 after.
Bytes logoLine(const std::string& text) {
    const std::size_t width = kLogoSize / 2;
    const std::size_t left = (width - text.size() + 1) / 2;
    Bytes line(width, ' ');
    std::copy(text.begin(), text.end(), line.begin() + static_cast<long>(left));
    return line;
}

}  // namespace

// Cuts text to 16 characters, then centres it with the odd spare space on the left: "User 01" (7)
// gets 5 spaces before it and 4 after; text of 16 or more starts at 0.
std::array<std::uint8_t, kNameSize> SimDevice::centredName(const std::string& text) {
    std::array<std::uint8_t, kNameSize> field;
    field.fill(' ');
    const std::size_t n = std::min<std::size_t>(text.size(), kNameSize);
    const std::size_t left = (kNameSize - n + 1) / 2;
    std::copy_n(text.begin(), n, field.begin() + static_cast<long>(left));
    return field;
}

SimDevice::SimDevice() : image(ParamImage::defaults()) {
    for (int p = 0; p < kPresetCount; ++p) {
        presets[p] = ParamImage::defaults();
        // Gives each preset a different master volume, so presets can be told apart: preset 0
        // holds 100 and preset 19 holds 81.
        presets[p][ImageMap::kMasterVolume] = static_cast<std::uint8_t>(100 - p);
        char label[16];
        std::snprintf(label, sizeof label, "User %02d", p + 1);
        names[p] = centredName(label);
    }
    const Bytes line1 = logoLine("KARAOKE DSP"), line2 = logoLine("VERSION 1.0");
    std::copy(line1.begin(), line1.end(), logo.begin());
    std::copy(line2.begin(), line2.end(), logo.begin() + kLogoSize / 2);
    password.fill('0');
    // Starts the key from the image, so the first query answers the default key.
    keyShiftKey = image[ImageMap::kKeyShiftKey];
}

std::string SimDevice::presetName(int preset) const {
    // An out-of-range preset yields an empty string instead of an out-of-bounds index.
    if (preset < 0 || preset >= kPresetCount) return {};
    return std::string(names[preset].begin(), names[preset].end());
}

std::string SimDevice::logoText() const { return std::string(logo.begin(), logo.end()); }

std::vector<Chunk> SimDevice::feed(std::span<const std::uint8_t> bytes) {
    std::vector<Chunk> out;
    for (std::uint8_t b : bytes) {
        // While no frame has begun, only 0xF0 is kept; any other byte counts as garbage.
        if (pending_.empty() && b != kFrameStart) {
            ++garbageBytes;
            continue;
        }
        pending_.push_back(b);
        if (pending_.size() < kFrameSize) continue;
        // Example: F0 01 F0 followed by eight bytes, with no F7 at the end, drops two bytes and
        // keeps the second F0 as the start. With no later F0, all eleven bytes are dropped.
        if (pending_.back() != kFrameEnd) {
            // Not a frame: drop its first byte and look for the next start in the rest.
            auto next = std::find(pending_.begin() + 1, pending_.end(), kFrameStart);
            garbageBytes += static_cast<int>(next - pending_.begin());
            pending_.erase(pending_.begin(), next);
            continue;
        }
        Frame frame;
        std::copy(pending_.begin(), pending_.end(), frame.begin());
        pending_.clear();
        // A frame for another id is discarded before takeFrame, so it is neither logged nor
        // answered.
        if (frame[1] != deviceId) continue;
        auto answer = takeFrame(frame);
        out.insert(out.end(), std::make_move_iterator(answer.begin()),
                   std::make_move_iterator(answer.end()));
    }
    return out;
}

std::vector<Chunk> SimDevice::takeFrame(const Frame& frame) {
    frames.push_back(frame);
    // The frame is logged before the check, so silenced frames still count. With silentAfterFrames
    // 2, the third frame gives 3 > 2 and answerFrame is never called, so nothing is applied.
    if (faults.silentAfterFrames >= 0 && framesReceived() > faults.silentAfterFrames) return {};
    auto answer = answerFrame(frame);
    if (answer.empty()) return answer;
    int delay = std::max(0, faults.answerDelayMs);
    if (faults.answerJitterMs > 0)
        delay += std::uniform_int_distribution<int>(0, faults.answerJitterMs)(jitter_);
    // Only the first chunk gets the delay, because each later chunk's delay runs from the piece
    // before it.
    answer.front().delayMs += delay;
    return answer;
}

std::vector<Chunk> SimDevice::answerFrame(const Frame& f) {
    // Parameter writes happen before the dispatch, so they apply to every command, including those
    // answered with data.
    for (const ImageWrite& w : imageWritesFor(f)) image[w.address] = f[w.frameByte];

    switch (f[2]) {
        case CmdRelease:
            uploadCount_ = 0;
            return {};
        case CmdRecall:
            if (f[3] == kRecallCurrent) return data(Bytes(image.begin(), image.end()));
            if (f[3] >= kPresetCount) return {};
            image = presets[f[3]];
            keyShiftKey = image[ImageMap::kKeyShiftKey];
            return data(Bytes(image.begin(), image.end()));
        case CmdReadBlock:
            switch (f[3]) {
                case kReadLogo: return data(Bytes(logo.begin(), logo.end()));
                case kReadPreset:
                    // b9 picks the preset; the current image stays as it is.
                    if (f[9] >= kPresetCount) return {};
                    return data(Bytes(presets[f[9]].begin(), presets[f[9]].end()));
                case kReadPresetNames: {
                    Bytes names480;
                    for (const auto& n : names) names480.insert(names480.end(), n.begin(), n.end());
                    // 20 × 16 name bytes plus 10 × 16 bytes of 0xFF make the 480-byte answer.
                    names480.insert(names480.end(), kUnusedNameRecords * kNameSize, 0xFF);
                    return data(std::move(names480));
                }
                case kReadLockBlock: {
                    Bytes block(kLockBlockSize, 0);
                    block[0] = lockByte;
                    // The password fills bytes 10..15, after the lock byte and nine zeros.
                    std::copy(password.begin(), password.end(), block.begin() + 10);
                    return data(std::move(block));
                }
                default: return {};
            }
        case CmdKeyShift:
            if (f[3] == kKeyShiftQuery) {
                // The counter only advances while both conditions hold. With N = 3, the third
                // query since the key was set clears it, and so does each query after that,
                // because the test is >=.
                if (keyClearAfterQueries > 0 && image[ImageMap::kKeyShiftAutoClear] == 1 &&
                    ++keyQueries_ >= keyClearAfterQueries) {
                    keyShiftKey = 12;
                    image[ImageMap::kKeyShiftKey] = 12;
                }
                // Checked after the auto clear, so the key still clears when the query goes
                // unanswered.
                if (faults.noKeyAnswer) return {};
                Bytes reply(f.begin(), f.end());
                reply[9] = keyShiftKey;
                auto answer = data(std::move(reply));
                // An 11-byte answer splits as an echo does.
                if (answer.size() == 1 && answer[0].bytes.size() == kFrameSize &&
                    answer[0].unpacedTail == 0)
                    return split(std::move(answer[0].bytes));
                return answer;
            }
            if (f[3] == 0) {
                // Setting the key restarts the query count for the auto clear.
                keyShiftKey = f[9];
                keyQueries_ = 0;
            }
            break;
        case CmdMusicSetting:
            if (f[3] == 0x10) pinkNoiseOn = f[9] != 0;
            if (f[3] == 0x11) pinkNoiseLevel = f[9];
            break;
        case CmdImageData: applyUpload(f); break;
        case CmdImageApply:
            // The staged image is used only if upload frames arrived; the key is taken from the
            // image either way.
            if (uploadCount_ > 0) image = staged_;
            keyShiftKey = image[ImageMap::kKeyShiftKey];
            uploadCount_ = 0;
            break;
        case CmdRebuildEnd: uploadCount_ = 0; break;
        case CmdPresetStore:
            if (f[3] == kStoreSelector) {
                storePreset(f[9]);
            } else if (f[3] < kNameChunks) {
                // A name starts as spaces, so chunks that never arrive leave blanks; chunk c fills
                // characters 4c..4c+3 from b6..b9.
                if (!pendingName_) pendingName_.emplace().fill(' ');
                std::copy(f.begin() + 6, f.begin() + 10, pendingName_->begin() + 4 * f[3]);
            }
            break;
        case CmdLogoChunk:
            if (f[3] < kLogoChunks)
                std::copy(f.begin() + 4, f.begin() + 10, logo.begin() + 6 * f[3]);
            break;
        case CmdLock:
            if (f[3] == 0) std::copy(f.begin() + 4, f.begin() + 10, password.begin());
            if (f[3] == 1) lockByte = f[9];
            break;
        default: break;
    }
    return echo(f);
}

// The first frame, or the one after 128, restarts staging from the current image, so the bytes a
// short upload does not reach keep their current values. The 129th frame therefore rewrites bytes
// 0..5.
void SimDevice::applyUpload(const Frame& f) {
    if (uploadCount_ == 0 || uploadCount_ >= kUploadFrames) {
        staged_ = image;
        uploadCount_ = 0;
    }
    std::copy(f.begin() + 4, f.begin() + 10, staged_.begin() + 6 * uploadCount_);
    ++uploadCount_;
}

void SimDevice::storePreset(int preset) {
    // An out-of-range preset returns before anything is cleared, so the pending name and upload
    // survive.
    if (preset < 0 || preset >= kPresetCount) return;
    presets[preset] = uploadCount_ > 0 ? staged_ : image;
    if (pendingName_) names[preset] = *pendingName_;
    pendingName_.reset();
    uploadCount_ = 0;
}

std::vector<Chunk> SimDevice::echo(const Frame& frame) {
    // Counted before the fault test, so echoNumber 1 is the first echo ever sent.
    ++echoesSent;
    Bytes e(frame.begin(), frame.end());
    if (const auto& c = faults.changeEcho;
        c && (c->echoNumber == 0 || c->echoNumber == echoesSent) && c->byteIndex >= 0 &&
        c->byteIndex < kFrameSize)
        e[c->byteIndex] ^= c->mask;
    return split(std::move(e));
}

std::vector<Chunk> SimDevice::split(Bytes answer) const {
    // Four bytes at once, then the other seven splitGapMs later.
    if (!faults.splitEcho) return {Chunk{0, std::move(answer)}};
    return {Chunk{0, Bytes(answer.begin(), answer.begin() + 4)},
            Chunk{std::max(0, faults.splitGapMs), Bytes(answer.begin() + 4, answer.end())}};
}

std::vector<Chunk> SimDevice::data(Bytes bytes) const {
    // Trims shortDataBy bytes, never below zero, then appends the padding. An answer trimmed to
    // nothing with no padding sends nothing at all.
    const auto keep = static_cast<long>(bytes.size()) - std::max(0, faults.shortDataBy);
    bytes.resize(static_cast<std::size_t>(std::max(0L, keep)));
    bytes.insert(bytes.end(), static_cast<std::size_t>(std::max(0, faults.extraAfterData)),
                 Faults::kExtraByte);
    if (bytes.empty()) return {};
    const int extra = std::max(0, faults.extraAfterData);
    std::vector<Chunk> pages;
    // A device reading its memory page by page pauses between the pages of a long answer.
    while (faults.pagePauseMs > 0 && bytes.size() > static_cast<std::size_t>(Faults::kPageSize) + extra) {
        pages.push_back({pages.empty() ? 0 : faults.pagePauseMs,
                         Bytes(bytes.begin(), bytes.begin() + Faults::kPageSize)});
        bytes.erase(bytes.begin(), bytes.begin() + Faults::kPageSize);
    }
    // The extra bytes follow the data at once: when the editor has read the data, they are there.
    pages.push_back({pages.empty() ? 0 : faults.pagePauseMs, std::move(bytes), extra});
    return pages;
}

}  // namespace kp::sim
