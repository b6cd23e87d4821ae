/*
 * Builds and runs the options window (frmManagement): a fixed-size frameless window with a skin
 * style chooser, a transparency slider and the device logo editor. build() creates every control
 * once. Form_Load reads the skin and transparency settings and places the slider. Option1_Click,
 * thumb moves and Save each act through the Hooks callbacks and write the settings straight away.
 * One eventFilter on this object handles window drags from passive areas, thumb presses and moves,
 * and key filtering for the logo edit boxes. A drag goes to hooks_.startDrag when it is set,
 * otherwise to StartWindowDrag.
 */
#include "shell/options_window.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "link/code_page.h"
#include "base/ui_language.h"
#include "platform/dialogs.h"
#include "resources/twips.h"
#include "shell/caption_apply.h"
#include "widgets/controls.h"
#include "base/settings_file.h"
#include "shell/window_drag.h"

namespace kp {

namespace {

// The three title images: index 0 closes, 1 minimises and 2 does nothing (see ImgClose_Click).
constexpr auto kTitleImages = std::to_array<TwipsRect>({{15120, 100, 255, 255}, {14800, 100, 255, 255}, {14490, 100, 255, 255}});

// The longest logo line that Save accepts.
constexpr int kLogoLength = 24;
constexpr int kLogoBoxMarginsPx = 12;
const QColor kOptionColour(192, 64, 0);
const QColor kChosenColour(255, 255, 0);

// With no valid ground only the text colours change; a ground also switches on background filling
// so the colour is actually painted.
void setColours(QWidget* w, QColor text, QColor ground = QColor()) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    if (ground.isValid()) {
        p.setColor(QPalette::Window, ground);
        p.setColor(QPalette::Base, ground);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QLabel* caption(QWidget* parent, const QString& text, double left, double top, QColor colour) {
    auto* l = new QLabel(text, parent);
    setColours(l, colour);
    l->adjustSize();
    l->move(twipsToPixels(left), twipsToPixels(top));
    return l;
}

QWidget* frame(QWidget* parent, const QString& title, double left, double top, double width,
               double height) {
    auto* f = new QGroupBox(title, parent);
    Place(*f, TwipsRect{left, top, width, height});
    f->setStyleSheet(QStringLiteral(
        "QGroupBox { color: #e8e8e8; border: 1px solid #6a6e78; border-radius: 4px; "
        "margin-top: 8px; font-weight: bold; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"));
    return f;
}

// The logo's font: 24-point bold, of fixed pitch like the device's display, made smaller only
// where a full line of its widest character would not fit the width.
QFont logoFont(int widthPx) {
    // The first family that is installed is used; the style hint and fixed pitch keep a monospace
    // fallback when neither is.
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setBold(true);
    const QString widest(kLogoLength, QLatin1Char('W'));
    // Sizes from 24 down to 7 points are tried; if even 7 points is too wide, the font is left at
    // 7.
    for (int points = 24; points > 6; --points) {
        f.setPointSize(points);
        if (QFontMetrics(f).horizontalAdvance(widest) <= widthPx) break;
    }
    return f;
}

// What the preview and the edit boxes show of a logo line from the device: unused places
// (code 0) are left out, other control codes shown as blanks so the line stays one line.
QString shownLogoLine(QString text) {
    text.remove(QChar(0));
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return text;
}

}  // namespace

OptionsWindow::OptionsWindow(SettingsFile& settings, Dialogs& dialogs, const UiLanguage& language,
                             Hooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      settings_(settings),
      dialogs_(dialogs),
      language_(language),
      hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("frmManagement"));
    setWindowTitle(QStringLiteral("Advance Management"));
    setAttribute(Qt::WA_DeleteOnClose);
    build();
}

void OptionsWindow::build() {
    // The caption is bolded and scaled by 1.3. A font set in points reports pixelSize() as -1, so
    // the point size is scaled in that case.
    setFixedSize(twipsToPixels(15435), twipsToPixels(9540));
    Label6 = new QLabel(QStringLiteral("Advance Management"), this);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setGeometry(0, twipsToPixels(120), width(), twipsToPixels(360));
    QFont titleFont = Label6->font();
    titleFont.setBold(true);
    if (titleFont.pixelSize() > 0)
        titleFont.setPixelSize(titleFont.pixelSize() * 13 / 10);
    else
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    Label6->setFont(titleFont);
    setColours(Label6, QColor(0, 0, 255));

    MakeTitleImages(*this, kTitleImages, ImgClose, [this](int i) { ImgClose_Click(i); });

    container_ = new QWidget(this);  // Picture2
    Place(*container_, TwipsRect{390, 780, 14655, 8175});
    setColours(container_, QColor(230, 230, 230), QColor(46, 46, 46));

    // System Advance Settings: skin style and transparency
    Frame1[0] = frame(container_, QStringLiteral("System Advance Settings"), 180, 0, 14295, 3255);
    Label8 = caption(Frame1[0], QStringLiteral("GUI Skin style:"), 360, 480, QColor(230, 230, 230));
    auto* styleBox = new QWidget(Frame1[0]);
    Place(*styleBox, TwipsRect{360, 840, 3615, 2295});
    setColours(styleBox, Qt::white, Qt::black);
    for (int i = 0; i < 4; ++i) {
        const double top = 240 + 480 * i;
        Image1[i] = new QLabel(styleBox);
        Place(*Image1[i], TwipsRect{240, top - 60, 1680, 420});
        Image1[i]->setScaledContents(true);
        Option1[i] = new QRadioButton(QStringLiteral("Style - %1").arg(i + 1), styleBox);
        Place(*Option1[i], TwipsRect{2160, top, 1400, 300});
        setColours(Option1[i], kOptionColour);
        // The four options are made exclusive by Option1_Click itself, not by Qt, which lets a
        // click on the checked option apply its skin again.
        Option1[i]->setAutoExclusive(false);
        Option1[i]->setFocusPolicy(Qt::NoFocus);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }

    Label7 = caption(Frame1[0], QStringLiteral("GUI Main Window Transparency"), 5160, 2280,
                     QColor(230, 230, 230));
    auto* track = new QLabel(Frame1[0]);  // Image8
    Place(*track, TwipsRect{kTrackLeft, 2760, kTrackWidth, 360});
    track->setStyleSheet(QStringLiteral("background: #1b1d22; border: 1px solid #60646e; "
                                        "border-radius: 4px;"));
    Image9 = new QLabel(Frame1[0]);
    Image9->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "stop:0 #1c5fb0, stop:1 #4aa3ff); border-radius: 2px;"));
    Image7 = new QWidget(Frame1[0]);
    Image7->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                         "stop:0 #f2f2f2, stop:1 #9a9ea8); border: 1px solid "
                                         "#303030; border-radius: 3px;"));
    Image7->setAttribute(Qt::WA_StyledBackground);
    Image7->setCursor(Qt::SizeHorCursor);
    // Presses and moves on the thumb reach eventFilter, which drives the slider.
    Image7->installEventFilter(this);
    TxtMasterVoume = new QLineEdit(Frame1[0]);
    Place(*TxtMasterVoume, TwipsRect{7365, 2805, 375, 285});
    TxtMasterVoume->setReadOnly(true);
    TxtMasterVoume->setFocusPolicy(Qt::NoFocus);
    TxtMasterVoume->setAlignment(Qt::AlignCenter);
    setColours(TxtMasterVoume, Qt::white, QColor(0, 0, 255));
    QLabel* percentSign = caption(Frame1[0], QStringLiteral("%"), 7800, 2805, QColor(230, 230, 230));
    // Starts at the fill's left edge, i.e. 0 %, until Form_Load reads the saved value.
    placeThumb(kFillLeft);

    // Device Logo Edit
    Frame1[1] = frame(container_, QStringLiteral("Device Logo Edit"), 180, 3360, 9255, 4695);
    Label3 = caption(Frame1[1], QStringLiteral("Device LCD Display Logo"), 240, 300,
                     QColor(230, 230, 230));
    auto* display = new QWidget(Frame1[1]);
    Place(*display, TwipsRect{240, 660, 8415, 1740});
    setColours(display, Qt::white, QColor(28, 130, 221));
    const char* layoutTexts[] = {"QB-2683T", "KaraokeProcessor"};
    // Room for the text inside a box: its width less the edit box's frame and margins.
    const QFont font = logoFont(twipsToPixels(8415) - kLogoBoxMarginsPx);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(QString::fromLatin1(layoutTexts[i]), display);
        Label1[i]->setTextFormat(Qt::PlainText);
        Label1[i]->setFont(font);
        Label1[i]->setAlignment(Qt::AlignCenter);
        setColours(Label1[i], Qt::white);
        Place(*Label1[i], TwipsRect{0, 60 + 810.0 * i, 8415, 810});

        Text3[i] = new QLineEdit(QString::fromLatin1(layoutTexts[i]), Frame1[1]);
        Place(*Text3[i], TwipsRect{240, 2520 + 720.0 * i, 8415, 585});
        Text3[i]->setFont(font);
        Text3[i]->setAlignment(Qt::AlignCenter);
        Text3[i]->setStyleSheet(QStringLiteral(
            "QLineEdit { color: rgb(192, 64, 0); background: rgb(3, 28, 46); border: none; }"));
        // Key presses reach eventFilter, which drops characters that ToSingleByte cannot convert.
        Text3[i]->installEventFilter(this);
    }
    LblLimiter94 = new QPushButton(QStringLiteral("Save"), Frame1[1]);
    Place(*LblLimiter94, TwipsRect{4050, 4080, 1500, 585});
    LblLimiter94->setFocusPolicy(Qt::NoFocus);
    LblLimiter94->setStyleSheet(QStringLiteral(
        "QPushButton { color: black; font-weight: bold; border: 1px solid #202020; "
        "border-radius: 4px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #b8d2f4, stop:1 #6f97cc); }"
        "QPushButton:pressed { background: #5a7fb0; }"));
    LblLimiter94->setCursor(Qt::PointingHandCursor);
    connect(LblLimiter94, &QPushButton::clicked, this, [this] { LblLimiter94_Click(); });

    // Everything that is only background or text drags the window, as its own background does.
    dragAreas_ = {Label6, container_, Frame1[0], Frame1[1], Label8, styleBox, Label7, track,
                  Label3, display, Label1[0], Label1[1], percentSign};
    for (QWidget* w : dragAreas_) w->installEventFilter(this);
}

