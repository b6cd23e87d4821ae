/*
 * Tests the splash and welcome windows over fakes: the fixture builds a DeviceLink on a virtual
 * clock, callback event pump, scripted dialogs and fake port opener, with a settings file in a
 * temporary Presets folder. Splash tests drive Form_Load with a given screen size, then check the
 * resolution warning and the 2000 ms timer that hands over to the welcome window. Welcome tests
 * pass Actions lambdas that count their calls. They check the load's defaults, the LED animation,
 * the Demo and Close buttons, how those buttons behave while a port search runs, and the
 * driver-folder button.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "link/device_link.h"
#include "link/param_image.h"
#include "resources/picture_window.h"
#include "resources/welcome_pictures.h"
#include "base/settings_file.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"
#include "support/fake_serial_port.h"
#include "support/scripted_dialogs.h"
#include "support/virtual_time.h"

namespace kp {
namespace {

// Members are built in declaration order, so the folder is made from dir, settings from folder,
// and the opener and link from the clock, pump, dialogs and language above them; reordering them
// would hand unbuilt objects to constructors.
class StartupWindowsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    PresetsFolder folder{dir.path() + "/Presets"};
    SettingsFile settings{folder};
    WelcomePictures pictures = WelcomePictures::draw();
    VirtualClock clock;
    CallbackEventPump pump;
    test::ScriptedDialogs dialogs;
    UiLanguage language;
    test::FakePortOpener opener{clock};
    DeviceLink link{clock, pump, dialogs, opener, language};
    ParamImage image;
};

TEST_F(StartupWindowsTest, ResolutionCheck) {
    // A warning is expected whenever width is below 800 or height below 600: 1024x560 warns for
    // its height, 640x800 and 799x600 for their width, while exactly 800x600 does not.
    struct Case { QSize size; bool warns; } cases[] = {
        {{1024, 560}, true}, {{640, 800}, true}, {{800, 600}, false}, {{799, 600}, true},
        {{1920, 1080}, false}};
    for (const auto& c : cases) {
        // A fresh dialog script per case, so shown holds only this case's warning.
        test::ScriptedDialogs d;
        int welcomes = 0;
        // The welcome callback stays uncalled here because Form_Load only starts Timer1; the
        // hand-over comes from its tick.
        SplashWindow splash(d, [&] { return c.size; }, [&] { ++welcomes; });
        splash.Form_Load();
        EXPECT_EQ(d.shown.size(), c.warns ? 1u : 0u) << c.size.width() << "x" << c.size.height();
        if (c.warns) {
            EXPECT_EQ(d.shown[0].text, "Minimum display resolution is 800x600");
            EXPECT_EQ(d.shown[0].title, "Warning");
            EXPECT_EQ(d.shown[0].icon, DialogIcon::Warning);
        }
        EXPECT_TRUE(splash.Timer1.isActive());
        EXPECT_EQ(splash.Timer1.interval(), 2000);
        EXPECT_EQ(welcomes, 0);
    }
}

// The 2000 ms start only once the warning has been closed.
TEST_F(StartupWindowsTest, HandOverTimerStartsAfterTheWarning) {
    // Records whether Timer1 was already running while the warning was up; activeWhileShown starts
    // true so the test also fails if no warning is shown.
    struct TimerWatchingDialogs final : Dialogs {
        QTimer* timer = nullptr;
        bool activeWhileShown = true;
        DialogAnswer show(const DialogMessage&) override {
            activeWhileShown = timer->isActive();
            return DialogAnswer::Ok;
        }
        std::optional<QString> openFile(const QString&, const QString&, const QString&) override {
            return {};
        }
        std::optional<QString> saveFile(const QString&, const QString&, const QString&) override {
            return {};
        }
    } d;
    int welcomes = 0;
    SplashWindow splash(d, [] { return QSize(640, 480); }, [&] { ++welcomes; });
    // Set before Form_Load because show dereferences the pointer.
    d.timer = &splash.Timer1;
    splash.Form_Load();
    EXPECT_FALSE(d.activeWhileShown);
    // The tick handler, called directly, hands over once and stops the timer.
    splash.Timer1_Timer();
    EXPECT_EQ(welcomes, 1);
    EXPECT_FALSE(splash.Timer1.isActive());
}

// Counters for each action; folderOpens is what openFolder reports, letting a case act as a shell
// that fails to open the folder.
struct WelcomeCalls {
    int searches = 0, closes = 0, demos = 0, ends = 0;
    QStringList folders;
    bool folderOpens = true;
};

class WelcomeWindowTest : public StartupWindowsTest {
protected:
    // The lambdas capture calls by reference, so calls must outlive the window built from these
    // actions.
    WelcomeWindow::Actions actions(WelcomeCalls& calls) {
        WelcomeWindow::Actions a;
        a.searchComPorts = [&calls] { ++calls.searches; };
        a.closeComx = [&calls] { ++calls.closes; };
        a.readSerialPortId = [] { return QStringLiteral("624"); };
        a.enterDemo = [&calls] { ++calls.demos; };
        a.endProgram = [&calls] { ++calls.ends; };
        a.openFolder = [&calls](const QString& f) {
            calls.folders << f;
            return calls.folderOpens;
        };
        return a;
    }
};

// State is set after construction but before Form_Load, and the load overrides it: DeviceId 1
// becomes 230, ChineseUi is cleared, the Language setting 9 becomes 0 and the image returns to its
// defaults.
TEST_F(WelcomeWindowTest, LoadSetsUpPortsModelLanguageAndDefaults) {
    WelcomeCalls calls;
    WelcomeWindow w(pictures, link, image, settings, language, actions(calls));
    image.SetImageByte(0, 7);
    link.DeviceId = 1;
    language.ChineseUi = true;
    settings.write(SettingsFile::Language, 9);
    EXPECT_FALSE(w.Timer1.isActive()) << "a window made ahead of its load stays still";
    w.Form_Load();
    EXPECT_TRUE(w.Timer1.isActive()) << "the LED animation runs from the load";
    EXPECT_EQ(w.Combo1->count(), 256);
    EXPECT_EQ(w.Combo1->itemText(0), "ttyUSB0");
    EXPECT_EQ(w.Combo1->currentIndex(), 249);
    EXPECT_EQ(w.txt[0]->text(), "ttyUSB249");
    EXPECT_EQ(w.txt[1]->text(), "57600,n,8,1");
    EXPECT_EQ(w.txt[2]->text(), "624");
    EXPECT_EQ(link.DeviceId, 230);
    EXPECT_FALSE(language.ChineseUi);
    EXPECT_EQ(settings.read(SettingsFile::Language), 0);
    EXPECT_EQ(image.bytes(), ParamImage::defaults());
    EXPECT_EQ(w.CmdDemoMode->text(), "Demo Mode");
    EXPECT_EQ(w.CmdTestCOMx->text(), "Searching COMx");
    EXPECT_EQ(w.CmdViewUSBdriverPath->text(), "Find USB Driver");
    // A lamp's picture at Top -240 shows it lit, at -10 unlit.
    EXPECT_EQ(w.Image2[3]->pictureTop(), -240) << "model lamp lit";
    EXPECT_EQ(w.Image2[0]->pictureTop(), -240) << "English lamp lit";
    EXPECT_EQ(w.Image2[1]->pictureTop(), -10);
    EXPECT_EQ(calls.closes, 0) << "the load closes nothing";
}

// Timer1 is stopped so only the manual ticks below move the animation. Tick 1 sets LED 7 to Left
// -310 and state -1; tick 9 returns LED 7 to -45 and state 0; after 16 ticks LedCount is back at
// 0.
TEST_F(WelcomeWindowTest, LedAnimationCycle) {
    WelcomeCalls calls;
    WelcomeWindow w(pictures, link, image, settings, language, actions(calls));
    w.Timer1.stop();
    const QColor black(Qt::black), white(Qt::white);
    // Ticks 1..8 switch LEDs 7..0 to the second look, 9..16 back; the label swaps every 8.
    for (int tick = 1; tick <= 16; ++tick) {
        w.Timer1_Timer();
        const int led = 7 - (tick - 1) % 8;
        EXPECT_EQ(w.Image1[led]->pictureLeft(), tick <= 8 ? -310 : -45) << tick;
        EXPECT_EQ(w.LedState[led], tick <= 8 ? -1 : 0) << tick;
        // The label is white from tick 8 through 15, so each swap lands on the eighth tick of a
        // half-cycle.
        const QColor expected = (tick >= 8 && tick < 16) ? white : black;
        EXPECT_EQ(w.Label5[1]->foreColor(), expected) << tick;
    }
    EXPECT_EQ(w.LedCount, 0);
}

// Demo before any search marks the link down, runs closeComx once through the unload and enters
// demo without ending the program.
TEST_F(WelcomeWindowTest, DemoModeBeforeAnySearch) {
    WelcomeCalls calls;
    WelcomeWindow w(pictures, link, image, settings, language, actions(calls));
    w.Form_Load();
    w.show();
    QTest::mouseClick(w.CmdDemoMode, Qt::LeftButton);
    EXPECT_TRUE(link.LinkDown);
    EXPECT_EQ(calls.closes, 1) << "the unload runs Close COMx";
    EXPECT_EQ(calls.demos, 1);
    EXPECT_EQ(calls.ends, 0) << "demo does not end the program";
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.cursor().shape(), Qt::BusyCursor) << "the arrow with the hourglass";
}

// Of the three close pictures only index 0 ends the program, closing the port once; 1 and 2 leave
// the window shown.
TEST_F(WelcomeWindowTest, CloseEndsTheProgramAndMinimizeDoesNot) {
    WelcomeCalls calls;
    {
        WelcomeWindow w(pictures, link, image, settings, language, actions(calls));
        w.show();
        QTest::mouseClick(&w.ImgClose.at(1), Qt::LeftButton);
        EXPECT_EQ(calls.ends, 0);
        QTest::mouseClick(&w.ImgClose.at(2), Qt::LeftButton);
        EXPECT_EQ(calls.ends, 0);
        EXPECT_TRUE(w.isVisible());
        QTest::mouseClick(&w.ImgClose.at(0), Qt::LeftButton);
        EXPECT_EQ(calls.ends, 1);
        EXPECT_EQ(calls.closes, 1);
        EXPECT_FALSE(w.isVisible());
    }
}

// While the search runs (it pumps events), "Demo Mode" and "Close" must not pull the port away.
TEST_F(WelcomeWindowTest, DemoAndCloseDoNothingDuringASearch) {
    WelcomeCalls calls;
    WelcomeWindow* window = nullptr;
    auto a = actions(calls);
    a.searchComPorts = [&] {
        ++calls.searches;
        EXPECT_FALSE(window->CmdDemoMode->isEnabled());
        EXPECT_FALSE(window->CmdTestCOMx->isEnabled());
        window->CmdDemoMode_Click();
        window->ImgClose_Click(0);
        window->close();
    };
    WelcomeWindow w(pictures, link, image, settings, language, a);
    window = &w;
    w.show();
    QTest::mouseClick(w.CmdTestCOMx, Qt::LeftButton);
    EXPECT_EQ(calls.searches, 1);
    EXPECT_EQ(calls.demos, 0);
    EXPECT_EQ(calls.closes, 0);
    EXPECT_FALSE(link.LinkDown);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.CmdDemoMode->isEnabled());
    EXPECT_FALSE(w.CmdTestCOMx->isEnabled()) << "only the search re-enables its button";
}

// The folder is opened when it is there; otherwise, or when the shell cannot open it, the user
// learns what to do in place of a click that does nothing.
TEST_F(WelcomeWindowTest, FindUsbDriverOpensTheDriverFolderOrSaysWhatToDo) {
    // Three cases: a folder that exists and opens is opened with no message; one that exists but
    // fails to open is tried once and a message follows; a missing folder is not tried and a
    // message follows.
    struct Case { bool exists, opens; int folders; bool told; } cases[] = {
        {true, true, 1, false}, {true, false, 1, true}, {false, true, 0, true}};
    for (const Case& c : cases) {
        WelcomeCalls calls;
        calls.folderOpens = c.opens;
        // The fixture's dialogs are shared by every case, so they are cleared each time.
        dialogs.shown.clear();
        WelcomeWindow w(pictures, link, image, settings, language, actions(calls));
        EXPECT_TRUE(w.DriverFolder.endsWith("/FTDI_USBdriver"));
        // The temporary directory exists; its missing subpath does not.
        w.DriverFolder = dir.path() + (c.exists ? "" : "/missing");
        w.CmdViewUSBdriverPath_Click();
        EXPECT_EQ(calls.folders.size(), static_cast<qsizetype>(c.folders)) << c.exists << c.opens;
        ASSERT_EQ(dialogs.shown.size(), c.told ? 1u : 0u) << c.exists << c.opens;
        if (c.told) {
            EXPECT_TRUE(dialogs.shown[0].text.contains("dialout"));
        }
    }
}

}  // namespace
}  // namespace kp
