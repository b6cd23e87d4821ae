#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "params/control_map.h"
#include "params/output_controls.h"
#include "params/param_table.h"

namespace kp {
namespace {

struct Fixture : ::testing::Test {
    ParamTable table;
    ControlMap map{table};
};
using ControlMapTest = Fixture;

struct Sample {
    const char* array;
    int index;
    int address;  // the image byte the control shows; -1 for the pink-noise level
    Role role = Role::Value;
    int option = 0;
};

// Controls by the index tables of the pages, the slider maps, the switches, the selectors and
// the graph nodes, each with the byte its parameter lives in.
TEST_F(ControlMapTest, SampleControlsShowTheBytesTheirTablesName) {
    const Sample samples[] = {
        // vertical thumbs: output filters (also the hidden frequency / Q thumbs), delays, gains
        {"Image6", 26, 403}, {"Image6", 218, 324}, {"Image6", 260, 590}, {"Image6", 11, 600},
        {"Image6", 216, 322}, {"Image6", 217, 323}, {"Image6", 30, 337}, {"Image6", 34, 343},
        {"Image6", 186, 355}, {"Image6", 42, 612}, {"Image6", 196, 571},
        // music, effects and system thumbs
        {"Image6", 65, 199}, {"Image6", 70, 211}, {"Image6", 36, 725}, {"Image6", 44, -1},
        {"Image6", 75, 190}, {"Image6", 49, 166}, {"Image6", 45, 188},
        // horizontal map
        {"Image7", 58, 731}, {"Image7", 0, 77}, {"Image7", 31, 81}, {"Image7", 1, 305},
        {"Image7", 10, 565}, {"Image7", 13, 0}, {"Image7", 59, 19}, {"Image7", 15, 10},
        {"Image7", 16, 96}, {"Image7", 29, 109}, {"Image7", 32, 151}, {"Image7", 51, 149},
        {"Image7", 54, 148}, {"Image7", 33, 122}, {"Image7", 35, 124}, {"Image7", 44, 172},
        {"Image7", 50, 182},
        // microphone and music pages
        {"ImgMicrophone", 79, 28}, {"ImgMicrophone", 106, 73}, {"ImgMicrophone", 77, 26},
        {"ImgMicrophone", 107, 3}, {"ImgMicrophone", 2, 94}, {"ImgMicrophone", 1, 721},
        {"ImgMicrophone", 108, 7}, {"ImgMicrophone", 111, 16}, {"ImgMicrophone", 115, 15},
        {"ImgMicrophone", 0, 17}, {"ImgMicrophone", 151, 87}, {"ImgMicrophone", 154, 89},
        {"ImgMusic", 2, 220}, {"ImgMusic", 29, 265}, {"ImgMusic", 0, 218}, {"ImgMusic", 30, 297},
        {"ImgMusic", 31, 295}, {"ImgMusic", 34, 296}, {"ImgMusic", 35, 294},
        // mixer and limiter faders
        {"ImgMixer", 12, 489}, {"ImgMixer", 0, 357}, {"ImgMixer", 24, 621}, {"ImgMixer", 30, 693},
        {"ImgMixer", 34, 709}, {"ImgMixer", 37, 717}, {"ImgLimiter", 198, 319},
        {"ImgLimiter", 199, 317}, {"ImgLimiter", 212, 574},
        // value boxes
        {"TxtOutput", 92, 403}, {"TxtOutput", 0, 305}, {"TxtOutput", 54, 565},
        {"TxtOutput", 101, 344}, {"TxtOutput", 72, 593}, {"TxtOutput", 3, 324},
        {"TxtMixer", 37, 717}, {"TxtMixer", 12, 489},
        {"TxtLimiter", 0, 319}, {"TxtLimiter", 56, 571},
        {"TxtLimiter", 34, 355, Role::DelayMs}, {"TxtLimiter", 18, 355, Role::DelayMetres},
        {"TxtPEQMIC", 30, 77}, {"TxtPEQMIC", 41, 81}, {"TxtPEQMIC", 31, 3}, {"TxtPEQMIC", 43, 94},
        {"TxtPEQMIC", 51, 87}, {"TxtPEQMIC", 29, 73}, {"TxtPEQMIC", 40, 17},
        {"TxtPEQMus", 29, 265}, {"TxtPEQMus", 30, 297},
        {"TxtEffect", 13, 96}, {"TxtEffect", 42, 188}, {"TxtEffect", 46, 190},
        {"TxtEffect", 34, 149}, {"TxtEffect", 33, 182}, {"TxtEffect", 4, 122},
        {"TxtGEQ", 41, 211}, {"TxtGEQ", 47, -1}, {"TxtGEQ", 36, 199},
        {"TxtMICVolume", 2, 19}, {"TxtFeedback", -1, 10}, {"TxtMasterVoume", -1, 731},
        {"Image9", -1, 731, Role::Bar},
        // block switches
        {"ImgActive", 4, 74, Role::Switch}, {"ImgActive", 10, 79, Role::Switch},
        {"ImgActive", 38, 83, Role::Switch}, {"ImgActive", 11, 4, Role::Switch},
        {"ImgActive", 12, 11, Role::Switch}, {"ImgActive", 36, 84, Role::Switch},
        {"ImgActive", 34, 135, Role::Switch}, {"ImgActive", 35, 183, Role::Switch},
        {"ImgActive", 21, 303, Role::Switch}, {"ImgActive", 19, 196, Role::Switch},
        {"ImgActive", 20, 208, Role::Switch}, {"ImgActive", 37, 291, Role::Switch},
        {"ImgActive", 14, 316, Role::Switch}, {"ImgActive", 3, 572, Role::Switch},
        {"ImgActive", 13, 607, Role::Switch}, {"ImgActive", 22, 307, Role::Switch},
        {"ImgActive", 31, 567, Role::Switch},
        // ON/OFF switches
        {"ImgCHPEQbypass", 4, 389, Role::Switch}, {"ImgCHPEQbypass", 44, 335, Role::Switch},
        {"ImgCHPEQbypass", 37, 596, Role::Switch}, {"ImgCHPEQbypass", 18, 95, Role::Switch},
        {"ImgCHPEQbypass", 24, 95, Role::Switch}, {"ImgCHPEQbypass", 25, 191, Role::Switch},
        {"ImgCHPEQbypass", 21, 703, Role::Switch}, {"ImgCHPEQbypass", 33, 719, Role::Switch},
        {"ImgCHPEQbypass", 22, 119, Role::Switch}, {"ImgCHPEQbypass", 23, 167, Role::Switch},
        {"ImgCHPEQbypass", 27, 120, Role::Switch}, {"ImgCHPEQbypass", 32, 178, Role::Switch},
        {"ImgPEQbypass", 9, 69, Role::Switch}, {"ImgPEQbypassX", 0, 216, Role::Switch},
        {"Label3", 5, 431, Role::Switch}, {"ImgMuteAll", -1, 735, Role::Switch},
        {"Label1", 219, 95, Role::MuteLabel}, {"Label1", 228, 207, Role::MuteLabel},
        {"Label1", 240, 719, Role::MuteLabel}, {"Label1", 226, 167, Role::MuteLabel},
        {"Label1", 320, 367, Role::MuteLabel}, {"Label1", 347, 623, Role::MuteLabel},
        // selectors
        {"ImgPhase", 0, 313, Role::Option, 0}, {"ImgPhase", 1, 313, Role::Option, 1},
        {"ImgPhase", 23, 422, Role::Option, 1}, {"ImgPhase", 88, 22, Role::Option, 0},
        {"ImgPhase", 89, 22, Role::Option, 1}, {"ImgPhase", 72, 694, Role::Option, 0},
        {"ImgPhase", 87, 718, Role::Option, 1},
        {"LblOutputHp", 58, 438, Role::Option, 6}, {"LblOutputHp", 17, 385, Role::Option, 1},
        {"LblOutputHp", 16, 385, Role::Option, 0}, {"LblOutputHp", 8, 331, Role::Option, 2},
        {"LblOutputHp", 9, 331, Role::Option, 0}, {"LblOutputHp", 96, 78, Role::Option, 1},
        {"LblOutputHp", 103, 82, Role::Option, 5}, {"LblOutputHp", 104, 306, Role::Option, 7},
        {"LblOutputHp", 123, 566, Role::Option, 8}, {"LblOutputHp", 87, 306, Role::Option, 1},
        {"LblOutputHp", 18, 562, Role::Option, 6},
        {"ImgOutputHp", 58, 438, Role::Option, 6}, {"ImgOutputHp", 97, 78, Role::Option, 5},
        {"LblSourceIN", 2, 192, Role::Option, 2}, {"ImgSourceIN", 3, 192, Role::Option, 3},
        {"Image2", 2, 8, Role::Option, 0}, {"LblFeedback", 1, 9, Role::Option, 1},
        {"Option1", 1, 625, Role::Option, 1}, {"HScroll2", -1, 624},
        // graph nodes and handles
        {"Image3", 49, 403, Role::Node}, {"Image3", 0, 28, Role::Node},
        {"Image3", 11, 220, Role::Node}, {"Image3", 21, 324, Role::Node},
        {"Image3", 63, 590, Role::Node}, {"Image3", 37, 600, Role::Node},
        {"Image3", 10, 77, Role::CornerNode}, {"Image3", 64, 81, Role::CornerNode},
        {"Image3", 24, 305, Role::CornerNode}, {"Image3", 65, 565, Role::CornerNode},
        {"ImgLeft", 54, 338, Role::QHandle}, {"ImgRight", 28, 219, Role::QHandle},
        {"CH2Label", 3, 403, Role::NumberLabel}, {"MicEQNum_Label", 9, 73, Role::NumberLabel},
    };
    for (const auto& s : samples) {
        const QString name = ControlKey{s.array, s.index}.objectName();
        const ControlBinding* b = map.find(s.array, s.index);
        ASSERT_NE(b, nullptr) << name.toStdString();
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
    const std::pair<const char*, std::vector<int>> unbound[] = {
        {"ImgActive", {5, 15, 16, 17, 18, 32, 33}},
        {"ImgCHPEQbypass", {15, 16, 17, 34, 35, 46}},
        {"ImgPhase", {10, 11, 62, 71, 90}},
        {"ImgMixer", {25, 29, 38}},
        {"TxtMixer", {25, 29}},
        {"ImgLimiter", {213, 215}},
        {"TxtLimiter", {15, 17, 23, 39, 57}},
        {"TxtOutput", {55, 65, 66, 71}},
        {"TxtEffect", {15, 24, 41}},
        {"TxtGEQ", {24}},
        {"Image7", {11, 12, 18, 27, 30}},
        {"Image6", {0, 5, 263, 269, 197}},
        {"LblOutputHp", {0, 5, 10, 15, 80, 81, 88, 89, 98, 101, 124, 127}},
        {"Image3", {27, 34, 44, 48, 56, 57, 154, 168}},
        {"Label3", {0, 1, 9}},
        {"Label1", {12}},
    };
    for (const auto& [array, indexes] : unbound)
        for (int i : indexes)
            EXPECT_EQ(map.find(array, i), nullptr) << array << "(" << i << ")";
}

// Whatever the control, its role fits the row it names.
TEST_F(ControlMapTest, EveryBindingFitsItsRow) {
    for (const auto& [key, b] : map.all()) {
        const std::string name = key.objectName().toStdString();
        ASSERT_LT(b.param, table.size()) << name;
        const Param& p = table[b.param];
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
        const auto& mirrors = map.controlsOf(b.param);
        const auto same = [&](const auto& m) { return m.first.objectName() == key.objectName(); };
        EXPECT_TRUE(std::any_of(mirrors.begin(), mirrors.end(), same)) << name;
    }
}

// Each row a page edits is reachable from a control; the rows nothing on screen shows are the
// ones only a preset, the image or the System page's own sender carries.
TEST_F(ControlMapTest, RowsWithoutAControl) {
    std::vector<std::string> unshown;
    for (ParamId id = 0; id < table.size(); ++id)
        if (map.controlsOf(id).empty()) unshown.push_back(table[id].name);
    EXPECT_EQ(unshown, std::vector<std::string>{}) << "rows no control shows";
}

// The output filters' controls by the window's index tables, CH1..CH5 by Filter-1..5: each
// box (numbered as its own test checks), gain fader and band switch names its filter's
// parameter, in the byte the tables give.
TEST_F(ControlMapTest, OutputFilterControlsFollowTheWindowsTables) {
    const int gainFaders[5][5] = {{218, 221, 224, 32, 35}, {227, 230, 233, 26, 29},
                                  {236, 239, 242, 20, 23}, {245, 248, 251, 14, 17},
                                  {254, 257, 260, 8, 11}};
    const int gainBytes[5][5] = {{324, 329, 334, 339, 344}, {388, 393, 398, 403, 408},
                                 {452, 457, 462, 467, 472}, {516, 521, 526, 531, 536},
                                 {580, 585, 590, 595, 600}};
    const int switches[5][5] = {{0, 1, 2, 44, 45}, {3, 4, 5, 42, 43}, {6, 7, 8, 40, 41},
                                {9, 10, 11, 38, 39}, {12, 13, 14, 36, 37}};
    const int switchBytes[5][5] = {{320, 325, 330, 335, 340}, {384, 389, 394, 399, 404},
                                   {448, 453, 458, 463, 468}, {512, 517, 522, 527, 532},
                                   {576, 581, 586, 591, 596}};
    const OutKind fields[3] = {OutKind::FilterFreq, OutKind::FilterQ, OutKind::FilterGain};
    for (int c = 0; c < 5; ++c)
        for (int f = 0; f < 5; ++f) {
            SCOPED_TRACE(testing::Message() << "CH" << c + 1 << " Filter-" << f + 1);
            for (int field = 0; field < 3; ++field) {
                const auto* box = map.find("TxtOutput", OutputControls::FilterBox(c, f, field));
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->param, table.Out(c, fields[field], f));
            }
            const auto* fader = map.find("Image6", gainFaders[c][f]);
            const auto* sw = map.find("ImgCHPEQbypass", switches[c][f]);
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
            const auto* mic = map.find("ImgMicrophone", 77 + 3 * b + field);
            const auto* music = map.find("TxtPEQMus", 3 * b + field);
            ASSERT_TRUE(mic && music) << "band " << b;
            EXPECT_EQ(mic->param, table.MicPeq(b, fields[field])) << "band " << b;
            EXPECT_EQ(music->param, table.MusicPeq(b, fields[field])) << "band " << b;
        }
}

TEST_F(ControlMapTest, MirroredControlsShareOneRow) {
    const auto& master = map.controlsOf(table.MasterVolume());
    std::vector<QString> names;
    for (const auto& [key, b] : master) names.push_back(key.objectName());
    EXPECT_EQ(names, (std::vector<QString>{"Image7(58)", "TxtMasterVoume", "Image9"}));
    // The compressor ratio: thumb and box show one reversed row.
    for (const auto& [array, index] : {std::pair{"Image6", 70}, {"TxtGEQ", 41},
                                       {"ImgMicrophone", 151}, {"TxtPEQMIC", 51}})
        EXPECT_TRUE(table[map.find(array, index)->param].reversed) << array << index;
}

}  // namespace
}  // namespace kp
