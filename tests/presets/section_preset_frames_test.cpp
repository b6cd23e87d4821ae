// The section presets as a user meets them: the frames "Music", "Microphone", "Speaker" on the
// System page and "Effects Presets" on the Effects page, pressed with the mouse where they are
// seen, names typed into their boxes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <set>
#include <tuple>

#include "pages/rows/section_preset_frames.h"
#include "params/param_table.h"
#include "params/road_rules.h"
#include "presets/image_order.h"
#include "support/frame_lines.h"
#include "support/pages/press.h"
#include "support/pages/pty_editor.h"
#include "tests/presets/presets_fixture.h"

namespace kp {
namespace {

constexpr int kEffectsPage = 1, kSystemPage = 4;

using test::PressAt;
using test::TypeInto;

class SectionPresetFramesTest : public test::PresetsFixture {
protected:
    QWidget* control(Ctl array, int index) {
        QWidget* c = window().control(array, index);
        EXPECT_NE(c, nullptr) << CtlText(array) << "(" << index << ")";
        return c;
    }
    QLineEdit* box(Ctl array, int index) {
        return qobject_cast<QLineEdit*>(control(array, index));
    }

    void press(QWidget* target) { PressAt(window(), target); }
    void showPage(int page) { press(control(Ctl::ImgTap, page)); }
    void type(QLineEdit* into, const QString& text) { TypeInto(window(), into, text); }

    static QColor back(QWidget* button) { return button->palette().color(QPalette::Button); }
    static bool lit(QWidget* picture) {
        return static_cast<SlotPicture*>(picture)->state() == LampState::LampLit;
    }

    // Image addresses of the parameters a section's recall shows and sends, and the start-gain
    // pair. A speaker slot's are read from the rows, not from its apply: every byte of
    // CH1..CH5 but the routing mixer, the channel mutes among them.
    std::set<int> recalledAddresses(SectionKind kind) {
        const ParamTable& table = app->core().table;
        const SectionLayout& l = LayoutOf(kind);
        std::set<int> out;
        if (kind == SectionKind::Speaker) {
            for (ParamId id = 0; id < table.size(); ++id) {
                const Param& p = table[id];
                if (p.channel >= 0 && p.out != OutKind::MixerLevel &&
                    p.out != OutKind::MixerPolarity)
                    out.insert(p.image);
            }
            return out;
        }
        const ImageOrders& o = app->screenRefresh().orders();
        std::vector<const ImageOrder*> orders;
        switch (kind) {
        case SectionKind::Music: orders = {&o.applyMusic}; break;
        case SectionKind::Mic: orders = {&o.applyMic}; break;
        case SectionKind::Effects: orders = {&o.applyEffects}; break;
        case SectionKind::Speaker: break;
        }
        for (const ImageOrder* order : orders)
            for (const ImageStep& s : *order) {
                if (s.param == kNoParam || s.rule == Rule::BandType || s.rule == Rule::Resend)
                    continue;
                const int a = table[s.param].image;
                const bool inSection = a >= l.imageFirst && a < l.imageFirst + l.imageCount;
                const bool inPair = l.startGain >= 0 && (a == l.startGain || a == l.startGain + 1);
                if (inSection || inPair) out.insert(a);
            }
        return out;
    }

