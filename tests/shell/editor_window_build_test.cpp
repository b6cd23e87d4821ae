// The main window with its screen refuses to be built with a hook of the program or the menu left
// unset, naming the hook, and unwinds what it had built without touching freed memory.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/idle_hooks.h"
#include "support/pages/screen_rig.h"
#include "widgets/value_box.h"

namespace kp::test {
namespace {

using EditorWindowBuild = ScreenRig;

TEST_F(EditorWindowBuild, AnUnsetHookStopsTheBuildNamingIt) {
    const struct {
        const char* message;
        std::function<void(MainWindowHooks&, CommandMenu::Hooks&)> unset;
    } cases[] = {
        {"main window hook openLockDialog is not wired",
         [](MainWindowHooks& w, CommandMenu::Hooks&) { w.openLockDialog = nullptr; }},
        {"main window hook endProgram is not wired",
         [](MainWindowHooks& w, CommandMenu::Hooks&) { w.endProgram = nullptr; }},
        {"command menu hook EnableOutputLinks is not wired",
         [](MainWindowHooks&, CommandMenu::Hooks& m) { m.EnableOutputLinks = nullptr; }},
    };
    build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        MainWindowHooks hooks = IdleProgramHooks();
        CommandMenu::Hooks menu = IdleMenuHooks();
        c.unset(hooks, menu);
        try {
            app->makeWindow(std::move(hooks), menu);
            ADD_FAILURE() << "the window was built";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // The same parts still build a whole window afterwards.
    EXPECT_NO_THROW(app->makeWindow(IdleProgramHooks(), IdleMenuHooks()));
}

// A screen that stops half-built (a thumb without its parameter) has already put value boxes on
// the window, and its services go before the window does.
TEST(EditorWindowUnwinding, AValueBoxOutlivesItsServices) {
    QWidget window;
    auto services = std::make_unique<ValueBoxServices>();
    auto* focused = new ValueBox(Ctl::TxtEffect, 0, *services, &window);
    auto* other = new ValueBox(Ctl::TxtEffect, 1, *services, &window);
    focused->GotFocus();
    ASSERT_EQ(services->focused, focused);
    delete focused;
    EXPECT_EQ(services->focused, nullptr);  // no box left named as holding the focus

    other->GotFocus();
    services.reset();
    delete other;
}

}  // namespace
}  // namespace kp::test
