#include "app/test_startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "shell/app_context.h"
#include "shell/main_window.h"
#include "shell/welcome_window.h"

namespace kp {

std::function<void(AppContext&)> TestStartupDriver() {
    const QByteArray mode = qgetenv("KP_TEST_STARTUP");
    if (mode != "demo" && mode != "search") return {};
    const bool search = mode == "search";
    return [search](AppContext& context) {
        auto* poll = new QTimer(QCoreApplication::instance());
        poll->setInterval(1);
        auto pressed = std::make_shared<QElapsedTimer>();
        QObject::connect(poll, &QTimer::timeout, poll, [&context, poll, search, pressed,
                                                        started = false]() mutable {
            // A message on the way (a link that failed) is told and answered, as a person would.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                std::printf("karaoke-editor: message \"%s\"\n", qPrintable(box->text()));
                std::fflush(stdout);
                box->done(QMessageBox::Ok);
                return;
            }
            WelcomeWindow* welcome = context.welcomeWindow();
            if (!started && welcome && welcome->isVisible()) {
                started = true;
                // From a timer of its own: the search waits inside the click, and this poll
                // must go on meanwhile to see the main window enabled.
                QPushButton* button = search ? welcome->CmdTestCOMx : welcome->CmdDemoMode;
                QTimer::singleShot(0, button, [button, pressed] {
                    pressed->start();
                    button->click();
                });
            }
            if (context.hasMainWindow() && context.mainWindow().isEnabled() &&
                !context.mainWindow().LoadGUITimer.isActive()) {
                poll->stop();
                MainWindow& w = context.mainWindow();
                // The window counts as there once its enabled look is painted.
                QCoreApplication::sendPostedEvents();
                std::printf("karaoke-editor: main window enabled, status \"%s\", page tabs %s, "
                            "%.1f ms after the press\n",
                            qPrintable(w.Label1.at(234).text()),
                            w.ImgTap.at(0).isEnabled() ? "enabled" : "disabled",
                            pressed->nsecsElapsed() / 1e6);
                std::fflush(stdout);
                w.close();
            }
        });
        poll->start();
    };
}

std::string TestPortDirectory() { return qEnvironmentVariable("KP_TEST_PORT_DIR").toStdString(); }

}  // namespace kp
