#pragma once

class QApplication;

namespace kp {

// The program-wide style: Fusion with a dark palette and the interface font, so the few
// standard controls (lists, check boxes, text boxes) match the drawn pictures.
void ApplyEditorStyle(QApplication& app);

}  // namespace kp
