/*
 * Builds the Music page. It first stretches the PEQ frame Frame1(63) to end 75 twips above the
 * page bottom and gives it its header switch and the music PEQ bands, then lays out four
 * FaderGroups in two rows. Each group is a caption, a place and a list of faders naming a thumb
 * array and index, a box array and index, and a slider track; BuildFaderGroup realizes each one.
 * Gate and gain share the top row, while the exciter and the compressor stack below it, each 75
 * twips under the one before.
 */
#include "pages/rows/music_rows.h"

#include "pages/main_controls.h"
#include "pages/rows/fader_groups.h"
#include "resources/main_window_layout.h"
#include "sliders/slider_track.h"
#include "widgets/value_box.h"

namespace kp {

namespace ML = MainWindowLayout;

namespace {

// The exciter uses the ImgMusic/TxtPEQMus arrays, and the other groups use Image6/TxtGEQ.
constexpr Ctl kBandThumb = Ctl::ImgMusic;
constexpr Ctl kBandBox = Ctl::TxtPEQMus;
constexpr Ctl kThumb = Ctl::Image6;
constexpr Ctl kBox = Ctl::TxtGEQ;
constexpr double kLeft = 75, kColumn = 4890, kGap = 75, kGateWidth = 2300;

// Heights follow the longest track of each row: gate and gains 1450, exciter 1300,
// compressor 1100.
constexpr double kTopRow = 2400, kExciterRow = 2250, kCompressorRow = 2050;

// Three faders, each a third of the 2300-wide frame, with header switch 19.
FaderGroup gateGroup() {
    const double w = kGateWidth;
    return {QStringLiteral("Noise Gate"), {kLeft, 75, w, kTopRow},
            {{"Thre.", kThumb, 65, kBox, 36, Tracks::MusicGate},
             {"Attack", kThumb, 66, kBox, 37, Tracks::MusicGate},
             {"Release", kThumb, 67, kBox, 38, Tracks::MusicGate}},
            w / 3, {HeaderSwitch(19, w)}};
}

// Takes the rest of the column: 4890 - 2300 - 75 = 2515 wide, starting at 75 + 2300 + 75 = 2450,
// with a mute header (228, 26) in place of a switch.
FaderGroup gainGroup() {
    const double w = kColumn - kGateWidth - kGap;

    return {QStringLiteral("Gain"), {kLeft + kGateWidth + kGap, 75, w, kTopRow},
            {{"Gain", kThumb, 68, kBox, 39, Tracks::MusicGain},
             {"Start Gain", kThumb, 36, kBox, 45, Tracks::MusicStartGain},
             {"Max Gain", kThumb, 74, kBox, 46, Tracks::MusicMaxGain}},
            w / 3, {HeaderMute(228, 26, w)}};
}

// Full column width with faders 780 apart; LoBoost, index 30, is listed last so it stands
// rightmost.
FaderGroup exciterGroup(double top) {
    return {QStringLiteral("Exciter"), {kLeft, top, kColumn, kExciterRow},
            {{"Lo Thre.", kBandThumb, 31, kBandBox, 31, Tracks::MusicExciter},
             {"Lo Enh.", kBandThumb, 32, kBandBox, 32, Tracks::MusicExciter},
             {"Split Freq.", kBandThumb, 33, kBandBox, 33, Tracks::MusicExciter},
             {"Hi Thre.", kBandThumb, 34, kBandBox, 34, Tracks::MusicExciter},
             {"Hi Enh.", kBandThumb, 35, kBandBox, 35, Tracks::MusicExciter},
             {"LoBoost", kBandThumb, 30, kBandBox, 30, Tracks::MusicExciter}},
            780, {HeaderSwitch(37, kColumn)}};
}

// Five faders 780 apart across the full column, with header switch 20.
FaderGroup compressorGroup(double top) {
    return {QStringLiteral("Compressor"), {kLeft, top, kColumn, kCompressorRow},
            {{"Thre.", kThumb, 69, kBox, 40, Tracks::MusicCompressor},
             {"Ratio", kThumb, 70, kBox, 41, Tracks::MusicCompressor},
             {"Attack", kThumb, 71, kBox, 42, Tracks::MusicCompressor},
             {"Release", kThumb, 72, kBox, 43, Tracks::MusicCompressor},
             {"knee", kThumb, 73, kBox, 44, Tracks::MusicCompressor}},
            780, {HeaderSwitch(20, kColumn)}};
}

}  // namespace

void BuildMusicPage(MainControls& c, RowServices& s) {
    PagePanel& page = c.PicTap.at(2);
    page.setNote({});  // the page is built
    FramePanel& peq = c.Frame1.at(63);
    TwipsRect peqPlace = ML::kMusicPeqFrame;
    // The height is chosen so the frame's bottom stays 75 twips above the page's bottom, whatever
    // top the layout gives it.
    peqPlace.height = ML::kPageHeight - 75 - peqPlace.top;
    Place(peq, peqPlace);
    BuildBlock(peq, HeaderSwitch(21, peqPlace.width), s);
    BuildPeqBands(peq, {Ctl::FrameMusEQ, InputControls::kMusicBands, Tracks::MusicBand, 4720}, s);

    BuildFaderGroup(page, gateGroup(), s);
    BuildFaderGroup(page, gainGroup(), s);
    // The second row starts at 75 + 2400 + 75 = 2550, and the compressor at 2550 + 2250 + 75 =
    // 4875.
    const double row2 = 75 + kTopRow + kGap;
    BuildFaderGroup(page, exciterGroup(row2), s);
    BuildFaderGroup(page, compressorGroup(row2 + kExciterRow + kGap), s);

    // Couples the Gain (68) and Max Gain (74) thumbs of the gain group built above.
    CoupleGains(c.Image6.at(68), c.Image6.at(74), s, kThumb, 68, 74);
}

}  // namespace kp
