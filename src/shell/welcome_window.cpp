/*
 * Builds the borderless welcome window: three buttons (demo, COM port search, driver folder),
 * caption labels, lamp and LED picture windows, close/minimize title images, and port controls
 * that stay hidden. Form_Load starts a 50 ms timer that steps the LED strip, selects the default
 * port, and forces the first model and English. The real work is done by the Actions callbacks.
 * searchRunning_ keeps the demo and close paths shut while a search pumps events. closingForDemo_
 * stops closeEvent from ending the program when demo mode is chosen.
 */
#include "shell/welcome_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "link/device_link.h"
#include "link/param_image.h"
#include "platform/serial_port.h"
#include "resources/picture_window.h"
#include "resources/twips.h"
#include "resources/welcome_pictures.h"
#include "widgets/controls.h"
#include "base/settings_file.h"

namespace kp {

namespace {

// Title images placed right to left. ImgClose_Click treats index 0 as close and index 1 as
// minimize.
constexpr auto kTitleImages = std::to_array<TwipsRect>({{5070, 100, 255, 255}, {4755, 100, 255, 255}, {4440, 100, 255, 255}});

// Picture offsets for the lamp and LED strips: setPictureTop/setPictureLeft shift the image inside
// its window so that a different part of it shows.
constexpr double kLampLit = -240;
constexpr double kLampUnlit = -10;
constexpr double kLedFirstLook = -45;
constexpr double kLedSecondLook = -310;
constexpr int kSelectedPortAtLoad = 249;
const QColor kCyan(0, 255, 255);

// Verdana, falling back to DejaVu Sans where Verdana is not installed.
QFont verdana(double points, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// adjustSize fits the label to its text and font, so callers give only a position.
CaptionLabel* label(QWidget* parent, const QString& text, double left, double top,
                    const QFont& font, QColor colour) {
    auto* l = new CaptionLabel(text, parent);
    l->setFont(font);
    l->setForeColor(colour);
    l->adjustSize();
    l->move(twipsToPixels(left), twipsToPixels(top));
    return l;
}

// Every button is 495 twips tall. The pressed shade is the given colour darkened with darker(130).
QPushButton* button(QWidget* parent, double left, double top, double width, QColor background) {
    auto* b = new QPushButton(parent);
    Place(*b, TwipsRect{left, top, width, 495});
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::TabFocus);
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setStretch(QFont::Condensed);
    font.setPixelSize(10);
    font.setBold(true);
    b->setFont(font);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: 1px solid "
                                    "#202020; border-radius: 3px; padding: 0px; }"
                                    "QPushButton:pressed { background: %2; }"
                                    "QPushButton:disabled { background: #8a8a8a; color: #505050; }")
                         .arg(background.name(), background.darker(130).name()));
    return b;
}

}  // namespace

