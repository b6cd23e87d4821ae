#pragma once

#include <QString>

namespace kp {

// True when the path names something other than a regular file (a FIFO, a device, a folder, a
// socket), after following links. Opening such a thing for reading can block for ever, so
// readers of the editor's files refuse it. A missing path is not special.
bool IsSpecialFile(const QString& path);

}  // namespace kp