    // Every recalled parameter moved to its next valid code.
    ParamImage::Bytes changed(const ParamImage::Bytes& from, const std::set<int>& addresses) {
        ParamImage::Bytes b = from;
        for (int a : addresses) {
            const Param& p = app->core().table[*app->core().table.byImage(a)];
            int code = b[a];
            for (int step = 0; step <= p.max + 1; ++step) {
                code = code >= p.max ? p.min : code + 1;
                if (NamesOption(p, code)) break;
            }
            b[a] = static_cast<std::uint8_t>(code);
        }
        return b;
    }
};

// Choose a slot, store the section under a typed name, change the section, recall: the editor's
// image, the device and "Current.Bin" hold the slot again, for every section.
TEST_F(SectionPresetFramesTest, StoreUnderANameChangeRecallThroughTheControls) {
    struct Row {
        SectionKind kind;
        int page;
        Ctl slotArray;
        int slotIndex;
        int slot;
    };
    startLinked();
    for (const Row& r : {Row{SectionKind::Music, kSystemPage, Ctl::MusicPresets, 2, 5},
                         Row{SectionKind::Mic, kSystemPage, Ctl::MicBtn, 1, 1},
                         Row{SectionKind::Speaker, kSystemPage, Ctl::SpkPresets, 6, 9},
                         Row{SectionKind::Effects, kEffectsPage, Ctl::EPresets, 7, 7}}) {
        const SectionLayout& l = LayoutOf(r.kind);
        SCOPED_TRACE(l.fileName);
        const ParamImage::Bytes original = app->image().bytes();
        const std::set<int> addresses = recalledAddresses(r.kind);
        const ParamImage::Bytes stored = changed(original, addresses);
        app->image().assign(stored);

        showPage(r.page);
        press(control(r.slotArray, r.slotIndex));
        EXPECT_EQ(app->sectionPresets().slotOffset(r.kind), r.slot * l.slotSize);
        type(box(Ctl::TxtName, l.nameBox), QStringLiteral("Take 2"));
        dialogs.shown.clear();
        press(control(Ctl::ImgMenu, l.menuStore));
        EXPECT_EQ(dialogs.texts(), QStringList{"Store file to PC Ok!"});
        const QByteArray file = readFile(presetPath(QString::fromLatin1(l.fileName)));
        const int record = r.slot * l.slotSize;
        ASSERT_GE(file.size(), record + l.recordSize());
        EXPECT_EQ(file.mid(record, 16), QByteArray("     Take 2     "));

        // Another slot and back, the section changed in between.
        press(control(r.slotArray, r.slotIndex == 0 ? 1 : 0));
        app->image().assign(original);
        press(control(r.slotArray, r.slotIndex));
        EXPECT_EQ(box(Ctl::TxtName, l.nameBox)->text(), QStringLiteral("Take 2"));
        press(control(Ctl::ImgMenu, l.menuStore + 1));
        EXPECT_EQ(dialogs.texts().back(), QStringLiteral("Upload to Device Ok !"));
        EXPECT_TRUE(window().isEnabled());

        const QByteArray current = readFile(presetPath(QStringLiteral("Current.Bin")));
        for (int a : addresses) {
            const int slotByte = a >= l.imageFirst && a < l.imageFirst + l.imageCount
                                     ? 16 + a - l.imageFirst
                                     : 16 + l.imageCount + a - l.startGain;
            EXPECT_EQ(static_cast<quint8>(file[record + slotByte]), stored[a]) << "slot, byte " << a;
            EXPECT_EQ(app->image().GetImageByte(a), stored[a]) << "image byte " << a;
            EXPECT_EQ(sim->image[a], stored[a]) << "device byte " << a;
            ASSERT_GT(current.size(), a);
            EXPECT_EQ(static_cast<quint8>(current[a]), stored[a]) << "Current.Bin byte " << a;
        }
        if (r.kind != SectionKind::Effects) {
            EXPECT_EQ(box(Ctl::PTxt, l.nameBox)->text(), QStringLiteral("Take 2"));
        }
    }
    EXPECT_FALSE(app->link().LinkDown);
}

// The load chooses slot 0 of every section and shows the names stored there; a press marks
// the chosen slot (P buttons yellow for the chosen one, red for the others; a lit picture) and
// shows its name in the section's box and on its page.
TEST_F(SectionPresetFramesTest, TheChosenSlotIsMarkedAndNamed) {
    QByteArray music(1440, '\0');
    music.replace(0, 16, "      Rock      ");
    music.replace(9 * 144, 16, "     Ballad     ");
    writeFile(presetPath(QStringLiteral("QB6Music.Bin")), music);
    QByteArray effects(1280, '\0');
    effects.replace(0, 16, "      Hall      ");
    writeFile(presetPath(QStringLiteral("QB6Eff.Bin")), effects);
    startLinked();

    const QColor yellow(255, 255, 0), red(255, 0, 0);
    for (Ctl p : {Ctl::MusicBtn, Ctl::MicBtn, Ctl::SpkBtn}) {
        EXPECT_EQ(back(control(p, 0)), yellow) << CtlText(p);
        EXPECT_EQ(back(control(p, 1)), red) << CtlText(p);
        EXPECT_EQ(back(control(p, 2)), red) << CtlText(p);
    }
    EXPECT_TRUE(lit(control(Ctl::EPresets, 0)));
    EXPECT_FALSE(lit(control(Ctl::MusicPresets, 0)));
    EXPECT_EQ(box(Ctl::TxtName, 0)->text(), QStringLiteral("Rock"));
    EXPECT_EQ(box(Ctl::PTxt, 0)->text(), QStringLiteral("Rock"));
    EXPECT_EQ(box(Ctl::TxtName, 3)->text(), QStringLiteral("Hall"));
    EXPECT_TRUE(box(Ctl::TxtName, 1)->text().isEmpty());

    showPage(kSystemPage);
    press(control(Ctl::MusicPresets, 6));
    EXPECT_EQ(app->sectionPresets().slotOffset(SectionKind::Music), 1296);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(back(control(Ctl::MusicBtn, p)), red) << p;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(lit(control(Ctl::MusicPresets, i)), i == 6) << i;
    EXPECT_EQ(box(Ctl::TxtName, 0)->text(), QStringLiteral("Ballad"));
    EXPECT_EQ(box(Ctl::PTxt, 0)->text(), QStringLiteral("Ballad"));
    EXPECT_EQ(back(control(Ctl::MicBtn, 0)), yellow) << "another section's choice stays";

    press(control(Ctl::MusicBtn, 2));
    EXPECT_EQ(app->sectionPresets().slotOffset(SectionKind::Music), 288);
    EXPECT_EQ(back(control(Ctl::MusicBtn, 2)), yellow);
    EXPECT_FALSE(lit(control(Ctl::MusicPresets, 6)));
    EXPECT_TRUE(box(Ctl::TxtName, 0)->text().isEmpty());

    showPage(kEffectsPage);
    press(control(Ctl::EPresets, 9));
    EXPECT_EQ(app->sectionPresets().slotOffset(SectionKind::Effects), 1152);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(lit(control(Ctl::EPresets, i)), i == 9) << i;
}

// The name box drops typed characters with no single-byte code; a name over seven characters
// is refused and the box emptied; an empty one is refused.
TEST_F(SectionPresetFramesTest, NameBoxFilterAndRefusedNames) {
    startLinked();
    showPage(kSystemPage);
    QLineEdit* name = box(Ctl::TxtName, 2);
    type(name, QStringLiteral("Ab声é"));
    EXPECT_EQ(name->text(), QStringLiteral("Abé"));

    type(name, QStringLiteral("Eight ch"));
    dialogs.shown.clear();
    press(control(Ctl::ImgMenu, 16));
    EXPECT_EQ(dialogs.texts(), QStringList{"DO NOT input more than 7 Chars!"});
    EXPECT_TRUE(name->text().isEmpty());
    press(control(Ctl::ImgMenu, 16));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("Name empty! Please input chars!"));
    EXPECT_FALSE(QFile::exists(presetPath(QStringLiteral("QB6Spk.Bin"))));
}

// In the demo state every STORE and RECALL answers the demo message and does nothing else;
// choosing slots still works.
TEST_F(SectionPresetFramesTest, DemoRefusesStoreAndRecall) {
    startDemo();
    const ParamImage::Bytes before = app->image().bytes();
    for (int page : {kSystemPage, kEffectsPage}) {
        showPage(page);
        for (int entry = page == kSystemPage ? 12 : 18; entry <= (page == kSystemPage ? 17 : 19);
             ++entry) {
            const SectionLayout& l = LayoutOf(*SectionOfMenu(entry));
            type(box(Ctl::TxtName, l.nameBox), QStringLiteral("Demo"));
            dialogs.shown.clear();
            press(control(Ctl::ImgMenu, entry));
            EXPECT_EQ(dialogs.texts(), QStringList{"Demo mode, This function disabled!"}) << entry;
            EXPECT_FALSE(QFile::exists(presetPath(QString::fromLatin1(l.fileName)))) << entry;
        }
    }
    EXPECT_EQ(framesSent(), 0) << test::FrameLines(log->writes);
    EXPECT_EQ(app->image().bytes(), before);
    EXPECT_FALSE(QFile::exists(presetPath(QStringLiteral("Current.Bin"))));
    press(control(Ctl::EPresets, 4));
    EXPECT_TRUE(lit(control(Ctl::EPresets, 4)));
}

// Every control of the frames, and the page name boxes, is what a press at its middle reaches
// while its page is in front.
TEST_F(SectionPresetFramesTest, EveryControlTakesThePressAtItsPlace) {
    startLinked();
    MainWindow& w = window();
    struct Seen {
        int page;
        Ctl array;
        int first, last;
    };
    for (const Seen& s :
         {Seen{kSystemPage, Ctl::MusicBtn, 0, 2}, Seen{kSystemPage, Ctl::MicBtn, 0, 2},
          Seen{kSystemPage, Ctl::SpkBtn, 0, 2}, Seen{kSystemPage, Ctl::MusicPresets, 0, 6},
          Seen{kSystemPage, Ctl::MICPresets, 0, 6}, Seen{kSystemPage, Ctl::SpkPresets, 0, 6},
          Seen{kSystemPage, Ctl::TxtName, 0, 2}, Seen{kSystemPage, Ctl::ImgMenu, 12, 17},
          Seen{kEffectsPage, Ctl::EPresets, 0, 9}, Seen{kEffectsPage, Ctl::TxtName, 3, 3},
          Seen{kEffectsPage, Ctl::ImgMenu, 18, 19}, Seen{2, Ctl::PTxt, 0, 0},
          Seen{0, Ctl::PTxt, 1, 1}, Seen{5, Ctl::PTxt, 2, 2}}) {
        showPage(s.page);
        for (int i = s.first; i <= s.last; ++i) {
            QWidget* c = control(s.array, i);
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->isVisible()) << CtlText(s.array) << "(" << i << ")";
            EXPECT_EQ(w.childAt(c->mapTo(&w, c->rect().center())), c)
                << CtlText(s.array) << "(" << i << ")";
            // Inside its page.
            QWidget& page = w.PicTap.at(s.page);
            EXPECT_TRUE(page.rect().contains(QRect(c->mapTo(&page, QPoint(0, 0)), c->size())))
                << CtlText(s.array) << "(" << i << ")";
        }
    }
    // The captions beside the name boxes show their whole text.
    for (const auto& [array, index] : {std::pair{Ctl::TxtName, 0},
                                       {Ctl::TxtName, 3},
                                       {Ctl::PTxt, 0},
                                       {Ctl::PTxt, 1},
                                       {Ctl::PTxt, 2}})
        for (const CaptionLabel* caption :
             control(array, index)->parentWidget()->findChildren<CaptionLabel*>(
                 Qt::FindDirectChildrenOnly))
            if (QStringList{"Name", "Preset", "Speaker Preset"}.contains(caption->text())) {
                EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()),
                          caption->width())
                    << qPrintable(caption->text());
            }
    // The command buttons' pictures lie under their captions.
    for (int i = 12; i <= 19; ++i)
        EXPECT_EQ(control(Ctl::ImgMenu, i)->geometry(), control(Ctl::LblMenu, i)->geometry()) << i;
}

