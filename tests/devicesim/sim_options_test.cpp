/*
 * Checks parseSimOptions, which turns the simulator's command-line switches into a SimOptions
 * value holding the faults and the link path. One test sets every switch at once and compares each
 * field, then checks the defaults of an empty command line. The other test gives malformed
 * arguments and expects no result along with a non-empty error message.
 */
#include <gtest/gtest.h>

#include "tools/devicesim/sim_options.h"

namespace kp::sim {
namespace {

// Takes an error string only when a test wants to check it, so callers that need just the result
// can leave it out.
std::optional<SimOptions> parse(std::vector<std::string_view> args, std::string* error = nullptr) {
    std::string e;
    auto o = parseSimOptions(args, e);
    if (error) *error = e;
    return o;
}

TEST(SimOptionsTest, ReadsEveryFaultSwitch) {
    // --change-echo takes echo:byte:mask, and the mask may be written in hex, as 0x40 here.
    const auto o = parse({"--paced", "--silent-after", "7", "--change-echo", "3:5:0x40",
                          "--split-echo", "--split-gap", "20", "--delay", "12", "--short", "4",
                          "--extra", "3", "--link", "/tmp/x/ttyUSB2", "--key-clear-after", "5",
                          "--no-key-answer", "--jitter", "400", "--one-at-a-time",
                          "--latency", "16", "--page-pause", "150"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->paced);
    EXPECT_EQ(o->faults.silentAfterFrames, 7);
    ASSERT_TRUE(o->faults.changeEcho);
    EXPECT_EQ(o->faults.changeEcho->echoNumber, 3);
    EXPECT_EQ(o->faults.changeEcho->byteIndex, 5);
    EXPECT_EQ(o->faults.changeEcho->mask, 0x40);
    EXPECT_TRUE(o->faults.splitEcho);
    EXPECT_EQ(o->faults.splitGapMs, 20);
    EXPECT_EQ(o->faults.answerDelayMs, 12);
    EXPECT_EQ(o->faults.shortDataBy, 4);
    EXPECT_EQ(o->faults.extraAfterData, 3);
    EXPECT_EQ(o->link, "/tmp/x/ttyUSB2");
    EXPECT_EQ(o->keyClearAfterQueries, 5);
    EXPECT_TRUE(o->faults.noKeyAnswer);
    EXPECT_EQ(o->faults.answerJitterMs, 400);
    EXPECT_TRUE(o->faults.oneAtATime);
    EXPECT_EQ(o->faults.adapterLatencyMs, 16);
    EXPECT_EQ(o->faults.pagePauseMs, 150);

    const auto plain = parse({});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->paced);
    // −1 is the default of silentAfterFrames, the value meaning the device never goes silent.
    EXPECT_EQ(plain->faults.silentAfterFrames, -1);
    EXPECT_FALSE(plain->faults.changeEcho);
    EXPECT_FALSE(plain->faults.noKeyAnswer);
    EXPECT_EQ(plain->faults.answerJitterMs, 0);
    EXPECT_FALSE(plain->faults.oneAtATime);
    EXPECT_EQ(plain->faults.adapterLatencyMs, 0);
    EXPECT_EQ(plain->faults.pagePauseMs, 0);
    // When only echo and byte are given, the mask defaults to 1.
    EXPECT_EQ(parse({"--change-echo", "2:3"})->faults.changeEcho->mask, 1);
}

TEST(SimOptionsTest, RefusesBadArgumentsWithAMessage) {
    // Refused cases include a byte index of 11, past a frame's last index 10; a zero or empty
    // mask; negative or non-integer counts; a key-clear count of 0; and a link without a folder or
    // without a final name.
    const std::vector<std::vector<std::string_view>> bad = {
        {"--bogus"},           {"--delay"},          {"--delay", "x"},
        {"--delay", "-1"},     {"--silent-after", "1.5"}, {"--change-echo", "3"},
        {"--change-echo", "3:11"}, {"--change-echo", "1:3:0"}, {"--change-echo", "1:3:"},
        {"--short", ""},       {"--extra", "-2"},      {"--link", "ttyUSB2"},  {"--link", "/tmp/"},
        {"--key-clear-after", "0"}, {"--jitter", "-5"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parse(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
}  // namespace kp::sim
