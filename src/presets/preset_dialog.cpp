/*
 * Shows the device's preset names in two grids, presets 1..15 and 16..20, each under a header row.
 * Clicking a row copies its number into a read-only number box and its name into an editable name
 * box. STORE writes that name to the device and RECALL loads that preset; both then hand the work
 * to the main menu as command 5 or 6. Form_Load must run after construction to fill the grids and
 * read the names. The number box text is the shared state: chosenPreset reads the preset back from
 * it, and resetName uses that preset to restore the name.
 */
#include "presets/preset_dialog.h"

#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>

#include <span>

#include "base/chinese_captions.h"
#include "base/ui_language.h"
#include "link/device_link.h"
#include "link/device_text.h"
#include "link/preset_names.h"
#include "platform/dialogs.h"
#include "presets/command_menu.h"
#include "presets/preset_messages.h"
#include "resources/look.h"
#include "resources/pictures.h"
#include "resources/presets_layout.h"
#include "resources/skin_painter.h"

namespace kp {

namespace L = PresetDialogLayout;

namespace {

// Names longer than the device's name field are refused by store.
constexpr int kMaxNameLength = PresetNames::kFieldWidth;
constexpr int kGridRows[2] = {16, 6};   // header and presets 1..15 / 16..20
// Row 1 of each grid holds this preset, so row r of grid g is kFirstPreset[g] + r - 1; for
// example, grid 1 row 3 is preset 18.
constexpr int kFirstPreset[2] = {1, 16};

const QString kBoxStyle = QStringLiteral(
    "QLineEdit { color: white; background: rgb(0, 0, 160); border: 1px solid rgb(90, 120, 200); }");
const QString kGridStyle = QStringLiteral(
    "QTableWidget { background: rgb(8, 22, 38); color: rgb(222, 228, 236); "
    "gridline-color: rgb(60, 82, 110); border: 1px solid rgb(70, 100, 140); }"
    "QTableWidget::item:selected { background: rgb(40, 90, 170); color: white; }");

// Names come from the device padded with code 0 where nothing was stored; they end there.
QString shownName(const QString& name) {
    // For example, "Main" followed by code-0 padding shows as "Main"; a name with no code 0 is
    // shown whole.
    const qsizetype end = name.indexOf(QChar(0));
    return end < 0 ? name : name.left(end);
}

// Builds a bold 12-point label sized to its text at a twips point; callers key it in Label1 by the
// index that applyChinese matches.
CaptionLabel* caption(QWidget* parent, const QString& text, const TwipsPoint& at) {
    auto* l = new CaptionLabel(text, parent);
    l->setFont(look::uiFont(12, true));
    l->setForeColor(look::kCaption);
    l->adjustSize();
    Place(*l, at);
    return l;
}

// The number box and the name box share this centred, bold, white-on-blue look.
QLineEdit* valueBox(QWidget* parent, const TwipsRect& place) {
    auto* box = new QLineEdit(parent);
    Place(*box, place);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(look::uiFont(12, true));
    box->setStyleSheet(kBoxStyle);
    return box;
}

}  // namespace

PresetNameDialog::PresetNameDialog(Services services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), s_(std::move(services)) {
    setObjectName(QStringLiteral("frmPresetName"));
    setModal(true);
    setFixedSize(sizeToPixels(L::kWidth, L::kHeight));
    std::array<QRect, 3> titleButtons;
    // The three title-button rectangles go to the background painter in pixels; the pixmap it
    // returns is what paintEvent draws.
    for (std::size_t i = 0; i < titleButtons.size(); ++i) titleButtons[i] = L::kImgClose[i].toPixels();
    background_ = paintDialogBackground(size(), titleButtons);

    // The Label1 keys 1, 235 and 0 are the indices that applyChinese looks for when it swaps
    // captions.
    Label1.add(1, caption(this, QStringLiteral("Preset List:"), L::kListCaption));
    for (int g = 0; g < 2; ++g) PresetList[static_cast<std::size_t>(g)] = makeGrid(g);

    Label1.add(235, caption(this, QStringLiteral("NO.:"), L::kNumberCaption));
    numberBox = valueBox(this, L::kNumberBox);
    numberBox->setObjectName(ObjectName(Ctl::TxtGEQ, 24));
    numberBox->setReadOnly(true);
    // The event filter on both boxes makes the number box take no typing and screens each
    // character typed into the name box.
    numberBox->installEventFilter(this);
    Label1.add(0, caption(this, QStringLiteral("Name:"), L::kNameCaption));
    nameBox = valueBox(this, L::kNameBox);
    nameBox->setObjectName(ObjectName(Ctl::TxtGEQ, 0));
    nameBox->installEventFilter(this);

    struct Button { int index; const char* text; const char* tip; TwipsRect place; };
    for (const Button& b : {Button{5, "STORE", "Store preset to Device", L::kStore},
                            Button{6, "RECALL", "Recall preset from Device", L::kRecall}}) {
        // The lambda captures the index by value, because b refers into the initializer list and
        // does not outlive the loop.
        const int index = b.index;
        const PictureButton button =
            MakePictureButton(*this, s_.pictures.commandButton(), b.place,
                              QString::fromLatin1(b.text), look::kText,
                              [this, index] { ImgMenu2_Click(index); });
        button.image->setToolTip(QString::fromLatin1(b.tip));
        button.caption->setToolTip(QString::fromLatin1(b.tip));
        ImgMenu2.add(index, button.image);
        LblMenu.add(index, button.caption);
    }

    MsgLbl = new CaptionLabel(QStringLiteral("Information display here"), this);
    MsgLbl->setObjectName(ObjectName(Ctl::MsgLbl, -1));
    MsgLbl->setFont(look::uiFont(12));
    MsgLbl->setForeColor(QColor(255, 255, 0));
    Place(*MsgLbl, L::kStatus);

    MakeTitleImages(*this, L::kImgClose, ImgClose, [this](int i) { ImgClose_Click(i); });
    ImgClose.at(0).setToolTip(QStringLiteral("Close"));
    ImgClose.at(1).setToolTip(QStringLiteral("Minimize"));

    // Centres the dialog over its owner when one is given; otherwise the position is left as it
    // is.
    if (owner) move(owner->geometry().center() - rect().center());
}

// Builds a two-column table (number, name) with no headers or scroll bars, no in-place editing and
// single-row selection. Row 0 becomes a header that cannot be selected. Every row height and both
// column widths come from the layout in twips.
QTableWidget* PresetNameDialog::makeGrid(int grid) {
    auto* table = new QTableWidget(kGridRows[grid], 2, this);
    table->setObjectName(ObjectName(Ctl::PresetList, grid));
    Place(*table, L::kGrids[static_cast<std::size_t>(grid)]);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFont(look::uiFont(12));
    table->setStyleSheet(kGridStyle);
    table->setColumnWidth(0, twipsToPixels(L::kNumberColumn));
    table->setColumnWidth(1, twipsToPixels(L::kNameColumn));
    for (int r = 0; r < kGridRows[grid]; ++r) {
        table->setRowHeight(r, twipsToPixels(L::kRowHeight));
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            if (r == 0) {  // the header row: not chosen, drawn as a header
                // Enabled but not selectable, so clicking the header never makes it the current
                // row.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(QColor(52, 70, 96));
                item->setForeground(look::kCaption);
                item->setFont(look::uiFont(12, true));
            }
            table->setItem(r, c, item);
        }
    }
    // The clicked row and column are ignored; PresetList_Click reads the table's current row
    // instead.
    connect(table, &QTableWidget::cellClicked, this, [this, grid] { PresetList_Click(grid); });
    return table;
}

