#include "app/test_startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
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

constexpr int kBackUp = 9;

// With KP_TEST_SHOT set, what the person sees is also saved there as PNG files.
void shoot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("KP_TEST_SHOT");
    if (!folder.isEmpty()) window.grab().save(folder + QLatin1Char('/') + name + ".png");
}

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
    bool pressSet = false;
    const int pressed = qEnvironmentVariableIntValue("KP_TEST_PRESS", &pressSet);
    const int press = pressSet ? pressed : search ? kBackUp : -1;
    const QString openFile = qEnvironmentVariable("KP_TEST_OPEN_FILE");
    return [search, replyMs, press, openFile](AppContext& context) {
        auto* poll = new QTimer(QCoreApplication::instance());
        poll->setInterval(1);
        struct State {
            bool started = false, enabled = false, pressed = false;
            int boxes = 0;
            QMessageBox* box = nullptr;
            QElapsedTimer boxSeen;
        };
        QObject::connect(poll, &QTimer::timeout, poll, [&context, poll, search, replyMs, press,
                                                        openFile, s = State{}]() mutable {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                files->selectFile(openFile);
                QMetaObject::invokeMethod(files, "accept");
                return;
            }
            // A message box is answered after the reply time, as a person reads it; the
            // program's waits go on meanwhile.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (box != s.box) {
                    s.box = box;
                    s.boxSeen.start();
                }
                if (s.boxSeen.elapsed() >= replyMs) {
                    say(QStringLiteral("message \"%1\"").arg(box->text()));
                    shoot(*box, QStringLiteral("message-%1").arg(++s.boxes));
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
                shoot(w, QStringLiteral("main-window"));
                say(QStringLiteral("main window enabled, status \"%1\", page tabs %2")
                        .arg(w.Label1.at(234).text(),
                             w.ImgTap.at(0).isEnabled() ? QStringLiteral("enabled")
                                                        : QStringLiteral("disabled")));
                if (press < 0) {
                    poll->stop();
                    w.close();
                    return;
                }
                CaptionLabel* command = &w.LblMenu.at(press);
                QTimer::singleShot(0, command, [command, &s] {
                    if (command->isEnabled()) clickMiddle(*command);
                    s.pressed = true;
                });
                return;
            }
            if (s.pressed) {
                poll->stop();
                context.mainWindow().close();
            }
        });
        poll->start();
    };
}

}  // namespace kp
