/*
 * Drives OptionsWindow through its slots and child widgets against a real SettingsFile in a
 * temporary folder. Scripted dialogs stand in for message boxes, and recording hooks stand in for
 * the skin, transparency, logo and drag effects. Each test builds the window with make(), usually
 * calls Form_Load, then checks what the hooks recorded and what the settings file holds. A test
 * deletes the window and calls make() again to reload it with other stored records.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "link/device_link.h"
#include "shell/options_window.h"
#include "base/settings_file.h"
#include "support/scripted_dialogs.h"

namespace kp {
namespace {

class OptionsWindowTest : public ::testing::Test {
protected:
    // Each hook appends its argument to a fixture field, so tests see the calls in order.
    // writeLogo pushes both lines per call, so one save adds two entries to logos.
    OptionsWindow* make() {
        OptionsWindow::Hooks hooks;
        hooks.applySkin = [this](int skin) { skins.push_back(skin); };
        hooks.setAlpha = [this](int alpha) { alphas.push_back(alpha); };
        hooks.writeLogo = [this](const QString& a, const QString& b) { logos << a << b; };
        hooks.startDrag = [this] { ++drags; };
        window = new OptionsWindow(settings, dialogs, language, hooks);
        return window;
    }
    // window is a QPointer, so once the window has deleted itself, data() is null and this delete
    // does nothing.
    ~OptionsWindowTest() override { delete window.data(); }

    // Declaration order matters: folder is built from dir's path and settings from folder, and
    // members initialise in this order.
    QTemporaryDir dir;
    PresetsFolder folder{dir.path()};
    SettingsFile settings{folder};
    test::ScriptedDialogs dialogs;
    UiLanguage language;
    std::vector<int> skins, alphas;
    QStringList logos;
    int drags = 0;
    QPointer<OptionsWindow> window;
};

TEST_F(OptionsWindowTest, LoadSelectsTheStyleOfTheSettingsFile) {
    // Records map to options one to one, but the applied skin swaps 0 and 2. Record 0 selects
    // option 0 and applies skin 2; record 2 selects option 2 and applies skin 0.
    struct Case { int record; int option; int skin; } cases[] = {
        {0, 0, 2}, {1, 1, 1}, {2, 2, 0}, {3, 3, 3}};
    for (const auto& c : cases) {
        settings.write(SettingsFile::SkinStyle, c.record);
        skins.clear();
        delete window.data();
        make()->Form_Load();
        EXPECT_EQ(skins, std::vector<int>{c.skin}) << c.record;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(window->Option1[i]->isChecked(), i == c.option);
        EXPECT_EQ(window->Option1[c.option]->text(), QString("Style - %1").arg(c.option + 1));
        EXPECT_EQ(settings.read(SettingsFile::SkinStyle), c.record) << "written back unchanged";
    }
    settings.write(SettingsFile::SkinStyle, 9);
    skins.clear();
    delete window.data();
    make()->Form_Load();
    EXPECT_TRUE(skins.empty()) << "no style option for 9: nothing applied";
}

TEST_F(OptionsWindowTest, ClickingAStyleAppliesItsSkinAndStoresIt) {
    make()->Form_Load();
    skins.clear();
    QTest::mouseClick(window->Option1[3], Qt::LeftButton);
    EXPECT_EQ(skins, std::vector<int>{3});
    EXPECT_EQ(settings.read(SettingsFile::SkinStyle), 3);
    // The chosen option turns yellow and the others keep the colour 192,64,0.
    EXPECT_EQ(window->Option1[3]->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(window->Option1[0]->palette().color(QPalette::WindowText), QColor(192, 64, 0));
}

TEST_F(OptionsWindowTest, TransparencyThumbPlacementAndDrag) {
    settings.write(SettingsFile::WindowTransparency, 0);
    make()->Form_Load();
    EXPECT_EQ(window->thumbLeft(), 5220);
    EXPECT_EQ(window->TxtMasterVoume->text(), "0");
    EXPECT_TRUE(alphas.empty()) << "the load leaves the transparency alone";

    // A move over the pressed thumb without moving reads the load's place with the drag's limits.
    window->thumbPressed(150);
    // The expected 3 matches 5220 lying 60 units into the drag span of 5160 to 7025, which is 1865
    // units wide, about 3.2 percent. Alpha is 155 plus the percentage, so 158 here; 0 gives 155
    // and 100 gives 255.
    window->thumbMoved(150, Qt::LeftButton);
    EXPECT_EQ(window->TxtMasterVoume->text(), "3");
    EXPECT_EQ(settings.read(SettingsFile::WindowTransparency), 3);
    EXPECT_EQ(alphas.back(), 158);

    // A move 5000 units past either end clamps the thumb at 5160 or 7025, giving 0 or 100.
    window->thumbMoved(150 - 5000, Qt::LeftButton);
    EXPECT_EQ(window->thumbLeft(), 5160);
    EXPECT_EQ(window->TxtMasterVoume->text(), "0");
    EXPECT_EQ(alphas.back(), 155);

    window->thumbMoved(150 + 5000, Qt::LeftButton);
    EXPECT_EQ(window->thumbLeft(), 7025);
    EXPECT_EQ(window->TxtMasterVoume->text(), "100");
    EXPECT_EQ(settings.read(SettingsFile::WindowTransparency), 100);
    EXPECT_EQ(alphas.back(), 255);
    // After a drag, the fill width is the thumb's offset from 5220, which is 1805 here, without
    // the 60 that the load adds.
    EXPECT_EQ(window->fillWidth(), 7025 - 5220);

    const auto writes = alphas.size();
    window->thumbMoved(0, Qt::RightButton);
    window->thumbMoved(0, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(alphas.size(), writes) << "only the left button alone drags";
}

TEST_F(OptionsWindowTest, LoadPlacesTheThumbByRecordOne) {
    // Each record step moves the thumb 18 units: 0 gives 5220, 50 gives 5220 + 900 = 6120, and 100
    // gives 7020, five units short of the drag's right limit.
    struct Case { int record; double left; } cases[] = {{0, 5220}, {50, 6120}, {100, 7020}};
    for (const auto& c : cases) {
        settings.write(SettingsFile::WindowTransparency, c.record);
        delete window.data();
        make()->Form_Load();
        EXPECT_DOUBLE_EQ(window->thumbLeft(), c.left);
        EXPECT_DOUBLE_EQ(window->fillWidth(), c.left - 5220 + 60);
        EXPECT_EQ(window->TxtMasterVoume->text(), QString::number(c.record));
    }
}

TEST_F(OptionsWindowTest, SaveSendsLinesOfAtMost24Characters) {
    make()->Form_Load();
    const QString line24(24, QLatin1Char('A'));
    window->Text3[0]->setText(line24);
    window->Text3[1]->setText("second");
    // On success, both lines go to writeLogo in order and the previews take the new text.
    window->LblLimiter94_Click();
    EXPECT_EQ(logos, (QStringList{line24, "second"}));
    EXPECT_EQ(window->Label1[0]->text(), line24);
    EXPECT_TRUE(dialogs.shown.empty());

    // One overlong line blocks the whole save, including the valid first line.
    window->Text3[1]->setText(QString(25, QLatin1Char('B')));
    window->LblLimiter94_Click();
    EXPECT_EQ(logos.size(), 2) << "nothing sent";
    EXPECT_EQ(window->Label1[1]->text(), "second") << "the previews stay";
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Please reduce the character length to 24!");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Warning);
    EXPECT_EQ(dialogs.shown[0].title, "QB2683T");
}

TEST_F(OptionsWindowTest, LogoBoxesDropDoubleByteCharacters) {
    make()->Form_Load();
    window->show();
    QLineEdit* box = window->Text3[0];
    box->setFocus();
    box->clear();
    // Typed characters arrive as key presses carrying their text (any key code).
    for (const QString& ch : {QString("a"), QString("b"), QString::fromUtf8("中"),
                              QString::fromUtf8("é")}) {
        // The expected text abé shows that the CJK character is dropped while é is kept, even
        // though each press carries Qt::Key_unknown.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
        QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(box->text(), QString::fromUtf8("abé"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "ab");
}

// A full line of the widest character fits its preview and its edit box.
TEST_F(OptionsWindowTest, AFullLogoLineFitsItsBoxes) {
    make()->Form_Load();
    // W serves as the widest character, so 24 of them bound every line the save accepts.
    const QString widest(24, QLatin1Char('W'));
    for (int i = 0; i < 2; ++i) {
        QLabel* preview = window->Label1[i];
        QLineEdit* box = window->Text3[i];
        EXPECT_LE(QFontMetrics(preview->font()).horizontalAdvance(widest),
                  preview->contentsRect().width()) << i;
        // The edit box shows its text inside its frame and a margin of a few pixels.
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(widest), box->width() - 8) << i;
        // The fit must not come from shrinking the font below 16 points.
        EXPECT_GE(box->font().pointSize(), 16) << "still a large display font";
    }
}

// Control codes in a saved logo are shown as blanks: each line stays one line.
TEST_F(OptionsWindowTest, ControlCodesInTheLogoShowAsBlanks) {
    make();
    // In the expected text, NUL vanishes so that E and F join, while newline, carriage return,
    // tab, ESC and DEL each become one blank.
    window->setLogoLines(QString("AB\nCD\rE") + QChar(0) + "F\t", QString("\x1b[2J") + QChar(0x7F));
    EXPECT_EQ(window->Label1[0]->text(), "AB CD EF ");
    EXPECT_EQ(window->Text3[0]->text(), "AB CD EF ");
    EXPECT_EQ(window->Label1[1]->text(), " [2J ");
    EXPECT_EQ(window->Label1[0]->textFormat(), Qt::PlainText);
}

// Frames, captions and the display area drag the window like its background; the controls do not.
TEST_F(OptionsWindowTest, BackgroundAndCaptionsDragTheWindow) {
    make()->show();
    QWidget* backgrounds[] = {window->Frame1[0], window->Frame1[1], window->Label3, window->Label7,
                              window->Label1[0], window->Label6};
    for (QWidget* w : backgrounds) {
        const int before = drags;
        // The press lands three pixels in from the bottom-left corner, which is inside each widget
        // whatever its size. Each background widget must start exactly one drag.
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(3, w->height() - 3));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(3, w->height() - 3));
        EXPECT_EQ(drags, before + 1) << w->metaObject()->className();
    }
    const int before = drags;
    // Clicks on an edit box and a style option must reach those controls without starting a drag.
    QTest::mouseClick(window->Text3[0], Qt::LeftButton);
    QTest::mouseClick(window->Option1[2], Qt::LeftButton);
    EXPECT_EQ(drags, before);
}

TEST_F(OptionsWindowTest, CloseDestroysTheWindow) {
    make()->Form_Load();
    window->show();
    // Index 2 of the close image leaves the window shown; index 0 closes it.
    window->ImgClose_Click(2);
    EXPECT_TRUE(window->isVisible());
    window->ImgClose_Click(0);
    // The close deletes the window later, so pending deferred deletes run before the QPointer is
    // checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(OptionsWindowTest, ChineseCaptions) {
    make()->Form_Load();
    window->ApplyChineseManagement();
    EXPECT_EQ(window->Label7->text(), QString::fromUtf8("界面窗口透明度"));
    EXPECT_EQ(window->Option1[2]->text(), QString::fromUtf8("样式3"));
    EXPECT_EQ(window->LblLimiter94->text(), QString::fromUtf8("保存"));
}

}  // namespace
}  // namespace kp
