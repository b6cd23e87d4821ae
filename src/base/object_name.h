#pragma once

#include <QString>

#include "base/control_names.h"

namespace kp {

// The object name of a control: "Image6(186)" in an array, "Label2" alone (index -1). Tests,
// the lock table, the caption tables and the control map all find controls by it.
inline QString ObjectName(Ctl array, int index) {
    const QString name = CtlName(array);
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

}  // namespace kp
