/*
 * Checks the reset-to-flat action of the parametric EQ. EQ_FlatImage_Click asks a Yes/No question
 * first. On Yes, it walks a section's ten bands in order, and for each band it calls
 * restoreFreqQTexts and then setBandGainFlat. The window is disabled and the busy cursor shown
 * while this runs, and both are restored afterwards. FlattenPeq acts only on sections 0 and 1,
 * which the tests see on the mic and music graphs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <memory>
#include <vector>

#include "curves/eq_flat.h"
#include "base/ui_language.h"
#include "curves/eq_graphs.h"
#include "resources/control_painter.h"
#include "support/scripted_dialogs.h"

namespace kp {
namespace {

// Builds one canvas per graph, parented to window, and an EqGraphs with band 3 switched off.
// EqFlat gets hooks that log every call into calls.
class EqFlatTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int g = 0; g < kEqGraphCount; ++g) {
            canvases.push_back(std::make_unique<GraphCanvas>(paintGraphGrid(), &window));
            PicEQ.add(g, canvases.back().get());
        }
        // Band 3 of both sections is switched off.
        graphs = std::make_unique<EqGraphs>(
            PicEQ, tables, CurveSwitches{[](int, int band) { return band == 3; }, {}, {}});
        // Each hook logs its kind ('r' restore or 'g' gain), the section and band, and whether the
        // window was enabled and the busy cursor shown at that moment. Restore hands back fixed
        // texts.
        FlattenPeqHooks hooks;
        hooks.restoreFreqQTexts = [this](int section, int band) {
            calls.push_back({'r', section, band, window.isEnabled(), busy()});
            return FlattenPeqHooks::BandTexts{"1000", "1.0"};
        };
        hooks.setBandGainFlat = [this](int section, int band) {
            calls.push_back({'g', section, band, window.isEnabled(), busy()});
        };
        flat = std::make_unique<EqFlat>(window, dialogs, language, *graphs, std::move(hooks));
    }
    // True only when an override cursor is set and its shape is BusyCursor. overrideCursor() is
    // null when none is set, hence the first test.
    static bool busy() {
        return QApplication::overrideCursor() &&
               QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    }
    // A graph is flat only when every point of its summed curve is exactly zero.
    bool totalFlat(int graph) const {
        for (double v : graphs->curves().graph(graph).total())
            if (v != 0) return false;
        return true;
    }

    struct Call {
        char what;
        int section, band;
        bool windowEnabled, busyPointer;
    };
    QWidget window;
    const LookupTables tables;
    test::ScriptedDialogs dialogs;
    UiLanguage language;
    std::vector<std::unique_ptr<GraphCanvas>> canvases;
    ControlArray<GraphCanvas> PicEQ;
    std::unique_ptr<EqGraphs> graphs;
    std::unique_ptr<EqFlat> flat;
    std::vector<Call> calls;
};

// One mic band is raised to 12 dB. Answering No must show the question exactly once, make no hook
// calls and leave the mic curve raised.
TEST_F(EqFlatTest, AsksFirstAndNoLeavesEverything) {
    graphs->UpdateInputPeqCurve(0, 1000, 1, 12, EqGraphMic);
    dialogs.answers = {DialogAnswer::No};
    flat->EQ_FlatImage_Click(0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Reset All EQs to Flat, are you sure?");
    EXPECT_EQ(dialogs.shown[0].title, "Message");
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::YesNo);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(totalFlat(EqGraphMic));
}

TEST_F(EqFlatTest, TenBandsInOrderWhileTheWindowIsDisabledAndBusy) {
    for (int b = 0; b < 10; ++b) {
        graphs->UpdateInputPeqCurve(b, 100 * (b + 1), 2, 6, EqGraphMic);
        graphs->UpdateInputPeqCurve(b, 100 * (b + 1), 2, 6, EqGraphMusic);
    }
    dialogs.answers = {DialogAnswer::Yes};
    flat->EQ_FlatImage_Click(0);

    // Ten bands times two hooks gives 20 calls, interleaved per band. Band 4, for example, is
    // calls[8] 'r' then calls[9] 'g'.
    ASSERT_EQ(calls.size(), 20u);
    for (int b = 0; b < 10; ++b) {
        // Band 3 is switched off and is still set flat through the road.
        for (int step = 0; step < 2; ++step) {
            const Call& c = calls[static_cast<std::size_t>(2 * b + step)];
            EXPECT_EQ(c.what, step == 0 ? 'r' : 'g') << "band " << b;
            EXPECT_EQ(c.section, 0);
            EXPECT_EQ(c.band, b);
            EXPECT_FALSE(c.windowEnabled) << "band " << b;
            EXPECT_TRUE(c.busyPointer) << "band " << b;
        }
    }
    // Once done, the window is enabled again and the override cursor is gone.
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(totalFlat(EqGraphMic));
    // Click 0 flattens only section 0, so the raised music curve stays.
    EXPECT_FALSE(totalFlat(EqGraphMusic));
}

// Sections 2 and -1 produce no calls at all. Section 1 gives its 20 calls, all tagged section 1,
// and flattens music but not mic.
TEST_F(EqFlatTest, MusicSectionOnlyAndOtherSectionsNothing) {
    graphs->UpdateInputPeqCurve(4, 1000, 1, 12, EqGraphMic);
    graphs->UpdateInputPeqCurve(4, 1000, 1, 12, EqGraphMusic);
    flat->FlattenPeq(2);
    flat->FlattenPeq(-1);
    EXPECT_TRUE(calls.empty());
    flat->FlattenPeq(1);
    ASSERT_EQ(calls.size(), 20u);
    for (const Call& c : calls) EXPECT_EQ(c.section, 1);
    EXPECT_TRUE(totalFlat(EqGraphMusic));
    EXPECT_FALSE(totalFlat(EqGraphMic));
}

}  // namespace
}  // namespace kp
