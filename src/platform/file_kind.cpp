/*
 * Reports an existing path that QFileInfo sees as not a regular file.
 */
#include "platform/file_kind.h"

#include <QFileInfo>

namespace kp {

bool IsSpecialFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

}  // namespace kp
