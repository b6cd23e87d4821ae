#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "base/chinese_captions.h"

class QWidget;

namespace kp {

// Sets a control's caption: a button's or label's text, a frame's title, a box's text, a
// window's title.
void SetCaption(QWidget* control, const QString& text);

// Applies rows through a window's lookup of its controls; a row without a control captions the
// window itself, rows whose control does not exist on this window are passed over. Returns how
// many captions were set.
int ApplyCaptionRows(const std::vector<CaptionRow>& rows, QWidget& window,
                     const std::function<QWidget*(Ctl control, int index)>& find);

}  // namespace kp
