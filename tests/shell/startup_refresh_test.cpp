#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "link/param_image.h"
#include "params/edit_road.h"
#include "support/frame_lines.h"

namespace kp {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Answers the lock-block read with an unlocked block, gives the release frame no echo and
// echoes every other frame (the KeyShift query so answers key 0).
test::FakeDevice unlockedDevice() {
    return {[](const Bytes& w) -> std::vector<Bytes> {
        const Bytes lockBlock{0xF0, 0xE6, 0x6A, 0x12, 0, 0, 0, 0, 0, 0, 0xF7};
        if (w == lockBlock) return {Bytes(16, 0)};
        if (w.size() == 11 && w[2] == 0x0F) return {};
        return {w};
    }};
}

// What the screen is told, with the link's gate at that moment.
struct Seen final : EditView {
    explicit Seen(const DeviceLink& link) : link(link) {}
    void showParam(ParamId id, int code, Origin origin) override {
        edits.push_back({id, code, origin, link.SendsSuppressed});
    }
    void redrawGraph(ParamId, int, Origin) override {}
    struct Edit {
        ParamId id;
        int code;
        Origin origin;
        bool suppressed;
    };
    const DeviceLink& link;
    std::vector<Edit> edits;
};

class StartupRefreshTest : public test::EditorFixture {};

// The load timer's 21st tick puts the device's image on the screen through the edit road with
// sends suppressed: the device gets its lock and KeyShift requests and no parameter frame; the
// register cache then holds the image, so the next edit sends the image's block.
TEST_F(StartupRefreshTest, LoadTimerRefreshesTheScreenAndSendsNoParameter) {
    build();
    linkDevice(unlockedDevice());
    ParamImage& image = app->image();
    image.SetImageByte(731, 64);                      // master volume
    image.SetImageByte(316, 1), image.SetImageByte(317, 30), image.SetImageByte(318, 20);
    EditorCore& core = app->core();
    Seen seen(app->link());
    core.road.addView(&seen);
    MainWindow& w = app->mainWindow();

    finishLoad(w);

    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.LoadGUITimer.isActive());
    ASSERT_FALSE(seen.edits.empty());
    bool masterShown = false;
    for (const Seen::Edit& e : seen.edits) {
        EXPECT_EQ(e.origin, Origin::Refresh);
        // The KeyShift sync after the refresh only shows the device's key and the image's
        // settings.
        if (core.table[e.id].section != Section::KeyShift) {
            EXPECT_TRUE(e.suppressed);
        }
        masterShown = masterShown || (e.id == core.table.MasterVolume() && e.code == 64);
    }
    EXPECT_TRUE(masterShown);
    for (const Bytes& f : log->writes)
        EXPECT_TRUE(f[2] == 0x6A || f[2] == 0x5F) << "a frame of command " << int(f[2]);

    const std::size_t before = log->writes.size();
    core.road.edit(core.table.Out(0, OutKind::LimiterThreshold), 12, Origin::Drag);
    ASSERT_EQ(log->writes.size(), before + 1) << test::FrameLines(log->writes, before);
    EXPECT_EQ(log->writes.back(), (Bytes{0xF0, 0xE6, 0x0C, 16, 1, 0, 1, 30, 20, 12, 0xF7}));
}

}  // namespace
}  // namespace kp
