// A link failure during the start-up, early or late against the load timer's ticks: the editor
// ends in the demo state with the main window usable, whatever the failure's message and waits
// take. The load timer ticks on the virtual clock, inside the program's waits and message boxes
// as Qt's timer does, never inside its own tick.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "editor_fixture.h"
#include "link/command_codes.h"
#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_frame.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"
#include "support/virtual_time.h"

namespace kp {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs the main window's load tick every 100 ms of virtual time once its timer is running.
class TickingPump final : public EventPump {
public:
    explicit TickingPump(VirtualClock& clock) : clock_(clock) {}
    void pump() override {
        MainWindow* w = window ? window() : nullptr;
        if (!w || !w->LoadGUITimer.isActive()) {
            next_.reset();
            return;
        }
        if (!next_) next_ = clock_.nowMs() + 100;
        if (inTick_ || clock_.nowMs() < *next_) return;
        *next_ += 100;
        inTick_ = true;
        w->LoadGUITimer_Timer();
        inTick_ = false;
    }
    void pumpWindows() override {}
    std::function<MainWindow*()> window;

private:
    VirtualClock& clock_;
    std::optional<double> next_;
    bool inTick_ = false;
};

// A person who reads each message box for replyMs while the program's timers go on.
class ReadingDialogs final : public Dialogs {
public:
    ReadingDialogs(test::ScriptedDialogs& answers, VirtualClock& clock, EventPump& pump)
        : answers_(answers), clock_(clock), pump_(pump) {}
    DialogAnswer show(const DialogMessage& message) override {
        for (int ms = 0; ms < replyMs; ++ms) {
            clock_.sleepMs(1);
            pump_.pump();
        }
        return answers_.show(message);
    }
    std::optional<QString> openFile(const QString& c, const QString& d, const QString& f) override {
        return answers_.openFile(c, d, f);
    }
    std::optional<QString> saveFile(const QString& c, const QString& d, const QString& f) override {
        return answers_.saveFile(c, d, f);
    }
    int replyMs = 0;

private:
    test::ScriptedDialogs& answers_;
    VirtualClock& clock_;
    EventPump& pump_;
};

// The reads of the start-up (and the logo read of "OPTIONS" right after it).
enum class Read { Image, LockBlock, KeyShift, Logo };

// A device that answers the port search and every read, except that the failing read's answer
// comes 5 bytes short (the KeyShift query gets no answer at all).
test::FakeDevice deviceFailingAt(Read failing) {
    return {[failing](const Bytes& w) -> std::vector<Bytes> {
        const auto answer = [&](Read read, int length) {
            return std::vector<Bytes>{Bytes(read == failing ? length - 5 : length, 0)};
        };
        if (w[2] == CmdIdle) return {w};
        if (w[2] == CmdRecall) {
            Bytes image(ParamImage::defaults().begin(), ParamImage::defaults().end());
            image.resize(failing == Read::Image ? 763 : 768);
            return {image};
        }
        if (w[2] == CmdReadBlock && w[3] == kReadLockBlock) return answer(Read::LockBlock, 16);
        if (w[2] == CmdReadBlock && w[3] == kReadLogo) return answer(Read::Logo, 48);
        if (w[2] == CmdKeyShift && w[3] == 0xFF) {
            if (failing == Read::KeyShift) return {};
            Bytes key = w;
            key[9] = 12;
            return {key};
        }
        if (w[2] == CmdRelease) return {};
        return {w};
    }};
}

class StartupFailureTest : public test::EditorFixture {
protected:
    // Splash, welcome and "Searching COMx" with the device on the first port.
    void startSearch(Read failing, int replyMs) {
        opener.add("/fake/ttyUSB0", deviceFailingAt(failing));
        reading.replyMs = replyMs;
        app = std::make_unique<AppContext>(AppEnvironment{
            clock, ticking, reading, opener, folder, [] { return QSize(1280, 1024); },
            [this] { ++programEnds; }, "/fake"});
        ticking.window = [this] { return app->hasMainWindow() ? &app->mainWindow() : nullptr; };
        app->start();
        app->splashWindow()->Timer1_Timer();
        app->welcomeWindow()->CmdTestCOMx->click();
    }
    // The program idles, its load timer ticking, at most this long.
    void idle(int ms) {
        for (int t = 0; t < ms && (!app->hasMainWindow() || app->mainWindow().LoadGUITimer.isActive());
             ++t) {
            clock.sleepMs(1);
            ticking.pump();
        }
    }
    // A press at the control's place through its window: a caption lets it through to the
    // command picture beneath, as for the user.
    void click(QWidget& control) {
        QWidget* window = control.window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          control.mapTo(window, control.rect().center()));
    }

