// What a person meets with the mouse: with each page (and each output channel) in front, every
// control that can be pressed there is the widget at its own centre, and a press delivered
// through the window, as the window system delivers it, reaches that control. And a page sent
// behind takes its focus with it, so no wheel notch or key edits what is no longer seen. A press
// that reaches the window before its activation still chooses the box it lands on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

#include <vector>

#include "curves/curve_set.h"
#include "presets/section_preset_file.h"
#include "support/frame_lines.h"
#include "support/pages/press.h"
#include "support/pages/shown_editor.h"
#include "support/pages/thumb_drags.h"
#include "sliders/slider_thumb.h"
#include "widgets/value_box.h"

namespace kp::test {
namespace {

// The widget a mouse press was first delivered to.
class PressSpy final : public QObject {
public:
    QPointer<QWidget> first;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && !first)
            if (auto* w = qobject_cast<QWidget*>(watched)) first = w;
        return false;
    }
};

// What a person presses: value boxes, thumbs, switches, lamps and picture buttons, captions
// that act on a click, check boxes, lists and scroll bars. Pictures and captions that take no
// press are passed over.
bool pressable(QWidget* w) {
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) return false;
    return qobject_cast<ValueBox*>(w) || qobject_cast<SliderThumb*>(w) ||
           qobject_cast<ImageControl*>(w) || qobject_cast<CaptionLabel*>(w) ||
           qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSlider*>(w);
}

std::string nameOf(const QWidget* w) {
    if (!w) return "nothing";
    QString name = w->objectName();
    if (name.isEmpty()) {
        if (auto* c = qobject_cast<const CaptionLabel*>(w)) name = "caption \"" + c->text() + "\"";
        else name = QString::fromLatin1(w->metaObject()->className());
    }
    return name.toStdString();
}

// Whether `w` lies on a page or channel page other than the ones in front.
template <class T>
bool onOtherOf(const QWidget* w, const ControlArray<T>& pages, int front) {
    for (const auto& [index, page] : pages)
        if (index != front && page->isAncestorOf(w)) return true;
    return false;
}

// Its centre inside every container up to the window.
bool centreShown(QWidget* w, QWidget& window) {
    QPoint p = w->rect().center();
    for (QWidget* up = w; up != &window; up = up->parentWidget()) {
        p = up->mapToParent(p);
        if (!up->parentWidget()->rect().contains(p)) return false;
    }
    return true;
}

class ReachTest : public ShownEditor {};

TEST_F(ReachTest, EveryControlInFrontIsTheWidgetAtItsCentreAndTakesAPressThere) {
    MainWindow& w = shownEditor();
    PressSpy spy;
    qApp->installEventFilter(&spy);
    struct Front {
        int page, channel;
    };
    const Front fronts[] = {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, 0},
                            {5, 1},  {5, 2},  {5, 3},  {5, 4}};
    // Far from every control: a release here ends a press without clicking.
    const QPoint away(w.width() - 2, w.height() - 2);

    for (const Front& f : fronts) {
        bringToFront(w, f.page, f.channel);
        const std::string front = "page " + std::to_string(f.page) +
                                  (f.channel >= 0 ? " CH" + std::to_string(f.channel + 1) : "");
        int checked = 0;
        for (QWidget* c : w.findChildren<QWidget*>()) {
            if (!pressable(c) || !c->isVisibleTo(&w) || !c->isEnabled()) continue;
            if (onOtherOf(c, w.PicTap, f.page) || onOtherOf(c, w.PicPost, f.channel)) continue;
            ++checked;
            if (!centreShown(c, w)) {
                ADD_FAILURE() << front << ": " << nameOf(c) << " is cut off by its container";
                continue;
            }
            const QPoint at = centreIn(w, *c);
            QWidget* hit = w.childAt(at);
            EXPECT_TRUE(hit == c || c->isAncestorOf(hit))
                << front << ": " << nameOf(c) << " is covered by " << nameOf(hit);

            spy.first = nullptr;
            QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
            QWidget* got = spy.first;
            if (qobject_cast<ValueBox*>(c)) {
                EXPECT_EQ(QApplication::focusWidget(), c) << front << ": " << nameOf(c);
            }
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, away);
            EXPECT_TRUE(got && (got == c || c->isAncestorOf(got)))
                << front << ": the press on " << nameOf(c) << " went to " << nameOf(got);
        }
        EXPECT_GT(checked, 0) << front;
    }
    qApp->removeEventFilter(&spy);
}

