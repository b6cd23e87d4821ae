/*
 * Writes one preset name to the device in 4-character chunks, ending with a store of the current
 * settings into a slot, and reads all 20 names back from a single block reply. Both transfers hold
 * the link's BusyGuard, and the write checks LinkDown after each send and wait so it stops at the
 * first failure.
 */
#include "link/preset_names.h"

#include "link/code_page.h"
#include "link/device_link.h"
#include "link/device_text.h"
#include "link/reply_reader.h"
#include "base/chinese_captions.h"

namespace kp {

namespace {
// 8 chunks of 4 would hold 32 characters, but the field is 16 wide, so only chunks 0..3 carry
// characters.
constexpr int kNameChunks = 8;       // chunks 4..7 carry no characters
constexpr int kChunkChars = 4;
constexpr int kRecordSize = 16;
constexpr int kNamesWaitMs = 500;
constexpr int kChunkWaitMs = 100;
}  // namespace

std::optional<QByteArray> PresetNames::PresetNameField(const QString& name, QChar* badChar) {
    if (name.size() > kFieldWidth) return std::nullopt;
    const auto codes = DeviceTextCodes(name, badChar);
    if (!codes) return std::nullopt;
    return CentredField(*codes, kFieldWidth);
}

bool PresetNames::WritePresetName(const QString& name, int presetNumber) {
    if (presetNumber < 1 || presetNumber > kPresetCount || link_.gated() || link_.portBusy())
        return false;
    QChar bad;
    const auto field = PresetNameField(name, &bad);
    if (!field) {
        // A name that is too long is refused without a message; only a character with no code is
        // reported.
        if (name.size() <= kFieldWidth)
            link_.dialogs().tell(UnsendableCharacterMessage(link_.language(), bad), DialogIcon::Warning);
        return false;
    }
    DeviceLink::BusyGuard guard(link_);
    for (int c = 0; c < kNameChunks; ++c) {
        // Byte 0 carries the chunk index and bytes 3..6 its four characters; chunks 4..7 carry the
        // index alone.
        FramePayload payload{static_cast<std::uint8_t>(c)};
        if (c * kChunkChars < kFieldWidth)
            for (int i = 0; i < kChunkChars; ++i)
                payload[3 + i] = static_cast<std::uint8_t>(field->at(c * kChunkChars + i));
        link_.SendCommand(CmdPresetStore, payload, EchoPollCount(CmdPresetStore));
        if (link_.LinkDown) return false;
        hooks_.info(Localized(link_.language(), QStringLiteral("Write Preset Name......")));
        link_.DelayMs(kChunkWaitMs);
        if (link_.LinkDown) return false;
    }
    // The closing frame has 0xFF in byte 0, unlike chunk indexes 0..7, and the 0-based slot in
    // byte 6: preset 1 is sent as 0 and preset 20 as 19.
    link_.SendCommand(CmdPresetStore,
                      {0xFF, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(presetNumber - 1)},
                      EchoPollCount(CmdPresetStore));
    return !link_.LinkDown;
}

PresetNames::Names PresetNames::ReadPresetNames() {
    Names names;
    // Every name starts as 15 code-0 characters, so each early return gives these.
    names.fill(QString(kShownLength, QChar(0)));
    if (link_.LinkDown || link_.portBusy()) return names;
    DeviceLink::BusyGuard guard(link_);
    link_.BuildAndWriteFrame(CmdReadBlock, {kReadPresetNames, 0, 0, 0, 0, 0, 0xFF});
    link_.DelayMs(kNamesWaitMs);
    if (link_.LinkDown) return names;
    std::vector<std::uint8_t> reply = ReadReply(link_, kNamesReplyLength);
    // Bytes that did not come count as 0.
    reply.resize(kNamesReplyLength, 0);
    ZeroFF(reply);
    for (int r = 0; r < kPresetCount; ++r) {
        // Record r starts at byte 16×r, and its byte 0 is skipped: record 2 takes reply bytes
        // 33..47.
        const auto* record = reinterpret_cast<const char*>(reply.data()) + kRecordSize * r;
        names[r] = FromSingleByte(QByteArray(record + 1, kShownLength));
    }
    return names;
}

}  // namespace kp