void OptionsWindow::setBackground(const QPixmap& skin) {
    background_ = skin;
    update();
}

void OptionsWindow::setLogoLines(const QString& line1, const QString& line2) {
    const QString lines[2] = {line1, line2};
    for (int i = 0; i < 2; ++i) {
        // The device line is cleaned the same way for the edit box and the preview, so the two
        // match.
        const QString text = shownLogoLine(lines[i]);
        Text3[i]->setText(text);
        Label1[i]->setText(text);
    }
}

// The style previews take all four skins; painted on the first show, not at every start-up.
void OptionsWindow::showEvent(QShowEvent* event) {
    if (!previewsPainted_ && hooks_.stylePreview) {
        for (std::size_t i = 0; i < Image1.size(); ++i)
            Image1[i]->setPixmap(hooks_.stylePreview(static_cast<int>(i)));
        previewsPainted_ = true;
    }
    QWidget::showEvent(event);
}

void OptionsWindow::paintEvent(QPaintEvent*) {
    QPainter g(this);
    if (background_.isNull())
        g.fillRect(rect(), QColor(40, 42, 48));
    else
        g.drawPixmap(0, 0, background_);
}

void OptionsWindow::placeThumb(double left) {
    thumbLeft_ = left;
    // The fill bar always starts at kFillLeft, and its width comes from fillWidth_, which callers
    // set before calling this.
    Place(*Image7, TwipsRect{left, 2790, 300, 315});
    Place(*Image9, TwipsRect{kFillLeft, 2880, fillWidth_, 135});
    // Raising keeps the thumb above the fill bar that lies under it.
    Image7->raise();
}