// A box given the focus by a real press, then its page or channel sent behind by a click on
// another tab: a wheel notch and typed digits with Enter change no byte and send nothing. A box
// of the strip stays in sight and keeps the wheel.
TEST_F(ReachTest, ABoxOnAPageSentBehindLosesTheFocusAndNeitherWheelNorKeysEditIt) {
    struct Case {
        Ctl box;
        int index;
        int page, channel;        // where the box stands
        int toPage, toChannel;    // what is brought to the front then
        bool keeps;               // the box stays in sight
    };
    const Case cases[] = {
        {Ctl::TxtEffect, 13, 1, -1, 2, -1, false},  // "Delay Time", then the Music page
        {Ctl::TxtPEQMus, 2, 2, -1, 1, -1, false},   // music PEQ-1 gain, then the Effects page
        {Ctl::TxtEffect, 27, 1, -1, 0, -1, false},  // reverb band 1 gain, then the Microphone page
        {Ctl::TxtOutput, 3, 5, 0, 5, 1, false},     // CH1 Filter-1 gain, then the CH2 tab
        {Ctl::TxtLimiter, 52, 5, 0, 3, -1, false},  // CH1 output gain, then the Mixer page
        {Ctl::TxtMasterVoume, -1, 1, -1, 2, -1, true},
    };
    MainWindow& w = shownEditor();
    for (const Case& k : cases) {
        const std::string name = ObjectName(k.box, k.index).toStdString();
        bringToFront(w, k.page, k.channel);
        QWidget* box = w.control(k.box, k.index);
        ASSERT_NE(box, nullptr) << name;
        clickAt(w, centreIn(w, *box));
        ASSERT_EQ(QApplication::focusWidget(), box) << name;
        bringToFront(w, k.toPage, k.toChannel);
        log->writes.clear();
        const ParamImage before = app->image();

        const QPoint where = centreIn(w, *box);
        QWidget* under = w.childAt(where);
        QWheelEvent notch(QPointF(1, 1), w.mapToGlobal(QPointF(where)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(under ? under : &w, &notch);
        QTest::keyClick(w.windowHandle(), Qt::Key_5);
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);

        if (k.keeps) {
            EXPECT_EQ(QApplication::focusWidget(), box) << name;
            EXPECT_FALSE(SentFrames(*log).empty()) << name << " no longer takes the wheel";
            continue;
        }
        EXPECT_NE(QApplication::focusWidget(), box) << name;
        EXPECT_TRUE(SentFrames(*log).empty()) << name << test::FrameLines(SentFrames(*log));
        for (int at = 0; at < ImageMap::kSize; ++at)
            ASSERT_EQ(app->image().GetImageByte(at), before.GetImageByte(at))
                << name << " byte " << at;
    }
}

// Where the window system reports the activation after the press (X without a window manager,
// as on a kiosk PC; some remote desktops), the first press on a box reaches a window that is not
// active yet: as the window opens, and once a message box has closed. The box is chosen all the
// same, and the next wheel notch steps it.
TEST_F(ReachTest, APressBeforeTheWindowIsActiveChoosesTheBoxAndTheWheelStepsIt) {
    struct Case {
        const char* name;
        int page;
        Ctl box;
        int index;
        bool afterStore;  // the window lost the activation to the message of a section STORE
    };
    const Case cases[] = {
        {"CH1 mixer MIC, as the window opens", 3, Ctl::TxtMixer, 0, false},
        {"master volume, after a STORE", 1, Ctl::TxtMasterVoume, -1, true},
        {"Delay Time, after a STORE", 1, Ctl::TxtEffect, 13, true},
    };
    MainWindow& w = shownEditor();
    QWidget message;  // the window that holds the activation meanwhile
    const auto takeActivation = [&] {
        message.show();
        message.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
    };
    dialogs.onShow = [&](const DialogMessage&) { takeActivation(); };
    const SectionLayout& effects = LayoutOf(SectionKind::Effects);
    QWidget* store = w.control(Ctl::ImgMenu, effects.menuStore);
    auto* name = qobject_cast<QLineEdit*>(w.control(Ctl::TxtName, effects.nameBox));
    ASSERT_NE(store, nullptr);
    ASSERT_NE(name, nullptr);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bringToFront(w, k.page, -1);
        if (k.afterStore) {
            TypeInto(w, name, QStringLiteral("Take 2"));
            dialogs.shown.clear();
            clickAt(w, centreIn(w, *store));
            EXPECT_EQ(dialogs.texts(), QStringList{"Store file to PC Ok!"});
        } else {
            takeActivation();
        }
        message.hide();
        ASSERT_FALSE(w.isActiveWindow());
        QWidget* box = w.control(k.box, k.index);
        ASSERT_NE(box, nullptr);
        const int at = app->core().table[app->core().controlMap.find(k.box, k.index)->param].image;
        const int before = byte(at);
        log->writes.clear();

        clickAt(w, centreIn(w, *box));
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(QApplication::focusWidget(), box);
        notchAt(w, centreIn(w, *box), -120);

        EXPECT_EQ(byte(at), before - 1);
        const auto sent = SentFrames(*log);
        EXPECT_EQ(sent.size(), 1u) << test::FrameLines(sent);
        if (!sent.empty()) {
            EXPECT_EQ(sent.back()[9], before - 1);
        }
    }
}

