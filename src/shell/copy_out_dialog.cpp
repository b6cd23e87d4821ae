/*
 * A small tool dialog that copies one output channel onto another. The constructor lays out two
 * columns, each with a label, a list and a button. Form_Load fills both lists from the channel
 * captions handed in and preselects indexes 0 and 1; the lists stay empty until it runs.
 * Command1_Click rejects equal choices and asks for confirmation. Only a Yes calls the copy
 * callback, with the two list indexes.
 */
#include "shell/copy_out_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "base/chinese_captions.h"
#include "base/ui_language.h"
#include "platform/dialogs.h"
#include "resources/twips.h"
#include "shell/caption_apply.h"

namespace kp {

namespace {
const QString kCaption = QStringLiteral("Output Copy");
// The title of the dialog's message boxes.
const QString kTitle = QStringLiteral("Copy Output");
const QString kSameChannel = QStringLiteral("Copy not possible, Source=Destination");
const QString kAreYouSure = QStringLiteral("Are you sure? ");
}  // namespace

FrmCopyOut::FrmCopyOut(Dialogs& dialogs, const UiLanguage& language, QStringList channels,
                       std::function<void(int, int)> copy, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), dialogs_(dialogs),
      language_(language), channels_(std::move(channels)), copy_(std::move(copy)) {
    setWindowTitle(kCaption);
    setFixedSize(twipsToPixels(3780), twipsToPixels(1350));
    const char* labels[] = {"Output  Source ", "Output  Destination"};
    const char* buttons[] = {"Confirm", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        // Two columns as wide as "Output  Destination" needs.
        const int left = twipsToPixels(75 + 1860 * i), width = twipsToPixels(1770);
        Label1[i] = new QLabel(QString::fromLatin1(labels[i]), this);
        Label1[i]->setGeometry(left, twipsToPixels(90), width, twipsToPixels(255));
        Combo1[i] = new QComboBox(this);  // a drop-down list: only its items
        Combo1[i]->setGeometry(left, twipsToPixels(360), width, twipsToPixels(315));
        Command1[i] = new QPushButton(QString::fromLatin1(buttons[i]), this);
        Command1[i]->setGeometry(left, twipsToPixels(840), width, twipsToPixels(375));
        // Turning off auto-default means a focused button does not become the dialog's default, so
        // Enter alone does not trigger Confirm.
        Command1[i]->setAutoDefault(false);
        // The index captured here is what Command1_Click branches on: 0 copies and 1 closes.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
}

void FrmCopyOut::ApplyChineseCopyOut() {
    ApplyCaptionRows(ChineseCopyOutRows(), *this, [this](Ctl control, int index) -> QWidget* {
        // Only indexes 0 and 1 exist. Any other index, and any control other than Label1 or
        // Command1, returns null, so its row is skipped.
        if (index < 0 || index > 1) return nullptr;
        if (control == Ctl::Label1) return Label1[index];
        if (control == Ctl::Command1) return Command1[index];
        return nullptr;
    });
}

void FrmCopyOut::Form_Load() {
    if (language_.ChineseUi) ApplyChineseCopyOut();
    // Each list is cleared before it is filled, so a second Form_Load does not duplicate the
    // channel items.
    for (QComboBox* list : Combo1) {
        list->clear();
        list->addItems(channels_);
    }
    Combo1[0]->setCurrentIndex(0);
    Combo1[1]->setCurrentIndex(1);
    // Centres the dialog on the primary screen's available area. Without a primary screen, the
    // position is left as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmCopyOut::Command1_Click(int index) {
    if (index == 1) {
        close();
        return;
    }
    // List positions match positions in channels_, and these are what the copy callback receives.
    const int source = Combo1[0]->currentIndex(), destination = Combo1[1]->currentIndex();
    const QString title = LocalizedTitle(language_, kTitle);
    // Equal indexes show an error box and copy nothing. This includes both being -1 when the lists
    // are empty.
    if (source == destination) {
        dialogs_.show({Localized(language_, kSameChannel), title, DialogButtons::Ok,
                       DialogIcon::Critical});
        return;
    }
    // The default answer is No, so only an explicit Yes continues to the copy.
    const DialogAnswer answer = dialogs_.show({Localized(language_, kAreYouSure), title,
                                               DialogButtons::YesNo, DialogIcon::None,
                                               DialogAnswer::No});
    if (answer != DialogAnswer::Yes) return;
    // The busy cursor covers the synchronous copy call. Without a callback, the dialog still
    // closes.
    setCursor(Qt::BusyCursor);
    if (copy_) copy_(source, destination);
    unsetCursor();
    close();
}

}  // namespace kp
