/*
 * Drives the whole program through AppContext, from the splash window to the main window, over
 * fake ports, a fake dialog service and a settings folder supplied by EditorFixture. The tests
 * follow start, the splash timer, the welcome window's demo or search button and finishLoad on the
 * main window. They then check link state, lock state, captions and which frames reach a fake
 * device. welcomeOverFakePorts builds the context with a fixed 1280x1024 screen size and a
 * callback that counts program ends, so the exit path can be checked without quitting. Later tests
 * reach the options window, the busy guard, and the backup and rebuild commands.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

#include "editor_fixture.h"
#include "resources/pictures.h"
#include "shell/options_window.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"
#include "support/frame_lines.h"

namespace kp {
namespace {

// The windows in the order they appear, by name.
class ShownWindows final : public QObject {
public:
    // Installed on the application, the filter sees the Show events of every object, so windows
    // are recorded in the order they first appear, whichever code shows them.
    ShownWindows() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            names << watched->objectName();
        // Returning false lets every event go on to its target; the filter only watches.
        return false;
    }
    QStringList names;
};

class AppContextTest : public test::EditorFixture {
protected:
    // The program started with its ports under /fake, up to the welcome window.
    WelcomeWindow* welcomeOverFakePorts() {
        // The environment takes the fixture's clock, pump, dialogs, port opener and settings
        // folder, a fixed 1280x1024 screen size, a callback counting program ends, and "/fake" as
        // the place of the ports.
        app = std::make_unique<AppContext>(AppEnvironment{clock, pump, dialogs, opener, folder,
                                                          [] { return QSize(1280, 1024); },
                                                          [this] { ++programEnds; }, "/fake"});
        app->start();
        // Calling the splash timer's handler directly hands over to the welcome window without
        // waiting out the timer.
        app->splashWindow()->Timer1_Timer();
        return app->welcomeWindow();
    }
};

TEST_F(AppContextTest, SplashWelcomeAndDemoModeOpenTheMainWindow) {
    build();
    // The recorder is made before start, so it catches the splash window's Show.
    ShownWindows shown;
    app->start();
    ASSERT_TRUE(app->splashWindow());
    EXPECT_EQ(shown.names.value(0), "frmSplash") << "the first window to appear";
    EXPECT_FALSE(app->hasMainWindow());

    // Its 2000 ms run from its load: a machine slow enough to spend them on drawing the splash
    // hands over as the splash appears.
    if (app->splashWindow()->Timer1.isActive()) app->splashWindow()->Timer1_Timer();
    WelcomeWindow* welcome = app->welcomeWindow();
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_FALSE(app->splashWindow()->isVisible());
    EXPECT_EQ(shown.names, (QStringList{"frmSplash", "frmWelcome"}));

    welcome->CmdDemoMode->click();
    EXPECT_FALSE(welcome->isVisible());
    ASSERT_TRUE(app->hasMainWindow());
    MainWindow& w = app->mainWindow();
    EXPECT_TRUE(w.isVisible());
    // The demo state is linked down yet unlocked, which is why the tabs are enabled after the load
    // below.
    EXPECT_TRUE(app->link().LinkDown);
    EXPECT_TRUE(app->systemLock().SystemUnlocked);
    EXPECT_EQ(w.Label1.at(234).text(), "DEMO @ USB NOT Connected");
    EXPECT_EQ(w.Label1.at(234).foreColor(), QColor(255, 0, 0));
    // A running LoadGUITimer means the load is still pending; the enabled checks come only after
    // finishLoad completes it.
    EXPECT_TRUE(w.LoadGUITimer.isActive());
    EXPECT_EQ(programEnds, 0);

    finishLoad(w);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.ImgTap.at(0).isEnabled()) << "the demo state counts as unlocked";
    EXPECT_FALSE(w.TimerKey.isActive());
    // An empty opener.opened list shows the demo state never opened a port.
    EXPECT_TRUE(opener.opened.empty()) << "no port is touched in the demo state";
}

TEST_F(AppContextTest, TheSettingsFolderIsCreatedWhenMissing) {
    // The folder must be absent beforehand, so the check after build shows that build created it
    // and it was not left over.
    ASSERT_FALSE(QDir(folder.path()).exists());
    build();
    EXPECT_TRUE(QDir(folder.path()).exists());
}

using Bytes = std::vector<std::uint8_t>;

// A device that answers the port search's probes, the read of its current settings and the
// read of its lock block (unlocked), and echoes every other frame.
test::FakeDevice searchableDevice() {
    // The fake matches whole written frames: a probe is echoed, the current-settings request gets
    // a full image, the lock-block request gets 16 zero bytes, an 11-byte frame with 0x0F in its
    // third byte gets no reply, and anything else is echoed.
    return {[](const Bytes& w) -> std::vector<Bytes> {
        const Bytes probe{0xF0, 0xE6, 0x00, 0, 0, 0, 0, 0, 0, 0, 0xF7};
        const Bytes recallCurrent{0xF0, 0xE6, 0x0B, 0xFF, 0, 0, 0, 0, 0, 0, 0xF7};
        const Bytes lockBlock{0xF0, 0xE6, 0x6A, 0x12, 0, 0, 0, 0, 0, 0, 0xF7};
        if (w == probe) return {w};
        if (w == recallCurrent) {
            // The defaults with a byte no parameter uses changed.
            Bytes image(ParamImage::defaults().begin(), ParamImage::defaults().end());
            // Changing byte 100 away from its default lets the test tell the device's image apart
            // from the program's own defaults after the search.
            image[100] = 0x21;
            return {image};
        }
        if (w == lockBlock) return {Bytes(16, 0)};
        if (w.size() == 11 && w[2] == 0x0F) return {};  // the release frame has no echo
        return {w};
    }};
}

TEST_F(AppContextTest, SearchFindsTheDeviceOpensTheMainWindowAndTheExitReleasesIt) {
    // log collects every frame written to this fake port and counts its closes; both are read
    // after the exit below.
    auto log = opener.add("/fake/ttyUSB0", searchableDevice());
    WelcomeWindow* welcome = welcomeOverFakePorts();
    welcome->CmdTestCOMx->click();

    ASSERT_TRUE(app->hasMainWindow());
    MainWindow& w = app->mainWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(welcome->isVisible()) << "hidden, not closed";
    EXPECT_FALSE(app->link().LinkDown);
    EXPECT_EQ(app->image().GetImageByte(100), 0x21) << "the device's current settings";
    EXPECT_EQ(w.LEDShp->fillColor(), QColor(255, 255, 0));
    EXPECT_TRUE(w.LEDTimer.isActive());
    EXPECT_EQ(w.Label1.at(234).text(), "USB Connected");

    finishLoad(w);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.ImgTap.at(0).isEnabled()) << "the device is unlocked";
    EXPECT_TRUE(w.TimerKey.isActive());
    EXPECT_TRUE(dialogs.shown.empty());

    // Frames written before this point belong to the search and the load; only the later ones are
    // the exit.
    const auto before = log->writes.size();
    w.close();
    const std::vector<Bytes> exitFrames(log->writes.begin() + static_cast<long>(before),
                                        log->writes.end());
    // Closing the main window sends exactly these two frames, in this order, then closes the port
    // once and calls the program-end callback once.
    EXPECT_EQ(exitFrames, (std::vector<Bytes>{{0xF0, 0xE6, 0x30, 0x10, 0, 0, 0, 0, 0, 0x00, 0xF7},
                                              {0xF0, 0xE6, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0xF7}}));
    EXPECT_EQ(log->closes, 1);
    EXPECT_EQ(programEnds, 1);
}

// Both roads into the demo state (the button, and a device whose image came short) leave the
// same link and lock state, the demo password from the settings file included.
// Nothing answers on any port: the user is told, and the search button takes clicks again.
TEST_F(AppContextTest, ASearchThatFindsNothingEnablesItsButtonAgain) {
    // No fake port is added, so nothing answers; the search ends with one dialog and the welcome
    // window stays up.
    WelcomeWindow* welcome = welcomeOverFakePorts();
    welcome->CmdTestCOMx->click();
    EXPECT_FALSE(app->hasMainWindow());
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_TRUE(welcome->CmdTestCOMx->isEnabled());
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(AppContextTest, ShortImageAfterTheSearchEntersTheSameDemoStateAsDemoMode) {
    const QByteArray password = "4a8z21";
    // The six characters are stored one per setting slot, starting at DemoPassword, so the demo
    // state can be checked for loading them as its password codes.
    for (int i = 0; i < 6; ++i) writeSetting(SettingsFile::DemoPassword + i, password[i]);
    struct State {
        bool linkDown, unlocked;
        int bit6;
        PasswordBytes password;
        // The defaulted equality compares all four fields, so the final check fails if link state,
        // unlock, bit 6 or password differ.
        bool operator==(const State&) const = default;
    };
    const auto stateOf = [this] {
        const SystemLock& l = app->systemLock();
        return State{app->link().LinkDown, l.SystemUnlocked, l.LockBit6, l.PasswordCodes};
    };

    // The first run takes the demo button to capture the reference state.
    build();
    app->start();
    app->splashWindow()->Timer1_Timer();
    app->welcomeWindow()->CmdDemoMode->click();
    finishLoad(app->mainWindow());
    const State demo = stateOf();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(demo.password.data()), 6), password);

    opener.add("/fake/ttyUSB0", {[](const Bytes& w) -> std::vector<Bytes> {
                   if (w[2] == 0x00) return {w};
                   // A 700-byte reply is shorter than a whole image, which sends the program to
                   // the demo state after a communication error message.
                   if (w[2] == 0x0B) return {Bytes(700, 0x21)};  // short image
                   if (w[2] == 0x0F) return {};
                   return {w};
               }});
    // welcomeOverFakePorts replaces app with a new context, so the second run starts afresh over
    // the same settings folder.
    welcomeOverFakePorts()->CmdTestCOMx->click();
    ASSERT_TRUE(app->hasMainWindow());
    finishLoad(app->mainWindow());
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    // The result is compared with the demo run rather than with fixed values, so both roads must
    // agree whatever the demo state holds.
    EXPECT_TRUE(stateOf() == demo);
}

// While an exchange holds the port, the main window takes no clicks, and a command that cannot
// start says so rather than nothing.
TEST_F(AppContextTest, WhileAnExchangeHoldsThePortTheMainWindowWaits) {
    build();
    // enterDemoState skips the splash and welcome windows; after linkDevice, the frames written to
    // the linked device are checked through log below.
    app->enterDemoState();
    MainWindow& w = app->mainWindow();
    finishLoad(w);
    linkDevice();
    ASSERT_TRUE(w.isEnabled());
    {
        // The guard keeps the link busy for this block: the window is disabled while it lives and
        // enabled again when the scope ends.
        DeviceLink::BusyGuard busy(app->link());
        EXPECT_FALSE(w.isEnabled());
        dialogs.shown.clear();
        // Menu command 9 while busy must show the busy message and send nothing.
        w.ImgMenu_Click(9);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_TRUE(dialogs.shown[0].text.startsWith("The device is busy"));
        EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
    }
    EXPECT_TRUE(w.isEnabled());

    // A window disabled before the exchange stays disabled after it.
    w.setEnabled(false);
    { DeviceLink::BusyGuard busy(app->link()); }
    EXPECT_FALSE(w.isEnabled());
}

TEST_F(AppContextTest, OptionsWindowIsCentredAndTakesTheFallbackLookOutsideTheStyles) {
    // Style 7 lies outside the styles, so SkinIndex stays empty and the options window takes the
    // main window's background picture, Image1(2).
    writeSetting(SettingsFile::SkinStyle, 7);
    build();
    app->enterDemoState();
    finishLoad(app->mainWindow());
    EXPECT_FALSE(app->mainWindow().SkinIndex.has_value());
    app->mainWindow().ImgMenu_Click(4);
    OptionsWindow& options = app->optionsWindow();
    ASSERT_TRUE(options.isVisible());
    EXPECT_EQ(options.background().cacheKey(), app->pictures().Image1(2).cacheKey())
        << "the main window's own look";
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QPoint offset = options.geometry().center() - screen->availableGeometry().center();
    // Allowing two pixels of Manhattan distance absorbs rounding when the window is centred on the
    // available screen area.
    EXPECT_LE(offset.manhattanLength(), 2);
}

TEST_F(AppContextTest, TheLoadCreatesTheOptionsWindowHiddenWithSkinAndTransparency) {
    writeSetting(SettingsFile::SkinStyle, 1);
    // A transparency setting of 0 still yields an opacity of 155/255 on both windows.
    writeSetting(SettingsFile::WindowTransparency, 0);
    build();
    app->enterDemoState();
    ASSERT_TRUE(app->hasOptionsWindow());
    OptionsWindow& options = app->optionsWindow();
    EXPECT_FALSE(options.isVisible());
    EXPECT_TRUE(options.Option1[1]->isChecked()) << "\"Style - 2\"";
    EXPECT_EQ(app->mainWindow().SkinIndex, 1);
    EXPECT_DOUBLE_EQ(options.windowOpacity(), 155 / 255.0);
    EXPECT_DOUBLE_EQ(app->mainWindow().windowOpacity(), 155 / 255.0);
    // Reading the setting back shows that the load writes the style back without changing it.
    EXPECT_EQ(SettingsFile(folder).read(SettingsFile::SkinStyle), 1) << "written back unchanged";

    // Choosing index 3 passes the style on to the main window, whose tab 0 then shows the
    // MetalBright look.
    options.Option1_Click(3);  // a style chosen in the options window reaches the main window
    EXPECT_EQ(app->mainWindow().SkinIndex, 3);
    EXPECT_EQ(app->mainWindow().ImgTap.at(0).state(), TabLook::MetalBright);
}

TEST_F(AppContextTest, OptionsShowsTheCachedLogoInTheDemoState) {
    const QString cached = QStringLiteral("      HELLO  KARAOKE    ");
    // The 24 characters go one per slot from LogoCache; Text3[0] shows them all, while Text3[1]
    // stays empty because the second line was never read.
    for (int i = 0; i < 24; ++i) writeSetting(SettingsFile::LogoCache + i, cached.at(i).toLatin1());
    build();
    app->enterDemoState();
    finishLoad(app->mainWindow());
    app->mainWindow().ImgMenu_Click(4);
    OptionsWindow& options = app->optionsWindow();
    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(options.Text3[0]->text(), cached);
    EXPECT_EQ(options.Text3[1]->text(), "") << "never read: no characters";
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(AppContextTest, OptionsReadsTheLogoFromALinkedDevice) {
    build();
    app->enterDemoState();
    finishLoad(app->mainWindow());
    // Two 24-character lines arrive in one 48-byte reply: the first goes to Text3[0], the second
    // to Label1[1], and the cache keeps them, so offset 8 holds the 'L' of "LINE ONE".
    QByteArray logo = QByteArray("        LINE ONE        ") + QByteArray("        LINE TWO        ");
    linkDevice({[logo](const Bytes& w) -> std::vector<Bytes> {
        // Only a frame with 0x6A in byte 2 and 0x00 in byte 3 gets the logo; every other frame is
        // echoed.
        if (w[2] == 0x6A && w[3] == 0x00) return {Bytes(logo.begin(), logo.end())};
        return {w};
    }});
    app->mainWindow().ImgMenu_Click(4);
    OptionsWindow& options = app->optionsWindow();
    EXPECT_EQ(options.Text3[0]->text(), "        LINE ONE        ");
    EXPECT_EQ(options.Label1[1]->text(), "        LINE TWO        ");
    EXPECT_EQ(SettingsFile(folder).read(SettingsFile::LogoCache + 8), 'L') << "kept in the cache";

    // Closing destroys the window; the next OPTIONS makes a new one.
    options.ImgClose_Click(0);
    // Closing posts a deferred delete, and sending the posted DeferredDelete events carries it out
    // before hasOptionsWindow is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app->hasOptionsWindow());
    app->mainWindow().ImgMenu_Click(4);
    EXPECT_TRUE(app->optionsWindow().isVisible());
}

TEST_F(AppContextTest, BackUpAndReBuildAskFirstAndRefuseInTheDemoState) {
    build();
    app->enterDemoState();
    finishLoad(app->mainWindow());
    // In the demo state, commands 9 and 10 only show the refusal text.
    for (int command : {9, 10}) {
        dialogs.shown.clear();
        app->mainWindow().ImgMenu_Click(command);
        EXPECT_EQ(dialogs.texts(), QStringList{"Demo mode, This function disabled!"});
    }
    linkDevice();
    for (int command : {9, 10}) {
        dialogs.shown.clear();
        // Answering No to the warning must leave nothing sent and the window enabled.
        dialogs.answers = {DialogAnswer::No};
        app->mainWindow().ImgMenu_Click(command);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "This procedure will take some time, are you sure?");
        EXPECT_EQ(dialogs.shown[0].title, "Warning");
        EXPECT_TRUE(log->writes.empty()) << "No sends nothing" << test::FrameLines(log->writes);
        EXPECT_TRUE(app->mainWindow().isEnabled());
    }
    // Yes to a rebuild without a backup file: told so, nothing sent, the window usable again.
    dialogs.shown.clear();
    dialogs.answers = {DialogAnswer::Yes};
    app->mainWindow().ImgMenu_Click(10);
    // At least two messages appear: the warning, then the note that no backup file exists.
    EXPECT_GE(dialogs.shown.size(), 2u);
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
    EXPECT_TRUE(app->mainWindow().isEnabled());
}

}  // namespace
}  // namespace kp
