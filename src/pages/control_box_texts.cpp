/*
 * Reads and writes main-window controls that are line edits. qobject_cast yields null for any
 * other control, so those read as an empty QString and ignore writes.
 */
#include "pages/control_box_texts.h"

#include <QLineEdit>

#include "pages/main_controls.h"

namespace kp {

namespace {
QLineEdit* box(const MainControls& controls, Ctl array, int index) {
    return qobject_cast<QLineEdit*>(controls.control(array, index));
}
}  // namespace

QString ControlBoxTexts::boxText(Ctl array, int index) const {
    const QLineEdit* b = box(controls_, array, index);
    return b ? b->text() : QString();
}

void ControlBoxTexts::setBoxText(Ctl array, int index, const QString& text) {
    if (QLineEdit* b = box(controls_, array, index)) b->setText(text);
}

}  // namespace kp
