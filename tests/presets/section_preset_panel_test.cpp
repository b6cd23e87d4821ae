/*
 * Drives the section preset panel opened from a command-menu entry: the fixture works out which
 * image bytes a section's apply touches and moves each to another valid code, then the tests store
 * that changed image into a slot, put the old image back and recall, checking both the editor's
 * image and the simulated device. A second test checks the name box's character filter, the slot
 * offsets the buttons choose, and that a stored name comes back when its slot is chosen again.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <set>

#include "params/param_table.h"
#include "params/road_rules.h"
#include "presets/section_preset_panel.h"
#include "tests/presets/presets_fixture.h"

namespace kp {
namespace {

class SectionPresetPanelTest : public test::PresetsFixture {
protected:
    // The store entry both opens the panel and picks its section; the panel is then fetched from
    // the app and expected to exist.
    SectionPresetPanel& openPanel(int storeEntry) {
        app->commandMenu().ImgMenu_Click(storeEntry);
        SectionPresetPanel* p = app->sectionPanel();
        EXPECT_NE(p, nullptr);
        return *p;
    }

    // Image addresses of the parameters a section's apply shows and sends.
    std::set<int> appliedAddresses(SectionKind kind) {
        const ImageOrders& o = app->screenRefresh().orders();
        std::vector<const ImageOrder*> orders;
        switch (kind) {
        case SectionKind::Music: orders = {&o.applyMusic}; break;
        case SectionKind::Mic: orders = {&o.applyMic}; break;
        case SectionKind::Effects: orders = {&o.applyEffects}; break;
        // Speaker's apply is spread over three orders, so its address set is their union.
        case SectionKind::Speaker:
            orders = {&o.applyOutputChannels, &o.applyOutputGainsAndPeqBypass,
                      &o.applyOutputDelays};
            break;
        }
        const SectionLayout& l = LayoutOf(kind);
        std::set<int> out;
        for (const ImageOrder* order : orders)
            for (const ImageStep& s : *order) {
                // Steps with no parameter, and band-type or resend steps, are left out because
                // they carry no section byte of their own to compare.
                if (s.param == kNoParam || s.rule == Rule::BandType || s.rule == Rule::Resend)
                    continue;
                const int a = app->core().table[s.param].image;
                const bool inSection = a >= l.imageFirst && a < l.imageFirst + l.imageCount;
                // A negative startGain means the section has no start-gain pair; otherwise both
                // bytes of the pair count, even though they lie outside the section's range.
                const bool inPair = l.startGain >= 0 && (a == l.startGain || a == l.startGain + 1);
                if (inSection || inPair) out.insert(a);
            }
        return out;
    }

    // Every applied parameter moved to its next valid code.
    ParamImage::Bytes changed(const ParamImage::Bytes& from, const std::set<int>& addresses) {
        ParamImage::Bytes b = from;
        for (int a : addresses) {
            const Param& p = app->core().table[*app->core().table.byImage(a)];
            int code = b[a];
            // Steps upward, wrapping from max to min, and stops at the first code NamesOption
            // accepts; max + 2 tries cover the full cycle. Example: min 0, max 3, code 3 gives 0,
            // and if 0 names nothing, 1.
            for (int step = 0; step <= p.max + 1; ++step) {
                code = code >= p.max ? p.min : code + 1;
                if (NamesOption(p, code)) break;
            }
            b[a] = static_cast<std::uint8_t>(code);
        }
        return b;
    }
};

// Through the panel and the menu: store a changed section into a slot, put the old image back,
// recall: the editor's image and the device's image hold the stored section again.
TEST_F(SectionPresetPanelTest, StoreThenRecallReachesImageAndDevice) {
    startLinked();
    for (SectionKind kind :
         {SectionKind::Music, SectionKind::Mic, SectionKind::Speaker, SectionKind::Effects}) {
        const SectionLayout& l = LayoutOf(kind);
        SCOPED_TRACE(l.fileName);
        const ParamImage::Bytes original = app->image().bytes();
        const std::set<int> applied = appliedAddresses(kind);
        ASSERT_FALSE(applied.empty());
        const ParamImage::Bytes stored = changed(original, applied);
        app->image().assign(stored);

        SectionPresetPanel& panel = openPanel(l.menuStore);
        QTest::mouseClick(panel.SlotButtons[2], Qt::LeftButton);
        panel.TxtName->setText(QStringLiteral("Take 2"));
        dialogs.shown.clear();
        QTest::mouseClick(panel.storeButton, Qt::LeftButton);
        EXPECT_EQ(dialogs.texts(), QStringList{"Store file to PC Ok!"});

        // Putting the unchanged image back before recall means a match afterwards can only come
        // from the stored slot.
        app->image().assign(original);
        QTest::mouseClick(panel.recallButton, Qt::LeftButton);
        EXPECT_EQ(dialogs.texts().back(), QStringLiteral("Upload to Device Ok !"));
        EXPECT_TRUE(window().isEnabled());

        for (int a : applied) {
            EXPECT_EQ(app->image().GetImageByte(a), stored[a]) << "image byte " << a;
            EXPECT_EQ(sim->image[a], stored[a]) << "device byte " << a;
        }
        // Processing events after the close lets it finish before the next section's store entry
        // opens its panel.
        panel.close();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(app->link().LinkDown);
}

// The name box drops typed characters that have no single-byte code; the slot buttons show the
// chosen slot's name trimmed.
TEST_F(SectionPresetPanelTest, NameBoxAndSlotChoice) {
    startLinked();
    // Entry 18 gives the effects panel, which has ten slot buttons and no P buttons.
    SectionPresetPanel& panel = openPanel(18);
    ASSERT_EQ(panel.SlotButtons.size(), 10u);
    EXPECT_TRUE(panel.PButtons.empty());
    for (const QChar ch : QStringLiteral("Ab声é")) {
        // Each character is sent as its own key press so the filter sees it as typed; the Chinese
        // character has no single-byte code and is dropped, while é is kept.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(panel.TxtName, &press);
    }
    EXPECT_EQ(panel.TxtName->text(), QStringLiteral("Abé"));

    QTest::mouseClick(panel.SlotButtons[7], Qt::LeftButton);
    // An effects slot is 128 bytes, so slot 7 starts at 896.
    EXPECT_EQ(app->sectionPresets().slotOffset(SectionKind::Effects), 7 * 128);
    EXPECT_TRUE(panel.TxtName->text().isEmpty()) << "a never-stored slot shows no name";
    panel.TxtName->setText(QStringLiteral("Club"));
    QTest::mouseClick(panel.storeButton, Qt::LeftButton);
    QTest::mouseClick(panel.SlotButtons[0], Qt::LeftButton);
    QTest::mouseClick(panel.SlotButtons[7], Qt::LeftButton);
    EXPECT_EQ(panel.TxtName->text(), QStringLiteral("Club"));
    panel.close();

    SectionPresetPanel& speaker = openPanel(17);
    ASSERT_EQ(speaker.PButtons.size(), 3u);
    QTest::mouseClick(speaker.PButtons[1], Qt::LeftButton);
    // For the speaker panel, P button 1 gives offset 400 and slot button 6 gives 3600, so these
    // buttons do not map to the same slot numbers.
    EXPECT_EQ(app->sectionPresets().slotOffset(SectionKind::Speaker), 400);
    QTest::mouseClick(speaker.SlotButtons[6], Qt::LeftButton);
    EXPECT_EQ(app->sectionPresets().slotOffset(SectionKind::Speaker), 3600);
}

}  // namespace
}  // namespace kp