// Relies on makeGrid having created an item for every cell.
void PresetNameDialog::setCell(int grid, int row, int column, const QString& text) {
    PresetList[static_cast<std::size_t>(grid)]->item(row, column)->setText(text);
}

QString PresetNameDialog::cell(int grid, int row, int column) const {
    const QTableWidgetItem* item = PresetList[static_cast<std::size_t>(grid)]->item(row, column);
    return item ? item->text() : QString();
}

// Presets below 16 sit in grid 0 at the row equal to their number, and the rest sit in grid 1 at
// number - 15; for example, preset 20 maps to (1, 5). There is no range check, so callers pass
// 1..kPresetCount.
std::pair<int, int> PresetNameDialog::placeOf(int preset) {
    return preset < kFirstPreset[1] ? std::pair{0, preset} : std::pair{1, preset - 15};
}

// Placeholder numbers and names go into every row and the header text into row 0, column 1. Column
// 0 of row 0 stays empty, and PresetList_Click relies on that. Then the device names overwrite the
// placeholders. Finally, row 1 of grid 0 is made current and the click handler runs, so the boxes
// show preset 1.
void PresetNameDialog::Form_Load() {
    for (int g = 0; g < 2; ++g) {
        for (int r = 1; r < kGridRows[g]; ++r) {
            const int n = kFirstPreset[g] + r - 1;
            setCell(g, r, 0, PresetNumberText(n));
            // Until the device names arrive, grid 0 shows "Preset1".."Preset15" and grid 1 shows
            // "Preset.16".."Preset.20".
            setCell(g, r, 1, (g == 0 ? QStringLiteral("Preset%1") : QStringLiteral("Preset.%1")).arg(n));
        }
        setCell(g, 0, 1, kHeader);
    }
    if (s_.language.ChineseUi) applyChinese();
    // open_ is set before the device read; done clears it on every close.
    open_ = true;
    const PresetNames::Names names = s_.names.ReadPresetNames();
    for (int n = 1; n <= PresetNames::kPresetCount; ++n) {
        const auto [g, r] = placeOf(n);
        setCell(g, r, 1, shownName(names[static_cast<std::size_t>(n - 1)]));
    }
    PresetList[0]->setCurrentCell(1, 1);
    PresetList_Click(0);
    setInfo(PresetText(s_.language, PresetMessage::AllNamesLoaded));
}

