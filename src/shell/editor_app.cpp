#include "shell/editor_app.h"

#include <QApplication>

#include "shell/app_context.h"
#include "shell/editor_style.h"

namespace kp {

int runEditor(QApplication& app, const std::function<void(AppContext&)>& afterStart,
              const std::string& portDirectory) {
    ApplyEditorStyle(app);
    // The main window ends the program itself; the closed splash and welcome windows must not.
    app.setQuitOnLastWindowClosed(false);
    const auto context = AppContext::createForProgram(portDirectory);
    context->start();
    if (afterStart) afterStart(*context);
    return app.exec();
}

}  // namespace kp
