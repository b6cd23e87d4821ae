// What a person sees of every window: each page of the main window (each output channel's tab),
// the strips around them and the program's dialogs, in English and in Chinese, on the default
// image and with every parameter at its widest text and every mute on. No text is cut short and
// no control stands over another.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include "base/chinese_captions.h"
#include "link/system_lock.h"
#include "presets/preset_dialog.h"
#include "presets/presets_fixture.h"
#include "shell/copy_out_dialog.h"
#include "shell/editor_style.h"
#include "shell/input_box.h"
#include "shell/options_window.h"
#include "shell/password_dialog.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"
#include "support/layout_check.h"
#include "support/widest_texts.h"

namespace kp::test {
namespace {

struct Look {
    const char* name;
    bool chinese;
    bool widest;
};
void PrintTo(const Look& look, std::ostream* os) { *os << look.name; }

class LayoutTest : public PresetsFixture, public ::testing::WithParamInterface<Look> {
protected:
    // The program's own style, font and palette, as the editor runs.
    void SetUp() override {
        styleName_ = QApplication::style()->name();
        palette_ = QApplication::palette();
        font_ = QApplication::font();
        ApplyEditorStyle(*qApp);
    }
    void TearDown() override {
        app.reset();
        QApplication::setStyle(QStyleFactory::create(styleName_));
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }

    // The editor after its start-up load, linked to the simulated device, showing the image of
    // this look.
    MainWindow& start() {
        build();
        app->language().ChineseUi = GetParam().chinese;
        app->enterDemoState();
        MainWindow& w = app->mainWindow();
        finishLoad(w);
        if (GetParam().widest) ShowWidestTexts(*app);
        linkDevice(FakeDevice{[d = sim](const Bytes& written) {
            std::vector<Bytes> pieces;
            for (auto& chunk : d->feed(written)) pieces.push_back(std::move(chunk.bytes));
            return pieces;
        }});
        return w;
    }

    static void expectTidy(QWidget& window, const QString& where) {
        for (const QString& fault : ClippedTexts(window))
            ADD_FAILURE() << qPrintable(where) << ": " << qPrintable(fault);
        for (const QString& fault : Overlaps(window))
            ADD_FAILURE() << qPrintable(where) << ": " << qPrintable(fault);
    }

private:
    QString styleName_;
    QPalette palette_;
    QFont font_;
};

TEST_P(LayoutTest, EveryPageAndTheStrips) {
    MainWindow& w = start();
    const char* pages[] = {"Microphone", "Effects", "Music", "Mixer", "System", "Outputs"};
    for (int page = 0; page < 6; ++page) {
        w.ImgTap_Click(page);
        ASSERT_EQ(w.frontPage(), page);
        if (page != 5) {
            expectTidy(w, QString::fromLatin1(pages[page]));
            continue;
        }
        for (int c = 0; c < 5; ++c) {
            w.LblPost_Click(c);
            ASSERT_EQ(w.frontSubPage(), c);
            expectTidy(w, QStringLiteral("Outputs CH%1").arg(c + 1));
        }
    }
}

TEST_P(LayoutTest, EveryDialog) {
    MainWindow& w = start();

    QPointer<FrmCopyOut> copy = app->openOutputCopy();
    ASSERT_TRUE(copy);
    expectTidy(*copy, QStringLiteral("Output Copy"));
    copy->close();

    w.ImgMenu_Click(4);  // "OPTIONS"
    ASSERT_TRUE(app->hasOptionsWindow());
    expectTidy(app->optionsWindow(), QStringLiteral("options"));
    app->optionsWindow().close();

    // Each panel of the lock dialog in turn: the password, the lock, a new password.
    PasswordDialog lock(app->systemLock(), dialogs, app->language(), {}, &w);
    lock.Form_Load();
    expectTidy(lock, QStringLiteral("password"));
    QString password;
    for (std::uint8_t code : app->systemLock().PasswordCodes) password += QChar(code);
    lock.Text1->setText(password);
    lock.checkPassword();
    ASSERT_EQ(lock.frontPanel(), lock.Frame1);
    expectTidy(lock, QStringLiteral("lock"));
    lock.Command1_Click(2);
    ASSERT_EQ(lock.frontPanel(), lock.Frame4);
    expectTidy(lock, QStringLiteral("new password"));

    MessageBoxes& boxes = app->messageBoxes();
    boxes.askExit();
    expectTidy(boxes.box(MsgExitQuestion), QStringLiteral("exit question"));
    boxes.close(MsgExitQuestion);
    // The wait notice with the longest of the texts it shows.
    for (const char* text : {"Please Wait......", "Please wait for Device data return !",
                             "Receiving Preset data: 20", "Preparing the ReBuild data: 20",
                             "Preset20 Transmitting: 100%", "Write Preset Name......"}) {
        boxes.showWait(Localized(app->language(), QString::fromLatin1(text)));
        expectTidy(boxes.box(MsgWait), QStringLiteral("wait notice"));
    }
    boxes.closeWait();

    for (int mode : {InputEchoType, InputReverbType}) {
        InputBoxWindow input(app->pictures(), mode,
                             {&w.EffectModeCombo.at(0), &w.EffectModeCombo.at(1)}, &w);
        input.show();
        expectTidy(input, QStringLiteral("input box %1").arg(mode));
    }

    w.ImgMenu_Click(11);  // "PRESETS"
    PresetNameDialog* presets = app->presetDialog();
    ASSERT_TRUE(presets && presets->isVisible());
    expectTidy(*presets, QStringLiteral("preset dialog"));
    presets->close();
}

// The start-up's windows as a person meets them. The welcome window always opens in English;
// its buttons are checked with every caption they can carry: the Chinese ones of the caption
// table, and "Searching COM" with the highest port number the search goes through.
TEST_P(LayoutTest, SplashAndWelcome) {
    build();
    app->start();
    ASSERT_TRUE(app->splashWindow());
    expectTidy(*app->splashWindow(), QStringLiteral("splash"));
    app->splashWindow()->Timer1_Timer();
    WelcomeWindow* welcome = app->welcomeWindow();
    ASSERT_TRUE(welcome && welcome->isVisible());
    expectTidy(*welcome, QStringLiteral("welcome"));
    if (GetParam().chinese) {
        welcome->CmdDemoMode->setText(QStringLiteral("演示模式"));
        welcome->CmdTestCOMx->setText(QStringLiteral("搜索设备"));
        welcome->CmdViewUSBdriverPath->setText(QStringLiteral("查找USB驱动"));
    } else if (GetParam().widest) {
        welcome->CmdTestCOMx->setText(QStringLiteral("Searching COM%1").arg(PortCatalog::kCount));
    }
    expectTidy(*welcome, QStringLiteral("welcome, ") + welcome->CmdTestCOMx->text());
}

INSTANTIATE_TEST_SUITE_P(Looks, LayoutTest,
                         ::testing::Values(Look{"English", false, false},
                                           Look{"EnglishWidest", false, true},
                                           Look{"Chinese", true, false},
                                           Look{"ChineseWidest", true, true}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kp::test