// Tab and Shift+Tab from a box of the page (and output channel) in front: a whole cycle comes
// back to the box it left, and every box on the way is one the person sees, on that page or on
// a strip; a box on a page behind would take the next wheel notch unseen. Shift+Tab runs the
// same cycle backwards.
TEST_F(ReachTest, TabMovesOnlyAmongTheBoxesOfThePageInFrontAndTheStrips) {
    struct Front {
        int page, channel;
    };
    const Front fronts[] = {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1},
                            {5, 0},  {5, 1},  {5, 2},  {5, 3},  {5, 4}};
    MainWindow& w = shownEditor();
    for (const Front& f : fronts) {
        const std::string front = "page " + std::to_string(f.page) +
                                  (f.channel >= 0 ? " CH" + std::to_string(f.channel + 1) : "");
        bringToFront(w, f.page, f.channel);
        const auto inFront = [&](QWidget* c) {
            return !onOtherOf(c, w.PicTap, f.page) && !onOtherOf(c, w.PicPost, f.channel);
        };
        const auto onPage = [&](QWidget* c) {
            return w.PicTap.at(f.page).isAncestorOf(c) && inFront(c);
        };
        ValueBox* start = nullptr;
        for (ValueBox* box : w.findChildren<ValueBox*>())
            if (onPage(box) && box->isVisible() && w.childAt(centreIn(w, *box)) == box) {
                start = box;
                break;
            }
        ASSERT_NE(start, nullptr) << front;

        std::vector<std::vector<QWidget*>> cycles;
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            clickAt(w, centreIn(w, *start));
            ASSERT_EQ(QApplication::focusWidget(), start) << front;
            std::vector<QWidget*> cycle{start};
            for (int presses = 0; presses < 400; ++presses) {
                QTest::keyClick(w.windowHandle(), key);
                QWidget* now = QApplication::focusWidget();
                if (now == start) break;
                cycle.push_back(now);
            }
            EXPECT_EQ(QApplication::focusWidget(), start) << front << ": no way back";
            int onThePage = 0, onStrips = 0;
            for (QWidget* c : cycle) {
                ASSERT_NE(c, nullptr) << front;
                EXPECT_TRUE(qobject_cast<ValueBox*>(c)) << front << ": " << nameOf(c);
                EXPECT_TRUE(c->isVisible() && inFront(c)) << front << ": " << nameOf(c);
                const bool stripBox = !onOtherOf(c, w.PicTap, -1);
                onThePage += onPage(c);
                onStrips += stripBox;
            }
            EXPECT_GT(onThePage, 0) << front;
            EXPECT_GT(onStrips, 0) << front;
            cycles.push_back(cycle);
        }
        ASSERT_EQ(cycles.size(), 2u);
        std::vector<QWidget*> back{cycles[1].front()};
        back.insert(back.end(), cycles[1].rbegin(), cycles[1].rend() - 1);
        EXPECT_EQ(cycles[0], back) << front << ": Shift+Tab is not Tab backwards";
    }
}

// The pointer over a band's node lights that band's frame under the graph, and only that one;
// the pointer on the empty graph puts all ten back. On the Microphone and the Music page.
TEST_F(ReachTest, TheBandFrameOfTheNodeUnderThePointerLights) {
    struct Case {
        int page;
        Ctl frames;
        int firstNode, graph;
    };
    const Case cases[] = {{0, Ctl::FrameMicEQ, 0, EqGraphMic},
                          {2, Ctl::FrameMusEQ, 11, EqGraphMusic}};
    MainWindow& w = shownEditor();
    for (const Case& k : cases) {
        bringToFront(w, k.page, -1);
        std::vector<FramePanel*> frames;
        for (int b = 0; b < 10; ++b) {
            frames.push_back(qobject_cast<FramePanel*>(w.control(k.frames, b)));
            ASSERT_NE(frames.back(), nullptr) << CtlText(k.frames) << "(" << b << ")";
            EXPECT_EQ(frames.back()->caption(), QStringLiteral("PEQ-%1").arg(b + 1));
        }
        for (int band : {1, 4, 8}) {
            QTest::mouseMove(w.windowHandle(), centreIn(w, w.Image3.at(k.firstNode + band)));
            for (int b = 0; b < 10; ++b)
                EXPECT_EQ(frames[b]->highlighted(), b == band) << CtlText(k.frames) << " " << band;
        }
        QTest::mouseMove(w.windowHandle(), w.PicEQ.at(k.graph).mapTo(&w, QPoint(4, 4)));
        for (int b = 0; b < 10; ++b)
            EXPECT_FALSE(frames[b]->highlighted()) << CtlText(k.frames) << b;
    }
}

}  // namespace
}  // namespace kp::test