void OptionsWindow::Form_Load() {
    fillWidth_ = 555;
    const int style = settings_.read(SettingsFile::SkinStyle);
    // The style is applied only when its option is not already checked, which avoids a second skin
    // change on a repeated load; applying it also writes the same value back to the settings.
    if (style >= 0 && style < 4 && !Option1[style]->isChecked()) Option1_Click(style);
    const int v = settings_.read(SettingsFile::WindowTransparency);
    TxtMasterVoume->setText(QString::number(v));
    // The saved percentage maps linearly from kFillLeft to 7020 twips: 0 puts the thumb at
    // kFillLeft with a 60-twip fill, 100 puts it at 7020.
    const double left = kFillLeft + (7020 - kFillLeft) * v / 100.0;
    fillWidth_ = left - kFillLeft + 60;
    placeThumb(left);
}

void OptionsWindow::Option1_Click(int index) {
    if (index < 0 || index >= 4) return;
    for (int i = 0; i < 4; ++i) {
        Option1[i]->setChecked(i == index);
        setColours(Option1[i], i == index ? kChosenColour : kOptionColour);
    }
    // The style index is mapped to a skin number through kStyleSkin before the hook gets it.
    if (hooks_.applySkin) hooks_.applySkin(kStyleSkin[index]);
    settings_.write(SettingsFile::SkinStyle, static_cast<std::uint8_t>(index));
}