// Replaces Label1 and LblMenu captions whose index exists with their Chinese text. Rows for other
// controls, or indices with no control, are skipped.
void PresetNameDialog::applyChinese() {
    for (const CaptionRow& row : ChinesePresetNameRows()) {
        if (row.control == Ctl::Label1 && Label1.contains(row.index)) {
            Label1.at(row.index).setText(row.chinese);
            Label1.at(row.index).adjustSize();  // the captions size to their text
        } else if (row.control == Ctl::LblMenu && LblMenu.contains(row.index)) {
            LblMenu.at(row.index).setText(row.chinese);
        }
    }
}

void PresetNameDialog::PresetList_Click(int grid) {
    if (grid < 0 || grid > 1) return;
    const int row = PresetList[static_cast<std::size_t>(grid)]->currentRow();
    // An empty number cell means the header row, whose column 0 is never filled, so nothing
    // changes.
    if (row < 0 || cell(grid, row, 0).isEmpty()) return;
    nameBox->setText(cell(grid, row, 1));
    numberBox->setText(cell(grid, row, 0));
}

int PresetNameDialog::chosenPreset() const {
    // Takes the last two characters of the number box, so "No.07" gives 7. A text that does not
    // parse gives 0, and that or any value outside 1..kPresetCount falls back to preset 1.
    const int n = numberBox->text().right(2).toInt();
    return n >= 1 && n <= PresetNames::kPresetCount ? n : 1;
}

// Puts back the grid's stored name for the chosen preset, undoing what was typed.
void PresetNameDialog::resetName() {
    const auto [g, r] = placeOf(chosenPreset());
    nameBox->setText(cell(g, r, 1));
}

void PresetNameDialog::setInfo(const QString& text) {
    MsgLbl->setText(text);
    // repaint draws at once, so the text shows even before control returns to the event loop.
    MsgLbl->repaint();
}

// While a device operation runs, the whole dialog is disabled and STORE and RECALL are hidden;
// showActions lets outside code undo this.
void PresetNameDialog::setActing(bool acting) {
    setEnabled(!acting);
    for (int i : {5, 6}) {
        ImgMenu2.at(i).setVisible(!acting);
        LblMenu.at(i).setVisible(!acting);
    }
}

void PresetNameDialog::showActions() { setActing(false); }

