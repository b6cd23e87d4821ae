// The command menu against the simulated device: preset files stored and loaded, shown and
// uploaded, the demo state, and every way a load can end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>

#include "link/transfers.h"
#include "params/range_check.h"
#include "presets/command_menu.h"
#include "presets/section_preset_file.h"
#include "presets_fixture.h"
#include "support/frame_lines.h"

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
    const ParamImage::Bytes file = test::presetImage(4);
    writeFile(presetPath("Show.VPX"), test::asBytes(file));

    load(presetPath("Show.VPX"));

    EXPECT_EQ(seen.runs, 1);
    EXPECT_EQ(seen.image, file) << "the refresh saw the file's image";
    EXPECT_FALSE(seen.anyLinked) << "no link flag during the refresh";
    EXPECT_FALSE(seen.boxesEnabled);
    EXPECT_FALSE(seen.windowEnabled);
    EXPECT_EQ(app->image().bytes(), file) << "the loaded image stays";
    EXPECT_EQ(dialogs.texts(), QStringList{kDemo});
    EXPECT_EQ(framesSent(), 0) << test::FrameLines(log->writes);
    expectLinksRestored();
    expectEndedCleanly();
    // The disk copy: the 768 bytes, then 257 zeros.
    EXPECT_EQ(readFile(presetPath("Current.Bin")), test::asBytes(file) + QByteArray(257, '\0'));
}

TEST_F(CommandMenuTest, LinkedLoadUploadsTheImageThenStartGainsAndKeyShift) {
    startLinked();
    watch();
    ParamImage::Bytes file = test::presetImage(5);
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
    ASSERT_EQ(framesSent(), 129 + 7) << test::FrameLines(log->writes);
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
    writeFile(presetPath("Gig.VPX"), test::asBytes(test::presetImage(6)));

    load(presetPath("Gig.VPX"));

    EXPECT_EQ(dialogs.texts(), (QStringList{"Communication Error, Disconnect!", kDemo}));
    EXPECT_TRUE(app->link().LinkDown);
    EXPECT_EQ(app->image().bytes(), test::presetImage(6)) << "still shown";
    expectLinksRestored();
    expectEndedCleanly();
}

