#pragma once

#include <QString>

namespace kp {

// The object name of a control: "Image6(186)" in an array, "Label2" alone (index -1). Tests,
// the lock table, the caption tables and the control map all find controls by it.
inline QString ObjectName(const QString& array, int index) {
    return index < 0 ? array : QStringLiteral("%1(%2)").arg(array).arg(index);
}

}  // namespace kp
