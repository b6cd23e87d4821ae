// A window closed by the window manager while an exchange, or a wait of the link, runs from it or
// under it: the close waits for the exchange, which sends all its frames; then the main window
// runs the exit and a dialog closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <optional>
#include <tuple>

#include "link/command_codes.h"
#include "platform/event_pump.h"
#include "presets/preset_dialog.h"
#include "presets/section_preset_file.h"
#include "shell/copy_out_dialog.h"
#include "shell/options_window.h"
#include "shell/password_dialog.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"
#include "support/event_loops.h"
#include "support/sim_behind_port.h"
#include "support/window_manager_close.h"
#include "tests/presets/presets_fixture.h"

namespace kp {
namespace {

using Bytes = std::vector<std::uint8_t>;
const Bytes kPinkNoiseOff{0xF0, 0xE6, 0x30, 0x10, 0, 0, 0, 0, 0, 0x00, 0xF7};
const Bytes kRelease{0xF0, 0xE6, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0xF7};

// Later than a slice of a link's wait, so every echo and answer waits in a pump.
constexpr int kDeviceDelayMs = 30;

// The pump a close comes in: an exchange's pause (every event) or a wait of the link itself
// (only the windows).
enum class Pump { Events, Windows };

class HeldCloseTest;

void PrintTo(Pump pump, std::ostream* os) { *os << (pump == Pump::Events ? "pause" : "link wait"); }

// A flow that runs an exchange. prepare opens what the flow needs and returns the window the
// window manager closes; run starts the flow from that window and returns when it has ended.
struct Flow {
    const char* name;
    std::function<QWidget*(HeldCloseTest&)> prepare;
    std::function<void(HeldCloseTest&, QWidget&)> run;
    bool pauses = true;  // runs pauses of its exchange (DelayMs) besides the link's own waits
};

void PrintTo(const Flow& flow, std::ostream* os) { *os << flow.name; }

class HeldCloseTest : public test::PresetsFixture,
                      public ::testing::WithParamInterface<std::tuple<Flow, Pump>> {
public:
    static std::vector<Flow> flows();
    // Every flow with each kind of wait it runs.
    static std::vector<std::tuple<Flow, Pump>> cases() {
        std::vector<std::tuple<Flow, Pump>> all;
        for (const Flow& flow : flows()) {
            if (flow.pauses) all.emplace_back(flow, Pump::Events);
            all.emplace_back(flow, Pump::Windows);
        }
        return all;
    }

protected:
    struct Outcome {
        std::vector<Bytes> writes;  // from the start of the flow
        bool delivered = false;     // the close came inside a wait of the flow
        bool heldThere = false;     // and the window stood after it
        int endsDuringFlow = 0;     // exits run before the flow returned
        bool alive = false;         // the window still there when the flow returned
    };

    void SetUp() override {
        pump.onPump = [this] {
            closeIfDue(Pump::Events);
            QtEventPump().pump();
        };
        pump.onWindowPump = [this] {
            closeIfDue(Pump::Windows);
            QtEventPump().pumpWindows();
        };
    }

    // A fresh editor (device, folder, messages) linked to a device that answers late.
    void startSlow() {
        app.reset();
        sim = std::make_shared<sim::SimDevice>();
        folder = PresetsFolder(dir.path() + QStringLiteral("/Run%1").arg(++runs_));
        dialogs.shown.clear();
        programEnds = 0;
        build();
        app->enterDemoState();
        finishLoad(window());
        test::FakeDevice device = test::SimBehindPort(sim);
        device.delayMs = kDeviceDelayMs;
        linkDevice(device);
        window().show();
    }

    // Runs the flow on a fresh editor; closeIn: the window manager closes the flow's window in
    // the first wait of that kind the flow runs.
    Outcome runFlow(const Flow& flow, std::optional<Pump> closeIn) {
        startSlow();
        QWidget* w = flow.prepare(*this);
        closeInFirstWait(w, closeIn);
        log->writes.clear();
        Outcome outcome;
        test::RunFromEventLoop([&] {
            flow.run(*this, *w);
            outcome = {log->writes, delivered_, heldThere_, programEnds,
                       !target_.isNull() && target_->isVisible()};
        });
        closeIn_.reset();
        return outcome;
    }

    // The window manager closes `window` in the first wait of that kind from now on.
    void closeInFirstWait(QWidget* window, std::optional<Pump> kind) {
        target_ = window;
        closeIn_ = kind;
        delivered_ = heldThere_ = false;
    }

    QPointer<QWidget> target_;
    bool delivered_ = false;
    bool heldThere_ = false;

private:
    void closeIfDue(Pump kind) {
        if (closeIn_ != kind || delivered_ || !target_ || !app || !app->link().closesHeld()) return;
        delivered_ = true;
        heldThere_ = !test::CloseFromWindowManager(*target_) && target_ && target_->isVisible();
    }

    std::optional<Pump> closeIn_;
    int runs_ = 0;
};

std::vector<Flow> HeldCloseTest::flows() {
    const auto mainWindow = [](HeldCloseTest& t) -> QWidget* { return &t.window(); };
    const auto presetDialog = [](HeldCloseTest& t) -> QWidget* {
        t.window().ImgMenu_Click(11);
        PresetNameDialog* d = t.app->presetDialog();
        d->PresetList[0]->setCurrentCell(5, 1);
        d->PresetList_Click(0);
        d->nameBox->setText(QStringLiteral("Duet"));
        return d;
    };
    const auto menu = [](int index) {
        return [index](HeldCloseTest& t, QWidget&) { t.window().ImgMenu_Click(index); };
    };
    // The options window (its load reads the logo) with a new first line.
    const auto logoEdited = [](HeldCloseTest& t) -> OptionsWindow& {
        t.window().ImgMenu_Click(4);
        OptionsWindow& options = t.app->optionsWindow();
        options.Text3[0]->setText(QStringLiteral("KARAOKE NIGHT"));
        return options;
    };
    const auto saveLogo = [](HeldCloseTest& t, QWidget&) {
        t.app->optionsWindow().LblLimiter94_Click();
    };
    const auto presetAction = [](int index) {
        return [index](HeldCloseTest&, QWidget& d) {
            static_cast<PresetNameDialog&>(d).ImgMenu2_Click(index);
        };
    };
    return {
        {"PcRecallUpload",
         [](HeldCloseTest& t) -> QWidget* {
             const QString path = t.presetPath(QStringLiteral("Gig.VPX"));
             t.writeFile(path, test::asBytes(test::presetImage(5)));
             t.dialogs.files = {path};
             return &t.window();
         },
         menu(8), false},
        {"DevicePresetRecall", presetDialog, presetAction(6)},
        {"DevicePresetStore", presetDialog, presetAction(5)},
        {"BackUp", mainWindow, menu(9)},
        {"ReBuild",
         [](HeldCloseTest& t) -> QWidget* {
             t.window().ImgMenu_Click(9);  // the backup the rebuild sends back
             return &t.window();
         },
         menu(10)},
        {"SectionRecall",
         [](HeldCloseTest& t) -> QWidget* {
             t.app->sectionPresets().hooks.setNameText(LayoutOf(SectionKind::Music).nameBox,
                                                       QStringLiteral("Keep"));
             t.window().ImgMenu_Click(12);
             return &t.window();
         },
         menu(13), false},
        {"LogoWrite",
         [=](HeldCloseTest& t) -> QWidget* { return &logoEdited(t); }, saveLogo, false},
        {"LogoWriteClosingTheMainWindow",
         [=](HeldCloseTest& t) -> QWidget* {
             logoEdited(t);
             return &t.window();
         },
         saveLogo, false},
        {"LockRead",
         [](HeldCloseTest& t) -> QWidget* {
             t.window().LoadTickCount = 20;  // the start-up's last tick is next
             t.window().LoadGUITimer.start();
             return &t.window();
         },
         [](HeldCloseTest& t, QWidget&) {
             t.window().LoadGUITimer_Timer();
             t.window().TimerKey.stop();  // the key poll would add its own frames later
         },
         false},
        {"OutputCopy", [](HeldCloseTest& t) -> QWidget* { return t.app->openOutputCopy(); },
         [](HeldCloseTest&, QWidget& d) { static_cast<FrmCopyOut&>(d).Command1_Click(0); },
         false},
    };
}

TEST_P(HeldCloseTest, TheExchangeEndsWholeThenTheWindowCloses) {
    const auto& [flow, kind] = GetParam();
    const Outcome closed = runFlow(flow, kind);
    ASSERT_TRUE(closed.delivered) << "the flow runs a wait of this kind";
    EXPECT_TRUE(closed.heldThere) << "the window stands while the exchange runs";
    const bool isMain = target_ == &window();
    if (isMain) {
        EXPECT_EQ(closed.endsDuringFlow, 0) << "no exit inside the flow";
        EXPECT_TRUE(closed.alive);
        ASSERT_TRUE(test::RunEventLoopUntil([this] { return programEnds > 0; }))
            << "the exit runs once the flow has ended";
    } else {
        ASSERT_TRUE(test::RunEventLoopUntil([this] { return target_.isNull(); }))
            << "the dialog is closed (and gone) afterwards";
    }
    const std::vector<Bytes> writes = log->writes;
    int turns = 0;
    test::RunEventLoopUntil([&] { return ++turns > 10; });
    EXPECT_EQ(programEnds, isMain ? 1 : 0);
    EXPECT_EQ(log->writes.size(), writes.size()) << "nothing after the exit";

    const Outcome untouched = runFlow(flow, std::nullopt);
    std::vector<Bytes> expected = untouched.writes;
    ASSERT_GT(expected.size(), 0u);
    if (isMain) expected.insert(expected.end(), {kPinkNoiseOff, kRelease});
    EXPECT_EQ(writes.size(), expected.size());
    EXPECT_TRUE(writes == expected) << "the flow's frames as without the close"
                                    << (isMain ? ", then pink noise off and the release" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Flows, HeldCloseTest,
    ::testing::ValuesIn(HeldCloseTest::cases()),
    [](const ::testing::TestParamInfo<std::tuple<Flow, Pump>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Pump::Events ? "_InAPause" : "_InALinkWait");
    });

// Closes outside the table: none held outside an exchange, and the lock dialog's own loop.
class WindowManagerCloseTest : public HeldCloseTest {};

TEST_F(WindowManagerCloseTest, MainWindowRunsTheExitAtOnceAndADialogClosesAtOnce) {
    startSlow();
    window().ImgMenu_Click(11);
    QPointer<PresetNameDialog> dialog = app->presetDialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_TRUE(test::CloseFromWindowManager(*dialog));
    EXPECT_FALSE(dialog && dialog->isVisible());

    log->writes.clear();
    EXPECT_TRUE(test::CloseFromWindowManager(window()));
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(log->writes, (std::vector<Bytes>{kPinkNoiseOff, kRelease}));
    EXPECT_EQ(log->closes, 1);
}

// The lock dialog runs its own modal loop; the lock frame's echo wait runs inside it.
TEST_F(WindowManagerCloseTest, TheLockDialogClosedDuringTheLockFrameClosesAfterIt) {
    startSlow();
    log->writes.clear();
    bool standsAfterTheFrame = false, gaveUp = false;
    QTimer::singleShot(0, &window(), [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(modal);
        // Gives up on a dialog that does not close, rather than wait for ever.
        QTimer::singleShot(10000, modal, [&gaveUp, modal] {
            gaveUp = true;
            modal->reject();
        });
        auto* dialog = dynamic_cast<PasswordDialog*>(modal);
        ASSERT_TRUE(dialog);
        dialog->checkPassword();  // the demo password: empty
        ASSERT_EQ(dialog->frontPanel(), dialog->Frame1);
        dialog->Check1->setChecked(true);
        closeInFirstWait(dialog, Pump::Windows);
        dialog->Command1_Click(3);
        standsAfterTheFrame = dialog->isVisible();
    });
    app->openLockDialog();
    if (!delivered_) GTEST_SKIP() << "the lock frame waits in no link wait";
    EXPECT_TRUE(heldThere_);
    EXPECT_TRUE(standsAfterTheFrame);
    EXPECT_FALSE(gaveUp) << "closed by the held close";
    ASSERT_EQ(log->writes.size(), 1u);
    EXPECT_EQ(log->writes[0][2], CmdLock);
    EXPECT_FALSE(app->systemLock().SystemUnlocked);
    EXPECT_EQ(programEnds, 0);
}

// The welcome window closed during "Searching COMx": the search ends as it would; a device found
// opens the main window and the close has nothing left to close; none found, the welcome window
// closes then and the program ends.
class HeldCloseSearchTest : public test::EditorFixture {
protected:
    void search(test::FakeDevice device) {
        log = opener.add("/fake/ttyUSB0", std::move(device));
        app = std::make_unique<AppContext>(AppEnvironment{
            clock, pump, dialogs, opener, folder, [] { return QSize(1280, 1024); },
            [this] { ++programEnds; }, "/fake"});
        app->start();
        app->splashWindow()->Timer1_Timer();
        welcome = app->welcomeWindow();
        pump.onPump = [this] {
            if (!delivered && app->link().closesHeld()) {
                delivered = true;
                heldThere = !test::CloseFromWindowManager(*welcome) && welcome->isVisible();
            }
            QtEventPump().pump();
        };
        test::RunFromEventLoop([this] { welcome->CmdTestCOMx->click(); });
        endsAfterSearch = programEnds;
        int turns = 0;
        test::RunEventLoopUntil([&] { return programEnds > 0 || ++turns > 20; });
    }

    QPointer<WelcomeWindow> welcome;
    bool delivered = false, heldThere = false;
    int endsAfterSearch = -1;
};

TEST_F(HeldCloseSearchTest, ADeviceFoundOpensTheEditorAndTheCloseIsDropped) {
    search(test::SimBehindPort(std::make_shared<sim::SimDevice>()));
    ASSERT_TRUE(delivered);
    EXPECT_TRUE(heldThere);
    EXPECT_TRUE(app->hasMainWindow() && app->mainWindow().isVisible());
    EXPECT_FALSE(app->link().LinkDown);
    EXPECT_TRUE(app->link().hasOpenPort()) << "the port stays with the editor";
    EXPECT_EQ(programEnds, 0);
}

TEST_F(HeldCloseSearchTest, NoDeviceFoundThenTheWelcomeWindowClosesAndTheProgramEnds) {
    search(test::FakeDevice::silent());
    ASSERT_TRUE(delivered);
    EXPECT_TRUE(heldThere);
    EXPECT_EQ(endsAfterSearch, 0) << "the search ran to its end";
    EXPECT_EQ(dialogs.texts(), QStringList{"Nothing found!"});
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(welcome && welcome->isVisible());
}

}  // namespace
}  // namespace kp
