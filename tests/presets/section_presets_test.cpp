#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

#include "base/settings_file.h"
#include "link/command_codes.h"
#include "platform/dialogs.h"
#include "presets/section_presets.h"
#include "presets/vpx_file.h"
#include "support/frame_lines.h"
#include "tests/presets/preset_images.h"
#include "tests/presets/refresh_rig.h"

namespace kp {
namespace {

using test::Bytes;
using test::RefreshRig;
namespace SPF = SectionPresetFile;

constexpr int kMusicStore = 12, kMicStore = 14, kSpeakerStore = 16, kEffectsStore = 18;

// What a speaker slot brings back, read from the rows rather than from the recall: every byte
// of CH1..CH5 but the routing mixer. A new output row is covered the moment it exists.
bool SpeakerSlotBringsBack(const Param& p) {
    return p.channel >= 0 && p.out != OutKind::MixerLevel && p.out != OutKind::MixerPolarity;
}

// The section presets over the refresh rig's road and a fresh Presets folder.
struct PresetsRig : RefreshRig {
    explicit PresetsRig(test::FakeDevice device = test::FakeDevice::echo())
        : RefreshRig(std::move(device)) {
        presets.hooks.nameText = [this](int b) { return names[b]; };
        presets.hooks.setNameText = [this](int b, const QString& t) { names[b] = t; };
        presets.hooks.setPageName = [this](int b, const QString& t) { pageNames[b] = t; };
        window.mainWindowEnabled = [this](bool on) { events << (on ? "on" : "off"); };
        window.busyPointer = [this](bool on) { events << (on ? "busy" : "idle"); };
        window.showWait = [this](const QString& t) { events << "wait " + t; };
        window.closeWait = [this] { events << "wait closed"; };
        window.DisableOutputLinks = [this] { events << "links off"; };
        window.EnableOutputLinks = [this] { events << "links on"; };
    }

