// Renders the editor's windows to PNG files, for looking at them without a display:
//   kp-screenshot <output folder> [--chinese] [--widest]
// Pages in the default skin (every output channel's tab), every skin on the Mixer and Effects
// pages, the message boxes, the input box, the options, lock and output copy dialogs, the
// microphone and CH1 graphs with a few bands set, and the device preset dialog (with the
// simulated device behind it, when built with it), and every page of an all-0xFF
// image. --chinese: the Chinese captions; --widest:
// every parameter at its widest text and every mute on.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

#include "curves/eq_graphs.h"
#include "pages/editor_screen.h"
#include "pages/nodes/node_editor.h"
#include "platform/clock.h"
#include "platform/event_pump.h"
#include "platform/posix_serial_port.h"
#include "presets/preset_dialog.h"
#include "resources/pictures.h"
#include "shell/app_context.h"
#include "shell/copy_out_dialog.h"
#include "shell/editor_style.h"
#include "shell/input_box.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/options_window.h"
#include "shell/password_dialog.h"
#include "shell/qt_dialogs.h"
#include "support/widest_texts.h"
#ifdef KP_SCREENSHOT_WITH_DEVICE
#include "tools/devicesim/pty_simulator.h"
#endif

namespace {

bool save(QWidget& widget, const QString& folder, const QString& name) {
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

}  // namespace

// On X, Qt's session-bus connection keeps a buffer of libdbus's own until the process ends; the
// sanitizer build would report it and fail the run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QStringList flags = QCoreApplication::arguments().mid(2);
    QDir().mkpath(out);
    kp::ApplyEditorStyle(app);

    QTemporaryDir presets;
    kp::SteadyClock clock;
    kp::QtEventPump pump;
    kp::QtDialogs dialogs;
    kp::PosixPortOpener opener;
    kp::AppContext context({clock, pump, dialogs, opener, kp::PresetsFolder(presets.path()), {}, {}});
    context.language().ChineseUi = flags.contains(QStringLiteral("--chinese"));
    context.enterDemoState();
    kp::MainWindow& w = context.mainWindow();
    while (w.LoadGUITimer.isActive()) w.LoadGUITimer_Timer();
    w.TimeTimer_Timer();
    if (flags.contains(QStringLiteral("--widest"))) kp::test::ShowWidestTexts(context);

    bool ok = true;
    const char* pageNames[] = {"microphone", "effects", "music", "mixer", "system", "outputs"};
    for (int page = 0; page < 6; ++page) {
        w.ImgTap_Click(page);
        ok &= save(w, out, QStringLiteral("page-%1-%2").arg(page).arg(QString::fromLatin1(pageNames[page])));
    }
    for (int c = 1; c < 5; ++c) {
        w.LblPost_Click(c);
        ok &= save(w, out, QStringLiteral("page-5-outputs-ch%1").arg(c + 1));
    }
    w.LblPost_Click(0);

    // A few bands, shelves and crossovers, as a user might set them.
    kp::EqGraphs& graphs = w.graphs();
    graphs.UpdateCrossoverCurve(80, kp::SlopeBw12, kp::CrossoverHighPass, kp::EqGraphMic);
    graphs.UpdateCrossoverCurve(12500, kp::SlopeBw24, kp::CrossoverLowPass, kp::EqGraphMic);
    graphs.UpdateInputPeqCurve(0, 160, 1.4, 6, kp::EqGraphMic);
    graphs.UpdateInputPeqCurve(4, 1000, 2.0, -8, kp::EqGraphMic);
    graphs.UpdateInputPeqCurve(7, 5000, 1.0, 4, kp::EqGraphMic);
    w.ImgTap_Click(0);
    ok &= save(w, out, QStringLiteral("curves-microphone"));
    graphs.UpdateOutputShelfCurve(kp::PeqLowShelf, kp::EqGraphCh1, 100, 0.7, 6);
    graphs.UpdateOutputShelfCurve(kp::PeqHighShelf, kp::EqGraphCh1, 8000, 0.7, -4);
    graphs.UpdateCrossoverCurve(40, kp::SlopeLr24, kp::CrossoverHighPass, kp::EqGraphCh1);
    graphs.UpdateCrossoverCurve(16000, kp::SlopeBw18, kp::CrossoverLowPass, kp::EqGraphCh1);
    graphs.UpdateOutputPeqCurve(1, 400, 4.0, -10, kp::EqGraphCh1);
    graphs.UpdateOutputPeqCurve(18, 2500, 1.0, 3, kp::EqGraphCh1);
    graphs.UpdateOutputPeqCurve(19, 630, 1.0, 12, kp::EqGraphCh1);  // Filter-5: in no total
    w.ImgTap_Click(5);
    w.LblPost_Click(0);
    ok &= save(w, out, QStringLiteral("curves-outputs-ch1"));

