#include <gtest/gtest.h>

#include "link/keyshift_query.h"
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useDevice(answering(c.answer));
        EXPECT_EQ(ReadDeviceKeyShift(link), c.key);
        ASSERT_EQ(log->writes.size(), c.frames);
        for (const auto& w : log->writes) EXPECT_EQ(w, kQuery);
        EXPECT_FALSE(link.LinkDown) << "no answer is no link failure";
    }
}

TEST_F(KeyShiftQueryTest, WithoutALinkTheKeyIsTwelveAtOnce) {
    link.LinkDown = true;
    EXPECT_EQ(ReadDeviceKeyShift(link), 12);
    EXPECT_TRUE(log->writes.empty());
    EXPECT_EQ(clock.nowMs(), 0);
}

}  // namespace
}  // namespace kp
