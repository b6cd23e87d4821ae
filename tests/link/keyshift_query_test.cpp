#include <gtest/gtest.h>

#include <optional>

#include "link/keyshift_query.h"
#include "support/frame_lines.h"
#include "support/link_fixture.h"

namespace kp {
namespace {

using Bytes = std::vector<std::uint8_t>;
const Bytes kQuery{0xF0, 0xE6, 0x5F, 0xFF, 0, 0, 0, 0, 0, 0, 0xF7};

test::FakeDevice answering(std::function<Bytes(const Bytes&)> answer) {
    return {[answer](const Bytes& w) { return std::vector<Bytes>{answer(w)}; }};
}

class KeyShiftQueryTest : public test::LinkFixture {};

TEST_F(KeyShiftQueryTest, AnswersAndTries) {
    struct Case {
        const char* what;
        std::function<Bytes(const Bytes&)> answer;
        int key;
        size_t frames;
    } cases[] = {
        {"key in byte 9", [](const Bytes& w) { Bytes r = w; r[9] = 7; return r; }, 7, 1},
        // A query without an answer gives 12 after its three tries, which ends the sync.
        {"no answer", [](const Bytes&) { return Bytes{}; }, 12, 3},
        {"short answer", [](const Bytes& w) { return Bytes(w.begin(), w.begin() + 6); }, 12, 3},
        {"other frame", [](const Bytes& w) { Bytes r = w; r[2] = 0x5E; r[9] = 3; return r; }, 12, 3},
        {"key out of range: three queries", [](const Bytes& w) { Bytes r = w; r[9] = 30; return r; }, 12, 3},
        {"key just above the range", [](const Bytes& w) { Bytes r = w; r[9] = 25; return r; }, 12, 3},
        {"key at the top of the range", [](const Bytes& w) { Bytes r = w; r[9] = 24; return r; }, 24, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useDevice(answering(c.answer));
        EXPECT_EQ(ReadDeviceKeyShift(link), c.key);
        ASSERT_EQ(log->writes.size(), c.frames) << test::FrameLines(log->writes);
        for (const auto& w : log->writes) EXPECT_EQ(w, kQuery);
        EXPECT_FALSE(link.LinkDown) << "no answer is no link failure";
    }
}

// Each query is answered delayMs late, whole or in two pieces 10 ms apart. An answer that
// comes after its own try's wait is taken by a later try; one that comes after the tries, or
// is one of several, is taken by the next read that meets it, the edit's echo here, and kept
// as the device's key for the poll to show. The edit comes pauseMs after the tries, and a
// device that never answers costs the three tries' waits and reads as no shift.
TEST_F(KeyShiftQueryTest, LateAnswersAreTakenAndSilenceCostsThreeShortTries) {
    struct Case {
        const char* what;
        int delayMs;
        bool answers;
        bool split;
        int key;
        size_t queries;
        double waitedMs;
        int pauseMs;
        std::optional<int> keptKey;  // what the edit's echo read met
    } cases[] = {
        {"on time", 0, true, false, 7, 1, DeviceLink::kQuietMs, 0, std::nullopt},
        {"after the first try's wait", 150, true, false, 7, 2, 150, 0, 7},
        {"after the second try's wait", 250, true, false, 7, 3, 250, 0, 7},
        {"after the tries", 350, true, false, 12, 3, 3 * kKeyTryMs, 0, 7},
        {"500 ms late", 500, true, false, 12, 3, 3 * kKeyTryMs, 0, 7},
        // The rest of the answer comes after the edit is written: it is read before.
        {"half come when the edit is written", 320, true, true, 12, 3, 3 * kKeyTryMs, 25, 7},
        {"never", 0, false, false, 12, 3, 3 * kKeyTryMs, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FakeDevice device{[&c](const Bytes& w) {
            if (w != kQuery) return std::vector<Bytes>{w};
            Bytes r = w;
            r[9] = 7;
            if (!c.answers) return std::vector<Bytes>{};
            if (!c.split) return std::vector<Bytes>{r};
            return std::vector<Bytes>{Bytes(r.begin(), r.begin() + 4), Bytes(r.begin() + 4, r.end())};
        }};
        device.delayMs = c.delayMs;
        device.pieceGapMs = 10;  // an answer, once begun, comes whole
        useDevice(device);
        const double start = clock.nowMs();
        EXPECT_EQ(ReadDeviceKeyShift(link), c.key);
        EXPECT_DOUBLE_EQ(clock.nowMs() - start, c.waitedMs);
        EXPECT_EQ(log->writes, std::vector<Bytes>(c.queries, kQuery));

        clock.advance(c.pauseMs);
        link.SendCommand(CmdMute, {SectionCh2, 0, 0, 0, 0, 0, 1}, kEchoPollUsual);
        EXPECT_TRUE(link.EchoOk);
        EXPECT_FALSE(link.LinkDown);
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(link.TakeAnsweredKey(), c.keptKey);
    }
}

TEST_F(KeyShiftQueryTest, WithoutALinkTheKeyIsTwelveAtOnce) {
    link.LinkDown = true;
    EXPECT_EQ(ReadDeviceKeyShift(link), 12);
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
    EXPECT_EQ(clock.nowMs(), 0);
}

}  // namespace
}  // namespace kp