    // The master volume and CH2's delays after a drag, as a user leaves them.
    const auto drag = [](kp::SliderThumb& thumb, float to) {
        thumb.MouseDown(0, 0);
        const float by = to - thumb.position();
        thumb.MouseMove(Qt::LeftButton, thumb.axis() == kp::Axis::Vertical ? 0 : by,
                        thumb.axis() == kp::Axis::Vertical ? by : 0);
    };
    drag(w.Image7.at(58), 1110);    // 60
    drag(w.Image6.at(187), 2170);   // 110 - 50 = 60 ms
    w.Image6.at(187).MouseUp();
    drag(w.Image6.at(39), 2000);    // pressed look while held
    w.ImgTap_Click(5);
    w.LblPost_Click(1);
    ok &= save(w, out, QStringLiteral("slice-outputs-ch2"));
    {
        const QString path = out + QStringLiteral("/slice-strip.png");
        const bool saved = w.grab(QRect(0, 25, 1029, 110)).scaled(2058, 220).save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        ok &= saved;
    }
    w.Image6.at(39).MouseUp();
    w.LblPost_Click(0);

    // Nodes placed from a few codes, one of them held in a drag with its value label showing.
    {
        kp::EditRoad& road = context.core().road;
        const kp::ParamTable& t = context.core().table;
        const auto band = [&](int b, int freq, int q, int gain) {
            road.edit(t.MicPeq(b, kp::OutKind::FilterQ), q, kp::Origin::Typed);
            road.edit(t.MicPeq(b, kp::OutKind::FilterGain), gain, kp::Origin::Typed);
            road.edit(t.MicPeq(b, kp::OutKind::FilterFreq), freq, kp::Origin::Typed);
        };
        for (int b = 0; b < 10; ++b) band(b, 8 + 12 * b, 20, 24 + (b % 3 == 0 ? 8 : b % 3 == 1 ? -6 : 2));
        road.edit(t.InGroup(kp::Group::MicHighpass, 0, kp::CacheSlot::kPassSlope), 1, kp::Origin::Typed);
        road.edit(t.InGroup(kp::Group::MicHighpass, 0, kp::CacheSlot::kPassFreq), 16, kp::Origin::Typed);
        road.edit(t.InGroup(kp::Group::MicLowpass, 0, kp::CacheSlot::kPassFreq), 110, kp::Origin::Typed);
        kp::NodeEditor& nodes = context.screen()->nodeEditor();
        nodes.Image3_MouseDown(4, Qt::LeftButton, 112, 112);
        nodes.Image3_MouseMove(4, Qt::LeftButton, 112 + 900, 112 - 700);
        w.ImgTap_Click(0);
        ok &= save(w, out, QStringLiteral("nodes-microphone"));
        nodes.Image3_MouseUp(4, Qt::LeftButton);
        for (int f = 0; f < 4; ++f) {
            road.edit(t.Out(0, kp::OutKind::FilterQ, f), 30, kp::Origin::Typed);
            road.edit(t.Out(0, kp::OutKind::FilterGain, f), 24 + 6 * (f % 2 ? -1 : 1), kp::Origin::Typed);
            road.edit(t.Out(0, kp::OutKind::FilterFreq, f), 20 + 25 * f, kp::Origin::Typed);
        }
        road.edit(t.Out(0, kp::OutKind::HpSlope), 6, kp::Origin::Typed);
        road.edit(t.Out(0, kp::OutKind::HpFreq), 12, kp::Origin::Typed);
        road.edit(t.Out(0, kp::OutKind::LpFreq), 112, kp::Origin::Typed);
        nodes.Image3_MouseDown(22, Qt::LeftButton, 112, 112);
        nodes.Image3_MouseMove(22, Qt::LeftButton, 112 + 600, 112 + 900);
        w.ImgTap_Click(5);
        w.LblPost_Click(0);
        ok &= save(w, out, QStringLiteral("nodes-outputs-ch1"));
        nodes.Image3_MouseUp(22, Qt::LeftButton);
    }

