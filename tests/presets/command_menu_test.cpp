// The command menu against the simulated device: preset files stored and loaded, shown and
// uploaded, the demo state, and every way a load can end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>

#include "presets/command_menu.h"
#include "presets_fixture.h"

namespace kp {
namespace {

constexpr char kDemo[] = "Demo mode, This function disabled!";

class CommandMenuTest : public test::PresetsFixture {
protected:
    // What the screen refresh saw when it ran.
    struct RefreshSeen {
        int runs = 0;
        ParamImage::Bytes image{};
        bool anyLinked = true;
        bool boxesEnabled = true;
        bool windowEnabled = true;
    };

    // Ticks the "Output Linked" box of CH2 and puts a recorder in the refresh's place.
    void watch() {
        window().OutLink.at(1).setChecked(true);
        app->editorState().OutputLinked[1] = true;
        app->commandMenu().hooks.RefreshScreenFromImage = [this] {
            ++seen.runs;
            seen.image = app->image().bytes();
            const auto& linked = app->editorState().OutputLinked;
            seen.anyLinked = std::any_of(linked.begin(), linked.end(), [](bool b) { return b; });
            seen.boxesEnabled = window().OutLink.at(1).isEnabled();
            seen.windowEnabled = window().isEnabled();
        };
    }
    // The links as they were before: boxes enabled, CH2's flag set from its ticked box.
    void expectLinksRestored() {
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(window().OutLink.at(i).isEnabled()) << i;
        EXPECT_EQ(app->editorState().OutputLinked, (std::array<bool, 5>{false, true, false, false, false}));
    }
    void expectEndedCleanly() {
        EXPECT_TRUE(window().isEnabled());
        EXPECT_FALSE(waitNoticeUp());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    void load(const QString& path) {
        dialogs.files = {path};
        window().ImgMenu_Click(8);
    }

    RefreshSeen seen;
};

TEST_F(CommandMenuTest, DemoLoadShowsTheFileSendsNothingAndRestoresTheLinks) {
    startDemo();
    watch();
    const ParamImage::Bytes file = test::patternImage(4);
    writeFile(presetPath("Show.VPX"), test::asBytes(file));

    load(presetPath("Show.VPX"));

    EXPECT_EQ(seen.runs, 1);
    EXPECT_EQ(seen.image, file) << "the refresh saw the file's image";
    EXPECT_FALSE(seen.anyLinked) << "no link flag during the refresh";
    EXPECT_FALSE(seen.boxesEnabled);
    EXPECT_FALSE(seen.windowEnabled);
    EXPECT_EQ(app->image().bytes(), file) << "the loaded image stays";
    EXPECT_EQ(dialogs.texts(), QStringList{kDemo});
    EXPECT_EQ(framesSent(), 0);
    expectLinksRestored();
    expectEndedCleanly();
    // The disk copy: the 768 bytes, then 257 zeros.
    EXPECT_EQ(readFile(presetPath("Current.Bin")), test::asBytes(file) + QByteArray(257, '\0'));
}

TEST_F(CommandMenuTest, LinkedLoadUploadsTheImageThenStartGainsAndKeyShift) {
    startLinked();
    watch();
    ParamImage::Bytes file = test::patternImage(5);
    file[ImageMap::kMicStartGain] = 30;
    file[ImageMap::kMusicStartGain] = 40;
    file[ImageMap::kEffectsStartGain] = 50;
    file[ImageMap::kKeyShiftKey] = 14;
    file[ImageMap::kKeyShiftAutoClear] = 1;
    file[ImageMap::kKeyShiftSilenceTime] = 2;
    file[ImageMap::kKeyShiftSilenceThreshold] = 3;
    writeFile(presetPath("Gig.VPX"), test::asBytes(file));

    load(presetPath("Gig.VPX"));

    EXPECT_EQ(dialogs.texts(), QStringList{"Upload to Device Ok !"});
    EXPECT_EQ(sim->image, file) << "the device took the file byte for byte";
    EXPECT_EQ(seen.runs, 1);
    EXPECT_FALSE(seen.anyLinked);
    // 128 data frames and the apply, then (command, byte 3, byte 9) of the seven settings.
    ASSERT_EQ(framesSent(), 129 + 7);
    EXPECT_EQ(log->writes[128][2], CmdImageApply);
    using Tail = std::array<int, 3>;
    std::vector<Tail> tail;
    for (int i = 129; i < framesSent(); ++i) {
        const auto& f = log->writes[static_cast<std::size_t>(i)];
        tail.push_back({f[2], f[3], f[9]});
    }
    EXPECT_EQ(tail, (std::vector<Tail>{{CmdStartGain, SectionMic, 30},
                                       {CmdStartGain, SectionMusic, 40},
                                       {CmdStartGain, SectionEffect, 50},
                                       {CmdKeyShift, 1, 1},
                                       {CmdKeyShift, 0, 14},
                                       {CmdKeyShift, 2, 2},
                                       {CmdKeyShift, 3, 3}}));
    expectLinksRestored();
    expectEndedCleanly();
}

TEST_F(CommandMenuTest, AnUploadThatFailsEndsAsInTheDemoState) {
    startLinked();
    watch();
    sim->faults.silentAfterFrames = 10;
    writeFile(presetPath("Gig.VPX"), test::asBytes(test::patternImage(6)));

    load(presetPath("Gig.VPX"));

    EXPECT_EQ(dialogs.texts(), (QStringList{"Communication Error, Disconnect!", kDemo}));
    EXPECT_TRUE(app->link().LinkDown);
    EXPECT_EQ(app->image().bytes(), test::patternImage(6)) << "still shown";
    expectLinksRestored();
    expectEndedCleanly();
}

TEST_F(CommandMenuTest, RefusedFilesChangeNothingAndLeaveTheWindowUsable) {
    startLinked();
    watch();
    writeFile(presetPath("x.vpx"), test::asBytes(test::patternImage(7)));
    writeFile(presetPath("Short.VPX"), QByteArray(700, '\x05'));
    writeFile(presetPath("Empty.VPX"), {});
    const ParamImage::Bytes before = app->image().bytes();
    struct Case { QString path; QString message; };
    for (const Case& c : {Case{presetPath("x.vpx"), "Unknow file type, please select again!"},
                          Case{presetPath("Short.VPX"), "Short.VPX"},
                          Case{presetPath("Empty.VPX"), "Empty.VPX"},
                          Case{presetPath("Gone.VPX"), "Gone.VPX"}}) {
        dialogs.shown.clear();
        load(c.path);
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.path.toStdString();
        EXPECT_TRUE(dialogs.texts()[0].contains(c.message)) << dialogs.texts()[0].toStdString();
        EXPECT_EQ(app->image().bytes(), before);
        expectLinksRestored();
        expectEndedCleanly();
    }
    EXPECT_EQ(seen.runs, 0);
    EXPECT_EQ(framesSent(), 0);
    EXPECT_FALSE(QFile::exists(presetPath("Current.Bin")));

    dialogs.shown.clear();
    dialogs.files = {std::nullopt};  // cancelled
    window().ImgMenu_Click(8);
    window().ImgMenu_Click(7);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(framesSent(), 0);
}

TEST_F(CommandMenuTest, StoreThenLoadGivesTheSameImageByteForByte) {
    startLinked();
    const ParamImage::Bytes stored = test::patternImage(8);
    app->image().assign(stored);
    writeFile(presetPath("Old.VPX"), QByteArray(1500, '\x33'));

    // Over a longer file, and under a name typed without the extension.
    for (const QString& typed : {presetPath("Old.VPX"), presetPath("New")}) {
        dialogs.shown.clear();
        dialogs.files = {typed};
        window().ImgMenu_Click(7);
        EXPECT_EQ(dialogs.texts(), QStringList{"Store file to PC Ok!"});
    }
    EXPECT_EQ(readFile(presetPath("Old.VPX")), test::asBytes(stored)) << "no tail of the old file";
    EXPECT_EQ(readFile(presetPath("New.VPX")), test::asBytes(stored));
    EXPECT_EQ(framesSent(), 0) << "storing sends nothing";

    app->image().fillDefaults();
    dialogs.shown.clear();
    load(presetPath("New.VPX"));
    EXPECT_EQ(app->image().bytes(), stored);
    EXPECT_EQ(sim->image, stored);
}

TEST_F(CommandMenuTest, AStoreThatCannotWriteSaysSoAndNotOk) {
    startDemo();
    QDir(folder.path()).mkpath("Taken.VPX/inside");
    dialogs.files = {presetPath("Taken.VPX")};
    window().ImgMenu_Click(7);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.texts()[0].contains("Taken.VPX")) << dialogs.texts()[0].toStdString();
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Warning);
}

TEST_F(CommandMenuTest, StoringUnderAnExistingNameWithTheExtensionAddedAsksFirst) {
    startDemo();
    writeFile(presetPath("Mine.VPX"), QByteArray(768, '\x44'));
    dialogs.files = {presetPath("Mine")};
    dialogs.answers = {DialogAnswer::No};
    window().ImgMenu_Click(7);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::YesNo);
    EXPECT_EQ(readFile(presetPath("Mine.VPX")), QByteArray(768, '\x44'));
}

