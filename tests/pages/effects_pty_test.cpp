// A drag and a switch of the Effects page in the real editor over a pseudo-terminal to the
// simulated device: what the device stores.
#include <gtest/gtest.h>

#include "shell/main_window.h"
#include "support/pages/pty_editor.h"
#include "support/pages/thumb_drags.h"

namespace kp {
namespace {

class EffectsPtyTest : public test::PtyScreenRig {};

TEST_F(EffectsPtyTest, ADragAndASwitchLandInTheDevicesImage) {
    MainWindow& w = linkedEditor();
    ASSERT_FALSE(HasFailure());

    test::DragAndRelease(w.Image7.at(16), 0);  // echo delay at the top: 680 ms
    emit w.ImgCHPEQbypass.at(31).clicked();    // reverb pre-EQ band 2 off

    EXPECT_FALSE(app->link().LinkDown) << dialogs.texts().join("; ").toStdString();
    const ParamImage::Bytes device = simulator.image();
    EXPECT_EQ(device[96], 68);
    EXPECT_EQ(device[173], 1);
    EXPECT_EQ(device, app->image().bytes());
    EXPECT_EQ(w.TxtEffect.at(13).text(), "680");
}

}  // namespace
}  // namespace kp