void PresetNameDialog::ImgMenu2_Click(int index) {
    if (index != 5 && index != 6) return;
    // With the link down, only a notice appears and the buttons stay as they are.
    if (s_.link.LinkDown) {
        s_.dialogs.tell(PresetText(s_.language, PresetMessage::DemoRefused), DialogIcon::Information);
        return;
    }
    setActing(true);
    if (index == 5)
        store();
    else
        recall();
}

// Each refusal restores the grid name, shows why and re-enables the dialog without closing it.
// Otherwise the name is written to the device under the chosen number, the grid takes the new name
// and menu command 5 runs with that preset. The dialog then closes.
void PresetNameDialog::store() {
    const QString name = nameBox->text();
    if (name.size() > kMaxNameLength) {
        resetName();
        s_.dialogs.tell(PresetText(s_.language, PresetMessage::NameTooLong), DialogIcon::Information);
        setActing(false);
        return;
    }
    // Only single-byte characters reach the device; anything else is refused before sending.
    QChar bad;
    if (!DeviceTextCodes(name, &bad)) {
        resetName();
        s_.dialogs.tell(UnsendableCharacterMessage(s_.language, bad), DialogIcon::Warning);
        setActing(false);
        return;
    }
    const int n = chosenPreset();
    s_.names.WritePresetName(name, n);
    const auto [g, r] = placeOf(n);
    setCell(g, r, 1, name);
    // The menu index is zero-based, so preset 7 is index 6.
    s_.menu.DevicePresetIndex = n - 1;
    s_.menu.ImgMenu_Click(5);
    // The link state is read again after command 5; the success notice appears only while the link
    // is still up.
    if (!s_.link.LinkDown)
        s_.dialogs.tell(PresetText(s_.language, PresetMessage::DeviceStoreOk),
                        DialogIcon::Information);
    setEnabled(true);
    close();
}

// Recall runs menu command 6 for the chosen preset; success is reported only when the menu says
// the recall took effect.
void PresetNameDialog::recall() {
    const int n = chosenPreset();
    s_.menu.DevicePresetIndex = n - 1;
    {
        // The braces bound the OutputLinkPause to command 6 alone, so it ends before the result is
        // reported.
        const CommandMenu::OutputLinkPause links = s_.menu.pauseOutputLinks();
        s_.menu.ImgMenu_Click(6);
    }
    // A recall without a whole image changed nothing and has been reported by the link.
    if (s_.menu.lastRecallTaken()) {
        s_.dialogs.tell(RecallOkText(s_.language, n), DialogIcon::Information);
        // The main window's current-preset box receives the name box text as it stands.
        if (s_.setCurrentPreset) s_.setCurrentPreset(nameBox->text());
    }
    setEnabled(true);
    close();
}

void PresetNameDialog::ImgClose_Click(int index) {
    // Index 0 closes the dialog; indices 1 and 2 are accepted and ignored.
    if (index == 0) close();
}

void PresetNameDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

void PresetNameDialog::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A press on the dialog itself starts a window drag when a drag service is given.
    if (s_.startDrag) s_.startDrag(this);
}

void PresetNameDialog::done(int result) {
    // open_ is cleared before the base class finishes closing the dialog.
    open_ = false;
    QDialog::done(result);
}

void PresetNameDialog::keyPressEvent(QKeyEvent* event) {
    // Escape does not close it: only STORE, RECALL and the close button do.
    if (event->key() == Qt::Key_Escape) return event->accept();
    QDialog::keyPressEvent(event);
}

bool PresetNameDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses and input-method commits are screened; every other event goes on to the
    // base filter.
    const bool typing = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
    if (!typing) return QDialog::eventFilter(watched, event);
    if (watched == numberBox) return true;  // the number is only chosen from the grids
    if (watched == nameBox) {
        const QString text = event->type() == QEvent::KeyPress
                                 ? static_cast<QKeyEvent*>(event)->text()
                                 : static_cast<QInputMethodEvent*>(event)->commitString();
        // A character without a single-byte code is refused and the stored name comes back.
        if (!text.isEmpty() && !DeviceTextCodes(text)) {
            resetName();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kp
