#pragma once

#include "shell/app_context.h"
#include "shell/main_window.h"
#include "support/editor_on_fakes.h"

namespace kp::test {

// The whole program on fakes: the windows, the link, the menu, the lock and the start-up.
class EditorFixture : public EditorOnFakes<AppContext> {
protected:
    // Runs the start-up load timer to its refreshing tick.
    void finishLoad(MainWindow& w) {
        for (int tick = 0; tick < 21 && w.LoadGUITimer.isActive(); ++tick) w.LoadGUITimer_Timer();
    }
};

}  // namespace kp::test
