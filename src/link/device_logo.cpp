/*
 * Moves the device's two 24-character logo lines both ways. A write centres each line into 24
 * single-byte codes and sends all 48 as eight verified data frames, holding the port throughout. A
 * read requests the logo block, pauses, reads a fixed-length answer and stores it in LogoCache
 * before splitting it. When the device cannot be asked or answers short, the lines come from
 * LogoCache.
 */
#include "link/device_logo.h"

#include "base/chinese_captions.h"
#include "link/code_page.h"
#include "link/device_link.h"
#include "link/device_text.h"
#include "link/reply_reader.h"
#include "base/settings_file.h"

namespace kp {

namespace {
// Six codes per frame after the chunk index; eight chunks of six carry both 24-code lines.
constexpr int kChunkChars = 6;
constexpr int kLogoWaitMs = 800;

// Line 1 then line 2, one character per code.
LogoLines linesOf(const QByteArray& codes) {
    // Codes after the first 48 are not shown.
    return {FromSingleByte(codes.left(DeviceLogo::kLineWidth)),
            FromSingleByte(codes.mid(DeviceLogo::kLineWidth, DeviceLogo::kLineWidth))};
}
}  // namespace

std::optional<QByteArray> DeviceLogo::LogoLine(const QString& text, QChar* badChar) {
    if (text.size() > kLineWidth) return std::nullopt;
    const auto codes = DeviceTextCodes(text, badChar);
    if (!codes) return std::nullopt;
    return CentredField(*codes, kLineWidth);
}

bool DeviceLogo::WriteLogoToDevice(const QString& line1, const QString& line2) {
    if (link_.gated() || link_.portBusy()) return false;
    if (line1.size() > kLineWidth || line2.size() > kLineWidth) {
        link_.dialogs().tell(Localized(link_.language(), kTooLong));
        return false;
    }
    QChar bad;
    const auto first = LogoLine(line1, &bad);
    const auto second = first ? LogoLine(line2, &bad) : std::nullopt;
    if (!second) {
        link_.dialogs().tell(UnsendableCharacterMessage(link_.language(), bad), DialogIcon::Warning);
        return false;
    }
    const QByteArray codes = *first + *second;
    DeviceLink::BusyGuard guard(link_);
    for (int c = 0; c < kChunks; ++c) {
        FramePayload payload{static_cast<std::uint8_t>(c)};
        for (int i = 0; i < kChunkChars; ++i)
            payload[1 + i] = static_cast<std::uint8_t>(codes.at(c * kChunkChars + i));
        link_.BuildFrame(CmdLogoChunk, payload);
        link_.SendDataFrameVerified(kEchoPollUsual);
        // The failed chunk has been reported by LinkFailure; the rest are not sent.
        if (link_.LinkDown) return false;
    }
    return true;
}

LogoLines DeviceLogo::ReadLogoFromDevice() {
    if (!link_.gated() && !link_.portBusy()) {
        DeviceLink::BusyGuard guard(link_);
        link_.BuildAndWriteFrame(CmdReadBlock, {kReadLogo, 0, 0, 0, 0, 0, 0});
        link_.DelayMs(kLogoWaitMs);
        // A failure during the wait has been reported already.
        if (link_.LinkDown) return cachedLogo();
        std::vector<std::uint8_t> reply = ReadReply(link_, kLogoReplyLength);
        if (static_cast<int>(reply.size()) == kLogoReplyLength) {
            ZeroFF(reply);
            const QByteArray codes(reinterpret_cast<const char*>(reply.data()), kLogoReplyLength);
            // What the device holds is shown even where the cache cannot take it: a Save then
            // sends back the device's own lines, not a stale copy.
            settings_.writeRecords(SettingsFile::LogoCache, codes);
            return linesOf(codes);
        } else {
            // A short answer takes the link down with its byte count shown, and the unchanged
            // cache is returned.
            link_.LinkFailure(static_cast<int>(reply.size()));
        }
    }
    return cachedLogo();
}

LogoLines DeviceLogo::cachedLogo() const {
    // One byte per settings record, 48 records from LogoCache on.
    QByteArray codes(2 * kLineWidth, '\0');
    for (int i = 0; i < codes.size(); ++i)
        codes[i] = static_cast<char>(settings_.read(SettingsFile::LogoCache + i));
    return linesOf(codes);
}

}  // namespace kp
