/*
 * The editor's frameless main window. The constructor builds the page panels, the EQ graphs and
 * the frame, names the single controls and starts the clock and mute timers. Form_Load places the
 * pages, applies the saved skin and transparency, fills the effect lists and starts LoadGUITimer.
 * After kLoadTicks ticks, that timer rebuilds the pages from the image through the hooks, reads
 * and applies the lock, and re-enables the window. Clicking a tab raises its page over its
 * siblings, and the front-page checks keep focus and Tab off the pages behind. Closing runs the
 * exit sequence on the device link once, then ends the program through a hook.
 */
#include "shell/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>

#include "base/chinese_captions.h"
#include "base/clock_text.h"
#include "base/output_channels.h"
#include "base/settings_file.h"
#include "base/wired_hooks.h"
#include "curves/eq_graphs.h"
#include "link/device_link.h"
#include "pages/rows/page_panels.h"
#include "platform/event_pump.h"
#include "resources/look.h"
#include "resources/main_window_layout.h"
#include "resources/pictures.h"
#include "shell/caption_apply.h"
#include "shell/lockable_controls.h"
#include "shell/main_window_frame.h"
#include "shell/message_box.h"
#include "shell/options_window.h"
#include "shell/window_alpha.h"
#include "shell/window_drag.h"
#include "widgets/value_box.h"

namespace kp {

namespace ML = MainWindowLayout;

void MainWindowHooks::requireWired() const {
    // Every hook this window calls is listed here, so an empty one is caught at construction
    // rather than at its first call.
    RequireWired("main window", sizeof(*this),
                 {KP_HOOK(optionsWindow), KP_HOOK(hideWelcomeWindow), KP_HOOK(selectPresetSlots),
                  KP_HOOK(skinApplied), KP_HOOK(LoadGuiFromImage),
                  KP_HOOK(LoadOutputPagesFromImage), KP_HOOK(ReadLockStatus),
                  KP_HOOK(ApplySystemLock), KP_HOOK(SyncKeyShiftFromDevice), KP_HOOK(saveTexts),
                  KP_HOOK(closePresetDialog), KP_HOOK(menuCommand), KP_HOOK(openLockDialog),
                  KP_HOOK(SendPinkNoiseSwitch), KP_HOOK(endProgram)});
}

namespace {
const QColor kTabCaption{0, 0, 0};
const QColor kTabCaptionSelected{0, 0, 255};
const QColor kPostCaption{255, 255, 255};
const QColor kPostCaptionSelected{255, 255, 0};
const QString kPleaseWait = QStringLiteral("Please Wait......");
constexpr int kLoadTicks = 20;  // the refresh runs on the tick after these
// The pause in milliseconds between sending the release frame and flushing the port.
constexpr int kExitPauseMs = 10;

// The index of the control standing in front of its siblings, or -1.
template <class T>
int frontOf(const ControlArray<T>& controls) {
    int front = -1;
    qsizetype highest = -1;
    for (const auto& [index, control] : controls) {
        // A widget's position in its parent's children list is its stacking position, and raise()
        // moves it to the end. The visible control with the highest position is the one in front.
        // An empty array, or one with every control hidden, gives -1.
        const qsizetype z = control->parentWidget()->children().indexOf(control);
        if (!control->isHidden() && z > highest) {
            highest = z;
            front = index;
        }
    }
    return front;
}

// Whether `w` stands on one of the pages other than the one in front.
template <class T>
bool onPageBehind(const QWidget* w, const ControlArray<T>& pages, int front) {
    // With front -1, every page counts as behind.
    for (const auto& [index, page] : pages)
        if (index != front && page->isAncestorOf(w)) return true;
    return false;
}

// A control on a page sent behind gives its focus up: a wheel notch or a key must never edit a
// value the user no longer sees.
template <class T>
void dropFocusBehind(QWidget& window, const ControlArray<T>& pages, int front) {
    if (QWidget* focus = window.focusWidget(); focus && onPageBehind(focus, pages, front))
        focus->clearFocus();
}
}  // namespace

MainWindow::MainWindow(MainWindowServices services, MainWindowHooks hooks)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      MainControls(static_cast<QWidget&>(*this)),
      services_(std::move(services)),
      hooks_(std::move(hooks)),
      wheelHook_(new WheelHook(*this)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kCaption);
    // Clicks on channel labels and menu images inside the panels are routed back to LblPost_Click
    // and ImgMenu_Click.
    BuildPagePanels(*this, *this, services_.pictures,
                    {[this](int i) { LblPost_Click(i); }, [this](int i) { ImgMenu_Click(i); }});
    graphs_ = std::make_unique<EqGraphs>(PicEQ, services_.tables);
    // Every curve is drawn once now, so the graphs are not blank before the first edit.
    graphs_->redrawAll();
    BuildMainWindowFrame(*this, services_.pictures);
    nameSingleControls();
    // The timers start at construction, so TimeTimer and MuteTimer are already ticking before
    // Form_Load runs.
    startTimers();
}