    w.ImgTap_Click(3);
    for (int skin = 0; skin < kp::PictureSet::kSkinCount; ++skin) {
        w.ImgMenu_Click(skin);
        ok &= save(w, out, QStringLiteral("skin-%1").arg(skin));
    }
    // The Effects page in every skin, with the echo output and the effects muted so that their
    // "MUTE" captions show.
    w.ImgTap_Click(1);
    emit w.ImgCHPEQbypass.at(22).clicked();
    emit w.ImgCHPEQbypass.at(25).clicked();
    for (int skin = 0; skin < kp::PictureSet::kSkinCount; ++skin) {
        w.ImgMenu_Click(skin);
        ok &= save(w, out, QStringLiteral("effects-skin-%1").arg(skin));
    }

    context.messageBoxes().showWait(QStringLiteral("Please Wait......"));
    ok &= save(context.messageBoxes().box(kp::MsgWait), out, QStringLiteral("message-wait"));
    context.messageBoxes().askExit();
    ok &= save(context.messageBoxes().box(kp::MsgExitQuestion), out, QStringLiteral("message-exit"));

    kp::InputBoxWindow input(context.pictures(), kp::InputEchoType,
                             {&w.EffectModeCombo.at(0), &w.EffectModeCombo.at(1)}, &w);
    input.show();
    ok &= save(input, out, QStringLiteral("input-box"));
    input.close();
    context.messageBoxes().close(kp::MsgExitQuestion);

    w.ImgMenu_Click(4);  // "OPTIONS"
    ok &= save(context.optionsWindow(), out, QStringLiteral("options"));
    context.optionsWindow().close();
    {
        kp::PasswordDialog lock(context.systemLock(), dialogs, context.language(), {}, &w);
        lock.Form_Load();
        ok &= save(lock, out, QStringLiteral("password"));
        lock.Command1_Click(2);
        ok &= save(lock, out, QStringLiteral("password-new"));
    }

#ifdef KP_SCREENSHOT_WITH_DEVICE
    kp::sim::SimDevice device;
    device.names[0] = kp::sim::SimDevice::centredName("Friday Night");
    device.names[16] = kp::sim::SimDevice::centredName("Duet Hall");
    kp::sim::PtySimulator simulator(device);
    if (simulator.start()) {
        auto port = kp::PosixSerialPort::open(simulator.path());
        if (port && kp::ApplyPortSettings(*port)) {
            context.link().attachPort(std::move(port));
            context.link().LinkDown = false;
        }
    }
#endif
    w.ImgMenu_Click(11);
    if (kp::PresetNameDialog* presets = context.presetDialog()) {
        presets->PresetList[1]->setCurrentCell(2, 1);
        presets->PresetList_Click(1);
        ok &= save(*presets, out, QStringLiteral("preset-dialog"));
        presets->close();
    } else {
        ok = false;
    }
    context.link().LinkDown = false;  // the copy dialog opens only with a device
    if (kp::FrmCopyOut* copy = context.openOutputCopy()) {
        ok &= save(*copy, out, QStringLiteral("output-copy"));
        copy->close();
    }
    context.link().LinkDown = true;

    // An image whose every byte is 0xFF, as a damaged file or device can hand over: every
    // control at the nearest value it can show.
    {
        kp::ParamImage::Bytes ff;
        ff.fill(0xFF);
        context.image().assign(ff);
        context.screenRefresh().RefreshScreenFromImage();
        w.ImgMenu_Click(0);
        for (int page = 0; page < 6; ++page) {
            w.ImgTap_Click(page);
            const QString name = QString::fromLatin1(pageNames[page]);
            ok &= save(w, out, QStringLiteral("ff-page-%1-%2").arg(page).arg(name));
        }
    }
    return ok ? 0 : 1;
}
