/*
 * Builds the KeyShift frame's widgets and links them to KeyShiftSettings. The constructor lays out
 * the key scroll bar with its read-only semitone text, the AutoClear radio pair and two lists,
 * each with a caption. connectTo must follow before any user edit reaches a handler. The setters
 * change the widgets directly; of the four signals, only the scroll bar's valueChanged also fires
 * on those program changes.
 */
#include "pages/keyshift/keyshift_frame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "base/object_name.h"
#include "pages/keyshift/keyshift_settings.h"
#include "resources/look.h"
#include "resources/twips.h"
#include "widgets/controls.h"
#include "widgets/panels.h"

namespace kp {

namespace {

// Positions and sizes in twips, as Place takes them: each row is kRowHeight tall, captions start
// at kCaptionLeft, and lists and options start at kFieldLeft.
constexpr double kCaptionLeft = 240, kFieldLeft = 2280, kRowHeight = 300;
constexpr double kKeyTop = 420, kAutoTop = 1140, kTimeTop = 1620, kThrTop = 2100;
constexpr double kListWidth = 1140, kUnitGap = 90;

// Thirteen silence times; the list index is the stored code, so the start index 1 shows "0.20".
const QStringList kTimes{"0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70",
                         "0.80", "0.90", "1.00", "2.00", "3.00", "4.00"};

// Twenty-six thresholds in 1 dB steps: index 0 is "-90.0", index 25 is "-65.0", and the start
// index 1 shows "-89.0".
QStringList thresholds() {
    QStringList list;
    for (int i = 0; i <= 25; ++i) list << QString::number(-90 + i, 'f', 1);
    return list;
}

// Sets one colour for the label, text and button-text roles, so any kind of widget draws its text
// in it.
void colour(QWidget* w, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    w->setPalette(p);
}

CaptionLabel* caption(QWidget& frame, const QString& text, const TwipsRect& place,
                      Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new CaptionLabel(text, &frame);
    label->setFont(look::uiFont(12, true));
    label->setForeColor(look::kCaption);
    label->setAlignment(align);
    Place(*label, place);
    return label;
}

// Makes a single list (index -1) in the field column of row `top` and selects `start`. The unit
// caption goes one gap to the right of the list.
QComboBox* list(QWidget& frame, Ctl name, const QStringList& entries, int start,
                double top, const QString& unit) {
    auto* box = new QComboBox(&frame);
    box->setObjectName(ObjectName(name, -1));
    box->setFont(look::uiFont(12));
    box->setFocusPolicy(Qt::ClickFocus);
    box->addItems(entries);
    box->setCurrentIndex(start);
    // Thirteen rows show the whole time list without scrolling; the threshold list scrolls.
    box->setMaxVisibleItems(13);
    Place(*box, {kFieldLeft, top, kListWidth, kRowHeight});
    caption(frame, unit, {kFieldLeft + kListWidth + kUnitGap, top, 600, kRowHeight});
    return box;
}

}  // namespace

KeyShiftFrame::KeyShiftFrame(QWidget& page, double left, double top) {
    auto* frame = new FramePanel(QStringLiteral("KeyShift"), &page);
    Place(*frame, {left, top, kWidth, kHeight});

    // The key: scroll bar across the frame, its semitones beside it.
    caption(*frame, QStringLiteral("Key"), {kCaptionLeft, kKeyTop, 1700, kRowHeight});
    HScroll2 = new QScrollBar(Qt::Horizontal, frame);
    HScroll2->setObjectName(ObjectName(Ctl::HScroll2, -1));
    // Twenty-five positions; Text14 shows the position minus 12, so 0 reads "-12" and 24 reads
    // "12".
    HScroll2->setRange(0, 24);
    HScroll2->setPageStep(1);
    // A drag of the scroll box changes the key once, on release; arrows and trough at once.
    HScroll2->setTracking(false);
    HScroll2->setFocusPolicy(Qt::NoFocus);
    Place(*HScroll2, {kCaptionLeft, kKeyTop + 360, 3000, 255});
    Text14 = new QLineEdit(frame);
    Text14->setObjectName(ObjectName(Ctl::Text14, -1));
    Text14->setReadOnly(true);
    Text14->setFocusPolicy(Qt::NoFocus);
    Text14->setAlignment(Qt::AlignCenter);
    Text14->setFont(look::uiFont(13, true));
    QPalette p = Text14->palette();
    p.setColor(QPalette::Base, look::kValueBoxFill);
    p.setColor(QPalette::Text, look::kText);
    Text14->setPalette(p);
    Text14->setText(QStringLiteral("-12"));
    Place(*Text14, {kCaptionLeft + 3120, kKeyTop + 330, 720, kRowHeight});

    caption(*frame, QStringLiteral("AutoClear"), {kCaptionLeft, kAutoTop, 1700, kRowHeight});
    const std::array<QString, 2> options{QStringLiteral("Off"), QStringLiteral("On")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(options[static_cast<std::size_t>(i)], frame);
        // Both options share one array name and are told apart by index. They sit in the same
        // frame, so checking one unchecks the other.
        option->setObjectName(ObjectName(Ctl::Option1, i));
        option->setFont(look::uiFont(12, true));
        option->setFocusPolicy(Qt::NoFocus);
        colour(option, look::kText);
        // The chosen option lit like the selector lamps of the strip.
        option->setStyleSheet(QStringLiteral(
            "QRadioButton::indicator { width: 10px; height: 10px; border-radius: 6px;"
            " border: 1px solid #8a96a6; background: #1b1d22; }"
            "QRadioButton::indicator:checked { background: #ff9628; border-color: #ffc080; }"
            "QRadioButton:checked { color: #ff9628; }"));
        Place(*option, {kFieldLeft + 960.0 * i, kAutoTop, 900, kRowHeight});
        Option1[static_cast<std::size_t>(i)] = option;
    }
    Option1[0]->setChecked(true);

    caption(*frame, QStringLiteral("Time Silence"), {kCaptionLeft, kTimeTop, 1950, kRowHeight});
    TimeCombo = list(*frame, Ctl::TimeCombo, kTimes, 1, kTimeTop, QStringLiteral("s"));
    caption(*frame, QStringLiteral("Threshold Silence"), {kCaptionLeft, kThrTop, 1950, kRowHeight});
    ThrCombo = list(*frame, Ctl::ThrCombo, thresholds(), 1, kThrTop,
                    QStringLiteral("dB"));
    frame->show();
}

void KeyShiftFrame::connectTo(KeyShiftSettings& settings) {
    // The scroll bar is the context object, so the connection ends with it. The lambda keeps a
    // reference to `settings`, which has to stay alive while the widgets can emit.
    QObject::connect(HScroll2, &QScrollBar::valueChanged, HScroll2,
                     [&settings](int) { settings.HScroll2_Change(); });
    for (int i = 0; i < 2; ++i)
        QObject::connect(Option1[static_cast<std::size_t>(i)], &QRadioButton::clicked,
                         Option1[static_cast<std::size_t>(i)],
                         [&settings, i] { settings.Option1_Click(i); });
    // activated fires only on the user's choice, not on setCurrentIndex, so the program's own list
    // updates never come back as edits.
    QObject::connect(TimeCombo, &QComboBox::activated, TimeCombo,
                     [&settings](int index) { settings.TimeCombo_Click(index); });
    QObject::connect(ThrCombo, &QComboBox::activated, ThrCombo,
                     [&settings](int index) { settings.ThrCombo_Click(index); });
}

int KeyShiftFrame::HScroll2Value() const { return HScroll2->value(); }

void KeyShiftFrame::setText14(const QString& text) {
    showText14(text);
    Text14->repaint();
}

void KeyShiftFrame::showText14(const QString& text) { Text14->setText(text); }

void KeyShiftFrame::setHScroll2(int position) { HScroll2->setValue(position); }

QString KeyShiftFrame::text14() const { return Text14->text(); }

bool KeyShiftFrame::autoClearOn() const { return Option1[1]->isChecked(); }

void KeyShiftFrame::selectOption1(int index) {
    // Any other index is ignored and leaves the options as they are.
    if (index == 0 || index == 1) Option1[static_cast<std::size_t>(index)]->setChecked(true);
}

void KeyShiftFrame::setTimeComboIndex(int index) { TimeCombo->setCurrentIndex(index); }

void KeyShiftFrame::setThrComboIndex(int index) { ThrCombo->setCurrentIndex(index); }

// True while the scroll box is held in a drag; with tracking off, the new key has not been sent
// yet.
bool KeyShiftFrame::keyHeld() const { return HScroll2->isSliderDown(); }

}  // namespace kp
