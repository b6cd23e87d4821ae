#include <gtest/gtest.h>

#include <set>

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

    std::set<QString> bound;
    for (const auto& [key, binding] : app->core().controls.all()) bound.insert(key.array);
    // Controls of the strips and pages that carry no parameter of their own: commands, frames
    // and captions.
    const std::set<QString> unbound{"caption",  "ImgOutCopy", "LblOutCopy",
                                    "Frame1",   "Frame2",     "FrameMicEQ", "LblLPEQMIC",
                                    "LblLimiter", "LblMixer", "LblMenu",    "ImgMenu",
                                    "Label1",   "LblTap",     "ImgTap",     "PicTap"};

    auto known = [&](const QString& array, int index) {
        return w.control(array, index) != nullptr || bound.count(array) || unbound.count(array);
    };
    for (const LockableControls& row : kLockableControls)
        for (int i = row.first; i <= row.last; ++i)
            EXPECT_TRUE(known(QString::fromLatin1(row.name), i)) << row.name << "(" << i << ")";
    for (const CaptionRow& row : ChineseMainRows())
        EXPECT_TRUE(known(row.control, row.index))
            << row.control.toStdString() << "(" << row.index << ")";
}

}  // namespace
}  // namespace kp
