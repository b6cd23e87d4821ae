/*
 * Adds an Add and a Delete button under each of two combo lists and sends every click through one
 * index. An even index opens the caller's input box for that list; an odd index asks for
 * confirmation and then removes the chosen name. The object is parented to the first list, and it
 * filters keyboard input on both lists.
 */
#include "presets/effect_type_lists.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dialogs.h"
#include "resources/look.h"
#include "resources/presets_layout.h"
#include "widgets/controls.h"

namespace kp {

namespace L = EffectTypeListLayout;

namespace {
const QString kDeleteQuestion = QStringLiteral("Are you sure want to Delete this Preset ?");
}

EffectTypeLists::EffectTypeLists(std::array<QComboBox*, 2> lists, std::array<QWidget*, 2> frames,
                                 Dialogs& dialogs, std::function<void(int)> openInputBox)
    : QObject(lists[0]), lists_(lists), dialogs_(dialogs), openInputBox_(std::move(openInputBox)) {
    for (int list = 0; list < 2; ++list) {
        QComboBox* combo = lists_[static_cast<std::size_t>(list)];
        combo->installEventFilter(this);
        // The line edit of an editable combo gets keys directly, so it needs the filter as well.
        if (combo->lineEdit()) combo->lineEdit()->installEventFilter(this);
        for (int k = 0; k < 2; ++k) {
            // List 0 gets indices 0 (Add) and 1 (Delete); list 1 gets 2 and 3.
            const int index = 2 * list + k;
            auto* button = new QPushButton(k == 0 ? QStringLiteral("Add") : QStringLiteral("Delete"),
                                           frames[static_cast<std::size_t>(list)]);
            button->setFont(look::uiFont(12));
            // Without focus, a click leaves keyboard focus where it was.
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoDefault(false);
            Place(*button, k == 0 ? L::kAdd : L::kDelete);
            connect(button, &QPushButton::clicked, this, [this, index] { CmdEffectMode_Click(index); });
            CmdEffectMode.add(index, button);
        }
    }
}

void EffectTypeLists::CmdEffectMode_Click(int index) {
    if (index < 0 || index > 3) return;
    const int list = index / 2;
    if (index % 2 == 0) {
        // The mode is list + 1, so index 2 gives list 1 and opens the box in mode 2.
        if (openInputBox_) openInputBox_(list + 1);
        return;
    }
    const DialogAnswer answer = dialogs_.show({kDeleteQuestion,
                                               kAppTitle, DialogButtons::YesNo,
                                               DialogIcon::Question});
    QComboBox* combo = lists_[static_cast<std::size_t>(list)];
    // The question is asked even when nothing is chosen; only then does a current index of -1 end
    // the delete.
    if (answer != DialogAnswer::Yes || combo->currentIndex() < 0) return;
    combo->removeItem(combo->currentIndex());
    // After removeItem the combo would show a neighbouring name; -1 leaves it empty.
    combo->setCurrentIndex(-1);  // nothing is chosen after a delete
}

bool EffectTypeLists::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            // Returning true consumes the event, and that includes input-method composition.
            return true;
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace kp