TEST_F(CommandMenuTest, ChineseRefusalsTellAFileLoadFromTheOtherCommands) {
    startDemo();
    app->language().ChineseUi = true;
    writeFile(presetPath("Show.VPX"), test::asBytes(test::patternImage(4)));
    load(presetPath("Show.VPX"));
    window().ImgMenu_Click(9);
    EXPECT_EQ(dialogs.texts(), (QStringList{"演示模式，无法启动下载！", "演示模式，此功能无效！"}));
}

TEST_F(CommandMenuTest, TheDemoStateRefusesTheDeviceCommandsOnly) {
    startDemo();
    for (int index : {5, 6, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19}) {
        dialogs.shown.clear();
        int sectionCalls = 0;
        app->commandMenu().hooks.sectionPreset = [&](int) { ++sectionCalls; };
        window().ImgMenu_Click(index);
        EXPECT_EQ(dialogs.texts(), QStringList{kDemo}) << index;
        EXPECT_EQ(sectionCalls, 0);
        EXPECT_TRUE(window().isEnabled());
    }
    EXPECT_EQ(framesSent(), 0);
    // The section commands reach their own subsystem once linked.
    app->link().LinkDown = false;
    std::vector<int> sections;
    app->commandMenu().hooks.sectionPreset = [&](int i) { sections.push_back(i); };
    for (int index = 12; index <= 19; ++index) window().ImgMenu_Click(index);
    EXPECT_EQ(sections, (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19}));
}

}  // namespace
}  // namespace kp