    QByteArray file(const char* name) const {
        QFile f(folder.file(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const char* name) const { return QFile::exists(folder.file(QString::fromLatin1(name))); }
    // Bytes unlike the defaults in a range of the image, each a value its address can hold.
    void pattern(int first, int count, int seed) {
        const ImageValues values(core.table);
        for (int a = first; a < first + count; ++a) {
            const int v = 1 + (a * 5 + seed) % 200;
            set(a, test::limited(values, a) ? test::heldValue(values, a, v) : v);
        }
    }
    // Stores a slot of the section from a pattern of the image.
    void storeSlot(SectionKind kind, int slot, int seed) {
        const SectionLayout& l = LayoutOf(kind);
        pattern(l.imageFirst, l.imageCount, seed);
        presets.chooseSlot(kind, slot);
        names[l.nameBox] = QStringLiteral("Keep");
        presets.StoreSectionPreset(l.menuStore, presets.slotOffset(kind));
    }
    // What a refused recall leaves as it was: the image (a new pattern of the section), the
    // screen and "Current.Bin"; taken just before the recall, with no message shown yet.
    struct Before {
        QByteArray image, current;
        std::size_t shown;
    };
    Before beforeRecall(SectionKind kind, int seed) {
        const SectionLayout& l = LayoutOf(kind);
        pattern(l.imageFirst, l.imageCount, seed);
        const QByteArray current(1025, '\x11');
        EXPECT_TRUE(PresetFile::WriteCurrentImage(folder, {{0, current}}));
        dialogs.shown.clear();
        return {imageBytes(0, 768), current, view.shown.size()};
    }
    // Nothing changed, nothing sent, the window left alone.
    void expectUntouched(const Before& b) {
        EXPECT_EQ(imageBytes(0, 768), b.image);
        EXPECT_EQ(view.shown.size(), b.shown) << "the screen was touched";
        EXPECT_TRUE(writes().empty()) << test::FrameLines(writes());
        EXPECT_EQ(file("Current.Bin"), b.current);
        EXPECT_TRUE(events.isEmpty()) << events.join('|').toStdString();
    }
    // The file's byte that holds image byte a in the slot at offset.
    static int slotByteOf(const SectionLayout& l, int offset, int a) {
        const bool inSection = a >= l.imageFirst && a < l.imageFirst + l.imageCount;
        return offset + SectionLayout::kNameSize +
               (inSection ? a - l.imageFirst : l.imageCount + a - l.startGain);
    }
    QByteArray imageBytes(int first, int count) const {
        QByteArray b;
        for (int a = first; a < first + count; ++a) b.append(static_cast<char>(byte(a)));
        return b;
    }

    QTemporaryDir dir;
    PresetsFolder folder{dir.path() + QStringLiteral("/Presets")};
    std::array<QString, 4> names;
    std::array<QString, 4> pageNames;
    QStringList events;
    CommandMenu::Hooks window;
    SectionPresets presets{{link, image, refresh, core.state.savedTexts, dialogs, folder,
                            language, pump, window}};
};

TEST(SectionLayout, SlotsSizesAndOffsetsOfTheFourFiles) {
    struct Row {
        SectionKind kind;
        const char* file;
        int slot3, slot9, record, tenSlots;
    };
    for (const Row& r : {Row{SectionKind::Music, "QB6Music.Bin", 432, 1296, 130, 1440},
                         Row{SectionKind::Mic, "QB6Mic.Bin", 384, 1152, 114, 1280},
                         Row{SectionKind::Speaker, "QB6Spk.Bin", 1200, 3600, 400, 4000},
                         Row{SectionKind::Effects, "QB6Eff.Bin", 384, 1152, 114, 1280}}) {
        const SectionLayout& l = LayoutOf(r.kind);
        SCOPED_TRACE(r.file);
        EXPECT_STREQ(l.fileName, r.file);
        EXPECT_EQ(l.slotOffset(3), r.slot3);
        EXPECT_EQ(l.slotOffset(9), r.slot9);
        EXPECT_EQ(l.recordSize(), r.record);
        EXPECT_EQ(l.fileSize(), r.tenSlots);
    }
    EXPECT_EQ(SectionOfMenu(13), SectionKind::Music);
    EXPECT_EQ(SectionOfMenu(15), SectionKind::Mic);
    EXPECT_EQ(SectionOfMenu(16), SectionKind::Speaker);
    EXPECT_EQ(SectionOfMenu(19), SectionKind::Effects);
    EXPECT_FALSE(SectionOfMenu(11));
    EXPECT_FALSE(SectionOfMenu(20));
}

TEST(SectionPresetName, CentredWithTheLargerHalfBefore) {
    const int before[] = {8, 7, 7, 6, 6, 5, 5};
    const int after[] = {7, 7, 6, 6, 5, 5, 4};
    for (int n = 1; n <= 7; ++n) {
        const QString name = QStringLiteral("ABCDEFG").left(n);
        const auto c = SPF::CentredName(name);
        ASSERT_TRUE(c) << n;
        EXPECT_EQ(*c, QByteArray(before[n - 1], ' ') + name.toLatin1() + QByteArray(after[n - 1], ' '))
            << n;
        EXPECT_EQ(SPF::ShownName(*c), name);
    }
    EXPECT_FALSE(SPF::CentredName(QString()));
    EXPECT_FALSE(SPF::CentredName(QStringLiteral("ABCDEFGH")));
    EXPECT_FALSE(SPF::CentredName(QStringLiteral("声音")));
    EXPECT_EQ(SPF::CentredName(QStringLiteral("caf\u00e9"))->mid(6, 4), QByteArray("caf\xe9"));
    // A zero byte ends the shown name.
    EXPECT_EQ(SPF::ShownName(QByteArray("  AB\0CD         ", 16)), QStringLiteral("AB"));
}

TEST(StoreSectionPreset, NameChecksWriteNothing) {
    PresetsRig rig;
    rig.presets.StoreSectionPreset(kMusicStore, 0);
    rig.names[1] = QStringLiteral("EIGHTCHR");
    rig.presets.StoreSectionPreset(kMicStore, 0);
    rig.names[3] = QStringLiteral("声");
    rig.presets.StoreSectionPreset(kEffectsStore, 0);

    ASSERT_EQ(rig.dialogs.texts().size(), 3);
    EXPECT_EQ(rig.dialogs.texts()[0], QStringLiteral("Name empty! Please input chars!"));
    EXPECT_EQ(rig.dialogs.texts()[1], QStringLiteral("DO NOT input more than 7 Chars!"));
    EXPECT_TRUE(rig.names[1].isEmpty()) << "the too-long name stays in its box";
    EXPECT_EQ(rig.names[3], QStringLiteral("声"));
    EXPECT_FALSE(rig.exists("QB6Music.Bin") || rig.exists("QB6Mic.Bin") || rig.exists("QB6Eff.Bin"));
    EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
}

// Music slot 9 of a missing file: the file is made up to the record's end, the earlier slots
// zero; a second store into slot 1 changes only that record.
TEST(StoreSectionPreset, WritesTheRecordAtTheSlotAndNothingElse) {
    PresetsRig rig;
    rig.pattern(192, 112, 1);
    rig.set(724, 77);
    rig.set(725, 78);
    rig.names[0] = QStringLiteral("Rock");
    rig.presets.StoreSectionPreset(kMusicStore, 9 * 144);

    QByteArray f = rig.file("QB6Music.Bin");
    ASSERT_EQ(f.size(), 1426);
    EXPECT_EQ(f.left(1296), QByteArray(1296, '\0'));
    EXPECT_EQ(f.mid(1296, 16), QByteArray("      Rock      "));
    EXPECT_EQ(f.mid(1296 + 16, 112), rig.imageBytes(192, 112));
    EXPECT_EQ(static_cast<quint8>(f[1296 + 128]), 77);
    EXPECT_EQ(static_cast<quint8>(f[1296 + 129]), 78);
    EXPECT_EQ(rig.dialogs.texts().back(), QStringLiteral("Store file to PC Ok!"));
    EXPECT_EQ(rig.pageNames[0], QStringLiteral("Rock"));
    EXPECT_TRUE(rig.writes().empty()) << "a store sends nothing" << test::FrameLines(rig.writes());

    rig.names[0] = QStringLiteral("Pop");
    rig.presets.StoreSectionPreset(kMusicStore, 144);
    const QByteArray g = rig.file("QB6Music.Bin");
    ASSERT_EQ(g.size(), 1426);
    EXPECT_EQ(g.mid(144, 16), QByteArray("       Pop      "));
    EXPECT_EQ(g.left(144), f.left(144));
    EXPECT_EQ(g.mid(144 + 130), f.mid(144 + 130)) << "bytes beyond the record changed";
}

// Store, spoil the image, recall: every section comes back byte for byte, in the image and in
// "Current.Bin", and the chosen slot's name shows trimmed.
TEST(RecallSectionPreset, RoundTripOfEverySection) {
    struct Row {
        SectionKind kind;
        int store, first, count, pair;
    };
    for (const Row& r : {Row{SectionKind::Music, kMusicStore, 192, 112, 724},
                         Row{SectionKind::Mic, kMicStore, 0, 96, 720},
                         Row{SectionKind::Effects, kEffectsStore, 96, 96, 722}}) {
        SCOPED_TRACE(LayoutOf(r.kind).fileName);
        PresetsRig rig;
        const int box = LayoutOf(r.kind).nameBox;
        rig.pattern(r.first, r.count, 3);
        rig.set(r.pair, 41);
        rig.set(r.pair + 1, 42);
        const QByteArray stored = rig.imageBytes(0, 768);
        rig.presets.chooseSlot(r.kind, 4);
        rig.names[box] = QStringLiteral("Slot 4");
        rig.presets.StoreSectionPreset(r.store, rig.presets.slotOffset(r.kind));

        rig.pattern(r.first, r.count, 99);
        rig.set(r.pair, 1);
        rig.set(r.pair + 1, 2);
        rig.presets.chooseSlot(r.kind, 0);
        rig.presets.chooseSlot(r.kind, 4);
        EXPECT_EQ(rig.names[box], QStringLiteral("Slot 4"));
        rig.presets.RecallSectionPreset(r.store + 1);

        EXPECT_EQ(rig.imageBytes(0, 768), stored);
        const QByteArray current = rig.file("Current.Bin");
        EXPECT_EQ(current.mid(r.first, r.count), stored.mid(r.first, r.count));
        EXPECT_EQ(current.mid(r.pair, 2), stored.mid(r.pair, 2));
        EXPECT_FALSE(rig.writes().empty()) << "the recall applies the section";
        EXPECT_EQ(rig.dialogs.texts().back(), QStringLiteral("Upload to Device Ok !"));
        EXPECT_EQ(rig.events,
                  (QStringList{"wait Please Wait......", "off", "busy", "wait closed", "idle", "on"}));
    }
}

// A speaker recall writes only what its apply shows and sends: the mixers and the sixth block
// (KeyShift) keep the image's bytes, and the links are off around the apply. The channel mutes
// are the slot's, though the mute-all rule is what applies them.
TEST(RecallSectionPreset, SpeakerKeepsMixersAndTheSixthBlock) {
    PresetsRig rig;
    rig.pattern(304, 384, 5);
    const std::array<int, 5> slotMutes{0, 1, 0, 1, 0};
    for (int c = 0; c < 5; ++c) rig.set(304 + 64 * c + 63, slotMutes[static_cast<std::size_t>(c)]);
    rig.set(735, 0);  // mute all off: each channel's own mute counts
    const QByteArray stored = rig.imageBytes(0, 768);
    rig.names[2] = QStringLiteral("Hall");
    rig.presets.StoreSectionPreset(kSpeakerStore, 0);
    EXPECT_EQ(rig.file("QB6Spk.Bin").mid(16, 384), stored.mid(304, 384))
        << "the slot holds all six blocks";

    rig.pattern(304, 384, 11);
    // Every byte a row names unlike the slot's, so one the recall misses or takes shows.
    const ParamTable& table = rig.core.table;
    for (int a = 304; a < 304 + 384; ++a)
        if (const auto row = table.byImage(a); row && rig.imageBytes(a, 1)[0] == stored[a]) {
            const Param& p = table[*row];
            rig.set(a, static_cast<std::uint8_t>(stored[a]) == p.max ? p.min : p.max);
        }
    const QByteArray before = rig.imageBytes(0, 768);
    rig.log->writes.clear();
    rig.presets.RecallSectionPreset(kSpeakerStore + 1);

    const QByteArray after = rig.imageBytes(0, 768);
    const QByteArray current = rig.file("Current.Bin");
    // The channels' settings are the slot's, in the image and on the disk; the mixers, the
    // sixth block and the bytes no row names are as they were.
    for (int a = 304; a < 304 + 384; ++a) {
        const auto row = table.byImage(a);
        const std::string name = row ? table[*row].name : "byte " + std::to_string(a);
        if (row && SpeakerSlotBringsBack(table[*row])) {
            EXPECT_EQ(after[a], stored[a]) << name;
            EXPECT_EQ(current[a], stored[a]) << "Current.Bin " << name;
        } else {
            EXPECT_EQ(after[a], before[a]) << name;
        }
    }
    for (int c = 0; c < 5; ++c) {
        const int b = 304 + 64 * c;
        const int mute = slotMutes[static_cast<std::size_t>(c)];
        EXPECT_EQ(after[b + 63], mute) << "CH" << c + 1 << " mute";
        EXPECT_EQ(current[b + 63], mute) << "Current.Bin mute of CH" << c + 1;
    }
    // The device hears each channel's mute as the slot holds it, last of all.
    std::map<int, int> lastMute;
    for (const Bytes& f : rig.writes())
        if (f.size() == 11 && f[2] == CmdMute && f[3] >= 16 && f[3] <= 20)
            lastMute[f[3] - 16] = f[9];
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(lastMute[c], slotMutes[static_cast<std::size_t>(c)]) << "frame of CH" << c + 1;
    EXPECT_EQ(after.mid(624, 64), before.mid(624, 64)) << "the sixth block";
    EXPECT_TRUE(rig.events.contains("links off"));
    EXPECT_EQ(rig.events.indexOf("links on"), rig.events.indexOf("links off") + 1)
        << "links back before the window";
}

// Never stored: no file, a slot past the end, or a slot whose name bytes are zero. Nothing is
// sent, written or changed, and no file is made.
TEST(RecallSectionPreset, EmptySlotIsRefused) {
    PresetsRig rig;
    rig.presets.chooseSlot(SectionKind::Mic, 2);
    EXPECT_FALSE(rig.exists("QB6Mic.Bin")) << "reading a name made the file";
    rig.presets.RecallSectionPreset(kMicStore + 1);

    rig.names[0] = QStringLiteral("A");
    rig.presets.StoreSectionPreset(kMusicStore, 144);  // slot 1 only
    for (int slot : {0, 5}) {
        rig.presets.chooseSlot(SectionKind::Music, slot);
        rig.presets.RecallSectionPreset(kMusicStore + 1);
    }
    const QStringList t = rig.dialogs.texts();
    EXPECT_EQ(t.count(QStringLiteral("Empty preset slot!")), 3) << t.join('|').toStdString();
    EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
    EXPECT_FALSE(rig.exists("QB6Mic.Bin") || rig.exists("Current.Bin"));
    EXPECT_TRUE(rig.events.isEmpty());
}

// Folders in the place of files. A STORE says what is wrong and leaves the folder; a RECALL
// goes on without its disk copy (nothing reads it back) and its last message says so.
TEST(SectionPresetFiles, AFolderInPlaceOfAFileIsToldAsAFolder) {
    PresetsRig rig;
    const QString music = rig.folder.file(QStringLiteral("QB6Music.Bin"));
    ASSERT_TRUE(QDir().mkpath(music + QStringLiteral("/inside")));
    rig.names[0] = QStringLiteral("Jazz");
    rig.presets.StoreSectionPreset(kMusicStore, 0);
    EXPECT_EQ(rig.dialogs.texts(),
              QStringList{"The preset could not be stored in \"QB6Music.Bin\": it is a folder"});
    EXPECT_EQ(rig.dialogs.shown[0].icon, DialogIcon::Warning);
    EXPECT_TRUE(QFileInfo(music + QStringLiteral("/inside")).isDir());

    rig.names[1] = QStringLiteral("Vox");
    rig.pattern(0, 96, 7);
    const QByteArray stored = rig.imageBytes(0, 96);
    rig.presets.StoreSectionPreset(kMicStore, 0);
    ASSERT_TRUE(QDir().mkpath(rig.folder.file(QStringLiteral("Current.Bin"))));
    rig.pattern(0, 96, 8);
    rig.dialogs.shown.clear();
    rig.presets.RecallSectionPreset(kMicStore + 1);
    EXPECT_EQ(rig.dialogs.texts(), QStringList{"Upload to Device Ok !\nThe disk copy "
                                               "\"Current.Bin\" was not written: it is a folder"});
    EXPECT_EQ(rig.imageBytes(0, 96), stored);
    EXPECT_FALSE(rig.writes().empty());
    EXPECT_EQ(rig.events,
              (QStringList{"wait Please Wait......", "off", "busy", "wait closed", "idle", "on"}));
}

// A slot is recalled only when every byte it holds that a frame carries holds a value that byte
// can hold (bytes no frame carries, and a slope code 0, are taken). A
// refused slot changes nothing, sends nothing, leaves "Current.Bin" and the window alone, and
// names its file.
TEST(RecallSectionPreset, OnlySlotsThatFitTheParameterRangesAreRecalled) {
    struct Case {
        const char* what;
        SectionKind kind;
        int address;  // the image byte whose slot byte is changed; -1 none
        int value;
        bool recalled;
    };
    for (const Case& c : {
             Case{"as stored", SectionKind::Mic, -1, 0, true},
             Case{"slope code 0", SectionKind::Mic, ImageMap::kMicHighpass + 1, 0, true},
             Case{"no parameter's byte at 0xFF", SectionKind::Effects, 98, 0xFF, true},
             Case{"gain 0xFF", SectionKind::Mic, ImageMap::kMicGain, 0xFF, false},
             Case{"start gain 101", SectionKind::Mic, ImageMap::kMicStartGain, 101, false},
             Case{"echo delay 69", SectionKind::Effects, ImageMap::kEchoParam0, 69, false},
             Case{"music source 4", SectionKind::Music, ImageMap::kMusicSource, 4, false},
             Case{"CH1 mixer level 101", SectionKind::Speaker, 304 + 53, 101, false},
             Case{"KeyShift key 25 in the sixth block", SectionKind::Speaker,
                  ImageMap::kKeyShiftKey, 25, false},
             Case{"microphone slope 5", SectionKind::Mic, ImageMap::kMicLowpass + 1, 5, true},
             Case{"CH1 Filter-3 high shelf", SectionKind::Speaker, 331, 2, true},
             Case{"microphone PEQ band 1 type 0xFF", SectionKind::Mic, 25, 0xFF, false},
             Case{"microphone high-pass slope 3", SectionKind::Mic, 78, 3, false},
             Case{"music PEQ band 4 type 1", SectionKind::Music, 232, 1, false},
             Case{"echo pre-EQ band 1 type 2", SectionKind::Effects, 121, 2, false},
             Case{"CH4 Filter-5 type 1", SectionKind::Speaker, 496 + 37, 1, false},
             Case{"CH1 Filter-1 high shelf", SectionKind::Speaker, 321, 2, false},
             Case{"microphone start-gain pair 101", SectionKind::Mic, 720, 101, true},
             Case{"music start-gain pair 0xFF", SectionKind::Music, 724, 0xFF, true},
         }) {
        SCOPED_TRACE(c.what);
        PresetsRig rig;
        const SectionLayout& l = LayoutOf(c.kind);
        rig.storeSlot(c.kind, 2, 4);
        QByteArray file = rig.file(l.fileName);
        if (c.address >= 0)
            file[PresetsRig::slotByteOf(l, l.slotOffset(2), c.address)] =
                static_cast<char>(c.value);
        {
            QFile f(rig.folder.file(QString::fromLatin1(l.fileName)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        const PresetsRig::Before before = rig.beforeRecall(c.kind, 77);

        rig.presets.RecallSectionPreset(l.menuStore + 1);

        const QStringList said = rig.dialogs.texts();
        if (c.recalled) {
            EXPECT_EQ(said.back(), QStringLiteral("Upload to Device Ok !"));
            EXPECT_NE(rig.imageBytes(0, 768), before.image);
            EXPECT_FALSE(rig.writes().empty());
            continue;
        }
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said[0], QStringLiteral("Slot 3 of \"%1\" is not a preset of this editor; "
                                          "nothing was recalled.")
                               .arg(QString::fromLatin1(l.fileName)));
        EXPECT_EQ(rig.dialogs.shown[0].icon, DialogIcon::Warning);
        rig.expectUntouched(before);
    }
}

// A store writes its record whole, so a slot the file's end cuts short is a damaged file: a
// message names the slot and the file, and nothing is sent, written or changed. A slot past
// the end, or whose name bytes the file holds are zero, is an empty slot.
TEST(RecallSectionPreset, ASlotCutShortByTheFilesEndIsADamagedFile) {
    enum class Ends { Recalled, Empty, Cut };
    struct Case {
        const char* what;
        SectionKind kind;
        int stored;    // the slot stored before the file is cut
        int size;      // the file's size after the cut
        int recalled;  // the slot recalled
        Ends ends;
        int thenStored = -1;  // a slot stored after the cut, growing the file past it
    };
    for (const Case& c : {
             Case{"music file of 100 bytes", SectionKind::Music, 0, 100, 0, Ends::Cut},
             Case{"the slot after it", SectionKind::Music, 0, 100, 1, Ends::Empty},
             Case{"music record whole", SectionKind::Music, 0, 130, 0, Ends::Recalled},
             Case{"music start-gain pair missing", SectionKind::Music, 0, 128, 0, Ends::Cut},
             Case{"microphone name cut", SectionKind::Mic, 2, 256 + 5, 2, Ends::Cut},
             Case{"microphone name only", SectionKind::Mic, 2, 256 + 16, 2, Ends::Cut},
             Case{"microphone slot at the end", SectionKind::Mic, 2, 256, 2, Ends::Empty},
             Case{"zeros cut before the stored slot", SectionKind::Effects, 3, 128 + 40, 1,
                  Ends::Empty},
             Case{"speaker slot 10 one byte short", SectionKind::Speaker, 9, 3999, 9, Ends::Cut},
             Case{"a later store empties the cut slot", SectionKind::Music, 0, 100, 0, Ends::Empty,
                  3},
             Case{"an earlier store keeps it cut", SectionKind::Mic, 2, 256 + 40, 2, Ends::Cut, 0},
         }) {
        SCOPED_TRACE(c.what);
        PresetsRig rig;
        const SectionLayout& l = LayoutOf(c.kind);
        const QString fileName = QString::fromLatin1(l.fileName);
        rig.storeSlot(c.kind, c.stored, 6);
        ASSERT_TRUE(QFile::resize(rig.folder.file(fileName), c.size));
        if (c.thenStored >= 0) rig.storeSlot(c.kind, c.thenStored, 9);
        rig.presets.chooseSlot(c.kind, c.recalled);
        const PresetsRig::Before before = rig.beforeRecall(c.kind, 60);

        rig.presets.RecallSectionPreset(l.menuStore + 1);

        const QStringList said = rig.dialogs.texts();
        ASSERT_FALSE(said.isEmpty());
        if (c.ends == Ends::Recalled) {
            EXPECT_EQ(said.back(), QStringLiteral("Upload to Device Ok !"));
            EXPECT_FALSE(rig.writes().empty());
            continue;
        }
        ASSERT_EQ(said.size(), 1);
        if (c.ends == Ends::Empty) {
            EXPECT_EQ(said[0], QStringLiteral("Empty preset slot!"));
        } else {
            EXPECT_EQ(said[0], QStringLiteral("Slot %1 of \"%2\" is cut short by the end of the "
                                              "file; nothing was recalled.")
                                   .arg(c.recalled + 1)
                                   .arg(fileName));
            EXPECT_EQ(rig.dialogs.shown[0].icon, DialogIcon::Warning);
        }
        rig.expectUntouched(before);
        if (c.thenStored < 0) {
            EXPECT_EQ(rig.file(l.fileName).size(), c.size) << "the file was changed";
        }
    }
}

// The section presets' messages in English and in Chinese, the editor's own among them: a
// never-stored slot, names that cannot be stored, a recall whose "Current.Bin" cannot be
// written, a slot this editor did not write, a slot cut short, a file that cannot be read and
// one that cannot be written.
TEST(SectionPresetMessages, InBothLanguages) {
    const QStringList english{
        "Empty preset slot!",
        "Only single-byte characters can be stored in a preset name!",
        "Name empty! Please input chars!",
        "DO NOT input more than 7 Chars!",
        "Store file to PC Ok!",
        "Upload to Device Ok !\nThe disk copy \"Current.Bin\" was not written: it is a folder",
        "Slot 1 of \"QB6Mic.Bin\" is not a preset of this editor; nothing was recalled.",
        "Slot 1 of \"QB6Mic.Bin\" is cut short by the end of the file; nothing was recalled.",
        "The file \"QB6Eff.Bin\" cannot be read; nothing was recalled.",
        "The preset could not be stored in \"QB6Eff.Bin\": it is a folder"};
    const QStringList chinese{
        "这个预设位置是空的！",
        "预设名字只能保存单字节字符！",
        "名字为空！请输入字符！",
        "请不要输入超过7个字符!",
        "保存文件到PC成功！",
        "下载到设备成功 !\n磁盘副本“Current.Bin”没有写入：它是一个文件夹",
        "“QB6Mic.Bin”的第1个位置不是本编辑器的预设，未调用任何内容。",
        "“QB6Mic.Bin”的第1个位置被文件结尾截断，未调用任何内容。",
        "无法读取文件“QB6Eff.Bin”，未调用任何内容。",
        "无法把预设保存到“QB6Eff.Bin”：它是一个文件夹"};
    for (const QStringList* expected : {&english, &chinese}) {
        PresetsRig rig;
        rig.language.ChineseUi = expected == &chinese;
        SCOPED_TRACE(rig.language.ChineseUi ? "Chinese" : "English");
        rig.presets.RecallSectionPreset(kMicStore + 1);
        rig.names[3] = QStringLiteral("声");
        rig.presets.StoreSectionPreset(kEffectsStore, 0);
        for (const char* name : {"", "EIGHTCHR", "Vox"}) {
            rig.names[1] = QString::fromLatin1(name);
            rig.presets.StoreSectionPreset(kMicStore, 0);
        }
        ASSERT_TRUE(QDir().mkpath(rig.folder.file(QStringLiteral("Current.Bin"))));
        rig.presets.RecallSectionPreset(kMicStore + 1);
        rig.log->writes.clear();  // that recall went on; nothing after it sends
        QByteArray mic = rig.file("QB6Mic.Bin");
        mic[PresetsRig::slotByteOf(LayoutOf(SectionKind::Mic), 0, ImageMap::kMicGain)] = '\xFF';
        {
            QFile f(rig.folder.file(QStringLiteral("QB6Mic.Bin")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(mic);
        }
        rig.presets.RecallSectionPreset(kMicStore + 1);
        ASSERT_TRUE(QFile::resize(rig.folder.file(QStringLiteral("QB6Mic.Bin")), 100));
        rig.presets.RecallSectionPreset(kMicStore + 1);
        ASSERT_TRUE(QDir().mkpath(rig.folder.file(QStringLiteral("QB6Eff.Bin"))));
        rig.presets.RecallSectionPreset(kEffectsStore + 1);
        rig.names[3] = QStringLiteral("Eff");
        rig.presets.StoreSectionPreset(kEffectsStore, 0);

        EXPECT_EQ(rig.dialogs.texts(), *expected);
        EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
    }
}

// The device goes silent half way: image and screen are complete, the recall ends with the
// demo message and the window usable.
TEST(RecallSectionPreset, LinkFailureMidwayEndsWithTheDemoMessage) {
    PresetsRig rig{test::echoFirst(20)};
    rig.pattern(96, 96, 2);
    rig.names[3] = QStringLiteral("Echo");
    rig.presets.StoreSectionPreset(kEffectsStore, 0);
    const QByteArray stored = rig.imageBytes(96, 96);
    rig.pattern(96, 96, 50);

    rig.presets.RecallSectionPreset(kEffectsStore + 1);

    EXPECT_TRUE(rig.link.LinkDown);
    EXPECT_EQ(rig.imageBytes(96, 96), stored);
    // The last value of the apply (reverb pre-EQ band 3 gain) reached the screen, at the
    // nearest gain code (0..48) the pattern's byte allows.
    const int storedGain = static_cast<quint8>(stored[182 - 96]);
    EXPECT_EQ(rig.view.last[rig.at(182)], std::min(48, storedGain));
    const QStringList t = rig.dialogs.texts();
    ASSERT_GE(t.size(), 2);
    EXPECT_EQ(t.back(), QStringLiteral("Demo mode, This function disabled!"));
    EXPECT_EQ(t[t.size() - 2], QStringLiteral("Communication Error, Disconnect!"));
    EXPECT_EQ(rig.events.mid(rig.events.size() - 3),
              (QStringList{"on", "wait closed", "idle"}));
}

}  // namespace
}  // namespace kp
