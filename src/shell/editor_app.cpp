#include "shell/editor_app.h"

#include <QApplication>
#include <QLabel>

namespace kp {

int runEditor(QApplication& app) {
    // The start-up windows are not built yet; say so plainly rather than pretend.
    QLabel notice(QStringLiteral("Karaoke Processor editor\n\n"
                                 "The device link is built; the editor windows are not yet."));
    notice.setAlignment(Qt::AlignCenter);
    notice.resize(480, 160);
    notice.setWindowTitle(QStringLiteral("QB2683T"));
    notice.show();
    return app.exec();
}

}  // namespace kp
