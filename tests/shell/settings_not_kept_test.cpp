// Settings and the logo cache where "System.QSV" cannot be written (a full disk, a folder or a
// FIFO in its place), met as the user meets them: what is shown, what is sent, what is said.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <sys/stat.h>

#include "platform/file_write.h"
#include "shell/options_window.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"
#include "support/pages/press.h"
#include "support/unwritable.h"
#include "tests/presets/presets_fixture.h"

namespace kp {
namespace {

constexpr int kSystemPage = 4;
constexpr int kOptions = 4;  // the command menu's "OPTIONS", on the System page

QString notKept(const char* why) {
    return QStringLiteral("Could not write \"System.QSV\": %1\nThe settings are in use now, but "
                          "will not be kept for the next start.")
        .arg(QString::fromUtf8(why));
}
QString notKeptChinese(const char* why) {
    return QStringLiteral("无法写入“System.QSV”：%1\n设置现已生效，但下次启动时不会保留。")
        .arg(QString::fromUtf8(why));
}

// What stands in the settings file's place while a gesture runs.
struct Obstacle {
    const char* what;
    std::function<void(const QString& path)> place;  // before the gesture
    rlim_t limit;  // the file size limit during the gesture
};

const rlim_t kNoLimit = RLIM_INFINITY;

void putFolder(const QString& path) {
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
}
void putFifo(const QString& path) {
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

class SettingsNotKeptTest : public test::PresetsFixture {
protected:
    // The program's own start-up ignores SIGXFSZ; without it a write past the limit ends us.
    SettingsNotKeptTest() { IgnoreFileSizeSignal(); }

    QString settingsPath() const { return folder.file("System.QSV"); }
    void pressOptions() {
        test::PressAt(window(), window().control(Ctl::ImgTap, kSystemPage));
        test::PressAt(window(), window().control(Ctl::ImgMenu, kOptions));
    }
    // The logo the simulated device holds, line by line, as characters.
    QString deviceLine(int line) const {
        return QString::fromLatin1(reinterpret_cast<const char*>(sim->logo.data()) + 24 * line, 24);
    }
    // Runs the gesture under the obstacle's file size limit.
    void underLimit(const Obstacle& o, const std::function<void()>& gesture) {
        const test::FileSizeLimit limit(o.limit);
        gesture();
    }
    // A left-button drag of the options window's transparency thumb, grabbed at its middle: each
    // step moves the mouse so many pixels from where the thumb then is.
    static void dragThumb(OptionsWindow& options, const std::vector<int>& stepsPx) {
        QWidget* thumb = options.Image7;
        const QPoint middle = thumb->rect().center();
        QTest::mousePress(thumb, Qt::LeftButton, {}, middle);
        for (int dx : stepsPx) {
            const QPoint at = middle + QPoint(dx, 0);
            QMouseEvent move(QEvent::MouseMove, at, thumb->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(thumb, &move);
        }
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, middle);
    }
};

// OPTIONS on a linked device shows the device's logo whatever becomes of its copy in the
// settings file: a Save after editing line 1 gives the device back its own line 2. The copy
// that cannot be written is said once, with the reason, and the old one keeps every byte.
TEST_F(SettingsNotKeptTest, OptionsShowsTheDevicesLogoWhenItsCopyCannotBeKept) {
    // An older copy of line 1 only: a copy written record by record would grow into it.
    const QByteArray oldCopy = QByteArray(10, '\0') + QByteArray("    AN OLD COPY OF IT   ");
    const Obstacle obstacles[] = {
        {"a file size limit", [](const QString&) {}, 40},
        {"a folder", putFolder, kNoLimit},
        {"a FIFO", putFifo, kNoLimit},
    };
    const char* reasons[] = {"File too large", "it is a folder", "it is not a regular file"};
    for (std::size_t row = 0; row < std::size(obstacles); ++row) {
        const Obstacle& o = obstacles[row];
        SCOPED_TRACE(o.what);
        QFile::remove(settingsPath());
        QDir(settingsPath()).removeRecursively();
        writeFile(settingsPath(), oldCopy);
        sim = std::make_shared<sim::SimDevice>();
        startLinked();
        o.place(settingsPath());
        dialogs.shown.clear();

        underLimit(o, [&] { pressOptions(); });
        OptionsWindow& options = app->optionsWindow();
        ASSERT_TRUE(options.isVisible());
        for (int line = 0; line < 2; ++line) {
            EXPECT_EQ(options.Text3[line]->text(), deviceLine(line))
                << line << ": " << options.Text3[line]->text().toStdString();
            EXPECT_EQ(options.Label1[line]->text(), deviceLine(line)) << line;
        }
        EXPECT_EQ(dialogs.texts(), QStringList{notKept(reasons[row])})
            << dialogs.texts().join('|').toStdString();
        EXPECT_EQ(dialogs.shown.back().icon, DialogIcon::Warning);

        const QString line2 = deviceLine(1);
        test::TypeInto(options, options.Text3[0], "NEW TOP LINE");
        test::PressAt(options, options.LblLimiter94);
        EXPECT_EQ(deviceLine(0), QString(6, ' ') + "NEW TOP LINE" + QString(6, ' '));
        EXPECT_EQ(deviceLine(1), line2)
            << "the device's own line 2, not \"" << deviceLine(1).toStdString() << '"';
        EXPECT_EQ(dialogs.shown.size(), 1u) << "said once";

        const QFileInfo left(settingsPath());
        if (o.limit != kNoLimit) {
            EXPECT_EQ(readFile(settingsPath()), oldCopy);
        } else {
            EXPECT_FALSE(left.isFile());
            EXPECT_TRUE(left.exists());
        }
        options.close();
    }
}

// A skin or transparency choice that cannot be kept takes effect and is said once, in the
// program's language, the first time: the drag's later steps and the next choice say nothing.
TEST_F(SettingsNotKeptTest, AChoiceThatCannotBeKeptIsSaidOnceInEitherLanguage) {
    struct Case {
        Obstacle obstacle;
        bool chinese;
        QString said;
    };
    const Case cases[] = {
        {{"a folder", putFolder, kNoLimit}, false, notKept("it is a folder")},
        {{"a folder", putFolder, kNoLimit}, true, notKeptChinese("它是一个文件夹")},
        {{"a full disk", [](const QString&) {}, 1}, false, notKept("File too large")},
        {{"a full disk", [](const QString&) {}, 1}, true, notKeptChinese("File too large")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.obstacle.what) + (c.chinese ? " in Chinese" : " in English"));
        QFile::remove(settingsPath());
        QDir(settingsPath()).removeRecursively();
        startLinked();
        app->language().ChineseUi = c.chinese;
        pressOptions();
        OptionsWindow& options = app->optionsWindow();
        ASSERT_TRUE(options.isVisible());
        const QByteArray before = readFile(settingsPath());
        c.obstacle.place(settingsPath());
        dialogs.shown.clear();

        underLimit(c.obstacle, [&] {
            dragThumb(options, {-200, 20, 20});
            test::PressAt(options, options.Option1[2]);
        });
        EXPECT_EQ(dialogs.texts(), QStringList{c.said}) << dialogs.texts().join('|').toStdString();
        EXPECT_EQ(dialogs.shown.back().icon, DialogIcon::Warning);
        // In effect all the same.
        EXPECT_EQ(options.TxtMasterVoume->text(), "32");  // Left 5160 + 2 x 300 twips
        EXPECT_DOUBLE_EQ(window().windowOpacity(), 187 / 255.0);
        EXPECT_EQ(window().SkinIndex, 0) << "\"Style - 3\"";
        if (c.obstacle.limit != kNoLimit) {
            EXPECT_EQ(readFile(settingsPath()), before);
        }
        options.close();
    }
}

// The language choice of the welcome window says so too, and the session says it only once:
// the main window's load, whose style record cannot be written either, says nothing more.
TEST_F(SettingsNotKeptTest, TheLanguageChoiceSaysItOncePerSession) {
    build();
    app->start();
    app->splashWindow()->Timer1_Timer();
    WelcomeWindow* welcome = app->welcomeWindow();
    ASSERT_TRUE(welcome && welcome->isVisible());
    putFolder(settingsPath());
    dialogs.shown.clear();

    test::PressAt(*welcome, welcome->Label3[0]);
    EXPECT_EQ(dialogs.texts(), QStringList{notKept("it is a folder")})
        << dialogs.texts().join('|').toStdString();
    test::PressAt(*welcome, welcome->CmdDemoMode);
    finishLoad(app->mainWindow());
    EXPECT_TRUE(app->mainWindow().isEnabled());
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace kp
