#include <QApplication>

#include "shell/editor_app.h"
#ifdef KP_TEST_STARTUP
#include "app/test_startup.h"
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#ifdef KP_TEST_STARTUP
    return kp::runEditor(app, kp::TestStartupDriver());
#else
    return kp::runEditor(app);
#endif
}
