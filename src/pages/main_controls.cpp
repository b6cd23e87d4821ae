#include "pages/main_controls.h"

namespace kp {

QWidget* MainControls::control(const QString& name, int index) const {
    const QString objectName = ObjectName(name, index);
    if (root_.objectName() == objectName) return &root_;
    return root_.findChild<QWidget*>(objectName);
}

}  // namespace kp
