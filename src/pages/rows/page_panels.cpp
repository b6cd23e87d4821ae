/*
 * Builds the six main pages and the fixed panels that sit on them. It registers each widget in its
 * MainControls array so later builders can look it up by index. The PEQ frames on pages 0 and 2
 * and each output sub-page of page 5 hold a graph canvas in PicEQ. Their holder draws dB and
 * frequency scales around that canvas. Channel tabs and the OPTIONS button report clicks through
 * the PageActions callbacks. The echo and reverb frames on page 1 receive their mode lists.
 */
#include "pages/rows/page_panels.h"

#include <QComboBox>
#include <QPainter>

#include "pages/main_controls.h"
#include "resources/control_painter.h"
#include "resources/look.h"
#include "resources/main_window_layout.h"
#include "resources/pictures.h"

namespace kp {

namespace ML = MainWindowLayout;

namespace {

// What each page is for, shown quietly until its controls are built.
const char* const kPageNotes[6] = {
    "Microphone channel: gain, filters, noise gate, exciter, compressor",
    "",
    "Music input: gain, noise gate, exciter, compressor",
    "",
    "",
    "",
};

// A sub-page or frame that draws the dB and frequency figures round the graph it holds.
template <class Base>
class GraphHolder : public Base {
public:
    using Base::Base;
    // The canvas rectangle in this widget's coordinates; the scales are drawn around it, and it
    // stays empty until the builder copies in the canvas geometry.
    QRect graph;

protected:
    // The base widget paints first so the scales land on top of its background, not under it.
    void paintEvent(QPaintEvent* event) override {
        Base::paintEvent(event);
        QPainter p(this);
        paintGraphScales(p, graph);
    }
};

// Creates a canvas with the grid picture, places it inside `parent` and registers it as
// PicEQ(index), so the graph code can find it by that index.
GraphCanvas* addGraph(MainControls& w, const PictureSet& pictures, int index, QWidget* parent,
                      const TwipsPoint& at) {
    auto* graph = new GraphCanvas(pictures.graphGrid(), parent);
    Place(*graph, at);
    w.PicEQ.add(index, graph);
    return graph;
}

void buildPeqFrame(MainControls& w, const PictureSet& pictures, int page, int frameIndex,
                   const TwipsRect& place, int graphIndex, const TwipsPoint& graphAt) {
    // The parent is looked up in PicTap, so the page loop in BuildPagePanels must already have
    // run.
    auto* frame = new GraphHolder<FramePanel>(QStringLiteral("PEQ"), &w.PicTap.at(page));
    Place(*frame, place);
    w.Frame1.add(frameIndex, frame);
    // The geometry is read after Place, so the holder gets the canvas's final rectangle relative
    // to the frame.
    frame->graph = addGraph(w, pictures, graphIndex, frame, graphAt)->geometry();
}

void buildOutputsPage(MainControls& w, const PictureSet& pictures, const PageActions& actions) {
    // Page 5 holds the outputs; its strip picture, six sub-pages and six tabs all share it as
    // parent.
    PagePanel& page = w.PicTap.at(5);
    auto* strip = new ImageControl(&page);
    Place(*strip, ML::kPostStrip);
    strip->setPicture(pictures.ImgPost(0));
    // Only a picture: the channel tabs laid on it take the presses.
    strip->setAttribute(Qt::WA_TransparentForMouseEvents);
    w.ImgPost.add(0, strip);

    // Each pass builds sub-page PicPost(i), its graph and its tab LblPost(i), all keyed by the
    // same i.
    for (int i = 0; i < 6; ++i) {
        auto* sub = new GraphHolder<PagePanel>(&page);
        Place(*sub, ML::kSubPage);
        sub->setRim(i == 5);  // the load takes the rim off CH1..CH5 only
        sub->setNote(QStringLiteral("CH %1: crossover, filters, limiter, delay and gain").arg(i + 1));
        w.PicPost.add(i, sub);
        // PicEQ 0 is CH1, 3..7 are CH2..CH6.
        sub->graph = addGraph(w, pictures, i == 0 ? 0 : i + 2, sub, ML::kGraphInSubPage)->geometry();

        auto* tab = new CaptionLabel(QStringLiteral("CH %1").arg(i + 1), &page);
        tab->setFont(look::uiFont(13, true));
        tab->setForeColor(Qt::white);
        tab->setAlignment(Qt::AlignCenter);
        tab->setCursor(Qt::PointingHandCursor);
        Place(*tab, ML::postTabLabel(i));
        // A tab at or beyond kOutputChannels is hidden, but its sub-page and graph are still built
        // and registered.
        tab->setHidden(i >= kOutputChannels);  // the "CH 6" tab stays hidden
        w.LblPost.add(i, tab);
        // The lambda copies `actions` and `i`, so each tab reports its own index even after the
        // builder returns; the connection ends when the tab is destroyed.
        QObject::connect(tab, &CaptionLabel::clicked, tab, [actions, i] { actions.postTab(i); });
    }
}

void buildEffectFrames(MainControls& w) {
    struct Row { int frame; const char* caption; TwipsRect place; };
    // Frame1 indices 75 and 83 hold the echo and reverb frames; their combos become
    // EffectModeCombo 0 and 1 in that order.
    const Row rows[2] = {{75, "ECHO", ML::kEchoFrame}, {83, "REVERB", ML::kReverbFrame}};
    for (int i = 0; i < 2; ++i) {
        auto* frame = new FramePanel(QString::fromLatin1(rows[i].caption), &w.PicTap.at(1));
        Place(*frame, rows[i].place);
        w.Frame1.add(rows[i].frame, frame);
        auto* list = new QComboBox(frame);
        list->setFont(look::uiFont(12));
        // With click focus only, tabbing through the page skips the mode lists.
        list->setFocusPolicy(Qt::ClickFocus);
        Place(*list, ML::kEffectModeCombo);
        w.EffectModeCombo.add(i, list);
    }
}

}  // namespace

void BuildPagePanels(QWidget& root, MainControls& window, const PictureSet& pictures,
                     const PageActions& actions) {
    // Pages go in first because every later builder parents its widgets to PicTap(i).
    for (int i = 0; i < 6; ++i) {
        auto* page = new PagePanel(&root);
        Place(*page, ML::pageRect(i));
        page->setRim(false);
        page->setNote(QString::fromLatin1(kPageNotes[i]));
        window.PicTap.add(i, page);
    }
    // The microphone PEQ graph takes PicEQ 2 and the music one PicEQ 1, leaving 0 and 3..7 for the
    // output channels.
    buildPeqFrame(window, pictures, 0, 65, ML::kMicPeqFrame, 2, ML::kMicGraphInFrame);
    buildPeqFrame(window, pictures, 2, 63, ML::kMusicPeqFrame, 1, ML::kMusicGraphInFrame);
    buildOutputsPage(window, pictures, actions);
    buildEffectFrames(window);
    // The System page's "OPTIONS" command.
    const PictureButton options = MakePictureButton(
        window.PicTap.at(4), pictures.commandButton(), ML::kOptionsButton,
        QStringLiteral("OPTIONS"), look::kText, [actions] { actions.menu(4); });
    // Registered at ImgMenu/LblMenu index 4, the same index passed to actions.menu.
    window.ImgMenu.add(4, options.image);
    window.LblMenu.add(4, options.caption);
}

}  // namespace kp
