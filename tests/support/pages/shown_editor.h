#pragma once

#include <QTest>

#include "shell/editor_fixture.h"

namespace kp::test {

// The editor as a person finds it after the start in demo mode, a device linked behind it, its
// window shown and active; the mouse reaches it through the window, as the window system
// delivers it.
class ShownEditor : public EditorFixture {
protected:
    MainWindow& shownEditor(FakeDevice device = FakeDevice::echo()) {
        build();
        app->enterDemoState();
        MainWindow& w = app->mainWindow();
        finishLoad(w);
        linkDevice(std::move(device));
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        log->writes.clear();
        return w;
    }

    // A click (press and release at one point) through the window.
    static void clickAt(MainWindow& w, QPoint at) {
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    }
    static QPoint centreIn(MainWindow& w, QWidget& c) { return c.mapTo(&w, c.rect().center()); }

    // The page tab, then the channel tab, clicked as a person does.
    void bringToFront(MainWindow& w, int page, int channel) {
        clickAt(w, centreIn(w, w.ImgTap.at(page)));
        ASSERT_EQ(w.frontPage(), page);
        if (channel < 0) return;
        clickAt(w, centreIn(w, w.LblPost.at(channel)));
        ASSERT_EQ(w.frontSubPage(), channel);
    }
};

}  // namespace kp::test
