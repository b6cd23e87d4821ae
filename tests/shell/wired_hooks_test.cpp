// Every hook the main window and the command menu call is wired when the program, or the screen
// alone, is put together; one left unset stops the building, naming itself.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "support/idle_hooks.h"
#include "support/pages/screen_rig.h"

namespace kp {
namespace {

using ProgramHooksTest = test::EditorFixture;
using ScreenHooksTest = test::ScreenRig;

TEST_F(ProgramHooksTest, TheProgramWiresEveryHook) {
    build();
    MainWindow& w = app->mainWindow();
    EXPECT_NO_THROW(w.hooks().requireWired());
    EXPECT_NO_THROW(app->commandMenu().hooks.requireWired());
}

TEST_F(ScreenHooksTest, TheScreenWiresEveryHookOfTheWindowsLoadAndExit) {
    build();
    EXPECT_NO_THROW(app->mainWindow().hooks().requireWired());
}

// An unset hook, of the window or of the menu, is refused by its name.
TEST(WiredHooks, AnUnsetHookIsNamed) {
    struct Case {
        const char* hook;
        void (*unset)(MainWindowHooks&, CommandMenu::Hooks&);
    };
    const Case cases[] = {
        {"main window hook hideWelcomeWindow",
         [](MainWindowHooks& w, CommandMenu::Hooks&) { w.hideWelcomeWindow = nullptr; }},
        {"main window hook LoadGuiFromImage",
         [](MainWindowHooks& w, CommandMenu::Hooks&) { w.LoadGuiFromImage = nullptr; }},
        {"main window hook endProgram",
         [](MainWindowHooks& w, CommandMenu::Hooks&) { w.endProgram = nullptr; }},
        {"command menu hook RefreshScreenFromImage",
         [](MainWindowHooks&, CommandMenu::Hooks& m) { m.RefreshScreenFromImage = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        MainWindowHooks window = test::IdleWindowHooks();
        CommandMenu::Hooks menu = test::IdleMenuHooks();
        EXPECT_NO_THROW(window.requireWired());
        EXPECT_NO_THROW(menu.requireWired());
        c.unset(window, menu);
        try {
            window.requireWired();
            menu.requireWired();
            ADD_FAILURE() << "nothing refused";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string(c.hook) + " is not wired");
        }
    }
}

}  // namespace
}  // namespace kp
