// The KeyShift poll and the KeyShift settings on a fake port and a virtual clock: when the device
// is asked, what its answer changes, and what an apply sends.
#include <gtest/gtest.h>

#include <optional>

#include "link/command_codes.h"
#include "link/keyshift_query.h"
#include "link/register_cache.h"
#include "link/senders.h"
#include "pages/keyshift/keyshift_poll.h"
#include "pages/keyshift/keyshift_settings.h"
#include "params/edit_road.h"
#include "params/editor_state.h"
#include "params/param_table.h"
#include "params/param_writer.h"
#include "support/frame_lines.h"
#include "support/link_fixture.h"

namespace kp {
namespace {

using Bytes = std::vector<std::uint8_t>;

bool isQuery(const Bytes& f) { return f.size() == 11 && f[2] == CmdKeyShift && f[3] == 0xFF; }

// The page's KeyShift controls without widgets.
struct FakeScreen final : KeyShiftScreen {
    int HScroll2Value() const override { return position; }
    void setText14(const QString& text) override { text14_ = text; }
    void showText14(const QString& text) override { text14_ = text; }
    void setHScroll2(int p) override { position = p; }
    QString text14() const override { return text14_; }
    bool autoClearOn() const override { return option == 1; }
    void selectOption1(int index) override { option = index; }
    void setTimeComboIndex(int index) override { time = index; }
    void setThrComboIndex(int index) override { threshold = index; }

    int position = 15;
    QString text14_ = "3";
    int option = 1;
    int time = 1, threshold = 1;
};

class KeyShiftPollTest : public test::LinkFixture {
public:
    using test::LinkFixture::clock;
    using test::LinkFixture::link;
    KeyShiftPollTest() {
        attachDevice();
        image.SetImageByte(624, 15);
        road.addView(&settings.view());
    }
    // The device on a fresh port: the query answered with its key (changed as `answer` says)
    // delayMs late, other frames echoed.
    void attachDevice(int delayMs = 0) {
        test::FakeDevice device{[this](const Bytes& w) {
            if (!isQuery(w)) return std::vector<Bytes>{w};
            if (!answer) return std::vector<Bytes>{};
            return std::vector<Bytes>{answer(w)};
        }};
        device.delayMs = delayMs;
        useDevice(std::move(device));
    }
    static std::function<Bytes(const Bytes&)> key(int k) {
        return [k](const Bytes& w) { Bytes r = w; r[9] = static_cast<std::uint8_t>(k); return r; };
    }
    // Runs n ticks 100 ms apart from now: the first after which `shown` holds (-1: none) and
    // the longest a tick held the window.
    struct TickRun {
        int shownAt = -1;
        double longestMs = 0;
    };
    TickRun runTicks(int n, const std::function<bool()>& shown) {
        TickRun run;
        const double first = clock.nowMs();
        for (int tick = 0; tick < n; ++tick) {
            clock.advance(first + KeyShiftPoll::kTickMs * tick - clock.nowMs());
            const double start = clock.nowMs();
            poll.TimerKey_Timer();
            run.longestMs = std::max(run.longestMs, clock.nowMs() - start);
            if (run.shownAt < 0 && shown()) run.shownAt = tick;
        }
        return run;
    }
    int queries() const {
        int n = 0;
        for (const Bytes& w : log->writes) n += isQuery(w);
        return n;
    }

