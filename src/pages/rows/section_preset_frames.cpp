/*
 * Builds the section preset frames: Music, Microphone and Speaker on the System page, and Effects
 * Presets on the Effects page. It also builds the read-only preset name boxes on the two PEQ
 * frames and the outputs page. A click on a P button or slot picture goes to
 * SectionPresets::chooseSlot. The highlight is then redrawn from the slot the presets report as
 * chosen. The constructor gives SectionPresets hooks to read and write the name boxes. It needs
 * the pages and PEQ frames that BuildPagePanels registers. An event filter keeps characters
 * without a single-byte code out of the editable name boxes.
 */
#include "pages/rows/section_preset_frames.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "link/code_page.h"
#include "pages/main_controls.h"
#include "presets/section_presets.h"
#include "resources/look.h"
#include "resources/pictures.h"
#include "resources/section_preset_layout.h"

namespace kp {

namespace L = SectionPresetLayout;

namespace {

// These are the same PicTap and Frame1 indices that BuildPagePanels fills.
constexpr int kSystemPage = 4, kEffectsPage = 1, kOutputsPage = 5;
constexpr int kMusicPeqFrame = 63, kMicPeqFrame = 65;
constexpr int kPButtons = 3;

// The chosen P button turns yellow with black text; the others are red with white text.
const QColor kChosenP{255, 255, 0}, kOtherP{255, 0, 0};

void showPButton(QPushButton& b, bool chosen) {
    QPalette pal = b.palette();
    pal.setColor(QPalette::Button, chosen ? kChosenP : kOtherP);
    pal.setColor(QPalette::ButtonText, chosen ? Qt::black : Qt::white);
    b.setPalette(pal);
}

CaptionLabel* makeCaption(QWidget& parent, const QString& text, const TwipsRect& place) {
    auto* caption = new CaptionLabel(text, &parent);
    caption->setFont(look::uiFont(11, true));
    caption->setForeColor(look::kCaption);
    caption->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    Place(*caption, place);
    return caption;
}

QLineEdit* makeNameBox(QWidget& parent, const TwipsRect& place) {
    auto* box = new QLineEdit(&parent);
    box->setFont(look::uiFont(12));
    box->setAlignment(Qt::AlignCenter);
    Place(*box, place);
    return box;
}

}  // namespace

// Picture i shows ImgPresets(10 + i) unlit and ImgPresets(20 + i) lit, e.g. picture 3 lit uses
// ImgPresets(23). `pictures` is captured by reference, so the PictureSet must outlive the widget.
SlotPicture::SlotPicture(const PictureSet& pictures, int picture, const QString& number,
                         QWidget* parent)
    : StateImage<LampState>(
          [&pictures, picture](LampState s) {
              return pictures.ImgPresets((s == LampState::LampLit ? 20 : 10) + picture);
          },
          LampState::LampUnlit, parent),
      number_(number) {
    setCursor(Qt::PointingHandCursor);
}

// The number is drawn over the picture in black when lit, and in look::kText otherwise.
void SlotPicture::paintEvent(QPaintEvent* event) {
    ImageControl::paintEvent(event);
    QPainter p(this);
    p.setFont(look::uiFont(11, true));
    p.setPen(state() == LampState::LampLit ? QColor(Qt::black) : look::kText);
    p.drawText(rect(), Qt::AlignCenter, number_);
}

// One section's frame: where it stands, its slot controls and their places.
struct SectionPresetFrames::Frame {
    SectionKind kind;
    const char* caption;
    int page;
    TwipsRect place;
    // A null `buttons` means the frame has no P buttons, so its pictures start at slot 0.
    ControlArray<QPushButton> SectionPresetFrames::*buttons;  // P1..P3; none for the effects
    ControlArray<SlotPicture> SectionPresetFrames::*keys;
    int slotCount;
    // Maps a picture index to its place inside the frame.
    TwipsRect (*slotPlace)(int);
    TwipsRect nameCaption, nameBox, store, recall;
};

// frameOf indexes this table by the numeric value of SectionKind, so the rows must follow the
// enum's order.
const std::array<SectionPresetFrames::Frame, 4>& SectionPresetFrames::frames() {
    using F = SectionPresetFrames;
    // System frames have 3 P buttons plus 7 pictures and Effects has 10 pictures, so each section
    // offers slots 0..9.
    static const auto rows = std::to_array<Frame>({
        {SectionKind::Music, "Music", kSystemPage, L::systemFrame(0), &F::MusicBtn,
         &F::MusicPresets, 7, L::systemSlot, L::kSystemNameCaption, L::kSystemNameBox,
         L::kSystemStore, L::kSystemRecall},
        {SectionKind::Mic, "Microphone", kSystemPage, L::systemFrame(1), &F::MicBtn,
         &F::MICPresets, 7, L::systemSlot, L::kSystemNameCaption, L::kSystemNameBox,
         L::kSystemStore, L::kSystemRecall},
        {SectionKind::Speaker, "Speaker", kSystemPage, L::systemFrame(2), &F::SpkBtn,
         &F::SpkPresets, 7, L::systemSlot, L::kSystemNameCaption, L::kSystemNameBox,
         L::kSystemStore, L::kSystemRecall},
        {SectionKind::Effects, "Effects Presets", kEffectsPage, L::kEffectsFrame, nullptr,
         &F::EPresets, 10, L::effectsSlot, L::kEffectsNameCaption, L::kEffectsNameBox,
         L::kEffectsStore, L::kEffectsRecall},
    });
    return rows;
}

const SectionPresetFrames::Frame& SectionPresetFrames::frameOf(SectionKind kind) {
    return frames()[static_cast<std::size_t>(kind)];
}

SectionPresetFrames::SectionPresetFrames(MainControls& controls, const PictureSet& pictures,
                                         SectionPresets& presets, std::function<void(int)> menu)
    : presets_(presets), menu_(std::move(menu)) {
    // buildPageNames reads Frame1(63), Frame1(65) and PicTap(5), so the frames of BuildPagePanels
    // must exist before this object is built.
    for (const Frame& f : frames()) build(f, controls, pictures);
    buildPageNames(controls);

    // The hooks hold `this`; they are valid only while this object lives.
    SectionPresets::Hooks& h = presets_.hooks;
    // A box index with no registered box reads as an empty name, and writes to it are ignored.
    h.nameText = [this](int box) { return TxtName[box] ? TxtName[box]->text() : QString(); };
    h.setNameText = [this](int box, const QString& text) {
        if (TxtName[box]) TxtName[box]->setText(text);
    };
    h.setPageName = [this](int box, const QString& text) {
        if (PTxt[box]) PTxt[box]->setText(text);
    };
}

void SectionPresetFrames::build(const Frame& f, MainControls& controls,
                                const PictureSet& pictures) {
    auto* frame = new FramePanel(QString::fromLatin1(f.caption), &controls.PicTap.at(f.page));
    Place(*frame, f.place);
    const SectionKind kind = f.kind;
    // With P buttons, they take slots 0..2 and the first picture becomes slot 3.
    const int firstPictureSlot = f.buttons ? kPButtons : 0;

    if (f.buttons)
        for (int p = 0; p < kPButtons; ++p) {
            auto* b = new QPushButton(QStringLiteral("P%1").arg(p + 1), frame);
            b->setFont(look::uiFont(12, true));
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            Place(*b, L::pButton(p));
            showPButton(*b, false);
            connect(b, &QPushButton::clicked, this, [this, kind, p] { chooseSlot(kind, p); });
            (this->*f.buttons).add(p, b);
        }
    for (int i = 0; i < f.slotCount; ++i) {
        // Example: the Music frame's picture 0 is slot 3 and is labelled "4".
        const int slot = firstPictureSlot + i;
        auto* picture = new SlotPicture(pictures, i, QString::number(slot + 1), frame);
        Place(*picture, f.slotPlace(i));
        connect(picture, &ImageControl::clicked, this,
                [this, kind, slot] { chooseSlot(kind, slot); });
        (this->*f.keys).add(i, picture);
    }

    // The section layout decides which TxtName index and which command menu entries this frame
    // uses.
    const SectionLayout& layout = LayoutOf(kind);
    makeCaption(*frame, QStringLiteral("Name"), f.nameCaption);
    QLineEdit* name = makeNameBox(*frame, f.nameBox);
    // Only the editable section name boxes get the filter; the page name boxes are read-only.
    name->installEventFilter(this);
    TxtName.add(layout.nameBox, name);

    // STORE runs menu entry menuStore and RECALL runs menuStore + 1; an empty `menu_` makes both
    // do nothing.
    const std::pair<int, TwipsRect> commands[2] = {{layout.menuStore, f.store},
                                                   {layout.menuStore + 1, f.recall}};
    for (const auto& [index, place] : commands) {
        const PictureButton button = MakePictureButton(
            *frame, pictures.commandButton(), place,
            index == layout.menuStore ? QStringLiteral("STORE") : QStringLiteral("RECALL"),
            look::kText, [this, index] {
                if (menu_) menu_(index);
            });
        controls.ImgMenu.add(index, button.image);
        controls.LblMenu.add(index, button.caption);
    }
}

void SectionPresetFrames::buildPageNames(MainControls& controls) {
    struct PageName {
        QWidget* parent;
        const char* caption;
        TwipsRect captionPlace, boxPlace;
    };
    const PageName names[3] = {
        {&controls.Frame1.at(kMusicPeqFrame), "Preset", L::kPeqNameCaption, L::kPeqNameBox},
        {&controls.Frame1.at(kMicPeqFrame), "Preset", L::kPeqNameCaption, L::kPeqNameBox},
        {&controls.PicTap.at(kOutputsPage), "Speaker Preset", L::kSpeakerNameCaption,
         L::kSpeakerNameBox},
    };
    // PTxt 0 is the music PEQ name, 1 the microphone PEQ name and 2 the speaker name.
    for (int b = 0; b < 3; ++b) {
        const PageName& n = names[b];
        makeCaption(*n.parent, QString::fromLatin1(n.caption), n.captionPlace);
        // Shows the name; the name is typed into the section's own box.
        QLineEdit* box = makeNameBox(*n.parent, n.boxPlace);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        PTxt.add(b, box);
    }
}

void SectionPresetFrames::chooseSlot(SectionKind kind, int slot) {
    // The presets are updated first so showChosen reads back the slot they now report.
    presets_.chooseSlot(kind, slot);
    showChosen(frameOf(kind));
}

void SectionPresetFrames::selectFirstSlots() {
    for (SectionKind kind :
         {SectionKind::Music, SectionKind::Mic, SectionKind::Speaker, SectionKind::Effects})
        chooseSlot(kind, 0);
}

// Example: Music at slot 5 leaves all three P buttons red and lights picture 2 (3 + 2 = 5).
void SectionPresetFrames::showChosen(const Frame& f) {
    const int slot = presets_.chosenSlot(f.kind);
    const int firstPictureSlot = f.buttons ? kPButtons : 0;
    if (f.buttons)
        for (const auto& [p, button] : this->*f.buttons) showPButton(*button, p == slot);
    for (const auto& [i, picture] : this->*f.keys)
        picture->setState(firstPictureSlot + i == slot ? LampState::LampLit
                                                       : LampState::LampUnlit);
}

// A typed character with no single-byte code cannot be stored in a slot's name: it is dropped.
bool SectionPresetFrames::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Only a printable character that ToSingleByte rejects is swallowed; Backspace, Enter and
        // arrows carry empty or non-printable text and pass through.
        if (!typed.isEmpty() && typed.at(0).isPrint() && !ToSingleByte(typed)) return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kp