// In both languages the STORE and RECALL captions fit their buttons, and every name box shows
// the widest seven-character name whole.
TEST_F(SectionPresetFramesTest, CaptionsAndNamesFitInBothLanguages) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        build();
        app->language().ChineseUi = chinese;
        app->enterDemoState();
        for (int i = 12; i <= 19; ++i) {
            const auto* caption = qobject_cast<CaptionLabel*>(control(Ctl::LblMenu, i));
            ASSERT_NE(caption, nullptr);
            const QString expected = chinese ? QString::fromUtf8(i % 2 ? "调用" : "保存")
                                             : QString::fromLatin1(i % 2 ? "RECALL" : "STORE");
            EXPECT_EQ(caption->text(), expected) << i;
            EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()) + 8,
                      caption->width())
                << i;
        }
        for (const auto& [array, first, last] :
             {std::tuple{Ctl::TxtName, 0, 3}, std::tuple{Ctl::PTxt, 0, 2}})
            for (int i = first; i <= last; ++i) {
                QLineEdit* b = box(array, i);
                ASSERT_NE(b, nullptr);
                b->setText(QStringLiteral("WWWWWWW"));
                EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width())
                    << CtlText(array) << "(" << i << ")";
            }
    }
}

// The whole road over the real serial port to the simulated device: the speaker's channel
// mutes, set with the strip's toggles, stored, changed and recalled. Real time.
class SectionPresetsPtyTest : public test::PtyEditor {};

