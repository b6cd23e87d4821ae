/*
 * Builds the main window's parts as the program wires them: the link on the given clock, pump,
 * dialogs and opener, the senders on the link, and the core on the image, senders and state. The
 * window is made only on first use, given idle program hooks and loaded once, so every accessor
 * after that returns the same window.
 */
#include "support/pages/screen_parts.h"

#include "shell/app_context.h"
#include "support/idle_hooks.h"

namespace kp::test {

ScreenParts::ScreenParts(const AppEnvironment& env)
    : dialogs_(env.dialogs),
      pump_(env.pump),
      folder_(env.folder),
      link_(env.clock, env.pump, env.dialogs, env.opener, language_),
      senders_(link_),
      core_(image_, senders_, state_),
      settings_(folder_),
      messageBoxes_(pictures_, language_),
      menu_(IdleMenuHooks()) {}

std::unique_ptr<EditorWindow> ScreenParts::makeWindow(MainWindowHooks hooks,
                                                      const CommandMenu::Hooks& menu) {
    return std::make_unique<EditorWindow>(
        EditorWindowServices{{pictures_, tables_, settings_, link_, pump_, messageBoxes_,
                              language_},
                             core_, image_, senders_, dialogs_, folder_, menu, {}},
        std::move(hooks));
}

EditorWindow& ScreenParts::editorWindow() {
    if (!editor_) {
        MainWindowHooks hooks = IdleProgramHooks();
        // editor_ is assigned before Form_Load runs, so this hook reaches the window from its
        // first call on.
        hooks.menuCommand = [this](int index) { editor_->window().ApplySkin(index); };
        editor_ = makeWindow(std::move(hooks), menu_);
        editor_->window().Form_Load();
    }
    return *editor_;
}

}  // namespace kp::test
