#include "app/test_startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "shell/app_context.h"
#include "shell/main_window.h"
#include "shell/welcome_window.h"

namespace kp {

namespace {

void say(const QString& line) {
    std::printf("karaoke-editor: %s\n", qPrintable(line));
    std::fflush(stdout);
}

// A press and release of the left button in the middle of a control, as a person clicks it.
void clickMiddle(QWidget& control) {
    const QPointF at = QRectF(control.rect()).center();
    const QPointF global = control.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &press);
    QCoreApplication::sendEvent(&control, &release);
}

}  // namespace

std::function<void(AppContext&)> TestStartupDriver() {
    const QByteArray mode = qgetenv("KP_TEST_STARTUP");
    if (mode != "demo" && mode != "search") return {};
    const bool search = mode == "search";
    const int replyMs = qEnvironmentVariableIntValue("KP_TEST_REPLY_MS");
    return [search, replyMs](AppContext& context) {
        auto* poll = new QTimer(QCoreApplication::instance());
        poll->setInterval(1);
        struct State {
            bool started = false, enabled = false, pressedBackUp = false;
            QMessageBox* box = nullptr;
            QElapsedTimer boxSeen;
        };
        QObject::connect(poll, &QTimer::timeout, poll, [&context, poll, search, replyMs,
                                                        s = State{}]() mutable {
            // A message box is answered after the reply time, as a person reads it; the
            // program's waits go on meanwhile.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (box != s.box) {
                    s.box = box;
                    s.boxSeen.start();
                }
                if (s.boxSeen.elapsed() >= replyMs) {
                    say(QStringLiteral("message \"%1\"").arg(box->text()));
                    s.box = nullptr;
                    box->done(QMessageBox::Ok);
                }
                return;
            }
            WelcomeWindow* welcome = context.welcomeWindow();
            if (!s.started && welcome && welcome->isVisible()) {
                s.started = true;
                // From a timer of its own: the search waits inside the click, and this poll
                // must go on answering message boxes meanwhile.
                QPushButton* button = search ? welcome->CmdTestCOMx : welcome->CmdDemoMode;
                QTimer::singleShot(0, button, [button] { button->click(); });
            }
            if (!s.enabled && context.hasMainWindow() && context.mainWindow().isEnabled() &&
                !context.mainWindow().LoadGUITimer.isActive()) {
                s.enabled = true;
                MainWindow& w = context.mainWindow();
                // The window counts as there once its enabled look is painted.
                QCoreApplication::sendPostedEvents();
                say(QStringLiteral("main window enabled, status \"%1\", page tabs %2")
                        .arg(w.Label1.at(234).text(),
                             w.ImgTap.at(0).isEnabled() ? QStringLiteral("enabled")
                                                        : QStringLiteral("disabled")));
                if (!search) {
                    poll->stop();
                    w.close();
                    return;
                }
                CaptionLabel* backUp = &w.LblMenu.at(9);
                QTimer::singleShot(0, backUp, [backUp, &s] {
                    s.pressedBackUp = true;
                    if (backUp->isEnabled()) clickMiddle(*backUp);
                });
                return;
            }
            if (s.pressedBackUp) {
                poll->stop();
                context.mainWindow().close();
            }
        });
        poll->start();
    };
}

}  // namespace kp