void OptionsWindow::thumbPressed(double xTwips) {
    // The press point in the thumb's own coordinates; thumbMoved measures each move from it.
    pressX_ = static_cast<int>(std::nearbyint(xTwips));
    max_ = kTrackLeft + kTrackWidth - kThumbRightMargin;
    min_ = kTrackLeft;
}

void OptionsWindow::thumbMoved(double xTwips, Qt::MouseButtons buttons) {
    if (buttons != Qt::LeftButton) return;
    // The mouse position is relative to the thumb, which has already moved, so xTwips - pressX_ is
    // the movement since the last placement, and the thumb follows the pointer step by step.
    double left = thumbLeft_ + xTwips - pressX_;
    left = std::clamp(left, min_, max_);
    // Example: left halfway between min_ and max_ gives 50. The ends give 0 and 100.
    const int v = static_cast<int>(std::nearbyint(100.0 * (left - min_) / (max_ - min_)));
    // Left of kFillLeft the fill keeps its last width and does not shrink below it.
    if (left >= kFillLeft) fillWidth_ = left - kFillLeft;
    placeThumb(left);
    TxtMasterVoume->setText(QString::number(v));
    // The window is given 155 + v, so 0 % gives 155 and 100 % gives 255.
    if (hooks_.setAlpha) hooks_.setAlpha(v + 155);
    settings_.write(SettingsFile::WindowTransparency, static_cast<std::uint8_t>(v));
}

void OptionsWindow::LblLimiter94_Click() {
    const QString line1 = Text3[0]->text();
    const QString line2 = Text3[1]->text();
    // A line over 24 characters aborts the save: the warning is shown and nothing is sent to the
    // device.
    if (line1.size() > kLogoLength || line2.size() > kLogoLength) {
        dialogs_.show({Localized(language_, QStringLiteral("Please reduce the character length to 24!")),
                       kAppTitle, DialogButtons::Ok, DialogIcon::Warning});
        return;
    }
    Label1[0]->setText(line1);
    Label1[1]->setText(line2);
    // The preview shows the raw edit text, whereas setLogoLines shows the cleaned device text.
    if (hooks_.writeLogo) hooks_.writeLogo(line1, line2);
}

void OptionsWindow::ImgClose_Click(int index) {
    if (index == 0)
        close();
    else if (index == 1)
        showMinimized();
}

bool OptionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        std::find(dragAreas_.begin(), dragAreas_.end(), watched) != dragAreas_.end()) {
        startDrag();
        return true;
    }
    if (watched == Image7) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The pixel x is scaled by 15 into the twips units that the thumb's places use.
            thumbPressed(static_cast<QMouseEvent*>(event)->position().x() * 15.0);
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(event);
            thumbMoved(e->position().x() * 15.0, e->buttons());
            return true;
        }
        return false;
    }
    // The logo boxes drop characters the device cannot show (double-byte ones).
    if (event->type() == QEvent::KeyPress && (watched == Text3[0] || watched == Text3[1])) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Only printable input is tested, so editing keys such as Backspace, which give no text or
        // a control character, still pass.
        if (!typed.isEmpty() && typed.at(0).isPrint() && !ToSingleByte(typed)) return true;
    }
    return false;
}

void OptionsWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    startDrag();
}

void OptionsWindow::startDrag() {
    if (hooks_.startDrag)
        hooks_.startDrag();
    else
        StartWindowDrag(this);
}

void OptionsWindow::ApplyChineseManagement() {
    // Maps each Chinese row's control name and index to the widget it captions; any other name
    // returns null.
    ApplyCaptionRows(ChineseManagementRows(), *this, [this](Ctl control, int index) -> QWidget* {
        if (control == Ctl::Label7) return Label7;
        if (control == Ctl::Label8) return Label8;
        if (control == Ctl::Label3) return Label3;
        if (control == Ctl::LblLimiter && index == 94) return LblLimiter94;
        if (control == Ctl::Frame1 && index >= 0 && index < 2) return Frame1[index];
        if (control == Ctl::Option1 && index >= 0 && index < 4) return Option1[index];
        return nullptr;
    });
    // The new texts differ in length, so the three free-standing captions are resized to fit them.
    for (QLabel* l : {Label7, Label8, Label3}) l->adjustSize();
}

}  // namespace kp
