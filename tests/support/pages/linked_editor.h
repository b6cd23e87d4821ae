#pragma once

#include "shell/editor_fixture.h"

namespace kp::test {

// An editor on fakes linked to an echoing device, its screen and register groups showing the
// image as it is now, and nothing written yet.
class LinkedEditor : public EditorFixture {
protected:
    MainWindow& linkedEditor() {
        build();
        linkDevice();
        MainWindow& w = app->mainWindow();
        w.hooks().LoadGuiFromImage();
        log->writes.clear();
        return w;
    }
    int byte(int at) { return app->image().GetImageByte(at); }
};

}  // namespace kp::test
