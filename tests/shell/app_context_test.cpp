#include <gtest/gtest.h>

#include <QPushButton>

#include "editor_fixture.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"

namespace kp {
namespace {

class AppContextTest : public test::EditorFixture {};

TEST_F(AppContextTest, SplashWelcomeAndDemoModeOpenTheMainWindow) {
    build();
    app->start();
    ASSERT_TRUE(app->splashWindow());
    EXPECT_TRUE(app->splashWindow()->isVisible());
    EXPECT_FALSE(app->hasMainWindow());

    app->splashWindow()->Timer1_Timer();
    WelcomeWindow* welcome = app->welcomeWindow();
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_FALSE(app->splashWindow()->isVisible());

    welcome->CmdDemoMode->click();
    EXPECT_FALSE(welcome->isVisible());
    ASSERT_TRUE(app->hasMainWindow());
    MainWindow& w = app->mainWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(app->link().LinkDown);
    EXPECT_TRUE(app->systemLock().SystemUnlocked);
    EXPECT_EQ(w.Label1.at(234).text(), "DEMO @ USB NOT Connected");
    EXPECT_EQ(w.Label1.at(234).foreColor(), QColor(255, 0, 0));
    EXPECT_TRUE(w.LoadGUITimer.isActive());
    EXPECT_EQ(programEnds, 0);

    finishLoad(w);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.ImgTap.at(0).isEnabled()) << "the demo state counts as unlocked";
    EXPECT_FALSE(w.TimerKey.isActive());
    EXPECT_TRUE(opener.opened.empty()) << "no port is touched in the demo state";
}

TEST_F(AppContextTest, TheSettingsFolderIsCreatedWhenMissing) {
    ASSERT_FALSE(QDir(folder.path()).exists());
    build();
    EXPECT_TRUE(QDir(folder.path()).exists());
}

}  // namespace
}  // namespace kp
