/*
 * Writes translated captions into widgets. SetCaption chooses the caption property by the widget's
 * Qt type. ApplyCaptionRows resolves each row through the caller's lookup and counts only the rows
 * whose widget was found.
 */
#include "shell/caption_apply.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "widgets/panels.h"

namespace kp {

void SetCaption(QWidget* control, const QString& text) {
    // The casts are tried in order, and the first match wins. A null control, or one of none of
    // these types that is not a top-level window, is left unchanged.
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(control))
        g->setTitle(text);
    else if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
    else if (auto* f = qobject_cast<FramePanel*>(control))
        f->setCaption(text);
    else if (control && control->isWindow())
        control->setWindowTitle(text);
}

int ApplyCaptionRows(const std::vector<CaptionRow>& rows, QWidget& window,
                     const std::function<QWidget*(Ctl control, int index)>& find) {
    int set = 0;
    for (const auto& row : rows) {
        // A null result from find skips the row uncounted, so the return value can be below
        // rows.size().
        if (QWidget* w = row.control ? find(*row.control, row.index) : &window) {
            SetCaption(w, row.chinese);
            ++set;
        }
    }
    return set;
}

}  // namespace kp