void MainWindow::nameSingleControls() {
    Label2->setObjectName(ObjectName(Ctl::Label2, -1));
    LEDShp->setObjectName(ObjectName(Ctl::LEDShp, -1));
    Image9->setObjectName(ObjectName(Ctl::Image9, -1));
    ImgLock->setObjectName(ObjectName(Ctl::ImgLock, -1));
    LblLock->setObjectName(ObjectName(Ctl::LblLock, -1));
}

MainWindow::~MainWindow() = default;

void MainWindow::startTimers() {
    struct TimerRow { QTimer* timer; int ms; bool running; };
    // Only TimeTimer and MuteTimer start here. LoadGUITimer is started by Form_Load and TimerKey
    // by LoadGUITimer's ticks. LEDTimer and AnimationTimer wait for callers outside this file.
    for (const TimerRow& t : {TimerRow{&TimeTimer, 100, true}, TimerRow{&LEDTimer, 500, false},
                              TimerRow{&LoadGUITimer, 100, false}, TimerRow{&MuteTimer, 100, true},
                              TimerRow{&TimerKey, 100, false},
                              TimerRow{&AnimationTimer, 150, false}}) {
        t.timer->setInterval(t.ms);
        t.timer->setTimerType(Qt::PreciseTimer);  // the start-up ticks add up: no 5 % drift
        if (t.running) t.timer->start();
    }
    // Only three timers are connected here. MuteTimer, TimerKey and AnimationTimer are exposed as
    // members for others to connect.
    connect(&TimeTimer, &QTimer::timeout, this, &MainWindow::TimeTimer_Timer);
    connect(&LEDTimer, &QTimer::timeout, this, &MainWindow::LEDTimer_Timer);
    connect(&LoadGUITimer, &QTimer::timeout, this, &MainWindow::LoadGUITimer_Timer);
}

void MainWindow::Form_Load() {
    // Form_Load runs once; later calls return immediately.
    if (loaded_) return;
    loaded_ = true;
    // Disabled until the start-up refresh has rebuilt the pages.
    setEnabled(false);
    services_.pump.pump();
    // The visible size.
    setFixedSize(ML::kWindow.toPixels().size());
    // The skin covers the whole window: no background fill under it on every repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Pages 0..4 in their place without rim, CH1..CH5 without rim; page 5 stays as laid out.
    for (int i = 0; i < 5; ++i) {
        Place(PicTap.at(i), ML::pageRect(i));
        PicTap.at(i).setRim(false);
        PicPost.at(i).setRim(false);
    }
    Image9->resize(twipsToPixels(555), Image9->height());
    // Tab 3 and channel 0 start in front before the skin is applied. ApplySkin skips Bright tabs,
    // so tab 3 keeps its selected look.
    ImgTap_Click(3);
    LblPost_Click(0);
    // The lookup tables were built once, before any window (see the application context).
    applySkinFromSettings();
    applyTransparencyFromSettings();
    hooks_.hideWelcomeWindow();
    fillEffectTypeLists();
    if (services_.language.ChineseUi) ApplyChineseMain();
    // The load timer stops itself once the refresh has run.
    LoadGUITimer.start();
    // This model shows five output channels; CH6 stays hidden.
    LblPost.at(4).show();
    LblPost.at(5).hide();
    // Each output link box is shown with the clear colour. OutLink 5 is hidden afterwards, even if
    // the loop showed it.
    for (int i = 0; i < kOutputChannels; ++i) {
        SetBackColor(OutLink.at(i), look::kLinkBoxClear);
        OutLink.at(i).show();
    }
    OutLink.at(5).hide();
    MusicPresetFile = QStringLiteral("QB6Music.Bin");
    MicPresetFile = QStringLiteral("QB6Mic.Bin");
    SpeakerPresetFile = QStringLiteral("QB6Spk.Bin");
    EffectPresetFile = QStringLiteral("QB6Eff.Bin");
    hooks_.selectPresetSlots();
}

void MainWindow::applySkinFromSettings() {
    const std::uint8_t style = services_.settings.read(SettingsFile::SkinStyle);
    // An unknown style value leaves SkinIndex unset. paintEvent then draws background picture 2.
    if (const auto skin = OptionsWindow::SkinOfStyle(style)) ImgMenu_Click(*skin);
}

