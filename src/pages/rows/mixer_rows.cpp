/*
 * Lays out the Mixer page as a grid of framed columns: a caption column of source names, one frame
 * per output channel, and one double-width AUX frame holding the buses L and R. Every cell is a
 * PageBlock from MixerCellBlock placed by cellPlace, so a source keeps the same row in every
 * column. Each block is realized through BuildBlock with the shared RowServices, and column
 * geometry comes from framePlace and the k constants, all in twips of the page.
 */
#include "pages/rows/mixer_rows.h"

#include <array>

#include "base/output_channels.h"
#include "pages/main_controls.h"
#include "params/output_controls.h"
#include "sliders/slider_track.h"

namespace kp {

namespace OC = OutputControls;

namespace {

// Index of the Mixer page in PicTap.
constexpr int kMixerPage = 3;
// Row order of the sources; the index into this array is the source number passed to
// OC::MixerLevel, OC::MixerPhasePair and cellPlace.
constexpr std::array<const char*, 5> kSources{"MIC", "Eff. L", "Eff. R", "L", "R"};

// The grid, in twips of the page: a caption column, then columns of kColumnPitch.
constexpr double kFirstColumn = 960, kColumnPitch = 1920, kFrameTop = 60;
constexpr double kFrameWidth = 1860, kFrameHeight = 8055;
// Inside a frame: the mute row under the caption, then the source rows.
constexpr double kCellLeft = 90, kCellWidth = 1700, kCellHeight = 1300;
constexpr double kHeaderTop = 330, kFirstRow = 780, kRowPitch = 1460;

// Place of a source row inside a frame: source 4 starts at 780 + 1460 * 4 = 6620 and ends at 7920,
// inside the 8055-high frame.
TwipsRect cellPlace(double left, int source) {
    return {left, kFirstRow + kRowPitch * source, kCellWidth, kCellHeight};
}

// A frame spanning `columns` grid columns: a single column is 1860 wide, and AUX at column 5 with
// two columns starts at 960 + 1920 * 5 = 10560 and is 1920 + 1860 = 3780 wide, so its second bus
// sits one pitch right of its first.
TwipsRect framePlace(int column, int columns) {
    return {kFirstColumn + kColumnPitch * column, kFrameTop,
            kColumnPitch * (columns - 1) + kFrameWidth, kFrameHeight};
}

// Creates the frame as a child of the page, places and shows it, and returns it as the parent for
// the column's blocks.
FramePanel& addFrame(QWidget& page, const QString& caption, const TwipsRect& place) {
    auto* frame = new FramePanel(caption, &page);
    Place(*frame, place);
    frame->show();
    return *frame;
}

// The mute row of a column: the bus caption and its mute switch (AUX only), and the "MUTE"
// label shown while the destination is muted.
PageBlock headerBlock(double left, const QString& bus, int muteSwitch, int muteLabel) {
    // An empty bus name leaves out the caption and a negative switch index leaves out the switch,
    // so the channel columns get only the MUTE label.
    PageBlock block{{left, kHeaderTop, kCellWidth, 360}, {}, false};
    if (!bus.isEmpty()) block.rows.push_back(TextRow(bus, {0, 45, 300, 270}));
    if (muteSwitch >= 0)
        block.rows.push_back(
            {RowKind::Switch, Ctl::ImgCHPEQbypass, muteSwitch, {360, 52, 540, 255}});
    block.rows.push_back({RowKind::Caption, Ctl::Label1, muteLabel,
                          {960, 45, 720, 270}, nullptr, QStringLiteral("MUTE")});
    return block;
}

}  // namespace

// The thumb row is placed at x 120 with a zero size, while the box and its "%" unit stand at x
// 420, and the Phase caption with the two lamps `phase` and `phase + 1` stands at x 1000.
PageBlock MixerCellBlock(int box, int phase, const SliderTrack& track,
                         const TwipsRect& place) {
    const Ctl thumb = Ctl::ImgMixer;
    const Ctl pair = Ctl::ImgPhase;
    return {place,
            {
                {RowKind::Thumb, thumb, box, {120, 0, 0, 0}, &track},
                {RowKind::Box, Ctl::TxtMixer, box, {420, 0, 500, 285}},
                TextRow(QStringLiteral("%"), {420, 300, 500, 240}),
                TextRow(QStringLiteral("Phase"), {1000, 0, 660, 255}),
                {RowKind::Lamp, pair, phase, {1000, 330, 660, 225}},
                {RowKind::Lamp, pair, phase + 1, {1000, 630, 660, 225}},
            }};
}

void BuildMixerPage(RowServices& s) {
    QWidget& page = s.controls.PicTap.at(kMixerPage);

    // The caption column left of the frames; each source name sits 520 below its cell's top, for
    // example "MIC" at 780 + 520 = 1300.
    PageBlock sources{{120, kFrameTop, 780, kFrameHeight}, {}, false};
    for (int src = 0; src < 5; ++src)
        sources.rows.push_back(TextRow(QString::fromLatin1(kSources[src]),
                                       {0, kFirstRow + kRowPitch * src + 520, 780, 270}));
    BuildBlock(page, sources, s);

    for (int c = 0; c < kOutputChannels; ++c) {
        FramePanel& frame =
            addFrame(page, QStringLiteral("CH%1 - Mixer").arg(c + 1), framePlace(c, 1));
        // Channel columns pass no bus name and switch -1, so only their MUTE label is built.
        BuildBlock(frame, headerBlock(kCellLeft, {}, -1, OC::MuteLabel(c, OC::InMixer)), s);
        for (int src = 0; src < 5; ++src)
            BuildBlock(frame,
                       MixerCellBlock(OC::MixerLevel(c, src), OC::MixerPhasePair(c, src),
                                      Tracks::Mixer, cellPlace(kCellLeft, src)),
                       s);
    }

    // "L" carries sources 0..3, "R" sources 0, 1, 2 and 4.
    FramePanel& aux = addFrame(page, QStringLiteral("AUX - Mixer"), framePlace(5, 2));
    // The row each AUX level j lands on: bus R's fourth level goes to row 4 ("R"), leaving its row
    // 3 empty, and bus L has no row-4 cell.
    constexpr auto busSources = std::to_array<std::array<int, 4>>({{0, 1, 2, 3}, {0, 1, 2, 4}});
    for (int bus = 0; bus < 2; ++bus) {
        // Bus 1 is shifted one column pitch, to 90 + 1920 = 2010 from the AUX frame's left edge.
        const double left = kCellLeft + kColumnPitch * bus;
        BuildBlock(aux, headerBlock(left, bus ? QStringLiteral("R") : QStringLiteral("L"),
                                    OC::AuxMuteSwitch(bus), OC::AuxMuteLabel(bus)),
                   s);
        // Bus R uses Tracks::MixerAux, while bus L uses the same Tracks::Mixer as the channel
        // columns.
        for (int j = 0; j < 4; ++j)
            BuildBlock(aux, MixerCellBlock(OC::AuxLevel(bus, j), OC::AuxPhasePair(bus, j),
                                           bus ? Tracks::MixerAux : Tracks::Mixer,
                                           cellPlace(left, busSources[bus][j])),
                       s);
    }
}

}  // namespace kp
