// A value box chosen by a press keeps the choice through every dialog and exchange a person
// runs from the window: the window is disabled while the port is busy and the dialogs and
// message boxes take the activation, yet once the window is back the same box takes the next
// wheel notch or typed Enter, without a new click. The whole program over the simulated device,
// the dialogs' own buttons pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTest>

#include <functional>

#include "presets/preset_dialog.h"
#include "presets/section_preset_file.h"
#include "shell/options_window.h"
#include "support/frame_lines.h"
#include "support/pages/press.h"
#include "support/pages/shown_editor.h"
#include "support/pages/thumb_drags.h"
#include "support/sim_behind_port.h"
#include "tests/presets/preset_images.h"
#include "widgets/value_box.h"

namespace kp::test {
namespace {

class ChosenBoxTest : public ShownEditor {
protected:
    MainWindow& editor() {
        sim->presets[4] = presetImage(5);
        MainWindow& w = shownEditor(SimBehindPort(sim));
        // A message box takes the activation from the window that opened it.
        dialogs.onShow = [this](const DialogMessage&) { takeActivation(message); };
        return w;
    }
    static void takeActivation(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The main window active again, as the window system leaves it once the dialogs are gone.
    static void backTo(MainWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    int imageByteOf(Ctl array, int index) {
        return app->core().table[app->core().controlMap.find(array, index)->param].image;
    }

    std::shared_ptr<sim::SimDevice> sim = std::make_shared<sim::SimDevice>();
    QWidget message;  // stands for every message box
};

TEST_F(ChosenBoxTest, TheBoxChosenBeforeADialogOrExchangeTakesTheNextNotchOrEnterAfterIt) {
    MainWindow& w = editor();
    const QString file = folder.file("Show.VPX");
    folder.ensureExists();
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(asBytes(presetImage(3)));
    }
    const SectionLayout& effects = LayoutOf(SectionKind::Effects);
    const auto press = [&w](Ctl array, int index) {
        QWidget* c = w.control(array, index);
        ASSERT_NE(c, nullptr) << ObjectName(array, index).toStdString();
        clickAt(w, centreIn(w, *c));
    };

    const auto pcRecall = [&] {
        dialogs.files = {file};
        press(Ctl::ImgMenu, 8);
        EXPECT_EQ(dialogs.texts(), QStringList{"Upload to Device Ok !"});
    };
    const auto devicePresetRecall = [&] {
        press(Ctl::ImgMenu, 11);
        PresetNameDialog* d = app->presetDialog();
        ASSERT_TRUE(d && d->isVisible());
        takeActivation(*d);
        QTableWidget* grid = d->PresetList[0];
        const QRect row = grid->visualRect(grid->model()->index(5, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_EQ(d->chosenPreset(), 5);
        QTest::mouseClick(&d->ImgMenu2.at(6), Qt::LeftButton);
        EXPECT_EQ(dialogs.texts(), QStringList{"Read from Device, Preset05. Ok"});
        EXPECT_EQ(sim->image, sim->presets[4]);
    };
    const auto storeEffects = [&] {
        auto* name = qobject_cast<QLineEdit*>(w.control(Ctl::TxtName, effects.nameBox));
        ASSERT_NE(name, nullptr);
        TypeInto(w, name, QStringLiteral("Take 2"));
        dialogs.shown.clear();
        press(Ctl::ImgMenu, effects.menuStore);
        ASSERT_FALSE(dialogs.shown.empty());
        ASSERT_EQ(dialogs.texts().last(), "Store file to PC Ok!");
    };
    const auto effectsRecall = [&] {
        press(Ctl::ImgMenu, effects.menuStore + 1);
        EXPECT_EQ(dialogs.texts(), QStringList{"Upload to Device Ok !"});
    };
    const auto options = [&] {
        press(Ctl::ImgMenu, 4);
        OptionsWindow& o = app->optionsWindow();
        ASSERT_TRUE(o.isVisible());
        takeActivation(o);
        QTest::mouseClick(&o.ImgClose.at(0), Qt::LeftButton);
        EXPECT_FALSE(o.isVisible());
    };

    struct Road {
        const char* name;
        int page, channel;  // what is in front when the box is chosen
        Ctl box;
        int index;
        std::function<void()> prepare, run;
        const char* typed = nullptr;  // typed with Enter in place of a notch
    };
    const std::function<void()> nothing = [] {};
    const Road roads[] = {
        {"PC RECALL, the CH1 mixer MIC box", 3, -1, Ctl::TxtMixer, 0, nothing, pcRecall},
        {"PC RECALL, the master volume box", 1, -1, Ctl::TxtMasterVoume, -1, nothing, pcRecall},
        {"PC RECALL, CH1 Filter-1 gain typed", 5, 0, Ctl::TxtOutput, 3, nothing, pcRecall,
         "-4.5"},
        {"device preset RECALL, the CH1 mixer MIC box", 3, -1, Ctl::TxtMixer, 0, nothing,
         devicePresetRecall},
        {"device preset RECALL, the master volume box", 0, -1, Ctl::TxtMasterVoume, -1, nothing,
         devicePresetRecall},
        {"effects preset RECALL, \"Delay Time\"", 1, -1, Ctl::TxtEffect, 13, storeEffects,
         effectsRecall},
        {"effects preset RECALL, the master volume box", 1, -1, Ctl::TxtMasterVoume, -1,
         storeEffects, effectsRecall},
        {"OPTIONS, the master volume box", 4, -1, Ctl::TxtMasterVoume, -1, nothing, options},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        bringToFront(w, r.page, r.channel);
        r.prepare();
        message.hide();
        backTo(w);
        auto* box = qobject_cast<ValueBox*>(w.control(r.box, r.index));
        ASSERT_NE(box, nullptr);
        clickAt(w, centreIn(w, *box));
        ASSERT_EQ(QApplication::focusWidget(), box);
        dialogs.shown.clear();

        r.run();
        message.hide();
        backTo(w);

        EXPECT_EQ(QApplication::focusWidget(), box);
        const int at = imageByteOf(r.box, r.index);
        const int before = byte(at);
        log->writes.clear();
        int expected = 0;
        if (r.typed) {
            typeOver(w, r.typed);
            expected = 15;  // -4.5 dB: 24 + 2 x -4.5
        } else {
            const int direction = before > 0 ? -1 : 1;
            notchAt(w, centreIn(w, *box), 120 * direction);
            expected = before + direction;
        }
        EXPECT_EQ(byte(at), expected);
        const auto sent = SentFrames(*log);
        ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
        EXPECT_EQ(sent[0][9], expected);
        EXPECT_EQ(sim->image[static_cast<std::size_t>(at)], expected);
    }
}

// Locked, the chosen box is disabled with its page or strip: no notch and no key reaches the
// device. Unlocked again, the box chosen before the lock takes the wheel without a new click.
TEST_F(ChosenBoxTest, AfterAnUnlockTheBoxChosenBeforeTheLockTakesTheWheelAgain) {
    struct Case {
        int page;
        Ctl box;
        int index;
    };
    const Case cases[] = {{3, Ctl::TxtMixer, 0}, {1, Ctl::TxtMasterVoume, -1}};
    MainWindow& w = editor();
    for (const Case& k : cases) {
        const std::string name = ObjectName(k.box, k.index).toStdString();
        bringToFront(w, k.page, -1);
        auto* box = qobject_cast<ValueBox*>(w.control(k.box, k.index));
        ASSERT_NE(box, nullptr) << name;
        clickAt(w, centreIn(w, *box));
        const int at = imageByteOf(k.box, k.index);
        const int before = byte(at);
        const int direction = before > 0 ? -1 : 1;

        setLock(w, true);
        EXPECT_FALSE(box->isEnabled()) << name;
        notchAt(w, centreIn(w, *box), 120 * direction);
        QTest::keyClick(w.windowHandle(), Qt::Key_1);
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        EXPECT_TRUE(SentFrames(*log).empty()) << name << test::FrameLines(SentFrames(*log));
        EXPECT_EQ(byte(at), before) << name;

        setLock(w, false);
        EXPECT_EQ(QApplication::focusWidget(), box) << name;
        notchAt(w, centreIn(w, *box), 120 * direction);
        const auto sent = SentFrames(*log);
        ASSERT_EQ(sent.size(), 1u) << name << test::FrameLines(sent);
        EXPECT_EQ(sent[0][9], before + direction) << name;
        EXPECT_EQ(byte(at), before + direction) << name;
    }
}

}  // namespace
}  // namespace kp::test
