// The link's waits with the program's own Qt pump: what a person does while the device is slow
// (a wheel notch, a timer coming due, the window manager's close) runs after the wait, once each
// and in order, never inside it; only the windows paint in it. Fake port on a virtual clock,
// offscreen windows.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "link/reply_reader.h"
#include "platform/event_pump.h"
#include "support/fake_serial_port.h"
#include "support/scripted_dialogs.h"
#include "widgets/close_gate.h"

namespace kp {
namespace {

using test::FakeDevice;
using Bytes = std::vector<std::uint8_t>;

// The program's pump, which also lets a test act once the wait has begun.
class ProgramPump final : public EventPump {
public:
    void pump() override {
        ++pumps;
        act();
        qt_.pump();
    }
    void pumpWindows() override {
        ++windowPumps;
        act();
        qt_.pumpWindows();
    }
    unsigned loopRounds() const override { return qt_.loopRounds(); }
    std::function<void()> onFirst;
    int pumps = 0, windowPumps = 0;

private:
    void act() {
        if (onFirst) std::exchange(onFirst, {})();
    }
    QtEventPump qt_;
};

class Target final : public QWidget {
public:
    std::function<void(const char*)> note;

protected:
    void wheelEvent(QWheelEvent* e) override {
        e->accept();
        note("wheel");
    }
    void closeEvent(QCloseEvent* e) override {
        e->accept();
        note("close");
    }
};

TEST(WaitPumpTest, InputTimersAndClosesWaitForTheLinksWaitAndThenRunOnceInOrder) {
    ulong timestamp = 1000;  // Qt drops a wheel event without one
    struct Case {
        const char* what;
        FakeDevice device;
        bool busy;
        std::function<void(DeviceLink&)> wait;
    };
    const auto late = [](FakeDevice d, int ms) {
        d.delayMs = ms;
        return d;
    };
    const Bytes block(16, 0x42);
    const Case cases[] = {
        {"an echo 2 s late", late(FakeDevice::echo(), 2000), false,
         [](DeviceLink& l) { l.SendCommand(0x09, {0, 0, 0, 0, 0, 0, 1}, kEchoPollUsual); }},
        {"a data answer 2 s late, in an exchange",
         late({[block](const Bytes&) { return std::vector<Bytes>{block}; }}, 2000), true,
         [](DeviceLink& l) {
             l.BuildAndWriteFrame(CmdReadBlock, {0x12, 0, 0, 0, 0, 0, 0});
             ReadReply(l, 16);
         }},
        {"the failure's pause", FakeDevice::silent(), false,
         [](DeviceLink& l) { l.SendCommand(0x09, {0, 0, 0, 0, 0, 0, 1}, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualClock clock;
        ProgramPump pump;
        test::ScriptedDialogs dialogs;
        UiLanguage language;
        test::FakePortOpener opener{clock};
        opener.add("/fake/ttyUSB0", c.device);
        DeviceLink link{clock, pump, dialogs, opener, language};
        link.attachPort(link.OpenPort("/fake/ttyUSB0"));

        Target target;
        CloseGate::Install(target, [&link] { return link.closesHeld(); });
        target.resize(200, 100);
        target.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
        std::vector<std::string> ran;
        bool anyInside = false;
        target.note = [&](const char* what) {
            ran.emplace_back(what);
            anyInside = anyInside || link.closesHeld();
        };
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] { target.note("timer"); });
        pump.onFirst = [&] {
            QWindow* window = target.windowHandle();
            const QPointF at(50, 50);
            // Queued as the window system queues it (not delivered at once).
            QWindowSystemInterface::handleWheelEvent(window, ++timestamp, at,
                                                     window->mapToGlobal(at), QPoint(),
                                                     QPoint(0, 120));
            timer.start(1);
            QWindowSystemInterface::handleCloseEvent(window);
        };
        {
            std::optional<DeviceLink::BusyGuard> guard;
            if (c.busy) guard.emplace(link);
            c.wait(link);
        }
        EXPECT_EQ(pump.pumps, 0) << "the link's waits only paint";
        EXPECT_GT(pump.windowPumps, 0);
        EXPECT_TRUE(ran.empty()) << ran.front();
        // The X platform holds input skipped by the wait in its own queue and hands it on at
        // the next round of the loop; offscreen, the skipped event stays in Qt's queue, which
        // the loop's glib source does not look at again by itself.
        QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() >= 3; }, 20'000));
        QTest::qWait(20);
        // Each once; the window system's events in the order they came (the timer's place
        // among them is the loop's).
        std::vector<std::string> windowEvents;
        std::copy_if(ran.begin(), ran.end(), std::back_inserter(windowEvents),
                     [](const std::string& e) { return e != "timer"; });
        EXPECT_EQ(windowEvents, (std::vector<std::string>{"wheel", "close"}));
        EXPECT_EQ(std::count(ran.begin(), ran.end(), "timer"), 1);
        EXPECT_EQ(ran.size(), 3u);
        EXPECT_FALSE(anyInside);
    }
}

}  // namespace
}  // namespace kp
