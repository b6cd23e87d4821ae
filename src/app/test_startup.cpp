#include "app/test_startup.h"

#include <QApplication>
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
        QObject::connect(poll, &QTimer::timeout, poll, [&context, poll, started = false]() mutable {
            WelcomeWindow* welcome = context.welcomeWindow();
            if (!started && welcome && welcome->isVisible()) {
                started = true;
                QPushButton* button = welcome->CmdDemoMode;
                QTimer::singleShot(0, button, [button] { button->click(); });
            }
            if (context.hasMainWindow() && context.mainWindow().isEnabled() &&
                !context.mainWindow().LoadGUITimer.isActive()) {
                poll->stop();
                MainWindow& w = context.mainWindow();
                // The window counts as there once its enabled look is painted.
                QCoreApplication::sendPostedEvents();
                std::printf("karaoke-editor: main window enabled, status \"%s\", page tabs %s\n",
                            qPrintable(w.Label1.at(234).text()),
                            w.ImgTap.at(0).isEnabled() ? "enabled" : "disabled");
                std::fflush(stdout);
                w.close();
            }
        });
        poll->start();
    };
}

}  // namespace kp
