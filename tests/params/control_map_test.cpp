/*
 * Checks ControlMap, which binds a control (an array and an index) to a ParamTable row, with a
 * role and, for selectors, an option value. find looks up one control, all lists every binding,
 * and controlsOf lists every control bound to one row. The tests compare sample controls with the
 * image byte of the row they name, require unbound controls to stay unbound, check each binding's
 * role against its row's codec and kind, and check that every row has a control. They also check
 * the output-filter and input-band index patterns, and that mirrored controls share one row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "params/control_map.h"
#include "params/output_controls.h"
#include "params/param_table.h"

namespace kp {
namespace {

// The table is declared before map, so it is built first; map is constructed from it in the member
// initializer.
struct Fixture : ::testing::Test {
    ParamTable table;
    ControlMap map{table};
};
using ControlMapTest = Fixture;

// One expected binding. The option is compared only when role is Role::Option.
struct Sample {
    Ctl array;
    int index;
    int address;  // the image byte the control shows; -1 for the pink-noise level
    Role role = Role::Value;
    int option = 0;
};

// Controls by the index tables of the pages, the slider maps, the switches, the selectors and
// the graph nodes, each with the byte its parameter lives in.
TEST_F(ControlMapTest, SampleControlsShowTheBytesTheirTablesName) {
    // For value boxes, the samples use the same byte as the thumb they mirror. For example,
    // TxtOutput 92 and Image6 26 both show byte 403.
    const Sample samples[] = {
        // vertical thumbs: output filters (also the hidden frequency / Q thumbs), delays, gains
        {Ctl::Image6, 26, 403},
        {Ctl::Image6, 218, 324},
        {Ctl::Image6, 260, 590},
        {Ctl::Image6, 11, 600},
        {Ctl::Image6, 216, 322},
        {Ctl::Image6, 217, 323},
        {Ctl::Image6, 30, 337},
        {Ctl::Image6, 34, 343},
        {Ctl::Image6, 186, 355},
        {Ctl::Image6, 42, 612},
        {Ctl::Image6, 196, 571},
        // music, effects and system thumbs
        {Ctl::Image6, 65, 199},
        {Ctl::Image6, 70, 211},
        {Ctl::Image6, 36, 725},
        {Ctl::Image6, 44, -1},
        {Ctl::Image6, 75, 190},
        {Ctl::Image6, 49, 166},
        {Ctl::Image6, 45, 188},
        // horizontal map
        {Ctl::Image7, 58, 731},
        {Ctl::Image7, 0, 77},
        {Ctl::Image7, 31, 81},
        {Ctl::Image7, 1, 305},
        {Ctl::Image7, 10, 565},
        {Ctl::Image7, 13, 0},
        {Ctl::Image7, 59, 19},
        {Ctl::Image7, 15, 10},
        {Ctl::Image7, 16, 96},
        {Ctl::Image7, 29, 109},
        {Ctl::Image7, 32, 151},
        {Ctl::Image7, 51, 149},
        {Ctl::Image7, 54, 148},
        {Ctl::Image7, 33, 122},
        {Ctl::Image7, 35, 124},
        {Ctl::Image7, 44, 172},
        {Ctl::Image7, 50, 182},
        // microphone and music pages
        {Ctl::ImgMicrophone, 79, 28},
        {Ctl::ImgMicrophone, 106, 73},
        {Ctl::ImgMicrophone, 77, 26},
        {Ctl::ImgMicrophone, 107, 3},
        {Ctl::ImgMicrophone, 2, 94},
        {Ctl::ImgMicrophone, 1, 721},
        {Ctl::ImgMicrophone, 108, 7},
        {Ctl::ImgMicrophone, 111, 16},
        {Ctl::ImgMicrophone, 115, 15},
        {Ctl::ImgMicrophone, 0, 17},
        {Ctl::ImgMicrophone, 151, 87},
        {Ctl::ImgMicrophone, 154, 89},
        {Ctl::ImgMusic, 2, 220},
        {Ctl::ImgMusic, 29, 265},
        {Ctl::ImgMusic, 0, 218},
        {Ctl::ImgMusic, 30, 297},
        {Ctl::ImgMusic, 31, 295},
        {Ctl::ImgMusic, 34, 296},
        {Ctl::ImgMusic, 35, 294},
        // mixer and limiter faders
        {Ctl::ImgMixer, 12, 489},
        {Ctl::ImgMixer, 0, 357},
        {Ctl::ImgMixer, 24, 621},
        {Ctl::ImgMixer, 30, 693},
        {Ctl::ImgMixer, 34, 709},
        {Ctl::ImgMixer, 37, 717},
        {Ctl::ImgLimiter, 198, 319},
        {Ctl::ImgLimiter, 199, 317},
        {Ctl::ImgLimiter, 212, 574},
        // value boxes
        {Ctl::TxtOutput, 92, 403},
        {Ctl::TxtOutput, 0, 305},
        {Ctl::TxtOutput, 54, 565},
        {Ctl::TxtOutput, 101, 344},
        {Ctl::TxtOutput, 72, 593},
        {Ctl::TxtOutput, 3, 324},
        {Ctl::TxtMixer, 37, 717},
        {Ctl::TxtMixer, 12, 489},
        {Ctl::TxtLimiter, 0, 319},
        {Ctl::TxtLimiter, 56, 571},
        {Ctl::TxtLimiter, 34, 355, Role::DelayMs},
        {Ctl::TxtLimiter, 18, 355, Role::DelayMetres},
        {Ctl::TxtPEQMIC, 30, 77},
        {Ctl::TxtPEQMIC, 41, 81},
        {Ctl::TxtPEQMIC, 31, 3},
        {Ctl::TxtPEQMIC, 43, 94},
        {Ctl::TxtPEQMIC, 51, 87},
        {Ctl::TxtPEQMIC, 29, 73},
        {Ctl::TxtPEQMIC, 40, 17},
        {Ctl::TxtPEQMus, 29, 265},
        {Ctl::TxtPEQMus, 30, 297},
        {Ctl::TxtEffect, 13, 96},
        {Ctl::TxtEffect, 42, 188},
        {Ctl::TxtEffect, 46, 190},
        {Ctl::TxtEffect, 34, 149},
        {Ctl::TxtEffect, 33, 182},
        {Ctl::TxtEffect, 4, 122},
        {Ctl::TxtGEQ, 41, 211},
        {Ctl::TxtGEQ, 47, -1},
        {Ctl::TxtGEQ, 36, 199},
        {Ctl::TxtMICVolume, 2, 19},
        {Ctl::TxtFeedback, -1, 10},
        {Ctl::TxtMasterVoume, -1, 731},
        {Ctl::Image9, -1, 731, Role::Bar},
        // block switches
        {Ctl::ImgActive, 4, 74, Role::Switch}, {Ctl::ImgActive, 10, 79, Role::Switch},
        {Ctl::ImgActive, 38, 83, Role::Switch}, {Ctl::ImgActive, 11, 4, Role::Switch},
        {Ctl::ImgActive, 12, 11, Role::Switch}, {Ctl::ImgActive, 36, 84, Role::Switch},
        {Ctl::ImgActive, 34, 135, Role::Switch}, {Ctl::ImgActive, 35, 183, Role::Switch},
        {Ctl::ImgActive, 21, 303, Role::Switch}, {Ctl::ImgActive, 19, 196, Role::Switch},
        {Ctl::ImgActive, 20, 208, Role::Switch}, {Ctl::ImgActive, 37, 291, Role::Switch},
        {Ctl::ImgActive, 14, 316, Role::Switch}, {Ctl::ImgActive, 3, 572, Role::Switch},
        {Ctl::ImgActive, 13, 607, Role::Switch}, {Ctl::ImgActive, 22, 307, Role::Switch},
        {Ctl::ImgActive, 31, 567, Role::Switch},
        // ON/OFF switches
        {Ctl::ImgCHPEQbypass, 4, 389, Role::Switch}, {Ctl::ImgCHPEQbypass, 44, 335, Role::Switch},
        {Ctl::ImgCHPEQbypass, 37, 596, Role::Switch}, {Ctl::ImgCHPEQbypass, 18, 95, Role::Switch},
        {Ctl::ImgCHPEQbypass, 24, 95, Role::Switch}, {Ctl::ImgCHPEQbypass, 25, 191, Role::Switch},
        {Ctl::ImgCHPEQbypass, 21, 703, Role::Switch}, {Ctl::ImgCHPEQbypass, 33, 719, Role::Switch},
        {Ctl::ImgCHPEQbypass, 22, 119, Role::Switch}, {Ctl::ImgCHPEQbypass, 23, 167, Role::Switch},
        {Ctl::ImgCHPEQbypass, 27, 120, Role::Switch}, {Ctl::ImgCHPEQbypass, 32, 178, Role::Switch},
        {Ctl::ImgPEQbypass, 9, 69, Role::Switch}, {Ctl::ImgPEQbypassX, 0, 216, Role::Switch},
        {Ctl::Label3, 5, 431, Role::Switch}, {Ctl::ImgMuteAll, -1, 735, Role::Switch},
        {Ctl::Label1, 219, 95, Role::MuteLabel}, {Ctl::Label1, 228, 207, Role::MuteLabel},
        {Ctl::Label1, 240, 719, Role::MuteLabel}, {Ctl::Label1, 226, 167, Role::MuteLabel},
        {Ctl::Label1, 320, 367, Role::MuteLabel}, {Ctl::Label1, 347, 623, Role::MuteLabel},
        // selectors
        {Ctl::ImgPhase, 0, 313, Role::Option, 0}, {Ctl::ImgPhase, 1, 313, Role::Option, 1},
        {Ctl::ImgPhase, 23, 422, Role::Option, 1}, {Ctl::ImgPhase, 88, 22, Role::Option, 0},
        {Ctl::ImgPhase, 89, 22, Role::Option, 1}, {Ctl::ImgPhase, 72, 694, Role::Option, 0},
        {Ctl::ImgPhase, 87, 718, Role::Option, 1},
        {Ctl::LblOutputHp, 58, 438, Role::Option, 6}, {Ctl::LblOutputHp, 17, 385, Role::Option, 1},
        {Ctl::LblOutputHp, 16, 385, Role::Option, 0}, {Ctl::LblOutputHp, 8, 331, Role::Option, 2},
        {Ctl::LblOutputHp, 9, 331, Role::Option, 0}, {Ctl::LblOutputHp, 96, 78, Role::Option, 1},
        {Ctl::LblOutputHp, 103, 82, Role::Option, 5}, {Ctl::LblOutputHp, 104, 306, Role::Option, 7},
        {Ctl::LblOutputHp, 123, 566, Role::Option, 8}, {Ctl::LblOutputHp, 87, 306, Role::Option, 1},
        {Ctl::LblOutputHp, 18, 562, Role::Option, 6},
        {Ctl::ImgOutputHp, 58, 438, Role::Option, 6}, {Ctl::ImgOutputHp, 97, 78, Role::Option, 5},
        {Ctl::LblSourceIN, 2, 192, Role::Option, 2}, {Ctl::ImgSourceIN, 3, 192, Role::Option, 3},
        {Ctl::Image2, 2, 8, Role::Option, 0}, {Ctl::LblFeedback, 1, 9, Role::Option, 1},
        {Ctl::Option1, 1, 625, Role::Option, 1}, {Ctl::HScroll2, -1, 624},
        // graph nodes and handles
        {Ctl::Image3, 49, 403, Role::Node}, {Ctl::Image3, 0, 28, Role::Node},
        {Ctl::Image3, 11, 220, Role::Node}, {Ctl::Image3, 21, 324, Role::Node},
        {Ctl::Image3, 63, 590, Role::Node}, {Ctl::Image3, 37, 600, Role::Node},
        {Ctl::Image3, 10, 77, Role::CornerNode}, {Ctl::Image3, 64, 81, Role::CornerNode},
        {Ctl::Image3, 24, 305, Role::CornerNode}, {Ctl::Image3, 65, 565, Role::CornerNode},
        {Ctl::ImgLeft, 54, 338, Role::QHandle}, {Ctl::ImgRight, 28, 219, Role::QHandle},
        {Ctl::CH2Label, 3, 403, Role::NumberLabel}, {Ctl::MicEQNum_Label, 9, 73, Role::NumberLabel},
    };
    // objectName gives names such as "Image7(58)" for the failure messages.
    for (const auto& s : samples) {
        const QString name = ControlKey{s.array, s.index}.objectName();
        const ControlBinding* b = map.find(s.array, s.index);
        // An unbound sample ends the whole test here, because ASSERT returns from the test body.
        ASSERT_NE(b, nullptr) << name.toStdString();
        // A pink-noise sample expects image -1, the row that has no stored byte.
        EXPECT_EQ(table[b->param].image, s.address) << name.toStdString();
        EXPECT_EQ(b->role, s.role) << name.toStdString();
        if (s.role == Role::Option) {
            EXPECT_EQ(b->option, s.option) << name.toStdString();
        }
    }
}

// CH6 controls, spare images, the pink-noise switch, the preset-number box and options without
// a function show no parameter.
TEST_F(ControlMapTest, ControlsWithoutAParameterStayUnbound) {
    // Each listed index, for each array, must not be bound.
    const std::pair<Ctl, std::vector<int>> unbound[] = {
        {Ctl::ImgActive, {5, 15, 16, 17, 18, 32, 33}},
        {Ctl::ImgCHPEQbypass, {15, 16, 17, 34, 35, 46}},
        {Ctl::ImgPhase, {10, 11, 62, 71, 90}},
        {Ctl::ImgMixer, {25, 29, 38}},
        {Ctl::TxtMixer, {25, 29}},
        {Ctl::ImgLimiter, {213, 215}},
        {Ctl::TxtLimiter, {15, 17, 23, 39}},
        {Ctl::TxtOutput, {55, 65, 66, 71}},
        {Ctl::TxtEffect, {15, 24, 41}},
        {Ctl::TxtGEQ, {24}},
        {Ctl::Image7, {11, 12, 18, 27, 30}},
        {Ctl::Image6, {0, 5, 263, 269}},
        {Ctl::LblOutputHp, {0, 5, 10, 15, 80, 81, 88, 89, 98, 101, 124, 127}},
        {Ctl::Image3, {27, 34, 44, 48, 56, 57, 154, 168}},
        {Ctl::Label3, {0, 1, 9}},
        {Ctl::Label1, {12}},
    };
    // Prints the array with CtlText and the index, so a failure names the control.
    for (const auto& [array, indexes] : unbound)
        for (int i : indexes)
            EXPECT_EQ(map.find(array, i), nullptr) << CtlText(array) << "(" << i << ")";
}

// Whatever the control, its role fits the row it names.
TEST_F(ControlMapTest, EveryBindingFitsItsRow) {
    for (const auto& [key, b] : map.all()) {
        const std::string name = key.objectName().toStdString();
        // Checks the row index before table[b.param] reads it.
        ASSERT_LT(b.param, table.size()) << name;
        const Param& p = table[b.param];
        // Option values must lie within the row's min..max. Switches and mute labels need switch
        // rows. Nodes and number labels need a gain row with a frequency partner. Corner nodes
        // need frequency rows, Q handles need Q rows, and both delay readouts need a coarse delay
        // row.
        switch (b.role) {
        case Role::Option:
            EXPECT_GE(b.option, p.min) << name;
            EXPECT_LE(b.option, p.max) << name;
            break;
        case Role::Switch:
        case Role::MuteLabel: EXPECT_EQ(p.codec, Codec::Switch) << name; break;
        case Role::Node:
        case Role::NumberLabel:
            EXPECT_EQ(p.codec, Codec::Gain) << name;
            EXPECT_NE(table.BandPartner(b.param, OutKind::FilterFreq), kNoParam) << name;
            break;
        case Role::CornerNode: EXPECT_EQ(p.codec, Codec::Freq) << name; break;
        case Role::QHandle: EXPECT_EQ(p.codec, Codec::Q) << name; break;
        case Role::DelayMs:
        case Role::DelayMetres: EXPECT_EQ(p.out, OutKind::DelayCoarse) << name; break;
        case Role::Bar:
        case Role::Value: break;
        }
        // The reverse index must list this control under its own row, which keeps find and
        // controlsOf in step.
        const auto& mirrors = map.controlsOf(b.param);
        const auto same = [&](const auto& m) { return m.first.objectName() == key.objectName(); };
        EXPECT_TRUE(std::any_of(mirrors.begin(), mirrors.end(), same)) << name;
    }
}

// Each row a page edits is reachable from a control; the rows nothing on screen shows are the
// ones only a preset, the image or the System page's own sender carries.
TEST_F(ControlMapTest, RowsWithoutAControl) {
    // Gathers the name of each row that has no control. Expecting an empty list means every row
    // needs at least one, and a failure prints the names.
    std::vector<std::string> unshown;
    for (ParamId id = 0; id < table.size(); ++id)
        if (map.controlsOf(id).empty()) unshown.push_back(table[id].name);
    EXPECT_EQ(unshown, std::vector<std::string>{}) << "rows no control shows";
}

// The output filters' controls by the window's index tables, CH1..CH5 by Filter-1..5: each
// box (numbered as its own test checks), gain fader and band switch names its filter's
// parameter, in the byte the tables give.
TEST_F(ControlMapTest, OutputFilterControlsFollowTheWindowsTables) {
    // The same fader indexes that the CacheSenders gain-fader tables use.
    const int gainFaders[5][5] = {{218, 221, 224, 32, 35}, {227, 230, 233, 26, 29},
                                  {236, 239, 242, 20, 23}, {245, 248, 251, 14, 17},
                                  {254, 257, 260, 8, 11}};
    // Gain bytes step by 5 per filter and by 64 per channel. Each gain byte is its switch byte
    // plus 4, so CH1 Filter-1 is switch 320 and gain 324.
    const int gainBytes[5][5] = {{324, 329, 334, 339, 344}, {388, 393, 398, 403, 408},
                                 {452, 457, 462, 467, 472}, {516, 521, 526, 531, 536},
                                 {580, 585, 590, 595, 600}};
    const int switches[5][5] = {{0, 1, 2, 44, 45}, {3, 4, 5, 42, 43}, {6, 7, 8, 40, 41},
                                {9, 10, 11, 38, 39}, {12, 13, 14, 36, 37}};
    const int switchBytes[5][5] = {{320, 325, 330, 335, 340}, {384, 389, 394, 399, 404},
                                   {448, 453, 458, 463, 468}, {512, 517, 522, 527, 532},
                                   {576, 581, 586, 591, 596}};
    // Ordered to match FilterBox's third argument: 0 frequency, 1 Q, 2 gain.
    const OutKind fields[3] = {OutKind::FilterFreq, OutKind::FilterQ, OutKind::FilterGain};
    for (int c = 0; c < 5; ++c)
        for (int f = 0; f < 5; ++f) {
            SCOPED_TRACE(testing::Message() << "CH" << c + 1 << " Filter-" << f + 1);
            for (int field = 0; field < 3; ++field) {
                // FilterBox computes the box index from channel, filter and field, so this loop
                // follows that function rather than a fixed list.
                const auto* box = map.find(Ctl::TxtOutput, OutputControls::FilterBox(c, f, field));
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->param, table.Out(c, fields[field], f));
            }
            const auto* fader = map.find(Ctl::Image6, gainFaders[c][f]);
            const auto* sw = map.find(Ctl::ImgCHPEQbypass, switches[c][f]);
            // Both must exist before the fields are read below.
            ASSERT_TRUE(fader && sw);
            EXPECT_EQ(fader->param, table.Out(c, OutKind::FilterGain, f));
            EXPECT_EQ(table[fader->param].image, gainBytes[c][f]);
            EXPECT_EQ(sw->param, table.Out(c, OutKind::FilterSwitch, f));
            EXPECT_EQ(table[sw->param].image, switchBytes[c][f]);
        }
}

// Microphone band thumbs and music band boxes run in threes: band b's frequency, Q and gain
// at 77 + 3b and at 3b.
TEST_F(ControlMapTest, InputBandControlsRunInThrees) {
    const OutKind fields[3] = {OutKind::FilterFreq, OutKind::FilterQ, OutKind::FilterGain};
    for (int b = 0; b < 10; ++b)
        for (int field = 0; field < 3; ++field) {
            // For band 9 gain this is microphone index 106 and music index 29. The samples test
            // binds these to bytes 73 and 265.
            const auto* mic = map.find(Ctl::ImgMicrophone, 77 + 3 * b + field);
            const auto* music = map.find(Ctl::TxtPEQMus, 3 * b + field);
            ASSERT_TRUE(mic && music) << "band " << b;
            EXPECT_EQ(mic->param, table.MicPeq(b, fields[field])) << "band " << b;
            EXPECT_EQ(music->param, table.MusicPeq(b, fields[field])) << "band " << b;
        }
}

TEST_F(ControlMapTest, MirroredControlsShareOneRow) {
    // The master volume row has three mirrors: the horizontal thumb, its value box and the bar.
    const auto& master = map.controlsOf(table.MasterVolume());
    std::vector<QString> names;
    for (const auto& [key, b] : master) names.push_back(key.objectName());
    // The vector comparison checks the order in which controlsOf returns them as well as the
    // names.
    EXPECT_EQ(names, (std::vector<QString>{"Image7(58)", "TxtMasterVoume", "Image9"}));
    // The compressor ratio: thumb and box show one reversed row.
    for (const auto& [array, index] : {std::pair{Ctl::Image6, 70}, {Ctl::TxtGEQ, 41},
                                       {Ctl::ImgMicrophone, 151}, {Ctl::TxtPEQMIC, 51}})
        EXPECT_TRUE(table[map.find(array, index)->param].reversed) << CtlText(array) << index;
}

}  // namespace
}  // namespace kp
