/*
 * Builds the slot dialog of one section preset: P buttons, numbered slot buttons, a name box and
 * STORE / RECALL. Slot clicks choose the slot through SectionPresets and repaint the buttons;
 * STORE and RECALL call menuClick_ with the layout's menuStore and the entry after it. An event
 * filter on the name box drops typed characters that have no single-byte code.
 */
#include "presets/section_preset_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "link/code_page.h"
#include "presets/section_presets.h"

namespace kp {

namespace {

// One sheet for the whole dialog: labels, the name box and the buttons; paint overrides the
// buttons' colours one by one.
const QString kPanelStyle = QStringLiteral(
    "QDialog { background: rgb(8, 22, 38); }"
    "QLabel { color: rgb(222, 228, 236); }"
    "QLineEdit { color: white; background: rgb(0, 0, 160); border: 1px solid rgb(90, 120, 200); }"
    "QPushButton { color: white; background: rgb(40, 60, 90); border: 1px solid rgb(70, 100, 140); }");
// The chosen P button yellow, the others red; a lit slot picture.
const QString kChosenP = QStringLiteral("background: rgb(255, 255, 0); color: black;");
const QString kOtherP = QStringLiteral("background: rgb(255, 0, 0); color: white;");
const QString kLitSlot = QStringLiteral("background: rgb(40, 90, 170); color: white;");

// Used both for the window title and for the label at the top of the dialog.
const char* titleOf(SectionKind kind) {
    switch (kind) {
    case SectionKind::Music: return "Music";
    case SectionKind::Mic: return "Microphone";
    case SectionKind::Speaker: return "Speaker";
    case SectionKind::Effects: return "Effects Presets";
    }
    return "";
}

}  // namespace

// True when the typed text has a single-byte code.
bool TxtName_KeyPress(const QString& typed) { return ToSingleByte(typed).has_value(); }

// Buttons are placed left to right: without effects, P1..P3 sit at x 10, 40 and 70, then seven
// slots from x 106 labelled "4".."10"; effects has ten slots from x 10 labelled "1".."10".
SectionPresetPanel::SectionPresetPanel(SectionKind kind, SectionPresets& presets,
                                       std::function<void(int)> menuClick, QWidget* owner)
    : QDialog(owner), kind_(kind), presets_(presets), menuClick_(std::move(menuClick)) {
    setObjectName(QStringLiteral("SectionPresetPanel"));
    setWindowTitle(QString::fromLatin1(titleOf(kind)));
    setStyleSheet(kPanelStyle);
    setFixedSize(330, 150);

    auto* title = new QLabel(QString::fromLatin1(titleOf(kind)), this);
    title->setGeometry(10, 6, 310, 18);

    const bool effects = kind == SectionKind::Effects;
    int x = 10;
    if (!effects)
        for (int p = 0; p < 3; ++p) {
            auto* b = new QPushButton(QStringLiteral("P%1").arg(p + 1), this);
            b->setObjectName(QStringLiteral("PBtn(%1)").arg(p));
            b->setGeometry(x, 30, 28, 24);
            x += 30;
            connect(b, &QPushButton::clicked, this, [this, p] { PBtn_Click(p); });
            PButtons.push_back(b);
        }
    const int slotCount = effects ? 10 : 7;
    for (int i = 0; i < slotCount; ++i) {
        auto* b = new QPushButton(QString::number(effects ? i + 1 : i + 4), this);
        b->setObjectName(QStringLiteral("Presets(%1)").arg(i));
        b->setGeometry(x + (effects ? 0 : 6), 30, 24, 24);
        x += 26;
        connect(b, &QPushButton::clicked, this, [this, i] { Presets_Click(i); });
        SlotButtons.push_back(b);
    }

    auto* nameLabel = new QLabel(QStringLiteral("Name"), this);
    nameLabel->setGeometry(10, 68, 40, 20);
    TxtName = new QLineEdit(this);
    // The object name carries the layout's name-box index.
    TxtName->setObjectName(QStringLiteral("TxtName(%1)").arg(LayoutOf(kind).nameBox));
    TxtName->setGeometry(54, 66, 120, 22);
    // Installed so eventFilter sees the box's key presses before the box does.
    TxtName->installEventFilter(this);

    const int store = LayoutOf(kind).menuStore;
    storeButton = new QPushButton(QStringLiteral("STORE"), this);
    storeButton->setGeometry(54, 108, 80, 26);
    recallButton = new QPushButton(QStringLiteral("RECALL"), this);
    recallButton->setGeometry(150, 108, 80, 26);
    // The menu entry is captured by value; STORE and RECALL reach the section's store and recall
    // only through the menu callback.
    connect(storeButton, &QPushButton::clicked, this, [this, store] {
        if (menuClick_) menuClick_(store);
    });
    connect(recallButton, &QPushButton::clicked, this, [this, store] {
        if (menuClick_) menuClick_(store + 1);
    });
    // Called last, once every button exists, so paint can colour them all.
    showChosen();
}

void SectionPresetPanel::PBtn_Click(int index) {
    // Effects has no P buttons, so a P click on it is ignored.
    if (index < 0 || index > 2 || PButtons.empty()) return;
    presets_.chooseSlot(kind_, index);
    paint();
}

void SectionPresetPanel::Presets_Click(int index) {
    if (index < 0 || index >= static_cast<int>(SlotButtons.size())) return;
    // With P buttons, numbered index i is slot 3 + i: index 0, labelled "4", is slot 3; for
    // effects the index is the slot.
    presets_.chooseSlot(kind_, PButtons.empty() ? index : 3 + index);
    paint();
}

void SectionPresetPanel::showChosen() {
    // Choosing the slot already chosen reads its name from the file again and passes it to the
    // hooks.
    presets_.chooseSlot(kind_, presets_.chosenSlot(kind_));
    paint();
}

void SectionPresetPanel::paint() {
    const int slot = presets_.chosenSlot(kind_);
    // A P button's index is its slot, so exactly the chosen one among slots 0..2 turns yellow.
    for (int p = 0; p < static_cast<int>(PButtons.size()); ++p)
        PButtons[p]->setStyleSheet(p == slot ? kChosenP : kOtherP);
    const int first = PButtons.empty() ? 0 : 3;
    // An empty sheet gives an unchosen slot button back the dialog's style.
    for (int i = 0; i < static_cast<int>(SlotButtons.size()); ++i)
        SlotButtons[i]->setStyleSheet(first + i == slot ? kLitSlot : QString());
}

bool SectionPresetPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtName && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Only printable text is judged, so Backspace, arrows and other keys with no printable
        // text pass; returning true swallows the refused key.
        if (!typed.isEmpty() && typed.at(0).isPrint() && !TxtName_KeyPress(typed)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kp