    std::function<Bytes(const Bytes&)> answer = key(12);
    FakeScreen screen;
    KeyShiftFlags flags;
    bool edited = false;
    Senders senders{link};
    ParamTable table;
    RegisterCache cache;
    ParamWriter writer{table, image, cache, senders};
    EditorState state;
    EditRoad road{table, writer, state};
    DragState drag;
    KeyShiftPoll poll{link, road, screen, flags, edited, drag};
    KeyShiftSettings settings{road, link, screen, flags, edited};
};

TEST_F(KeyShiftPollTest, AnswersTheTickFollowsOrIgnores) {
    struct Case {
        const char* what;
        std::function<Bytes(const Bytes&)> answer;
        int position;  // shown and stored after the tick
        int owed;      // key answers still owed after the tick
    } cases[] = {
        {"the device cleared its key", key(12), 12, 0},
        {"the device's key moved", key(20), 20, 0},
        {"silent device: screen and byte kept", {}, 15, 1},
        {"short reply is no answer", [](const Bytes& w) { return Bytes(w.begin(), w.begin() + 10); }, 15, 1},
        // Another frame in front: the answer is not coming.
        {"byte 3 differs: no answer", [](const Bytes& w) { Bytes r = w; r[3] = 0; r[9] = 12; return r; }, 15, 0},
        {"end byte differs: no answer", [](const Bytes& w) { Bytes r = w; r[10] = 0; r[9] = 12; return r; }, 15, 0},
        {"key 30 ignored", key(30), 15, 0},
        {"key 25, just above the range, ignored", key(25), 15, 0},
        {"key 24 taken", key(24), 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        attachDevice();
        screen.position = 15, screen.text14_ = "3";
        image.SetImageByte(624, 15);
        answer = c.answer;
        clock.advance(KeyShiftPoll::kTickMs);
        poll.TimerKey_Timer();
        EXPECT_EQ(queries(), 1);
        EXPECT_EQ(screen.position, c.position);
        EXPECT_EQ(screen.text14_, QString::number(c.position - 12));
        EXPECT_EQ(image.GetImageByte(624), c.position);
        EXPECT_EQ(log->writes.size(), 1u)
            << "the poll sends nothing" << test::FrameLines(log->writes);
        EXPECT_EQ(link.keyRepliesOwed(), c.owed);
        EXPECT_FALSE(flags.KeyShiftGuard);
        EXPECT_FALSE(link.LinkDown) << "silence is no link failure";
    }
}

TEST_F(KeyShiftPollTest, WhenTheTickAsksAtAll) {
    struct Case {
        const char* what;
        std::function<void(KeyShiftPollTest&)> set;
        int queries;
    } cases[] = {
        {"AutoClear On, key 3", [](KeyShiftPollTest&) {}, 1},
        {"AutoClear Off", [](KeyShiftPollTest& t) { t.screen.option = 0; }, 0},
        {"key 0 shown", [](KeyShiftPollTest& t) { t.screen.text14_ = " 0 "; }, 0},
        {"the user's key just went out", [](KeyShiftPollTest& t) { t.edited = true; }, 0},
        {"link down", [](KeyShiftPollTest& t) { t.link.LinkDown = true; }, 0},
        {"a thumb or node held", [](KeyShiftPollTest& t) { t.drag.held = &t; }, 0},
        {"an answer came a moment ago",
         [](KeyShiftPollTest& t) { PollDeviceKeyShift(t.link, true); }, 0},
        {"the last answer came a tick ago",
         [](KeyShiftPollTest& t) {
             PollDeviceKeyShift(t.link, true);
             t.clock.advance(KeyShiftPoll::kTickMs);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen = FakeScreen{};
        edited = false;
        link.LinkDown = false;
        drag.held = nullptr;
        clock.advance(KeyShiftPoll::kTickMs);
        image.SetImageByte(624, 15);
        answer = key(9);
        c.set(*this);
        log->writes.clear();
        const int shown = screen.position;
        poll.TimerKey_Timer();
        EXPECT_EQ(queries(), c.queries);
        if (c.queries == 0) {
            EXPECT_EQ(screen.position, shown);
        }
        EXPECT_FALSE(edited) << "a skipped tick uses the flag up";
    }
}

TEST_F(KeyShiftPollTest, AClearedKeyStopsThePollingUntilTheKeyMovesAgain) {
    answer = key(12);
    poll.TimerKey_Timer();
    EXPECT_EQ(screen.text14_, "0");
    for (int i = 0; i < 5; ++i) poll.TimerKey_Timer();
    EXPECT_EQ(queries(), 1);
}

// A tick every 100 ms holds the window for one short wait at most, whatever the device: an
// answer that comes late is taken by a later tick without a new query, and a device that
// never answers is asked again only once the answers' patience has passed.
TEST_F(KeyShiftPollTest, ATickHoldsTheWindowOneShortWaitAtMost) {
    struct Case {
        const char* what;
        int delayMs;
        bool answers;
        int shownAtTick;  // the tick after which the device's key 0 shows; -1 never
        int queries;
    } cases[] = {
        {"on time", 0, true, 0, 1},
        {"50 ms late", 50, true, 1, 1},
        {"later than a tick", 130, true, 2, 1},
        {"never: asked again only after the patience", 0, false, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer = c.answers ? key(12) : std::function<Bytes(const Bytes&)>{};
        attachDevice(c.delayMs);
        screen.position = 15, screen.text14_ = "3";
        const TickRun run = runTicks(12, [this] { return screen.text14_ == "0"; });
        EXPECT_LE(run.longestMs, kKeyPollWaitMs + DeviceLink::kQuietMs);
        EXPECT_EQ(run.shownAt, c.shownAtTick);
        EXPECT_EQ(queries(), c.queries);
        EXPECT_FALSE(link.LinkDown);
    }
}

// A tick leaves its query unanswered and an edit's verified send follows: the late key answer
// arrives before the echo and is taken for what it is. The link stays up, the edit's frame
// reaches the device, the next tick shows the key the edit's read met, and a tick later the
// poll asks anew.
TEST_F(KeyShiftPollTest, AnAnswerOwedToATickIsNoEchoOfTheNextEdit) {
    answer = key(20);
    attachDevice(50);
    poll.TimerKey_Timer();
    ASSERT_EQ(link.keyRepliesOwed(), 1);
    settings.TimeCombo_Click(4);
    EXPECT_TRUE(link.EchoOk);
    EXPECT_FALSE(link.LinkDown);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(image.GetImageByte(626), 4);
    EXPECT_EQ(link.keyRepliesOwed(), 0);
    poll.TimerKey_Timer();
    EXPECT_EQ(screen.position, 20);
    EXPECT_EQ(image.GetImageByte(624), 20);
    EXPECT_EQ(queries(), 1) << "no query within a tick of the answer";
    clock.advance(KeyShiftPoll::kTickMs);
    poll.TimerKey_Timer();
    EXPECT_EQ(queries(), 2);
}

// The start-up's query is answered only after its tries gave up: the answer, when it comes, is
// the device's key. The tick after it shows and stores it whatever AutoClear says, and with
// AutoClear on the poll goes on asking as the key says.
TEST_F(KeyShiftPollTest, AnAnswerLaterThanTheStartUpsTriesIsShownWhenItComes) {
    struct Case {
        const char* what;
        int delayMs;
        int autoClear;
        int shownAtTick;  // ticks 100 ms apart from the end of the sync
        int queriesAfter;
    } cases[] = {
        {"350 ms late, AutoClear Off", 350, 0, 1, 0},
        {"500 ms late, AutoClear Off", 500, 0, 2, 0},
        {"450 ms late, AutoClear On", 450, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer = key(17);
        attachDevice(c.delayMs);
        screen = FakeScreen{};
        screen.option = c.autoClear;
        image.SetImageByte(625, static_cast<std::uint8_t>(c.autoClear));
        settings.SyncKeyShiftFromDevice();
        ASSERT_EQ(screen.text14_, "0") << "no answer within the tries";
        const int syncQueries = queries();
        EXPECT_EQ(runTicks(8, [this] { return screen.position == 17; }).shownAt, c.shownAtTick);
        EXPECT_EQ(screen.text14_, "5");
        EXPECT_EQ(image.GetImageByte(624), 17);
        EXPECT_EQ(queries() - syncQueries, c.queriesAfter);
        EXPECT_FALSE(link.LinkDown);
    }
}

// A query's answer still on its way when the user sets the key answers for the key before:
// it is taken off the front of the key frame's echo and never shown over the user's key.
TEST_F(KeyShiftPollTest, AnAnswerAskedBeforeTheUsersKeyIsNotShown) {
    answer = key(20);
    attachDevice(50);
    poll.TimerKey_Timer();
    ASSERT_EQ(link.keyRepliesOwed(), 1);
    screen.position = 17;
    settings.HScroll2_Change();
    EXPECT_TRUE(link.EchoOk);
    EXPECT_EQ(link.keyRepliesOwed(), 0);
    // The tick after the user's key skips; the next would show an answer kept from the echo.
    for (int tick = 0; tick < 2; ++tick) {
        clock.advance(KeyShiftPoll::kTickMs);
        poll.TimerKey_Timer();
        EXPECT_NE(screen.position, 20) << tick;
        EXPECT_NE(image.GetImageByte(624), 20) << tick;
    }
}

TEST_F(KeyShiftPollTest, TheTickKeepsOffThePortWhileAnExchangeHoldsIt) {
    {
        DeviceLink::BusyGuard busy(link);
        poll.TimerKey_Timer();
        EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
    }
    poll.TimerKey_Timer();
    EXPECT_EQ(queries(), 1);
}

TEST_F(KeyShiftPollTest, AnIgnoredAnswerLeavesTheUsersNextKeyFree) {
    answer = key(30);
    poll.TimerKey_Timer();
    log->writes.clear();
    screen.position = 17;
    settings.HScroll2_Change();
    EXPECT_EQ(screen.text14_, "5");
    EXPECT_EQ(image.GetImageByte(624), 17);
    ASSERT_EQ(log->writes.size(), 1u) << test::FrameLines(log->writes);
    EXPECT_EQ(log->writes[0], (Bytes{0xF0, 0xE6, 0x5F, 0, 0, 0, 0, 0, 0, 17, 0xF7}));
    EXPECT_TRUE(edited);
    poll.TimerKey_Timer();
    EXPECT_EQ(queries(), 0) << "the tick after the user's key skips";
    clock.advance(KeyShiftPoll::kTickMs);
    poll.TimerKey_Timer();
    EXPECT_EQ(queries(), 1);
}

TEST_F(KeyShiftPollTest, HandlersAreSilentUnderTheGuard) {
    flags.KeyShiftGuard = true;
    screen.position = 20;
    settings.HScroll2_Change();
    settings.Option1_Click(0);
    settings.TimeCombo_Click(5);
    settings.ThrCombo_Click(7);
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
    EXPECT_FALSE(edited);
    EXPECT_EQ(image.GetImageByte(624), 15);
    EXPECT_EQ(image.GetImageByte(626), 1);
}

TEST_F(KeyShiftPollTest, ApplyShowsAndSendsEachItemInItsRangeOnly) {
    struct Case {
        const char* what;
        Bytes bytes;  // 624..627
        Bytes sent;   // sub-selectors sent, in order
    } cases[] = {
        {"all in range", {14, 1, 2, 3}, {1, 0, 2, 3}},
        {"time 40", {14, 1, 40, 3}, {1, 0, 3}},
        {"key 25, AutoClear 2, threshold 26", {25, 2, 12, 26}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->writes.clear();
        screen = FakeScreen{};
        for (int i = 0; i < 4; ++i) image.SetImageByte(624 + i, c.bytes[static_cast<size_t>(i)]);
        settings.ApplyKeyShiftFromImage();
        ASSERT_EQ(log->writes.size(), c.sent.size()) << test::FrameLines(log->writes);
        for (size_t i = 0; i < c.sent.size(); ++i) {
            const Bytes& w = log->writes[i];
            EXPECT_EQ(w[3], c.sent[i]);
            EXPECT_EQ(w[9], c.bytes[w[3]]);
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(image.GetImageByte(624 + i), c.bytes[static_cast<size_t>(i)])
                << "the byte stays as loaded";
        const FakeScreen untouched;
        EXPECT_EQ(screen.position, c.bytes[0] <= 24 ? c.bytes[0] : untouched.position);
        EXPECT_EQ(screen.option, c.bytes[1] <= 1 ? c.bytes[1] : untouched.option);
        EXPECT_EQ(screen.time, c.bytes[2] <= 12 ? c.bytes[2] : untouched.time);
        EXPECT_EQ(screen.threshold, c.bytes[3] <= 25 ? c.bytes[3] : untouched.threshold);
        EXPECT_FALSE(flags.KeyShiftGuard);
    }
}

TEST_F(KeyShiftPollTest, SyncShowsTheDevicesKeyAndStoresAndSendsNothing) {
    for (int i = 0; i < 4; ++i) image.SetImageByte(624 + i, std::array{5, 0, 9, 30}[i]);
    answer = key(7);
    settings.SyncKeyShiftFromDevice();
    EXPECT_EQ(screen.position, 7);
    EXPECT_EQ(screen.text14_, "-5");
    EXPECT_EQ(screen.option, 0);
    EXPECT_EQ(screen.time, 9);
    EXPECT_EQ(screen.threshold, 1) << "threshold 30 leaves the list as it is";
    EXPECT_EQ(image.GetImageByte(624), 5);
    EXPECT_EQ(log->writes.size(), 1u) << "one query, nothing sent" << test::FrameLines(log->writes);

    // Without a link the key shows 0 and nothing is asked.
    link.LinkDown = true;
    log->writes.clear();
    settings.SyncKeyShiftFromDevice();
    EXPECT_EQ(screen.text14_, "0");
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
}

// The user's key goes over the road: shown at once, stored, and sent while linked; with the
// link down the screen and the image take it all the same.
TEST_F(KeyShiftPollTest, TheUsersKeyIsShownAndStoredWithOrWithoutALink) {
    for (const auto& [position, text] :
         std::vector<std::pair<int, QString>>{{0, "-12"}, {12, "0"}, {24, "12"}}) {
        for (bool linkDown : {false, true}) {
            SCOPED_TRACE(position);
            log->writes.clear();
            link.LinkDown = linkDown;
            screen.position = position;
            settings.HScroll2_Change();
            EXPECT_EQ(screen.text14_, text);
            EXPECT_EQ(image.GetImageByte(624), position);
            const std::vector<Bytes> expected =
                linkDown ? std::vector<Bytes>{}
                         : std::vector<Bytes>{{0xF0, 0xE6, 0x5F, 0, 0, 0, 0, 0, 0,
                                               static_cast<std::uint8_t>(position), 0xF7}};
            EXPECT_EQ(log->writes, expected);
        }
    }
}

}  // namespace
}  // namespace kp
