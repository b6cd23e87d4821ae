#include <gtest/gtest.h>

#include <set>

#include "base/object_name.h"

#include "base/chinese_captions.h"
#include "shell/lockable_controls.h"
#include "editor_fixture.h"

namespace kp {
namespace {

class ControlNamesTest : public test::EditorFixture {};

// The lock table and the main window's caption table name controls by array and index. Each
// name must be a control of the window, or a control the parameter model binds and a page
// builds; anything else is a typo that would be passed over without a word.
TEST_F(ControlNamesTest, EveryNameInTheLockAndCaptionTablesIsKnown) {
    build();
    app->enterDemoState();
    MainWindow& w = app->mainWindow();
    finishLoad(w);

    std::set<Ctl> bound;
    for (const auto& [key, binding] : app->core().controlMap.all()) bound.insert(key.array);
    // Controls of the strips and pages that carry no parameter of their own: commands, frames
    // and captions.
    const std::set<Ctl> unbound{Ctl::ImgOutCopy, Ctl::LblOutCopy,
                                    Ctl::Frame1,   Ctl::Frame2,     Ctl::LblLPEQMIC,
                                    Ctl::LblLimiter, Ctl::LblMixer, Ctl::LblMenu,    Ctl::ImgMenu,
                                    Ctl::Label1,   Ctl::LblTap,     Ctl::ImgTap,     Ctl::PicTap};

    auto known = [&](Ctl array, int index) {
        return w.control(array, index) != nullptr || bound.count(array) || unbound.count(array);
    };
    for (const LockableControls& row : kLockableControls)
        for (int i = row.first; i <= row.last; ++i)
            EXPECT_TRUE(known(row.name, i)) << CtlText(row.name) << "(" << i << ")";
    for (const CaptionRow& row : ChineseMainRows()) {
        ASSERT_TRUE(row.control) << "the main window's table captions only its controls";
        EXPECT_TRUE(known(*row.control, row.index))
            << CtlText(*row.control) << "(" << row.index << ")";
    }
}

// The frequency and Q thumbs of the bands and filters lie outside their slider's visible area:
// nobody can press them, and the window does not build them. By name, from the slider tables.
std::set<QString> hiddenFrequencyAndQThumbs() {
    std::set<QString> names;
    auto add = [&](Ctl array, int index) {
        names.insert(ObjectName(array, index));
    };
    for (int b = 0; b < 10; ++b) {
        add(Ctl::ImgMicrophone, 77 + 3 * b);
        add(Ctl::ImgMicrophone, 78 + 3 * b);
        add(Ctl::ImgMusic, 3 * b);
        add(Ctl::ImgMusic, 3 * b + 1);
    }
    for (int b = 0; b < 3; ++b)  // echo and reverb pre-EQ bands
        for (int first : {33 + 3 * b, 42 + 3 * b}) {
            add(Ctl::Image7, first);
            add(Ctl::Image7, first + 1);
        }
    for (int n = 0; n < 5; ++n) {
        for (int f = 0; f < 3; ++f) {  // Filter-1..3: gain thumb 218 + 9n + 3f
            add(Ctl::Image6, 216 + 9 * n + 3 * f);
            add(Ctl::Image6, 217 + 9 * n + 3 * f);
        }
        for (int gain : {32 - 6 * n, 35 - 6 * n}) {  // Filter-4 and Filter-5
            add(Ctl::Image6, gain - 2);
            add(Ctl::Image6, gain - 1);
        }
    }
    return names;
}

// Whatever the control map binds is a widget of the window under its own name; only the hidden
// frequency and Q thumbs are not there.
TEST_F(ControlNamesTest, EveryControlTheMapBindsIsAWidgetOfItsName) {
    build();
    app->enterDemoState();
    MainWindow& w = app->mainWindow();
    finishLoad(w);
    const std::set<QString> hidden = hiddenFrequencyAndQThumbs();
    int found = 0;
    for (const auto& [key, binding] : app->core().controlMap.all()) {
        const QString name = key.objectName();
        if (hidden.count(name)) continue;
        QWidget* control = w.control(key.array, key.index);
        EXPECT_NE(control, nullptr) << name.toStdString() << " is bound but not built";
        found += control != nullptr;
    }
    EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace kp