    TickingPump ticking{clock};
    ReadingDialogs reading{dialogs, clock, ticking};
};

// One failing read, and how long the user takes to close "Communication Error, Disconnect!":
// the refreshing tick falls after the search, in its last wait, or inside the message. Each case
// starts the whole program, so each is a test of its own.
struct FailedRead {
    Read read;
    const char* name;
    int replyMs;
};
void PrintTo(const FailedRead& c, std::ostream* os) {
    *os << c.name << ", message read for " << c.replyMs << " ms";
}

std::vector<FailedRead> failedReads() {
    std::vector<FailedRead> cases;
    for (const auto& [read, name] : {std::pair{Read::Image, "Image"},
                                     std::pair{Read::LockBlock, "LockBlock"},
                                     std::pair{Read::Logo, "Logo"}})
        for (int replyMs : {0, 1700, 3000}) cases.push_back({read, name, replyMs});
    return cases;
}

class FailedReadTest : public StartupFailureTest,
                       public ::testing::WithParamInterface<FailedRead> {};

TEST_P(FailedReadTest, EndsInTheDemoStateWithTheWindowUsable) {
    const auto [read, name, replyMs] = GetParam();
    const QByteArray password = "7up7up";
    for (int i = 0; i < 6; ++i) writeSetting(SettingsFile::DemoPassword + i, password[i]);
    startSearch(read, replyMs);
    // The start-up's own waits: 2.1 s of load ticks from the moment the window loads.
    idle(2200);
    ASSERT_TRUE(app->hasMainWindow());
    MainWindow& w = app->mainWindow();
    EXPECT_FALSE(w.LoadGUITimer.isActive());
    if (read == Read::Logo) {
        EXPECT_FALSE(app->link().LinkDown) << "the start-up itself read everything";
        click(w.ImgTap.at(4));   // the System page
        click(w.LblMenu.at(4));  // "OPTIONS"
    }

    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    EXPECT_TRUE(app->link().LinkDown);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(w.Label1.at(234).text(), "DEMO @ USB NOT Connected");
    EXPECT_TRUE(app->systemLock().SystemUnlocked);
    if (read != Read::Logo) {
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(app->systemLock().PasswordCodes.data()),
                             6),
                  password)
            << "the demo password";
    }
    for (int tab = 0; tab < 6; ++tab) EXPECT_TRUE(w.ImgTap.at(tab).isEnabled()) << tab;
    for (int command : {7, 8, 9, 10, 11}) EXPECT_TRUE(w.LblMenu.at(command).isEnabled());

    dialogs.shown.clear();
    click(w.LblMenu.at(9));  // "BackUp"
    EXPECT_EQ(dialogs.texts(), QStringList{"Demo mode, This function disabled!"});
}

INSTANTIATE_TEST_SUITE_P(AFailedRead, FailedReadTest, ::testing::ValuesIn(failedReads()),
                         [](const auto& info) {
                             return std::string(info.param.name) +
                                    std::to_string(info.param.replyMs) + "ms";
                         });

// A box that stops answering at the KeyShift query is no link failure: the query's silence
// reads as key 0 and the window comes up linked and usable.
TEST_F(StartupFailureTest, ASilentKeyShiftQueryShowsNoShiftAndLeavesTheLinkUp) {
    for (int replyMs : {0, 3000}) {
        startSearch(Read::KeyShift, replyMs);
        idle(2200);
        ASSERT_TRUE(app->hasMainWindow());
        MainWindow& w = app->mainWindow();
        EXPECT_FALSE(w.LoadGUITimer.isActive());
        EXPECT_TRUE(w.isEnabled());
        EXPECT_FALSE(app->link().LinkDown);
        EXPECT_EQ(app->screen()->keyShiftFrame().HScroll2Value(), 12);
        EXPECT_TRUE(w.ImgTap.at(0).isEnabled());
        EXPECT_TRUE(dialogs.shown.empty());
        dialogs.answers = {DialogAnswer::No};
        click(w.LblMenu.at(9));
        EXPECT_EQ(dialogs.texts(), QStringList{"This procedure will take some time, are you sure?"});
        dialogs.shown.clear();
        app.reset();
    }
}

}  // namespace
}  // namespace kp
