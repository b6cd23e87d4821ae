#include "app/test_startup.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "shell/app_context.h"
#include "shell/main_window.h"
#include "shell/welcome_window.h"

namespace kp {

std::function<void(AppContext&)> TestStartupDriver() {
    if (qgetenv("KP_TEST_STARTUP") != "demo") return {};
    return [](AppContext& context) {
        auto* poll = new QTimer(QCoreApplication::instance());
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, poll, [&context, poll, clicked = false]() mutable {
            WelcomeWindow* welcome = context.welcomeWindow();
            if (!clicked && welcome && welcome->isVisible()) {
                clicked = true;
                welcome->CmdDemoMode->click();
            }
            if (context.hasMainWindow() && context.mainWindow().isEnabled() &&
                !context.mainWindow().LoadGUITimer.isActive()) {
                poll->stop();
                // The window counts as there once its enabled look is painted.
                QCoreApplication::sendPostedEvents();
                std::printf("karaoke-editor: main window enabled, status \"%s\"\n",
                            qPrintable(context.mainWindow().Label1.at(234).text()));
                std::fflush(stdout);
                context.mainWindow().close();
            }
        });
        poll->start();
    };
}

}  // namespace kp
