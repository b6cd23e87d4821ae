#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/lookup_tables.h"
#include "curves/eq_graphs.h"
#include "pages/views/curve_view.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/param_table.h"
#include "params/param_writer.h"
#include "resources/pictures.h"
#include "support/sender_rig.h"
#include "widgets/control_array.h"
#include "widgets/panels.h"

namespace kp {
namespace {

// Edits through the road with a curve view on graphs that are not shown.
struct CurveRig : test::SenderRig {
    LookupTables tables;
    ParamTable table;
    ControlMap map{table};
    ParamWriter writer{table, image, cache, senders};
    EditRoad road{table, writer, outputLink};
    QWidget holder;
    ControlArray<GraphCanvas> PicEQ;
    std::unique_ptr<EqGraphs> graphs;
    std::unique_ptr<CurveView> view;

    CurveRig() {
        link.SendsSuppressed = true;
        for (int g = 0; g < 8; ++g) PicEQ.add(g, new GraphCanvas(QPixmap(576, 274), &holder));
        graphs = std::make_unique<EqGraphs>(PicEQ, tables);
        view = std::make_unique<CurveView>(table, map, image, tables, *graphs);
        road.addView(view.get());
    }
    // The graph's total at the grid point nearest a frequency.
    double at(int graph, int hz) const {
        const auto& grid = CurveFreqGrid();
        const auto it = std::lower_bound(grid.begin(), grid.end(), hz);
        return graphs->curves().graph(graph).total()[static_cast<std::size_t>(it - grid.begin())];
    }
    void edit(ParamId id, int code) { road.edit(id, code, Origin::Drag); }
};

constexpr int k500Hz = 56;  // FreqIndex of 500 Hz, a point of the curve grid

TEST(CurveView, InputBandDrawsOnlyWhileItsBlockIsActive) {
    CurveRig rig;
    const ParamId freq = rig.table.MicPeq(3, OutKind::FilterFreq);
    const ParamId gain = rig.table.MicPeq(3, OutKind::FilterGain);
    const ParamId block = rig.table.SentBy(Send::PeqActive, SectionMic, 0);
    ASSERT_EQ(rig.tables.FreqTable(k500Hz), 500);
    rig.edit(freq, k500Hz);
    rig.edit(gain, 48);  // +12 dB
    EXPECT_NEAR(rig.at(EqGraphMic, 500), 12.0, 0.05);

    rig.edit(block, 1);  // bypassed: every band flat, the texts keep their values
    EXPECT_NEAR(rig.at(EqGraphMic, 500), 0.0, 1e-9);
    rig.edit(gain, 40);  // a band edit while bypassed stores but does not draw
    EXPECT_NEAR(rig.at(EqGraphMic, 500), 0.0, 1e-9);
    rig.edit(block, 0);  // active again: drawn with the gain it has now (+8 dB)
    EXPECT_NEAR(rig.at(EqGraphMic, 500), 8.0, 0.05);

    rig.edit(rig.table.MicPeq(3, OutKind::FilterSwitch), 1);  // the band's own switch off
    EXPECT_NEAR(rig.at(EqGraphMic, 500), 0.0, 1e-9);
}

TEST(CurveView, OutputFilterOneIsABellOrALowShelfByItsType) {
    CurveRig rig;
    const int c = 1;  // CH2, graph 3
    rig.edit(rig.table.Out(c, OutKind::FilterFreq, 0), k500Hz);
    rig.edit(rig.table.Out(c, OutKind::FilterGain, 0), 48);
    EXPECT_NEAR(rig.at(EqGraphCh2, 500), 12.0, 0.05);  // a bell at 500 Hz
    EXPECT_NEAR(rig.at(EqGraphCh2, 20), 0.0, 0.05);

    rig.edit(rig.table.Out(c, OutKind::FilterType, 0), 1);  // low shelf
    EXPECT_NEAR(rig.at(EqGraphCh2, 500), 6.0, 0.05);
    EXPECT_NEAR(rig.at(EqGraphCh2, 20), 12.0, 0.1);

    rig.edit(rig.table.Out(c, OutKind::PeqBlock), 1);  // PEQ bypassed: flat
    EXPECT_NEAR(rig.at(EqGraphCh2, 20), 0.0, 1e-9);
}

TEST(CurveView, CrossoverAlwaysDrawsAndIsFlatWhileBypassed) {
    CurveRig rig;
    const int c = 2;  // CH3, graph 4
    rig.edit(rig.table.Out(c, OutKind::PeqBlock), 1);  // has no say over the crossover
    rig.edit(rig.table.Out(c, OutKind::HpFreq), k500Hz);
    rig.edit(rig.table.Out(c, OutKind::HpSlope), 5);   // Butterworth 24
    rig.edit(rig.table.Out(c, OutKind::HpSwitch), 0);  // in circuit
    EXPECT_NEAR(rig.at(EqGraphCh3, 500), -3.01, 0.02);
    rig.edit(rig.table.Out(c, OutKind::HpSwitch), 1);  // bypassed: flat, slope kept
    EXPECT_NEAR(rig.at(EqGraphCh3, 500), 0.0, 1e-9);
    EXPECT_EQ(rig.image.GetImageByte(434), 5);
}

// A refresh holds the redraws: nothing is drawn during the walk, and at the release every
// element shaped by the walk is drawn once, as edit-by-edit drawing would have left it.
TEST(CurveView, HeldRedrawsEndAsEditByEditDrawing) {
    CurveRig held, direct;
    const auto walk = [](CurveRig& rig) {
        const ParamTable& t = rig.table;
        const std::pair<ParamId, int> edits[] = {
            {t.MicPeq(3, OutKind::FilterFreq), k500Hz},
            {t.MicPeq(3, OutKind::FilterGain), 48},
            {t.Out(1, OutKind::FilterGain, 0), 40},
            {t.Out(1, OutKind::FilterType, 0), 1},  // CH2 Filter-1 a low shelf
            {t.Out(2, OutKind::HpFreq), 60},
            {t.Out(2, OutKind::HpSlope), 6},
        };
        for (const auto& [id, code] : edits) rig.road.edit(id, code, Origin::Refresh);
    };
    held.road.holdRedraws();
    walk(held);
    EXPECT_NEAR(held.at(EqGraphMic, 500), 0.0, 1e-9) << "drawn before the release";
    held.road.releaseRedraws();
    walk(direct);
    EXPECT_NEAR(held.at(EqGraphMic, 500), 12.0, 0.05);
    for (int g = 0; g < 7; ++g) {
        const auto& a = held.graphs->curves().graph(g).total();
        const auto& b = direct.graphs->curves().graph(g).total();
        for (std::size_t i = 0; i < a.size(); ++i) ASSERT_DOUBLE_EQ(a[i], b[i]) << g << " " << i;
    }
}

}  // namespace
}  // namespace kp
