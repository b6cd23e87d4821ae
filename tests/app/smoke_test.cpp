// Starts the real program offscreen and lets it walk its own start-up into the demo state.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace kp {
namespace {

TEST(EditorSmokeTest, StartsIntoTheDemoStateAndExitsCleanly) {
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KP_TEST_STARTUP", "demo");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    editor.setProcessEnvironment(env);
    editor.start(QStringLiteral(KP_EDITOR_BINARY), {});
    ASSERT_TRUE(editor.waitForStarted(10000));
    // 2 s of splash and 2.1 s of load ticks are the program's own waits.
    ASSERT_TRUE(editor.waitForFinished(60000)) << "the program did not end by itself";
    const QString out = QString::fromLocal8Bit(editor.readAllStandardOutput());
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0) << editor.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains("main window enabled, status \"DEMO @ USB NOT Connected\""))
        << out.toStdString();
}

}  // namespace
}  // namespace kp
