/*
 * Builds the frame's controls as children of the main window, places each by its twips rectangle
 * from MainWindowLayout, and files it in the window's control arrays under a fixed index
 * (Label1(234), ImgTap/LblTap(page), Frame1(91), OutLink(0..5), ImgMenu/LblMenu(index)) or in a
 * single member. BuildMainWindowFrame runs the four builders in order. Qt stacks later-created
 * siblings above earlier ones, so a caption built after its image lies on top of it and must let
 * presses through. Click lambdas capture the window by reference and call its handlers or hooks
 * when the click happens.
 */
#include "shell/main_window_frame.h"

#include <QCheckBox>

#include "resources/look.h"
#include "resources/main_window_layout.h"
#include "resources/pictures.h"
#include "shell/main_window.h"
#include "shell/window_drag.h"

namespace kp {

namespace ML = MainWindowLayout;

namespace {

void buildTitleBar(MainWindow& w) {
    // Index 0 of the title images asks the exit question, 1 minimises and 2 does nothing
    // (MainWindow::ImgClose_Click).
    MakeTitleImages(w, ML::kImgClose, w.ImgClose, [&w](int i) { w.ImgClose_Click(i); });

    w.LEDShp = new LedShape(&w);
    Place(*w.LEDShp, ML::kLedBox);
    // The LED starts red; LEDTimer_Timer is the window's handler for changing it.
    w.LEDShp->setFillColor(QColor(255, 0, 0));

    auto* status = new CaptionLabel(MainWindow::kUsbConnected, &w);
    status->setFont(look::uiFont(12, true));
    status->setForeColor(QColor(255, 255, 0));
    // A dark read-out behind the text keeps yellow and red readable on every skin. It paints its
    // ground on every repaint, so a new text never lands on the old one.
    status->setAttribute(Qt::WA_TranslucentBackground, false);
    status->setAttribute(Qt::WA_NoSystemBackground, false);
    status->setAutoFillBackground(true);
    QPalette ground = status->palette();
    ground.setColor(QPalette::Window, QColor(24, 26, 30));
    status->setPalette(ground);
    status->setIndent(6);
    Place(*status, ML::kStatusLabel);
    // The label runs from its own left edge to 8 pixels short of the clock, so a long status text
    // is clipped before it reaches the clock.
    status->setFixedWidth(twipsToPixels(ML::kClock.left - ML::kStatusLabel.left) - 8);
    // Index 234 is the label that setStatusText writes to.
    w.Label1.add(234, status);

    // Until the first tick the clock reads its own name.
    w.Label2 = new CaptionLabel(CtlName(Ctl::Label2), &w);
    w.Label2->setFont(look::uiFont(12, true));
    w.Label2->setForeColor(QColor(0, 0, 255));
    Place(*w.Label2, ML::kClock);
    // Width reaches to the model plate; height reaches the bottom of the title bar less 2 pixels.
    w.Label2->setFixedSize(twipsToPixels(ML::kModelPlate.left - ML::kClock.left),
                           twipsToPixels(ML::kTitleBarHeight - ML::kClock.top) - 2);
    // The clock is part of the title: pressing it drags the window.
    QObject::connect(w.Label2, &CaptionLabel::mousePressed, &w, [&w] { StartWindowDrag(&w); });
}

void buildTopStrip(MainWindow& w, const PictureSet& pictures) {
    for (const auto& section : ML::kTopStrip) {
        // Sections with a negative captionLabel get no caption and take no Label1 index.
        if (section.captionLabel < 0) continue;
        auto* caption = new CaptionLabel(QString::fromLatin1(section.caption), &w);
        caption->setFont(look::uiFont(11, true));
        caption->setForeColor(look::kCaption);
        // Inset by the caption offset on both sides, with a fixed height of 225 twips.
        Place(*caption, TwipsRect{section.place.left + ML::kStripCaptionOffset.left,
                                  section.place.top + ML::kStripCaptionOffset.top,
                                  section.place.width - 2 * ML::kStripCaptionOffset.left, 225});
        w.Label1.add(section.captionLabel, caption);
    }
    w.Image9 = new ImageControl(&w);
    w.Image9->setStretch(true);
    w.Image9->setPicture(pictures.fillBar());
    // Only a picture of the level: the thumb above it takes the presses.
    w.Image9->setAttribute(Qt::WA_TransparentForMouseEvents);
    Place(*w.Image9, ML::kMasterVolumeBar);
}

void buildTabs(MainWindow& w, const PictureSet& pictures) {
    for (const auto& tab : ML::kTabs) {
        const int i = tab.page;
        // Tab 3 sits at its own top (kMixerTabTop); every other tab uses kTabTop.
        const TwipsRect place{tab.left, i == 3 ? ML::kMixerTabTop : ML::kTabTop, ML::kTabWidth,
                              ML::kTabHeight};
        // The tab fetches its picture for whatever look it is given, so a skin change only has to
        // set a new look; each tab starts Blue.
        auto* image = new TabImage([&pictures](TabLook l) { return pictures.tab(l); },
                                   TabLook::Blue, &w);
        image->setCursor(Qt::PointingHandCursor);
        Place(*image, place);
        auto* caption = new CaptionLabel(QString::fromLatin1(ML::kTabCaptions[static_cast<std::size_t>(i)]), &w);
        caption->setFont(look::uiFont(13, true));
        caption->setAlignment(Qt::AlignCenter);
        // A press on the caption is a press on its tab.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        Place(*caption, place);
        w.ImgTap.add(i, image);
        w.LblTap.add(i, caption);
        // The page index is captured by value, so each tab selects its own page.
        QObject::connect(image, &ImageControl::clicked, &w, [&w, i] { w.ImgTap_Click(i); });
    }
}

void buildBottomStrip(MainWindow& w, const PictureSet& pictures) {
    auto* frame = new FramePanel(QStringLiteral("Output Linked"), &w);
    Place(*frame, ML::kOutputLinkedFrame);
    // Frame index 91; the channel boxes are its children and move with it.
    w.Frame1.add(91, frame);
    for (int i = 0; i < 6; ++i) {
        auto* box = new QCheckBox(QStringLiteral("CH%1").arg(i + 1), frame);
        box->setFont(look::uiFont(11, true));
        // With no focus, Tab never stops on these boxes.
        box->setFocusPolicy(Qt::NoFocus);
        QPalette pal = box->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        box->setPalette(pal);
        Place(*box, ML::outLinkBox(i));
        box->setHidden(i == 5);  // this model has five output channels
        w.OutLink.add(i, box);
    }

    for (const auto& b : ML::kCommandButtons) {
        const int index = b.index;
        // Each command button's image and caption share the index from kCommandButtons, and a
        // click on either runs ImgMenu_Click with it.
        const PictureButton button =
            MakePictureButton(w, pictures.commandButton(), ML::commandButton(b.left),
                              QString::fromLatin1(b.caption), look::kText,
                              [&w, index] { w.ImgMenu_Click(index); });
        w.ImgMenu.add(index, button.image);
        w.LblMenu.add(index, button.caption);
    }

    const PictureButton lock =
        MakePictureButton(w, pictures.commandButton(), ML::kLockButton, QStringLiteral("Lock"),
                          look::kText, [&w] { w.hooks().openLockDialog(); });
    w.ImgLock = lock.image;
    w.LblLock = lock.caption;
}

}  // namespace

void BuildMainWindowFrame(MainWindow& window, const PictureSet& pictures) {
    buildTitleBar(window);
    buildTopStrip(window, pictures);
    buildTabs(window, pictures);
    buildBottomStrip(window, pictures);
}

}  // namespace kp
