// Starts the real program offscreen and lets it walk its own start-up into the demo state.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace kp {
namespace {

struct EditorRun {
    QProcess::ExitStatus status;
    int code;
    QString out;
    QString err;
};

// Runs the program into the demo state and out again; childSetUp runs in the child just before
// the program starts.
EditorRun runToDemo(const QString& program, std::function<void()> childSetUp = {}) {
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KP_TEST_STARTUP", "demo");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    editor.setProcessEnvironment(env);
    if (childSetUp) editor.setChildProcessModifier(childSetUp);
    editor.start(program, {});
    EXPECT_TRUE(editor.waitForStarted(10000));
    // 2 s of splash and 2.1 s of load ticks are the program's own waits.
    EXPECT_TRUE(editor.waitForFinished(60000)) << "the program did not end by itself";
    return {editor.exitStatus(), editor.exitCode(),
            QString::fromLocal8Bit(editor.readAllStandardOutput()),
            QString::fromLocal8Bit(editor.readAllStandardError())};
}

constexpr char kDemoReached[] = "main window enabled, status \"DEMO @ USB NOT Connected\"";

TEST(EditorSmokeTest, StartsIntoTheDemoStateAndExitsCleanly) {
    const EditorRun run = runToDemo(QStringLiteral(KP_EDITOR_BINARY));
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(kDemoReached)) << run.out.toStdString();
}

// Under a file size limit of 0 bytes, with SIGXFSZ at its default (which would end the program),
// the program's first write, the style record of a new settings file, fails with its reason and
// the start-up goes on: the program itself ignores the signal.
TEST(EditorSmokeTest, AFileSizeLimitFailsTheWriteWithAMessageAndTheProgramRunsOn) {
    // The program keeps its files in "Presets" beside itself: a link of it in a fresh folder
    // (on the build's own disk) starts without a settings file.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + "/fresh-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath("karaoke-editor");
    if (::link(KP_EDITOR_BINARY, QFile::encodeName(program).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(KP_EDITOR_BINARY, program));
    }

    const EditorRun run = runToDemo(program, [] {
        const rlimit none{0, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &none);
        std::signal(SIGXFSZ, SIG_DFL);  // whatever the test process does with it
    });
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.err.toStdString();
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("message \"Could not write \"System.QSV\": File too large\n"
                                 "The settings are in use now, but will not be kept for the next "
                                 "start.\""))
        << run.out.toStdString();
    EXPECT_EQ(run.out.count("message "), 1) << "said once";
    EXPECT_TRUE(run.out.contains(kDemoReached)) << run.out.toStdString();
    EXPECT_EQ(QDir(dir.filePath("Presets")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"System.QSV"});
    EXPECT_EQ(QFileInfo(dir.filePath("Presets/System.QSV")).size(), 0);
}

}  // namespace
}  // namespace kp
