#include <QApplication>

#include "platform/file_write.h"
#include "shell/editor_app.h"
#ifdef KP_TEST_STARTUP
#include "app/test_startup.h"
#endif

int main(int argc, char** argv) {
    kp::IgnoreFileSizeSignal();
    // Everything is drawn with QPainter: probing the X server for OpenGL only slows the start.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
#ifdef KP_TEST_STARTUP
    return kp::runEditor(app, kp::TestStartupDriver(), kp::TestPortDirectory());
#else
    return kp::runEditor(app);
#endif
}
