#include <gtest/gtest.h>

#include <QCheckBox>
#include <QWidget>

#include <memory>
#include <stdexcept>

#include "link_rig.h"
#include "outlink/out_link_boxes.h"
#include "support/frame_lines.h"
#include "support/pages/screen_rig.h"
#include "widgets/controls.h"

namespace kp {
namespace {

const QColor kGreen{0, 192, 0};
const QColor kLightBlue{125, 169, 234};

struct Boxes {
    explicit Boxes(EditorState& state) {
        for (int i = 0; i < 6; ++i) {
            auto* box = new QCheckBox(QStringLiteral("CH%1").arg(i + 1), &frame);
            SetBackColor(*box, kLightBlue);
            array.add(i, box);
        }
        handler = std::make_unique<OutLinkBoxes>(array, state);
    }
    QCheckBox& box(int i) { return array.at(i); }
    QWidget frame;
    ControlArray<QCheckBox> array{Ctl::OutLink};
    std::unique_ptr<OutLinkBoxes> handler;
};

// Ticking links from the next edit on and sends nothing: channels that differ stay different
// until one of them is edited, and then only that parameter follows.
TEST(OutLinkBoxes, TickingLinksWithoutCopyingAnything) {
    test::LinkRig rig;
    Boxes boxes{rig.outputLink};
    const auto before = rig.image.bytes();
    boxes.box(0).click();
    boxes.box(2).click();
    EXPECT_EQ(rig.outputLink.OutputLinked, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(BackColor(boxes.box(0)), kGreen);
    EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.image.bytes(), before);

    rig.road.edit(rig.out(3, OutKind::Gain), 55, Origin::Drag);
    EXPECT_EQ(rig.image.GetImageByte(315), 55);  // CH1 gain follows
    EXPECT_EQ(rig.image.GetImageByte(305), 10);  // its high-pass keeps its own

    boxes.box(2).click();
    EXPECT_FALSE(rig.outputLink.OutputLinked[2]);
    EXPECT_EQ(BackColor(boxes.box(2)), kLightBlue);
}

// A box grey by code changes neither colour nor flag; CH6's box changes colour only; any
// click ends a copy flag left behind.
TEST(OutLinkBoxes, GreyBoxAndSixthBox) {
    EditorState state;
    Boxes boxes{state};
    state.OutputLinked[1] = true;
    state.CopyInProgress = true;
    boxes.box(1).setCheckState(Qt::PartiallyChecked);
    boxes.handler->OutLink_Click(1);
    EXPECT_TRUE(state.OutputLinked[1]);
    EXPECT_EQ(BackColor(boxes.box(1)), kLightBlue);
    EXPECT_FALSE(state.CopyInProgress);

    boxes.box(5).click();
    EXPECT_EQ(BackColor(boxes.box(5)), kGreen);
    EXPECT_EQ(state.OutputLinked, (std::array<bool, 5>{false, true, false, false, false}));
}

// A preset load holds the links off and gives back those of the ticked boxes, also when it
// fails; nested holds give them back at the end of the outermost.
TEST(OutLinkBoxes, SuspensionKeepsTheTicksAndRestoresTheFlags) {
    EditorState state;
    Boxes boxes{state};
    boxes.box(0).click();
    boxes.box(3).click();
    try {
        const SuspendedOutputLinks load{*boxes.handler};
        EXPECT_EQ(state.OutputLinked, (std::array<bool, 5>{}));
        EXPECT_FALSE(boxes.box(0).isEnabled());
        EXPECT_TRUE(boxes.box(0).isChecked());
        EXPECT_EQ(BackColor(boxes.box(0)), kGreen);
        {
            const SuspendedOutputLinks recall{*boxes.handler};
        }
        EXPECT_EQ(state.OutputLinked, (std::array<bool, 5>{}));
        EXPECT_FALSE(boxes.box(5).isEnabled());
        throw std::runtime_error("file refused");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(state.OutputLinked, (std::array<bool, 5>{true, false, false, true, false}));
    EXPECT_TRUE(boxes.box(5).isEnabled());
}

// In the editor: the boxes set the flags, and the system lock disables them without touching
// the flags.
class OutLinkInEditor : public test::ScreenRig {};

TEST_F(OutLinkInEditor, LockDisablesTheBoxesAndKeepsTheFlags) {
    build();
    MainWindow& w = app->mainWindow();
    w.setEnabled(true);  // as the start-up refresh leaves it
    w.OutLink.at(2).click();
    EXPECT_TRUE(app->editorState().OutputLinked[2]);
    w.ApplySystemLock(false);
    EXPECT_FALSE(w.OutLink.at(2).isEnabled());
    EXPECT_TRUE(app->editorState().OutputLinked[2]);
    w.ApplySystemLock(true);
    EXPECT_TRUE(w.OutLink.at(2).isEnabled());
    EXPECT_TRUE(app->editorState().OutputLinked[2]);
}

}  // namespace
}  // namespace kp