TEST_F(SectionPresetsPtyTest, SpeakerRecallPutsTheSlotsMutesOnTheDevice) {
    MainWindow& w = linkedEditor();
    ASSERT_FALSE(HasFailure());
    while (w.LoadGUITimer.isActive()) w.LoadGUITimer_Timer();
    w.show();
    auto mutes = [](const ParamImage::Bytes& image) {
        return std::vector<int>{image[367], image[431], image[495], image[559], image[623]};
    };
    // The simulated device takes a frame on its own thread, just after its echo.
    auto deviceMutes = [&](const std::vector<int>& expected) {
        for (int i = 0; i < 400 && mutes(simulator.image()) != expected; ++i) QTest::qWait(5);
        return mutes(simulator.image());
    };
    const std::vector<int> slot{0, 1, 0, 1, 0};
    PressAt(w, w.control(Ctl::Label3, 5));  // CH2
    PressAt(w, w.control(Ctl::Label3, 7));  // CH4
    ASSERT_EQ(deviceMutes(slot), slot);

    PressAt(w, w.control(Ctl::ImgTap, kSystemPage));
    PressAt(w, w.control(Ctl::SpkBtn, 1));
    TypeInto(w, qobject_cast<QLineEdit*>(w.control(Ctl::TxtName, 2)), QStringLiteral("Stage"));
    PressAt(w, w.control(Ctl::ImgMenu, 16));
    PressAt(w, w.control(Ctl::Label3, 5));  // CH2 audible again
    PressAt(w, w.control(Ctl::Label3, 4));  // CH1 muted
    ASSERT_EQ(deviceMutes({1, 0, 0, 1, 0}), (std::vector<int>{1, 0, 0, 1, 0}));

    PressAt(w, w.control(Ctl::ImgMenu, 17));
    EXPECT_EQ(dialogs.texts(), (QStringList{"Store file to PC Ok!", "Upload to Device Ok !"}));
    EXPECT_EQ(deviceMutes(slot), slot);
    EXPECT_EQ(mutes(app->image().bytes()), slot);
    QFile current(app->presetsFolder().file(QStringLiteral("Current.Bin")));
    ASSERT_TRUE(current.open(QIODevice::ReadOnly));
    ParamImage::Bytes file{};
    const QByteArray read = current.read(ImageMap::kSize);
    std::copy(read.begin(), read.end(), file.begin());
    EXPECT_EQ(mutes(file), slot);
    EXPECT_EQ(app->image().bytes(), simulator.image()) << "editor and device agree";
    EXPECT_FALSE(app->link().LinkDown);
}

}  // namespace
}  // namespace kp
