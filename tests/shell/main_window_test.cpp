/*
 * Tests the main window's shape, timers, tabs, lock state, captions and input handling. There are
 * two ways to get a window. load() takes the editor through the demo state the way the program
 * does. directWindow() builds a window from the app's own services with chosen hooks and,
 * optionally, a fixed clock. Timers are driven by calling their tick slots directly rather than
 * waiting on them. Setting records are written before build(), so the window reads them on load,
 * and app is reset between cases so each case loads from a fresh build.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include "editor_fixture.h"
#include "resources/pictures.h"
#include "base/clock_text.h"
#include "shell/message_box.h"
#include "shell/window_alpha.h"
#include "support/idle_hooks.h"

namespace kp {
namespace {

// Caption colours checked below: a selected page tab's caption is blue and the others black; a
// selected channel tab's caption is yellow and the others white.
const QColor kBlack{0, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kYellow{255, 255, 0};

class MainWindowTest : public test::EditorFixture {
protected:
    // The editor as "Demo Mode" opens it.
    MainWindow& load() {
        // The window comes back disabled (see LoadShapesTheFrame); tests that click or type call
        // finishLoad first.
        build();
        app->enterDemoState();
        return app->mainWindow();
    }
    // A main window built directly, for hooks and a fixed clock.
    std::unique_ptr<MainWindow> directWindow(MainWindowHooks hooks, QDateTime now = {}) {
        // The services come from the app's own parts, so a direct window shares its link, message
        // boxes and language with the app, and the pump with the fixture.
        MainWindowServices services{app->pictures(), app->tables(), app->settings(), app->link(),
                                    pump,           app->messageBoxes(), app->language()};
        // An invalid QDateTime leaves the services' clock alone; a valid one makes every read of
        // now return it, so clock texts can be compared exactly.
        if (now.isValid()) services.now = [now] { return now; };
        return std::make_unique<MainWindow>(std::move(services), std::move(hooks));
    }
    // Checks all six page tabs: the selected one must be Bright with a blue caption, and every
    // other one must show the given look with a black caption. That look depends on the skin.
    static void expectTabs(const MainWindow& w, int selected, TabLook unselected) {
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(w.ImgTap.at(k).state(), k == selected ? TabLook::Bright : unselected);
            EXPECT_EQ(w.LblTap.at(k).foreColor(), k == selected ? kBlue : kBlack);
        }
    }
};

TEST_F(MainWindowTest, LoadShapesTheFrame) {
    MainWindow& w = load();
    EXPECT_EQ(w.size(), QSize(1029, 770));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.windowTitle(), "Karaoke Processor");
    EXPECT_FALSE(w.isEnabled()) << "disabled until the start-up refresh";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.PicTap.at(i).geometry(), QRect(27, 176, 977, 545));
    EXPECT_EQ(w.PicTap.at(5).geometry(), QRect(24, 176, 977, 545)) << "40 twips further left";
    EXPECT_EQ(w.PicPost.at(0).geometry(), QRect(8, 40, 953, 505));

    // At load the Mixer page and the first channel sub-page are in front, and the shared channel
    // picture shows sub-page 0's image.
    EXPECT_EQ(w.frontPage(), 3) << "the Mixer page";
    expectTabs(w, 3, TabLook::Blue);
    EXPECT_EQ(w.frontSubPage(), 0);
    EXPECT_EQ(w.LblPost.at(0).foreColor(), kYellow);
    EXPECT_EQ(w.ImgPost.at(0).picture().cacheKey(), app->pictures().ImgPost(0).cacheKey());

    // Only five output channels are shown; the sixth caption and link stay hidden.
    EXPECT_TRUE(w.LblPost.at(4).isVisibleTo(&w));
    EXPECT_FALSE(w.LblPost.at(5).isVisibleTo(&w));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(BackColor(w.OutLink.at(i)), QColor(125, 169, 234));
    EXPECT_FALSE(w.OutLink.at(5).isVisibleTo(&w));
    EXPECT_EQ(w.Image9->width(), 37);

    const QStringList echo{"Bounce", "Slap Back", "Tunnel", "Rich Room"};
    const QStringList reverb{"Room",       "Small Plate",   "Large Plate",   "Small Hall",
                             "Large Hall", "Small Chamber", "Large Chamber", "Under Water"};
    for (int i = 0; i < 2; ++i) {
        QComboBox& list = w.EffectModeCombo.at(i);
        QStringList items;
        for (int k = 0; k < list.count(); ++k) items << list.itemText(k);
        EXPECT_EQ(items, i == 0 ? echo : reverb);
        EXPECT_EQ(list.currentIndex(), -1) << "no type chosen";
    }
    EXPECT_EQ(w.MusicPresetFile, "QB6Music.Bin");
    EXPECT_EQ(w.MicPresetFile, "QB6Mic.Bin");
    EXPECT_EQ(w.SpeakerPresetFile, "QB6Spk.Bin");
    EXPECT_EQ(w.EffectPresetFile, "QB6Eff.Bin");
    EXPECT_EQ(w.Label2->text(), "Label2") << "until the first clock tick";
    // Loading reads the settings file, and that read creates System.QSV in the fixture's folder.
    EXPECT_TRUE(QFile::exists(folder.file("System.QSV"))) << "created by the first read";
    EXPECT_TRUE(dialogs.shown.empty());

    // The timers hold references; each is checked for its interval and whether it runs at load.
    // The load timer refreshes on its 21st tick, so at 100 ms the refresh comes about 2.1 s after
    // load.
    struct Timer { const QTimer& timer; int ms; bool running; };
    for (const Timer& t : {Timer{w.TimeTimer, 100, true}, Timer{w.LEDTimer, 500, false},
                           Timer{w.LoadGUITimer, 100, true}, Timer{w.MuteTimer, 100, true},
                           Timer{w.TimerKey, 100, false}, Timer{w.AnimationTimer, 150, false}}) {
        EXPECT_EQ(t.timer.interval(), t.ms);
        EXPECT_EQ(t.timer.isActive(), t.running) << t.ms;
    }
}

TEST_F(MainWindowTest, SkinRecordChoosesSkinAndTabLook) {
    // Mapping of skin records: record 0 gives skin 2 with blue tabs, 1 gives skin 1 GrayBright, 2
    // gives skin 0 Gray, and 3 gives skin 3 MetalBright. Records 4 and 255 leave SkinIndex empty
    // and the tabs blue.
    struct Case { std::uint8_t record; std::optional<int> skin; TabLook tabs; };
    const Case cases[] = {{0, 2, TabLook::Blue},        {1, 1, TabLook::GrayBright},
                          {2, 0, TabLook::Gray},        {3, 3, TabLook::MetalBright},
                          {4, std::nullopt, TabLook::Blue}, {255, std::nullopt, TabLook::Blue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.record));
        writeSetting(SettingsFile::SkinStyle, c.record);
        MainWindow& w = load();
        EXPECT_EQ(w.SkinIndex, c.skin);
        expectTabs(w, 3, c.tabs);
        // Loading must not rewrite the record it read.
        EXPECT_EQ(SettingsFile(folder).read(SettingsFile::SkinStyle), c.record) << "read only";
        // Dropping the app makes the next load() build a fresh editor that reads the record
        // written for the next case.
        app.reset();
    }
}

TEST_F(MainWindowTest, TransparencyRecordSetsAlphaOnBothWindows) {
    // The expected opacities fit an alpha of 155 plus the record: 0 gives 155, 57 gives 212 and
    // 100 gives 255, which is full opacity.
    struct Case { std::uint8_t record; double opacity; };
    // Above 100 the alpha passes 255 and the windows keep their opacity.
    for (const Case c : {Case{0, 155 / 255.0}, Case{57, 212 / 255.0}, Case{100, 1.0},
                         Case{101, 1.0}, Case{255, 1.0}}) {
        SCOPED_TRACE(int(c.record));
        writeSetting(SettingsFile::WindowTransparency, c.record);
        build();
        QWidget options;
        // The idle hooks' options window is replaced by a local widget, so the test can read the
        // opacity that Form_Load applies to the second window.
        MainWindowHooks hooks = test::IdleWindowHooks();
        hooks.optionsWindow = [&] { return &options; };
        auto w = directWindow(std::move(hooks));
        w->Form_Load();
        EXPECT_DOUBLE_EQ(w->windowOpacity(), c.opacity);
        EXPECT_DOUBLE_EQ(options.windowOpacity(), c.opacity);
        // The window is destroyed before the app whose parts its services were built from.
        w.reset();
        app.reset();
    }
}

// Only 0..255 change the opacity: 256 and -1 leave the earlier 155/255 in place. A null window
// must be accepted without the test crashing.
TEST_F(MainWindowTest, SetWindowAlphaIgnoresValuesOutsideTheByte) {
    QWidget window;
    SetWindowAlpha(&window, 155);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 155 / 255.0);
    SetWindowAlpha(&window, 256);
    SetWindowAlpha(&window, -1);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 155 / 255.0);
    SetWindowAlpha(&window, 255);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
    SetWindowAlpha(nullptr, 200);
}

TEST_F(MainWindowTest, PageTabsBringTheirPageToTheFront) {
    MainWindow& w = load();
    finishLoad(w);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.isEnabled());
    // Odd indices are clicked on the tab picture, even ones on the caption through the window.
    // Page 3 comes twice to check that reselecting the front page keeps it. Indices 6 and -1 are
    // out of range and leave page 3 in front.
    for (int i : {0, 1, 2, 4, 5, 3, 3}) {
        SCOPED_TRACE(i);
        // Either the tab picture or its caption selects (a press on the caption, through the
        // window, reaches the picture beneath).
        if (i % 2)
            QTest::mouseClick(&w.ImgTap.at(i), Qt::LeftButton);
        else
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                              w.LblTap.at(i).geometry().center());
        EXPECT_EQ(w.frontPage(), i);
        expectTabs(w, i, TabLook::Blue);
    }
    w.ImgTap_Click(6);
    w.ImgTap_Click(-1);
    EXPECT_EQ(w.frontPage(), 3);

    // A skin changes the unselected tabs only; the next selection keeps the skin's look.
    w.ImgMenu_Click(0);
    EXPECT_EQ(w.SkinIndex, 0);
    expectTabs(w, 3, TabLook::Gray);
    w.ImgTap_Click(5);
    expectTabs(w, 5, TabLook::Gray);
    w.ImgMenu_Click(3);
    expectTabs(w, 5, TabLook::MetalBright);
}

TEST_F(MainWindowTest, ChannelTabsBringTheirSubPageAndGraphToTheFront) {
    MainWindow& w = load();
    finishLoad(w);
    w.show();
    w.ImgTap_Click(5);
    // The sub-pages are clicked out of order. Each click recolours the five captions, swaps
    // picture i into the shared channel picture and moves an EQ graph onto that sub-page.
    for (int i : {2, 4, 1, 0, 3}) {
        SCOPED_TRACE(i);
        QTest::mouseClick(&w.LblPost.at(i), Qt::LeftButton);
        EXPECT_EQ(w.frontSubPage(), i);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(w.LblPost.at(k).foreColor(), k == i ? kYellow : kWhite);
        EXPECT_EQ(w.ImgPost.at(0).picture().cacheKey(), app->pictures().ImgPost(i).cacheKey());
        // Sub-page 0 holds PicEQ 0 and sub-page i above 0 holds PicEQ i+2; for example, sub-page 1
        // holds PicEQ 3.
        EXPECT_EQ(w.PicEQ.at(i == 0 ? 0 : i + 2).parentWidget(), &w.PicPost.at(i));
    }
    // Channel 6 is out of range, so the last clicked sub-page 3 stays in front, on the Outputs
    // page.
    w.LblPost_Click(6);
    EXPECT_EQ(w.frontSubPage(), 3);
    EXPECT_EQ(w.frontPage(), 5);
}

TEST_F(MainWindowTest, ClockAndLinkLed) {
    build();
    const QDateTime now(QDate(2020, 12, 12), QTime(14, 5, 9));
    auto w = directWindow(test::IdleWindowHooks(), now);
    // The clock text is the system time text, then the weekday, the day with its ordinal suffix,
    // the month name and the year, each separated by two spaces, and it is drawn in blue.
    w->TimeTimer_Timer();
    EXPECT_EQ(w->Label2->text(),
              SystemTimeText(QTime(14, 5, 9)) + "  Saturday  12th  December  2020");
    EXPECT_EQ(w->Label2->foreColor(), kBlue);

    // The link LED starts red and shown, and each LED tick toggles whether it is hidden.
    EXPECT_EQ(w->LEDShp->fillColor(), QColor(255, 0, 0));
    EXPECT_FALSE(w->LEDShp->isHidden());
    w->LEDTimer_Timer();
    EXPECT_TRUE(w->LEDShp->isHidden());
    w->LEDTimer_Timer();
    EXPECT_FALSE(w->LEDShp->isHidden());
}

TEST_F(MainWindowTest, LoadTimerRefreshesOnTheTwentyFirstTick) {
    build();
    std::vector<std::string> calls;
    MainWindowHooks hooks = test::IdleWindowHooks();
    MainWindow* window = nullptr;
    // Each hook records its name plus " suppressed" while the link suppresses sends and " enabled"
    // once the window is enabled. This way the call list also shows the state at each step.
    const auto record = [&](const char* name) {
        return [&calls, &window, this, name] {
            calls.push_back(std::string(name) + (app->link().SendsSuppressed ? " suppressed" : "") +
                            (window->isEnabled() ? " enabled" : ""));
        };
    };
    hooks.LoadGuiFromImage = record("gui");
    hooks.LoadOutputPagesFromImage = record("outputs");
    hooks.ReadLockStatus = record("lock");
    hooks.ApplySystemLock = record("apply");
    hooks.SyncKeyShiftFromDevice = record("keyshift");
    hooks.saveTexts = record("texts");
    hooks.closePresetDialog = record("presets");
    // LinkDown is set as the demo state has it, which is why the key poll stays stopped after the
    // refresh.
    app->link().LinkDown = true;  // the demo state
    auto w = directWindow(std::move(hooks));
    // The record lambdas read window when they run, not when they are made, so setting it after
    // construction is enough.
    window = w.get();
    // The message boxes are owned by this window, so the wait notice opened during the load ticks
    // belongs to it.
    app->messageBoxes().setOwner(w.get());
    w->Form_Load();

    for (int tick = 1; tick <= 20; ++tick) {
        // KeyShiftEdited is set before every tick to check that each of the first 20 ticks clears
        // it.
        w->KeyShiftEdited = true;
        w->LoadGUITimer_Timer();
        EXPECT_FALSE(w->KeyShiftEdited);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(w->LoadTickCount, 20);
    // A QPointer is used because the notice may be deleted when it closes; the final check accepts
    // either deleted or hidden.
    QPointer<MessageBoxWindow> wait = app->messageBoxes().find(MsgWait);
    ASSERT_TRUE(wait);
    EXPECT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->text(), "Please Wait......");

    // The 21st tick calls the hooks in order. Sends are suppressed only during the gui and
    // output-page loads, and the window is enabled before texts are saved. The tick count then
    // returns to 0 and the timer stops.
    w->LoadGUITimer_Timer();
    EXPECT_EQ(calls, (std::vector<std::string>{"gui suppressed", "outputs suppressed", "lock",
                                               "apply", "keyshift", "texts enabled",
                                               "presets enabled"}));
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(app->link().SendsSuppressed);
    EXPECT_EQ(w->LoadTickCount, 0);
    EXPECT_FALSE(w->LoadGUITimer.isActive());
    EXPECT_TRUE(!wait || !wait->isVisible());
    EXPECT_FALSE(w->TimerKey.isActive()) << "the demo state never polls KeyShift";
}

// With a device linked instead of the demo state, a load-timer tick leaves the KeyShift poll
// running.
TEST_F(MainWindowTest, LoadTimerStartsTheKeyShiftPollWhileLinked) {
    build();
    linkDevice();
    MainWindow& w = app->mainWindow();
    w.LoadGUITimer_Timer();
    EXPECT_TRUE(w.TimerKey.isActive());
}

// What the screen shows of a control: its pixels in the window's backing store, painted by
// the window system's own repaint rather than drawn anew for the test.
QImage shownPixels(QWidget& control) {
    QWidget& window = *control.window();
    // Flushing posted events and processing events lets pending repaints reach the backing store
    // before the grab.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The control's origin is mapped into window coordinates, because grabWindow takes a rectangle
    // within the window.
    const QRect at(control.mapTo(&window, QPoint(0, 0)), control.size());
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), at.width(), at.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// After a link failure the status label reads as a label that never held another text.
TEST_F(MainWindowTest, StatusLabelAfterALinkFailureShowsOnlyTheNewText) {
    build();
    linkDevice(test::FakeDevice::silent());
    MainWindow& w = app->mainWindow();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The status caption is element 234 of Label1.
    CaptionLabel& status = w.Label1.at(234);
    ASSERT_EQ(status.text(), "USB Connected");
    ASSERT_FALSE(shownPixels(status).isNull());

    // The silent device never answers, so this first send fails the link and the status text
    // changes.
    app->senders().SendMute(SectionMic, 1);  // no echo: the link fails
    ASSERT_EQ(status.text(), "DEMO @ USB NOT Connected");
    const QImage afterFailure = shownPixels(status);

    // A second app with the fixture's clock, pump, dialogs, opener and folder and a 1280x1024
    // screen gives a label that only ever held the failure text. Equal pixels mean no trace of
    // "USB Connected" is left.
    AppContext fresh(AppEnvironment{clock, pump, dialogs, opener, folder,
                                    [] { return QSize(1280, 1024); }, [] {}});
    MainWindow& other = fresh.mainWindow();
    other.setStatusText("DEMO @ USB NOT Connected");
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    EXPECT_TRUE(afterFailure == shownPixels(other.Label1.at(234)))
        << "the old text still shows under the new one";
}

// The device preset box shows the name of the last recall: the window opens with no box holding
// the focus (a wheel notch edits nothing), a click gives it the focus, typed characters are
// refused and Delete and the cursor keys act on the name; the wheel steps nothing from it.
TEST_F(MainWindowTest, DevicePresetBoxTakesNoTypingAndNoFocusBeforeAClick) {
    MainWindow& w = load();
    finishLoad(w);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(qobject_cast<QLineEdit*>(focus), nullptr)
        << "the window opens with the focus in " << (focus ? qPrintable(focus->objectName()) : "");
    EXPECT_FALSE(w.wheelHook().hooked());

    // TxtGEQ 24 is the device preset box.
    auto* box = qobject_cast<QLineEdit*>(w.control(Ctl::TxtGEQ, 24));
    ASSERT_NE(box, nullptr);
    const QPoint centre = box->mapTo(&w, box->rect().center());
    // childAt proves nothing covers the box at its centre, so the click lands on the box itself.
    QWidget* under = w.childAt(centre);
    ASSERT_EQ(under, box) << "a click there reaches "
                          << (under ? qPrintable(under->objectName()) : "nothing");
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&w, centre));
    ASSERT_EQ(QApplication::focusWidget(), box);

    // After Home, the typed characters are refused, Backspace has nothing before the cursor and
    // the paste is refused, so the name is unchanged.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, "ab1-. ");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text().toStdString(), "Device Current Preset");
    // Delete carries the 0x7f text a real key press has. At the start it removes "D"; after End
    // and Left the cursor sits before the final "t", and the second Delete removes that "t".
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QString(QChar(0x7f)), {});
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QString(QChar(0x7f)), {});
    EXPECT_EQ(box->text().toStdString(), "evice Current Prese");
    EXPECT_TRUE(dialogs.shown.empty()) << "no \"Incorrect Value!\" for a name";

    const ParamImage before = app->image();
    // One upward notch of 120 is sent straight to the focused box, and the parameter image must
    // stay byte for byte the same.
    QWheelEvent notch(QPointF(centre), w.mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &notch);
    EXPECT_TRUE(app->image().bytes() == before.bytes());
}

TEST_F(MainWindowTest, LockableControlsFollowTheLockState) {
    MainWindow& w = load();
    finishLoad(w);
    // Passing false puts the controls in the locked state and passing true releases them. Of the
    // menu items, 4 and 7 to 11 are checked.
    w.ApplySystemLock(false);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(w.ImgTap.at(i).isEnabled());
        EXPECT_FALSE(w.LblTap.at(i).isEnabled());
        EXPECT_FALSE(w.PicTap.at(i).isEnabled());
    }
    for (int i : {4, 7, 8, 9, 10, 11}) {
        EXPECT_FALSE(w.LblMenu.at(i).isEnabled()) << i;
        EXPECT_FALSE(w.ImgMenu.at(i).isEnabled()) << i;
    }
    EXPECT_FALSE(w.Frame1.at(91).isEnabled());
    EXPECT_TRUE(w.LblLock->isEnabled()) << "the lock itself stays reachable";
    w.ApplySystemLock(true);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(w.PicTap.at(i).isEnabled());
    EXPECT_TRUE(w.Frame1.at(91).isEnabled());
    for (int i : {4, 7, 8, 9, 10, 11}) EXPECT_TRUE(w.LblMenu.at(i).isEnabled()) << i;
}

// Controls that a page adds later are in the lock table by their object names.
TEST_F(MainWindowTest, LockTableReachesControlsAddedLater) {
    MainWindow& w = load();
    finishLoad(w);
    // The strip's own source caption 2 is replaced by one added after the first lookups.
    ASSERT_NE(w.control(Ctl::LblSourceIN, 2), nullptr);
    // The original caption 2 is deleted first, so a lock that reaches index 2 afterwards can only
    // be reaching a.
    delete w.control(Ctl::LblSourceIN, 2);
    ControlArray<QWidget> sources{Ctl::LblSourceIN};
    auto* a = new QWidget(&w);
    auto* b = new QWidget(&w);
    sources.add(2, a);
    sources.add(4, b);  // outside the table's 0..3
    QWidget* c = w.control(Ctl::ImgMuteAll, -1);  // the strip's own toggle
    ASSERT_NE(c, nullptr);
    w.ApplySystemLock(false);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(c->isEnabled());
    w.ApplySystemLock(true);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(c->isEnabled());
}

TEST_F(MainWindowTest, ChineseCaptionsReachTheFrameOnlyWhenChosen) {
    {
        // Without the Chinese choice the captions are English. The app is built again so that
        // ChineseUi is set before enterDemoState creates the window.
        MainWindow& w = load();
        EXPECT_EQ(w.LblTap.at(0).text(), "Microphone");
        EXPECT_EQ(w.LblLock->text(), "Lock");
    }
    build();
    app->language().ChineseUi = true;
    app->enterDemoState();
    MainWindow& w = app->mainWindow();
    EXPECT_EQ(w.LblTap.at(0).text(), QString::fromUtf8("话筒"));
    EXPECT_EQ(w.LblTap.at(5).text(), QString::fromUtf8("分频输出"));
    EXPECT_EQ(w.LblMenu.at(4).text(), QString::fromUtf8("系统设置"));
    EXPECT_EQ(w.LblMenu.at(11).text(), QString::fromUtf8("预设管理"));
    EXPECT_EQ(w.LblPost.at(4).text(), QString::fromUtf8("输出5"));
    // The hidden sixth channel keeps its English caption.
    EXPECT_EQ(w.LblPost.at(5).text(), "CH 6");
    EXPECT_EQ(w.Frame1.at(91).caption(), QString::fromUtf8("输出联动"));
    EXPECT_EQ(w.LblLock->text(), QString::fromUtf8("系统锁定"));
    EXPECT_EQ(w.Label1.at(234).text(), QString::fromUtf8("演示模式 设备未连接"));
}

TEST_F(MainWindowTest, WheelHookTurnsNotchesIntoStepsOnlyWhileHooked) {
    MainWindow& w = load();
    finishLoad(w);
    w.show();
    std::vector<int> steps;
    // onStep receives the sign of each step the hook produces.
    w.wheelHook().onStep = [&](int d) { steps.push_back(d); };
    QWidget& target = w.PicTap.at(3);
    const auto turn = [&](int angle) {
        QWheelEvent e(QPointF(10, 10), target.mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&target, &e);
    };
    // Before HookWheel a full notch produces no step.
    turn(120);
    EXPECT_TRUE(steps.empty()) << "not hooked";

    w.HookWheel();
    // With two hooks each notch would step twice; the expected list shows one step per event.
    w.HookWheel();  // hooking again keeps one hook
    turn(120);
    // A step takes the sign of the turn, not its size. The two half notches of 60 together yield
    // one step, and a zero angle yields none.
    turn(-240);  // two notches in one event: one step
    turn(60);
    turn(60);
    turn(0);
    EXPECT_EQ(steps, (std::vector<int>{1, -1, 1}));

    // After unhooking, further notches add no steps.
    w.UnhookWheel();
    EXPECT_FALSE(w.wheelHook().hooked());
    turn(120);
    EXPECT_EQ(steps.size(), 3u);
}

}  // namespace
}  // namespace kp