// A small picture in PNG form, noisy enough to hold more than one image's worth of bytes.
QByteArray pngPicture() {
    QImage picture(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 5 % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Every kind of file a user may pick with RECALL: only one whose every byte a frame carries
// holds a value that byte can hold is shown and uploaded. A refused file
// changes nothing: image, screen, device and "Current.Bin" stay, no frame goes out, and the
// message names the file.
TEST_F(CommandMenuTest, OnlyFilesThatHoldAPresetOfThisEditorAreLoaded) {
    startLinked();

    // Presets this editor stored itself: a device preset recalled and stored to the PC, once as
    // it is and once with the 0xFF master volume that the device reads back as 0.
    ParamImage::Bytes devicePreset = test::presetImage(3);
    sim->presets[3] = devicePreset;
    sim->presets[4] = devicePreset;
    sim->presets[4][ImageMap::kMasterVolume] = 0xFF;
    for (int preset : {3, 4}) {
        app->commandMenu().DevicePresetIndex = preset;
        window().ImgMenu_Click(6);
        dialogs.files = {presetPath(preset == 3 ? "Stored.VPX" : "Master.VPX")};
        window().ImgMenu_Click(7);
    }
    ParamImage::Bytes masterRead = devicePreset;
    masterRead[ImageMap::kMasterVolume] = 0;
    ASSERT_EQ(readFile(presetPath("Master.VPX")), test::asBytes(masterRead));
    window().OutLink.at(1).setChecked(true);
    app->editorState().OutputLinked[1] = true;

    ParamImage::Bytes slopesNeverWritten = ParamImage::defaults();
    for (const Param& p : app->core().table.rows())
        if (p.codec == Codec::Slope) slopesNeverWritten[static_cast<std::size_t>(p.image)] = 0;
    ParamImage::Bytes loudMaster = ParamImage::defaults();
    loudMaster[ImageMap::kMasterVolume] = 101;
    // The defaults with some bytes changed, as (address, value).
    auto defaultsWith = [](std::initializer_list<std::pair<int, int>> changes) {
        ParamImage::Bytes b = ParamImage::defaults();
        for (const auto& [address, value] : changes)
            b[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(value);
        return test::asBytes(b);
    };
    // Every byte the device's map leaves without a meaning at 0xFF (a preset the device made).
    ParamImage::Bytes unusedFF = ParamImage::defaults();
    const ImageValues values(app->core().table);
    for (int a = 0; a < ImageMap::kSize; ++a)
        if (!test::limited(values, a)) unusedFF[static_cast<std::size_t>(a)] = 0xFF;
    QByteArray letters(5 * 1024 * 1024, 'x');
    for (qsizetype i = 0; i < letters.size(); ++i) letters[i] = static_cast<char>('a' + i % 26);

    struct Case {
        QString name;
        QByteArray bytes;  // written unless empty and named "Gone"
        bool loads;
        QString refusal;   // what the message says besides the name
    };
    const QString notAPreset = QStringLiteral("is not a preset of this editor");
    const QString tooShort = QStringLiteral("not a whole preset");
    const std::vector<Case> cases{
        {"Empty.VPX", {}, false, tooShort},
        {"Short.VPX", QByteArray(700, '\x05'), false, tooShort},
        {"Gone.VPX", {}, false, QStringLiteral("cannot be read")},
        {"Defaults.VPX", test::asBytes(ParamImage::defaults()), true, {}},
        {"Stored.VPX", readFile(presetPath("Stored.VPX")), true, {}},
        {"Master.VPX", readFile(presetPath("Master.VPX")), true, {}},
        {"Slopes.VPX", test::asBytes(slopesNeverWritten), true, {}},
        {"Unused.VPX", test::asBytes(unusedFF), true, {}},
        // Microphone slope 5, CH2 slopes 8, CH1 Filter-1 low shelf and Filter-3 high shelf.
        {"Choices.VPX", defaultsWith({{78, 5}, {82, 5}, {370, 8}, {374, 8}, {321, 1}, {331, 2}}),
         true, {}},
        {"MicBandType.VPX", defaultsWith({{25, 0xFF}}), false, notAPreset},
        {"MusicBandType.VPX", defaultsWith({{262, 1}}), false, notAPreset},
        {"ReverbBandType.VPX", defaultsWith({{174, 2}}), false, notAPreset},
        {"MicSlope.VPX", defaultsWith({{78, 3}}), false, notAPreset},
        {"Filter2Type.VPX", defaultsWith({{432 + 22, 1}}), false, notAPreset},
        {"Filter3LowShelf.VPX", defaultsWith({{331, 1}}), false, notAPreset},
        {"StartPair.VPX", defaultsWith({{722, 101}}), true, {}},
        {"AllFF.VPX", QByteArray(768, '\xFF'), false, notAPreset},
        {"Loud.VPX", test::asBytes(loudMaster), false, notAPreset},
        {"Picture.VPX", pngPicture(), false, notAPreset},
        {"Letters.VPX", letters, false, notAPreset},
    };
    const QByteArray oldCurrent(1025, '\x11');
    auto masterBox = [this] {
        return qobject_cast<QLineEdit*>(window().control(Ctl::TxtMasterVoume, -1))->text();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        if (c.name != "Gone.VPX") writeFile(presetPath(c.name), c.bytes);
        writeFile(presetPath("Current.Bin"), oldCurrent);
        const ParamImage::Bytes before = app->image().bytes();
        const QString boxBefore = masterBox();
        const int framesBefore = framesSent();
        dialogs.shown.clear();

        load(presetPath(c.name));

        ASSERT_EQ(dialogs.shown.size(), 1u);
        const QString said = dialogs.texts()[0];
        if (c.loads) {
            ParamImage::Bytes image;
            std::copy_n(c.bytes.begin(), image.size(), image.begin());
            EXPECT_EQ(said, "Upload to Device Ok !");
            EXPECT_EQ(app->image().bytes(), image);
            EXPECT_EQ(sim->image, image) << "the device took the file";
            EXPECT_EQ(masterBox(), QString::number(image[ImageMap::kMasterVolume]));
            EXPECT_EQ(readFile(presetPath("Current.Bin")),
                      c.bytes.left(1025) + QByteArray(1025 - std::min<qsizetype>(1025, c.bytes.size()), '\0'));
        } else {
            EXPECT_TRUE(said.contains(c.name) && said.contains(c.refusal)) << said.toStdString();
            EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Warning);
            EXPECT_EQ(app->image().bytes(), before);
            EXPECT_EQ(masterBox(), boxBefore);
            EXPECT_EQ(framesSent(), framesBefore) << test::FrameLines(log->writes, framesBefore);
            EXPECT_EQ(readFile(presetPath("Current.Bin")), oldCurrent);
        }
        expectLinksRestored();
        expectEndedCleanly();
    }

    dialogs.shown.clear();
    load(presetPath("x.vpx"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Unknow file type, please select again!"});
    dialogs.shown.clear();
    const int framesBefore = framesSent();
    dialogs.files = {std::nullopt};  // cancelled
    window().ImgMenu_Click(8);
    window().ImgMenu_Click(7);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(framesSent(), framesBefore) << test::FrameLines(log->writes, framesBefore);
}

// The same refusal in the demo state: the file is not even shown.
TEST_F(CommandMenuTest, AForeignFileIsNotShownInTheDemoStateEither) {
    startDemo();
    watch();
    writeFile(presetPath("AllFF.VPX"), QByteArray(768, '\xFF'));
    load(presetPath("AllFF.VPX"));
    EXPECT_EQ(seen.runs, 0);
    EXPECT_EQ(app->image().bytes(), ParamImage::defaults());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.texts()[0].contains("AllFF.VPX"));
    EXPECT_FALSE(QFile::exists(presetPath("Current.Bin")));
    expectLinksRestored();
    expectEndedCleanly();
}

// The file commands' own messages, in English and in Chinese: a short, a missing and a foreign
// file, storing over a name the dialog did not ask about, a store that cannot write, and the
// port held by another exchange during an upload and at "BackUp".
TEST_F(CommandMenuTest, OwnFileMessagesInBothLanguages) {
    startLinked();
    writeFile(presetPath("Empty.VPX"), {});
    writeFile(presetPath("AllFF.VPX"), QByteArray(768, '\xFF'));
    writeFile(presetPath("Mine.VPX"), QByteArray(768, '\0'));
    writeFile(presetPath("Show.VPX"), test::asBytes(test::presetImage(2)));
    QDir(folder.path()).mkpath("Taken.VPX/inside");
    struct Texts {
        bool chinese;
        QStringList exact;
        QString storeFailed;
    };
    const Texts english{false,
                        {"The file \"Empty.VPX\" holds 0 bytes, not a whole preset of 768; "
                         "nothing was loaded.",
                         "The file \"Gone.VPX\" cannot be read; nothing was loaded.",
                         "The file \"AllFF.VPX\" is not a preset of this editor; nothing was loaded.",
                         "Mine.VPX already exists.\nDo you want to replace it?",
                         "The device is busy; the preset was shown but not uploaded.",
                         "The device is busy with another transfer; please try again when it has "
                         "ended."},
                        "The preset could not be stored in \"Taken.VPX\": it is a folder"};
    const Texts chinese{true,
                        {"文件“Empty.VPX”只有0字节，不是768字节的完整预设，未调入任何内容。",
                         "无法读取文件“Gone.VPX”，未调入任何内容。",
                         "文件“AllFF.VPX”不是本编辑器的预设，未调入任何内容。",
                         "Mine.VPX 已经存在。\n要替换它吗?",
                         "设备正忙，预设已显示但没有下载到设备。",
                         "设备正忙于另一项传输，请在其结束后再试。"},
                        "无法把预设保存到“Taken.VPX”：它是一个文件夹"};
    for (const Texts& t : {english, chinese}) {
        SCOPED_TRACE(t.chinese ? "Chinese" : "English");
        app->language().ChineseUi = t.chinese;
        dialogs.shown.clear();
        for (const char* name : {"Empty.VPX", "Gone.VPX", "AllFF.VPX"}) load(presetPath(name));
        dialogs.files = {presetPath("Mine")};
        dialogs.answers = {DialogAnswer::No};
        window().ImgMenu_Click(7);
        {
            DeviceLink::BusyGuard busy(app->link());
            load(presetPath("Show.VPX"));
            window().ImgMenu_Click(9);
        }
        dialogs.files = {presetPath("Taken.VPX")};
        window().ImgMenu_Click(7);

        EXPECT_EQ(dialogs.texts(), t.exact + QStringList{t.storeFailed});
    }
    EXPECT_EQ(readFile(presetPath("Mine.VPX")), QByteArray(768, '\0'));
}

TEST_F(CommandMenuTest, StoreThenLoadGivesTheSameImageByteForByte) {
    startLinked();
    const ParamImage::Bytes stored = test::presetImage(8);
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
    EXPECT_EQ(framesSent(), 0) << "storing sends nothing" << test::FrameLines(log->writes);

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
    writeFile(presetPath("Show.VPX"), test::asBytes(test::presetImage(4)));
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
    EXPECT_EQ(framesSent(), 0) << test::FrameLines(log->writes);
    // The section commands reach their own subsystem once linked.
    app->link().LinkDown = false;
    std::vector<int> sections;
    app->commandMenu().hooks.sectionPreset = [&](int i) { sections.push_back(i); };
    for (int index = 12; index <= 19; ++index) window().ImgMenu_Click(index);
    EXPECT_EQ(sections, (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19}));
}

// A ReBuild sends a backup only when every preset in it is one the device can take: bytes the
// device never wrote (0xFF) pass as every device read takes them; a foreign byte in any preset
// stops the ReBuild before its first frame and names the preset and the byte.
TEST_F(CommandMenuTest, ReBuildSendsOnlyABackupWhosePresetsTheDeviceCanTake) {
    startLinked();
    window().ImgMenu_Click(9);
    const QString path = presetPath(QStringLiteral("VPXAllData.Bin"));
    const QByteArray backup = readFile(path);
    ASSERT_EQ(backup.size(), 20001);
    const QString done = QStringLiteral("Device ReBuild is Done !");
    const auto refused = [](int preset, int byte) {
        return QStringLiteral("Preset %1 of \"VPXAllData.Bin\" holds a value the device cannot "
                              "take at byte %2; nothing was sent to the device.")
            .arg(preset)
            .arg(byte);
    };
    struct Case {
        const char* what;
        int preset;  // 1..20; 0 leaves the backup as it was read
        int byte;
        char value;
        QString said;
    };
    for (const Case& c : {
             Case{"as backed up", 0, 0, 0, done},
             Case{"a preset the device never wrote", 20, -1, '\xFF', done},
             Case{"microphone slope 3", 5, 78, 3, refused(5, 78)},
             Case{"microphone band 1 type", 1, 25, 1, refused(1, 25)},
             Case{"a start gain above its range", 20, 725, 101, refused(20, 725)},
         }) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = backup;
        if (c.byte < 0)
            bytes.replace((c.preset - 1) * 768, 768, QByteArray(768, c.value));
        else if (c.preset > 0)
            bytes[(c.preset - 1) * 768 + c.byte] = c.value;
        writeFile(path, bytes);
        const int before = framesSent();
        dialogs.shown.clear();
        window().ImgMenu_Click(10);
        ASSERT_FALSE(dialogs.texts().isEmpty());
        EXPECT_EQ(dialogs.texts().back(), c.said);
        EXPECT_EQ(framesSent() > before, c.said == done) << test::FrameLines(log->writes);
        expectEndedCleanly();
    }
}

// Every kind of file this editor stores, stored from a device whose bytes that no frame carries
// hold what no control offers (the hidden CH6 gain at 150, a start-gain pair's other half at
// 200, a never-written byte at 0xFF), comes back; the same file with a byte that a frame
// carries out of its range is refused with the message of its kind and sends nothing.
TEST_F(CommandMenuTest, FilesTheEditorStoredComeBackWhateverTheirUnsentBytesHold) {
    constexpr int kCh6Gain = 624 + 11, kCh1Gain = 304 + 11;
    ParamImage::Bytes odd = test::presetImage(7);
    odd[kCh6Gain] = 150;
    odd[ImageMap::kMicStartGain - 1] = 200;  // the other half of the start-gain pair
    odd[2] = 0xFF;  // a byte the device's map leaves unused
    startLinked();
    for (auto& preset : sim->presets) preset = odd;

    const auto section = [this](const SectionLayout& l, int menu) {
        return [this, layout = &l, menu] {
            qobject_cast<QLineEdit*>(window().control(Ctl::TxtName, layout->nameBox))
                ->setText(QStringLiteral("Odd"));
            window().ImgMenu_Click(menu);
        };
    };
    // The section from slot byte 16, the start-gain pair after it.
    const auto slotByte = [](const SectionLayout& l) {
        return [layout = &l](int a) {
            const bool inPair = layout->startGain >= 0 && a >= layout->startGain;
            return SectionLayout::kNameSize +
                   (inPair ? layout->imageCount + a - layout->startGain : a - layout->imageFirst);
        };
    };
    const QString fileOk = QStringLiteral("Upload to Device Ok !");
    const QString foreign = QStringLiteral("is not a preset of this editor");
    struct Kind {
        const char* what;
        QString file;
        std::function<void()> store, recall;
        std::function<int(int)> at;  // where the file holds image byte a
        int unsent, sent;            // a byte no frame carries; one a frame carries
        QString ok, refusal;
    };
    const SectionLayout& speaker = LayoutOf(SectionKind::Speaker);
    const SectionLayout& mic = LayoutOf(SectionKind::Mic);
    const std::vector<Kind> kinds{
        {"preset file", presetPath("Odd.VPX"),
         [&] {
             dialogs.files = {presetPath("Odd.VPX")};
             window().ImgMenu_Click(7);
         },
         [&] { load(presetPath("Odd.VPX")); }, [](int a) { return a; }, kCh6Gain, kCh1Gain,
         fileOk, foreign},
        {"speaker slot", presetPath(QString::fromLatin1(speaker.fileName)),
         section(speaker, speaker.menuStore), section(speaker, speaker.menuStore + 1),
         slotByte(speaker), kCh6Gain, kCh1Gain, fileOk, foreign},
        {"microphone slot", presetPath(QString::fromLatin1(mic.fileName)),
         section(mic, mic.menuStore), section(mic, mic.menuStore + 1),
         slotByte(mic),
         ImageMap::kMicStartGain - 1, ImageMap::kMicGain, fileOk, foreign},
        {"backup", presetPath(ImageTransfers::AllDataFileName), [&] { window().ImgMenu_Click(9); },
         [&] { window().ImgMenu_Click(10); }, [](int a) { return 5 * 768 + a; }, kCh6Gain,
         kCh1Gain, "Device ReBuild is Done !", "holds a value the device cannot take"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        app->commandMenu().DevicePresetIndex = 5;
        window().ImgMenu_Click(6);
        ASSERT_EQ(app->image().GetImageByte(k.unsent), odd[k.unsent]) << "as the device holds it";
        k.store();
        const QByteArray stored = readFile(k.file);
        ASSERT_GT(stored.size(), k.at(k.unsent));
        ASSERT_EQ(static_cast<quint8>(stored[k.at(k.unsent)]), odd[k.unsent]);

        for (bool spoiled : {false, true}) {
            QByteArray bytes = stored;
            if (spoiled) bytes[k.at(k.sent)] = static_cast<char>(101);
            writeFile(k.file, bytes);
            const int framesBefore = framesSent();
            dialogs.shown.clear();

            k.recall();

            ASSERT_FALSE(dialogs.texts().isEmpty());
            const QString said = dialogs.texts().back();
            if (!spoiled) {
                EXPECT_EQ(said.toStdString(), k.ok.toStdString());
                EXPECT_GT(framesSent(), framesBefore) << test::FrameLines(log->writes);
                continue;
            }
            EXPECT_TRUE(said.contains(k.refusal)) << said.toStdString();
            EXPECT_EQ(dialogs.shown.back().icon, DialogIcon::Warning);
            EXPECT_EQ(framesSent(), framesBefore)
                << "nothing went to the device" << test::FrameLines(log->writes, framesBefore);
        }
    }
    EXPECT_FALSE(app->link().LinkDown);
}

// A slope byte of 0 (what a device read makes of a slope the device never wrote) recalled from
// a device preset, a preset file, a microphone slot or a speaker slot: afterwards the device
// holds each slope byte the image holds, as a device read gives it back, whatever slope both
// held before.
TEST_F(CommandMenuTest, AfterEveryRecallTheDeviceHoldsTheSlopesTheImageHolds) {
    startLinked();
    std::vector<int> slopes;
    for (const Param& p : app->core().table.rows())
        if (p.codec == Codec::Slope) slopes.push_back(p.image);
    ASSERT_EQ(slopes.size(), 12u);
    const auto withSlopes = [&](int value) {
        ParamImage::Bytes b = test::presetImage(11);
        for (int a : slopes) b[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(value);
        return b;
    };
    constexpr int kSteady = 1, kZero = 2, kNeverWritten = 3;
    sim->presets[kSteady] = withSlopes(5);
    sim->presets[kZero] = withSlopes(0);
    sim->presets[kNeverWritten] = withSlopes(0xFF);
    writeFile(presetPath("Zero.VPX"), test::asBytes(withSlopes(0)));
    const auto recallDevice = [this](int preset) {
        app->commandMenu().DevicePresetIndex = preset;
        window().ImgMenu_Click(6);
    };
    const auto slot = [this](SectionKind kind) {
        const SectionLayout& l = LayoutOf(kind);
        qobject_cast<QLineEdit*>(window().control(Ctl::TxtName, l.nameBox))
            ->setText(QStringLiteral("Zero"));
        return l.menuStore;
    };
    app->image().assign(withSlopes(0));
    for (SectionKind kind : {SectionKind::Mic, SectionKind::Speaker})
        window().ImgMenu_Click(slot(kind));

    struct Kind {
        const char* what;
        std::function<void()> recall;
    };
    for (const Kind& k : {
             Kind{"device preset of slope 0", [&] { recallDevice(kZero); }},
             Kind{"device preset never written", [&] { recallDevice(kNeverWritten); }},
             Kind{"preset file", [&] { load(presetPath("Zero.VPX")); }},
             Kind{"microphone slot", [&] { window().ImgMenu_Click(slot(SectionKind::Mic) + 1); }},
             Kind{"speaker slot",
                  [&] { window().ImgMenu_Click(slot(SectionKind::Speaker) + 1); }},
         }) {
        SCOPED_TRACE(k.what);
        recallDevice(kSteady);
        ASSERT_EQ(sim->image[78], 5);
        ASSERT_EQ(app->image().GetImageByte(78), 5);
        k.recall();
        ASSERT_FALSE(app->link().LinkDown);
        int recalled = 0;
        for (int a : slopes) {
            const int device = sim->image[static_cast<std::size_t>(a)];
            const int image = app->image().GetImageByte(a);
            EXPECT_EQ(device == 0xFF ? 0 : device, image) << "slope byte " << a;
            recalled += image == 0;
        }
        EXPECT_GE(recalled, 2) << "the recall took the slopes of 0";
    }
}

}  // namespace
}  // namespace kp
