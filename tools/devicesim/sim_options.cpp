/*
 * Parses the devicesim command line into SimOptions. Flags that take no value set a field and go
 * on; every other option takes the next argument as its value, and that value is checked by
 * number() or echoChange against a range before it is stored. The first unknown option, missing
 * value or bad value ends the parse with nullopt and a message in error. --help only sets a flag,
 * and parsing carries on after it.
 */
#include "tools/devicesim/sim_options.h"

#include <charconv>

namespace kp::sim {

namespace {

// The 62 and 192 in this text are Faults::kAdapterPacket and Faults::kPageSize.
constexpr std::string_view kUsage =
    "usage: devicesim [options]\n"
    "Opens a pseudo-terminal, prints its path and acts as the device behind it until stdin\n"
    "closes or the program is stopped.\n"
    "  --paced              send and take bytes at 57600 baud (10 bits a byte)\n"
    "  --silent-after N     answer the first N frames, then nothing\n"
    "  --change-echo N:K[:M]  XOR M (default 1) into byte K of echo N (1-based; 0 = every echo)\n"
    "  --split-echo         send every echo and key answer as 4 + 7 bytes\n"
    "  --split-gap MS       the pause between the two pieces (default 15)\n"
    "  --delay MS           hold back every answer this long\n"
    "  --jitter MS          hold back every answer a further 0..MS, at random\n"
    "  --one-at-a-time      start on a frame only once the last answer is out, so late\n"
    "                       answers pile up (a device busy with each frame)\n"
    "  --no-key-answer      never answer the KeyShift query\n"
    "  --short N            leave N bytes off every data answer\n"
    "  --extra N            send N bytes more after every data answer\n"
    "  --key-clear-after N  with AutoClear on, clear the KeyShift key at the Nth query\n"
    "                       after it was set (the box's own clear after a silence)\n"
    "  --latency MS         hand answers over as a USB-serial adapter with this latency\n"
    "                       timer does (16 is the usual): at each tick, or 62 bytes at once\n"
    "  --page-pause MS      pause this long after every 192 bytes of a long data answer\n"
    "  --link DIR/NAME      also make DIR/NAME a link to the pseudo-terminal\n"
    "  --help               this text\n";

// A whole decimal number (or 0x-prefixed hex) in [lo, hi].
std::optional<int> number(std::string_view text, int lo, int hi) {
    int base = 10;
    // Hex needs at least one digit after the prefix: "0x" alone stays base 10 and fails on the
    // 'x'. "0x1F" gives 31.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Rejects empty text, a trailing part such as "12ms", and overflow, which from_chars reports
    // as an error. A leading '-' parses, but every caller's lo is at least 0, so the range check
    // rejects it.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

// Reads "N:K" or "N:K:M". "2:3:0x80" gives echo 2, byte 3, mask 0x80. Without M, the mask keeps
// its default of 1. "2:3:" fails on the empty M, and "1:2:3:4" fails because "3:4" is not a
// number.
std::optional<Faults::EchoChange> echoChange(std::string_view text) {
    Faults::EchoChange c;
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto second = text.find(':', colon + 1);
    const auto n = number(text.substr(0, colon), 0, 1'000'000);
    const auto k = number(text.substr(colon + 1, second == std::string_view::npos
                                                     ? std::string_view::npos
                                                     : second - colon - 1),
                          0, 10);
    if (!n || !k) return std::nullopt;
    c.echoNumber = *n;
    c.byteIndex = *k;
    if (second != std::string_view::npos) {
        // A mask of 0 would change nothing, so it is refused.
        const auto m = number(text.substr(second + 1), 1, 255);
        if (!m) return std::nullopt;
        c.mask = static_cast<std::uint8_t>(*m);
    }
    return c;
}

}  // namespace

std::string_view simUsage() { return kUsage; }

std::optional<SimOptions> parseSimOptions(const std::vector<std::string_view>& args,
                                          std::string& error) {
    // Caps every millisecond value at one minute.
    constexpr int kMaxMs = 60'000;
    SimOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--help") {
            o.help = true;
            continue;
        }
        if (a == "--paced") {
            o.paced = true;
            continue;
        }
        if (a == "--split-echo") {
            o.faults.splitEcho = true;
            continue;
        }
        if (a == "--no-key-answer") {
            o.faults.noKeyAnswer = true;
            continue;
        }
        if (a == "--one-at-a-time") {
            o.faults.oneAtATime = true;
            continue;
        }
        // A value option given last and an unknown last argument reach here alike, so one message
        // covers both.
        if (i + 1 >= args.size()) {
            error = "unknown option or missing value: " + std::string(a);
            return std::nullopt;
        }
        // The next argument is taken as the value even when it begins with "--".
        const std::string_view v = args[++i];
        bool ok = true;
        if (a == "--silent-after") {
            const auto n = number(v, 0, 1'000'000'000);
            ok = n.has_value();
            if (ok) o.faults.silentAfterFrames = *n;
        } else if (a == "--change-echo") {
            const auto c = echoChange(v);
            ok = c.has_value();
            if (ok) o.faults.changeEcho = c;
        } else if (a == "--split-gap") {
            const auto n = number(v, 0, kMaxMs);
            ok = n.has_value();
            if (ok) o.faults.splitGapMs = *n;
        } else if (a == "--delay") {
            const auto n = number(v, 0, kMaxMs);
            ok = n.has_value();
            if (ok) o.faults.answerDelayMs = *n;
        } else if (a == "--jitter") {
            const auto n = number(v, 0, kMaxMs);
            ok = n.has_value();
            if (ok) o.faults.answerJitterMs = *n;
        } else if (a == "--page-pause") {
            const auto n = number(v, 0, kMaxMs);
            ok = n.has_value();
            if (ok) o.faults.pagePauseMs = *n;
        } else if (a == "--latency") {
            const auto n = number(v, 0, 1000);
            ok = n.has_value();
            if (ok) o.faults.adapterLatencyMs = *n;
        } else if (a == "--short") {
            const auto n = number(v, 0, 1'000'000);
            ok = n.has_value();
            if (ok) o.faults.shortDataBy = *n;
        } else if (a == "--extra") {
            const auto n = number(v, 0, 1'000'000);
            ok = n.has_value();
            if (ok) o.faults.extraAfterData = *n;
        } else if (a == "--key-clear-after") {
            // Starts at 1 because 0 is the field's "never clear" value.
            const auto n = number(v, 1, 1'000'000);
            ok = n.has_value();
            if (ok) o.keyClearAfterQueries = *n;
        } else if (a == "--link") {
            // Needs a slash and a name after the last one: "name" and "dir/" are refused, while
            // "/name" is accepted.
            ok = v.find('/') != std::string_view::npos && v.back() != '/';
            if (ok) o.link = std::string(v);
        } else {
            error = "unknown option: " + std::string(a);
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + std::string(a) + ": " + std::string(v);
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace kp::sim