void MainWindow::applyTransparencyFromSettings() {
    const int alpha =
        WindowAlphaFromTransparency(services_.settings.read(SettingsFile::WindowTransparency));
    SetWindowAlpha(this, alpha);
    // The options window gets the same alpha as this one.
    SetWindowAlpha(hooks_.optionsWindow(), alpha);
}

void MainWindow::fillEffectTypeLists() {
    const QStringList lists[2] = {
        {QStringLiteral("Bounce"), QStringLiteral("Slap Back"), QStringLiteral("Tunnel"),
         QStringLiteral("Rich Room")},
        {QStringLiteral("Room"), QStringLiteral("Small Plate"), QStringLiteral("Large Plate"),
         QStringLiteral("Small Hall"), QStringLiteral("Large Hall"), QStringLiteral("Small Chamber"),
         QStringLiteral("Large Chamber"), QStringLiteral("Under Water")},
    };
    for (int i = 0; i < 2; ++i) {
        QComboBox& list = EffectModeCombo.at(i);
        list.clear();
        list.addItems(lists[i]);
        list.setCurrentIndex(-1);  // no type is chosen at start
    }
}

// An unset SkinIndex is unequal to 0, 1 and 3, so it falls through to Blue.
TabLook MainWindow::unselectedTabLook() const {
    if (SkinIndex == 0) return TabLook::Gray;
    if (SkinIndex == 1) return TabLook::GrayBright;
    if (SkinIndex == 3) return TabLook::MetalBright;
    return TabLook::Blue;  // skin 2 and the layout's own background
}

void MainWindow::ImgTap_Click(int index) {
    // An index with no page is ignored before anything changes.
    if (!PicTap.contains(index)) return;
    const TabLook unselected = unselectedTabLook();
    // All tabs are reset first, then the chosen one is set Bright, so only that tab ends up
    // Bright.
    for (const auto& [k, tab] : ImgTap) {
        tab->setState(unselected);
        LblTap.at(k).setForeColor(kTabCaption);
    }
    ImgTap.at(index).setState(TabLook::Bright);
    LblTap.at(index).setForeColor(kTabCaptionSelected);
    // raise() brings the page to the front, and frontPage later reads this back from the stacking
    // order.
    PicTap.at(index).raise();
    dropFocusBehind(*this, PicTap, index);
}

void MainWindow::LblPost_Click(int index) {
    if (!PicPost.contains(index)) return;
    for (int k = 0; k < kOutputChannels; ++k) LblPost.at(k).setForeColor(kPostCaption);
    LblPost.at(index).setForeColor(kPostCaptionSelected);
    PicPost.at(index).raise();
    dropFocusBehind(*this, PicPost, index);
    ImgPost.at(0).setPicture(services_.pictures.ImgPost(index));
    // The EQ graph index skips 1 and 2. Channel 0 shows graph 0, channel 1 graph 3, and channel 4
    // graph 6.
    PicEQ.at(index == 0 ? 0 : index + 2).raise();
}

void MainWindow::ImgMenu_Click(int index) {
    hooks_.menuCommand(index);
}

void MainWindow::ApplySkin(int index) {
    // An out-of-range skin is ignored, and SkinIndex keeps its old value.
    if (index < 0 || index >= PictureSet::kSkinCount) return;
    SkinIndex = index;
    update();
    hooks_.skinApplied(index);
    const TabLook unselected = unselectedTabLook();
    // The selected tab keeps Bright. Any other tab not already in the new skin's unselected look
    // is restyled.
    for (const auto& [k, tab] : ImgTap)
        if (tab->state() != TabLook::Bright && tab->state() != unselected)
            tab->setState(unselected);
}

void MainWindow::ImgClose_Click(int index) {
    switch (index) {
        // Index 0 asks to exit through the message boxes, index 1 minimizes, and other indexes do
        // nothing.
        case 0: services_.messageBoxes.askExit(); break;
        case 1: showMinimized(); break;
        default: break;
    }
}

void MainWindow::TimeTimer_Timer() {
    const QDateTime now = services_.now();
    Label2->setText(ClockText(SystemTimeText(now.time()), now.date(), services_.tables));
}

// Toggles visibility on each 500 ms tick, so once LEDTimer runs the LED blinks with a one-second
// period.
void MainWindow::LEDTimer_Timer() { LEDShp->setHidden(!LEDShp->isHidden()); }

