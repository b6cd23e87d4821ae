#include "shell/editor_app.h"

#include <QApplication>

#include "shell/app_context.h"
#include "shell/editor_style.h"

namespace kp {

int runEditor(QApplication& app) {
    ApplyEditorStyle(app);
    const auto context = AppContext::createForProgram();
    // The splash and welcome windows are not built yet: start straight in the demo state.
    context->enterDemoState();
    return app.exec();
}

}  // namespace kp