WelcomeWindow::WelcomeWindow(const WelcomePictures& pictures, DeviceLink& link, ParamImage& image,
                             SettingsFile& settings, UiLanguage& language, Actions actions,
                             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      link_(link),
      image_(image),
      settings_(settings),
      language_(language),
      actions_(std::move(actions)) {
    // The driver folder is looked for beside the executable.
    DriverFolder = QApplication::applicationDirPath() + QStringLiteral("/FTDI_USBdriver");
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(QStringLiteral("Welcome"));
    setFixedSize(twipsToPixels(5430), twipsToPixels(4245));
    buildControls(pictures);
    // The LED strip steps once per 50 ms tick. A full pass of 8 ticks takes 400 ms, and each pass
    // flips the search caption's colour.
    Timer1.setInterval(50);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void WelcomeWindow::buildControls(const WelcomePictures& pictures) {
    auto* background = new QLabel(this);
    background->setPixmap(pictures.background);
    background->setGeometry(rect());
    // The background lets mouse presses through to the window, where mousePressEvent starts a
    // window drag.
    background->setAttribute(Qt::WA_TransparentForMouseEvents);

    CmdDemoMode = button(this, 600, 2880, 1095, QColor(125, 169, 234));
    // Wider than the layout's 1095 about the same centre: the caption needs room for the
    // highest port number in "Searching COMx" and a margin at either end.
    CmdTestCOMx = button(this, 1980, 2880, 1335, QColor(255, 255, 0));
    CmdViewUSBdriverPath = button(this, 3600, 2880, 1215, QColor(125, 169, 234));
    // An arrow cursor instead of the pointing hand the other buttons get.
    CmdViewUSBdriverPath->setCursor(Qt::ArrowCursor);
    connect(CmdDemoMode, &QPushButton::clicked, this, [this] { CmdDemoMode_Click(); });
    connect(CmdTestCOMx, &QPushButton::clicked, this, [this] { CmdTestCOMx_Click(); });
    connect(CmdViewUSBdriverPath, &QPushButton::clicked, this,
            [this] { CmdViewUSBdriverPath_Click(); });

    Label6[0] = label(this, QStringLiteral("QB2683T"), 1200, 1050, verdana(12, true), kCyan);
    Label3[0] = label(this, QStringLiteral("English"), 975, 2340, verdana(9.75, false), kCyan);
    Label6[0]->setCursor(Qt::PointingHandCursor);
    Label3[0]->setCursor(Qt::PointingHandCursor);
    connect(Label6[0], &CaptionLabel::clicked, this, [this] { Label6_Click(0); });
    connect(Label3[0], &CaptionLabel::clicked, this, [this] { Label3_Click(0); });
    Label5[1] = label(this, QStringLiteral("Searching USB connection"), 1320, 1710,
                      verdana(9.75, true), Qt::black);
    Label5[3] = label(this, QStringLiteral("Version 2.2"), 2400, 45, verdana(9.75, true),
                      QColor(255, 255, 0));
    Label5[0] = label(this, QStringLiteral("QB2683T"), 660, 45, verdana(9.75, true),
                      QColor(220, 220, 220));
    Label2 = label(this, QString(), 1800, 360,
                   verdana(7.5, false), QColor(192, 192, 192));

    const auto lamp = [&](double left, double top) {
        auto* w = new PictureWindow(pictures.lamp, this);
        Place(*w, TwipsRect{left, top, 220, 220});
        w->setPictureTop(kLampUnlit);
        return w;
    };
    Image2[0] = lamp(600, 2355);
    Image2[3] = lamp(840, 1080);
    Image2[1] = lamp(0, 0);  // the second language and model lamps are not shown
    Image2[4] = lamp(0, 0);
    Image2[1]->hide();
    Image2[4]->hide();

    // Eight LEDs placed right to left, 720 twips apart: k = 7 at 480 and k = 0 at 5520. LED 0 is
    // hidden.
    for (int k = 0; k < 8; ++k) {
        auto* led = new PictureWindow(pictures.ledStrip, this);
        Place(*led, TwipsRect{5520 - 720.0 * k, 3840, 180, 180});
        led->setPictureLeft(-40);
        led->setPictureTop(-40);
        if (k == 0) led->hide();
        Image1[k] = led;
    }

    MakeTitleImages(*this, kTitleImages, ImgClose, [this](int i) { ImgClose_Click(i); });

    // The background is lowered after every child exists, so it sits beneath all of them.
    background->lower();

    // The port list, its fields and the search log exist but are never shown.
    Combo1 = new QComboBox(this);
    // The combo holds every catalog port name in catalog order, and its text is copied into txt[0]
    // whenever it changes.
    for (int i = 0; i < PortCatalog::kCount; ++i) Combo1->addItem(QString::fromStdString(PortCatalog::name(i)));
    for (auto& t : txt) t = new QLineEdit(this);
    txt[1]->setText(QStringLiteral("57600,n,8,1"));
    connect(Combo1, &QComboBox::currentTextChanged, txt[0], &QLineEdit::setText);
    txtRec = new QPlainTextEdit(this);
    List1 = new QListWidget(this);
    for (QWidget* hidden : std::initializer_list<QWidget*>{Combo1, txt[0], txt[1], txt[2], txtRec, List1})
        hidden->hide();
}

void WelcomeWindow::Form_Load() {
    // The LED animation runs from the load.
    Timer1.start();
    // Port part: the list with the default selection; the handle noted by the last run is only kept.
    Combo1->setCurrentIndex(kSelectedPortAtLoad);
    // Sets txt[0] directly as well, because the change signal is not emitted when the current text
    // does not change.
    txt[0]->setText(Combo1->currentText());
    if (actions_.readSerialPortId) txt[2]->setText(actions_.readSerialPortId());
    // These two calls act as clicks: they light the first model and English lamps, set DeviceId,
    // and write Language 0 to the settings.
    Label6_Click(0);
    Label3_Click(0);
    language_.ChineseUi = false;
    ApplyEnglishWelcome();
    // Resets the parameter image to its defaults on every load.
    image_.fillDefaults();
}

void WelcomeWindow::ApplyEnglishWelcome() {
    CmdDemoMode->setText(QStringLiteral("Demo Mode"));
    CmdTestCOMx->setText(QStringLiteral("Searching COMx"));
    CmdViewUSBdriverPath->setText(QStringLiteral("Find USB Driver"));
}

void WelcomeWindow::Label6_Click(int index) {
    // Only the first model label is acted on.
    if (index != 0) return;
    Image2[3]->setPictureTop(kLampLit);
    Image2[4]->setPictureTop(kLampUnlit);
    link_.DeviceId = kDefaultDeviceId;
}

void WelcomeWindow::Label3_Click(int) {
    Image2[0]->setPictureTop(kLampLit);
    Image2[1]->setPictureTop(kLampUnlit);
    settings_.write(SettingsFile::Language, 0);
    language_.ChineseUi = false;
    ApplyEnglishWelcome();
}

void WelcomeWindow::Label1_Click(int led) {
    // An out-of-range LED index is ignored.
    if (led < 0 || led >= static_cast<int>(LedState.size())) return;
    // Toggles between two looks. A nonzero state shows the first look and becomes 0; a zero state
    // shows the second and becomes -1.
    Image1[led]->setPictureLeft(LedState[led] != 0 ? kLedFirstLook : kLedSecondLook);
    LedState[led] = LedState[led] != 0 ? 0 : -1;
}

void WelcomeWindow::Timer1_Timer() {
    // LedCount 0..7 maps to LEDs 7..0, so the sweep runs from the leftmost LED to the rightmost.
    Label1_Click(7 - LedCount);
    if (++LedCount == 8) {
        LedCount = 0;
        // The caption alternates black and white, one colour per full pass.
        const bool black = Label5[1]->foreColor() == QColor(Qt::black);
        Label5[1]->setForeColor(black ? QColor(Qt::white) : QColor(Qt::black));
    }
}

void WelcomeWindow::CmdTestCOMx_Click() {
    if (searchRunning_) return;
    // The search pumps events while it waits: keep the other ways out closed until it ends.
    searchRunning_ = true;
    CmdTestCOMx->setEnabled(false);
    CmdDemoMode->setEnabled(false);
    // ImgClose(0) is the close image; it is disabled alongside the buttons.
    ImgClose.at(0).setEnabled(false);
    if (actions_.searchComPorts) actions_.searchComPorts();
    searchRunning_ = false;
    CmdDemoMode->setEnabled(true);
    ImgClose.at(0).setEnabled(true);
}

void WelcomeWindow::CmdDemoMode_Click() {
    if (searchRunning_) return;
    // closingForDemo_ is set before close() so that closeEvent skips endProgram. enterDemo runs
    // only after the window has closed.
    link_.LinkDown = true;
    setCursor(Qt::BusyCursor);
    closingForDemo_ = true;
    close();
    if (actions_.enterDemo) actions_.enterDemo();
}

void WelcomeWindow::CmdViewUSBdriverPath_Click() {
    // Linux brings the adapter's driver itself; what a user may lack is the right to the port.
    if (QFileInfo(DriverFolder).isDir() && actions_.openFolder && actions_.openFolder(DriverFolder))
        return;
    link_.dialogs().tell(kNoDriverFolder, DialogIcon::Information);
}

void WelcomeWindow::ImgClose_Click(int index) {
    // Close is refused while a search is running; minimize is always allowed.
    if (index == 0 && !searchRunning_)
        close();
    else if (index == 1)
        showMinimized();
}

void WelcomeWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open while the search is still pumping events.
    if (searchRunning_) {
        event->ignore();
        return;
    }
    // The port is closed and the LED timer stopped on every accepted close, whether or not demo
    // mode follows.
    if (actions_.closeComx) actions_.closeComx();
    Timer1.stop();
    event->accept();
    if (!closingForDemo_ && actions_.endProgram) actions_.endProgram();
}

void WelcomeWindow::mousePressEvent(QMouseEvent* event) {
    // The background drags the borderless window.
    if (windowHandle()) windowHandle()->startSystemMove();
    event->accept();
}

}  // namespace kp