void MainWindow::LoadGUITimer_Timer() {
    ++LoadTickCount;
    services_.messageBoxes.showWait(Localized(services_.language, kPleaseWait));
    services_.pump.pump();
    // Example: ticks come every 100 ms and the refresh needs a count above 20, so it runs on tick
    // 21, about 2.1 s after Form_Load. The counter is then reset to 0.
    if (LoadTickCount > kLoadTicks) {
        LoadTickCount = 0;
        // Sends are suppressed while the pages are rebuilt from the image, so filling the controls
        // does not send their values back through the link. The flag is cleared before the lock
        // and key-shift steps run.
        services_.link.SendsSuppressed = true;
        setEnabled(false);
        services_.pump.pump();
        hooks_.LoadGuiFromImage();
        hooks_.LoadOutputPagesFromImage();
        services_.link.SendsSuppressed = false;
        hooks_.ReadLockStatus();
        hooks_.ApplySystemLock();
        hooks_.SyncKeyShiftFromDevice();
        setEnabled(true);
        services_.pump.pump();
        hooks_.saveTexts();
        // The timer stops here, so the refresh runs once for each start of LoadGUITimer.
        LoadGUITimer.stop();
        services_.messageBoxes.closeWait();
        hooks_.closePresetDialog();
    }
    // Every tick, not only the last, clears KeyShiftEdited and restarts TimerKey while the link is
    // up.
    KeyShiftEdited = false;
    if (!services_.link.LinkDown) TimerKey.start();
}

void MainWindow::setStatusText(const QString& text, const QColor& colour) {
    // Label1 entry 234 is the status line. This overload also sets its colour; the other keeps the
    // current one.
    CaptionLabel& status = Label1.at(234);
    status.setForeColor(colour);
    status.setText(text);
}

void MainWindow::setStatusText(const QString& text) { Label1.at(234).setText(text); }

void MainWindow::ApplySystemLock(bool unlocked) {
    // A row whose first and last are -1 runs the loop once, with i = -1, for its single control. A
    // null result from control() is skipped.
    for (const LockableControls& row : kLockableControls)
        for (int i = row.first; i <= row.last; ++i)
            if (QWidget* w = control(row.name, i)) w->setEnabled(unlocked);
}

void MainWindow::ApplyChineseMain() {
    ApplyCaptionRows(ChineseMainRows(), *this,
                     [this](Ctl name, int index) { return control(name, index); });
    for (const auto& [index, label] : Label1)
        if (IsChineseMainLabel1(index) && label->text() == kMuteCaption) label->setText(kMuteChinese);
    // The status text follows the link state at the moment of the call.
    Label1.at(234).setText(ChineseStatusText(services_.link.LinkDown));
}

int MainWindow::frontPage() const { return frontOf(PicTap); }

int MainWindow::frontSubPage() const { return frontOf(PicPost); }

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The layout's own background looks like skin 2 but is none of the four.
    p.drawPixmap(0, 0, services_.pictures.Image1(SkinIndex.value_or(2)));
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from reaching any parent before the drag starts.
    event->accept();
    StartWindowDrag(this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close is never refused; it ends the program.
    event->accept();
    // exiting_ keeps a second close event from running the exit sequence again.
    if (exiting_) return;
    exiting_ = true;
    // The exit sequence runs before endProgram, so its frames go out while the port is still open.
    runExitSequence();
    hooks_.endProgram();
}

bool MainWindow::focusNextPrevChild(bool next) {
    const int page = frontPage(), channel = frontSubPage();
    // A widget gets Tab focus only if it is a ValueBox that accepts tab focus, is enabled and
    // visible, and is not on a page or channel page behind the front one.
    const auto inSight = [&](QWidget* w) {
        return qobject_cast<ValueBox*>(w) && (w->focusPolicy() & Qt::TabFocus) &&
               w->isEnabled() && w->isVisible() && !onPageBehind(w, PicTap, page) &&
               !onPageBehind(w, PicPost, channel);
    };
    QWidget* start = focusWidget() ? focusWidget() : this;
    // Walks the focus chain from the focused widget, or from the window, in the chosen direction.
    // The walk stops at the first match or on returning to the start; with no match, focus stays
    // where it was.
    for (QWidget* w = start;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == start) break;
        if (inSight(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;  // the key is spent either way: a Tab is no character for a box
}

void MainWindow::runExitSequence() {
    DeviceLink& link = services_.link;
    // Pink noise is switched off first, then the release frame is sent and given kExitPauseMs
    // before the port is flushed and closed.
    hooks_.SendPinkNoiseSwitch(0);
    link.SendReleaseFrame();
    link.DelayMs(kExitPauseMs);
    // Only a port the link still holds is flushed and closed.
    link.FlushPort();
    link.ClosePort();
}

}  // namespace kp
