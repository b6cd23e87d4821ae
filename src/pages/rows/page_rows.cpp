#include "pages/rows/page_rows.h"

#include <array>
#include <stdexcept>

#include "pages/main_controls.h"
#include "pages/saved_text_restore.h"
#include "pages/switch_clicks.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/editor_state.h"
#include "params/param_table.h"
#include "resources/look.h"
#include "resources/pictures.h"
#include "sliders/slider_box.h"
#include "sliders/slider_math.h"
#include "sliders/slider_thumb.h"
#include "widgets/value_box.h"

namespace kp {

namespace {

// Which arrays each factory holds, by pointer to the window's member; an array without a member
// is a set of named controls the window keeps in no array (found by name alone).
template <class T>
struct Held {
    Ctl array;
    ControlArray<T> MainControls::*member = nullptr;
    void (SwitchClicks::*click)(int) = nullptr;  // an ON/OFF switch's click
};

template <class T, std::size_t N>
const Held<T>& heldBy(const std::array<Held<T>, N>& table, const PageRow& row) {
    for (const Held<T>& h : table)
        if (h.array == row.array) return h;
    throw std::logic_error("no factory holds " + ObjectName(row.array, row.index).toStdString());
}

// Adds the control to its array, or names it where it belongs to none.
template <class T>
void keep(MainControls& c, const Held<T>& held, const PageRow& row, T* control) {
    if (held.member) (c.*held.member).add(row.index, control);
    else control->setObjectName(ObjectName(row.array, row.index));
}

using M = MainControls;
const auto kThumbs = std::to_array<Held<SliderThumb>>({{Ctl::Image6, &M::Image6},
                                                {Ctl::Image7, &M::Image7},
                                                {Ctl::ImgMicrophone, &M::ImgMicrophone},
                                                {Ctl::ImgMusic, &M::ImgMusic},
                                                {Ctl::ImgMixer, &M::ImgMixer},
                                                {Ctl::ImgLimiter, &M::ImgLimiter}});
// A value box names itself; the master volume's box is a single control of its own.
const auto kBoxes = std::to_array<Held<ValueBox>>({{Ctl::TxtEffect, &M::TxtEffect},
                                             {Ctl::TxtGEQ, &M::TxtGEQ},
                                             {Ctl::TxtLimiter, &M::TxtLimiter},
                                             {Ctl::TxtPEQMIC, &M::TxtPEQMIC},
                                             {Ctl::TxtPEQMus, &M::TxtPEQMus},
                                             {Ctl::TxtOutput, &M::TxtOutput},
                                             {Ctl::TxtMixer, &M::TxtMixer},
                                             {Ctl::TxtMICVolume},
                                             {Ctl::TxtFeedback},
                                             {Ctl::TxtMasterVoume}});
using C = SwitchClicks;
const std::array<Held<OnOffSwitch>, 3> kOnOffSwitches{
    {{Ctl::ImgCHPEQbypass, &M::ImgCHPEQbypass, &C::ImgCHPEQbypass_Click},
     {Ctl::ImgPEQbypass, &M::ImgPEQbypass, &C::ImgPEQbypass_Click},
     {Ctl::ImgPEQbypassX, &M::ImgPEQbypassX, &C::ImgPEQbypassX_Click}}};
const auto kLamps = std::to_array<Held<SelectorLamp>>({{Ctl::ImgOutputHp, &M::ImgOutputHp},
                                                {Ctl::ImgPhase, &M::ImgPhase},
                                                {Ctl::ImgFeedback},
                                                {Ctl::ImgSourceIN},
                                                {Ctl::Image2}});
const auto kOptions = std::to_array<Held<CaptionLabel>>({{Ctl::LblOutputHp, &M::LblOutputHp},
                                                  {Ctl::LblFeedback},
                                                  {Ctl::LblSourceIN},
                                                  {Ctl::Label3}});
const auto kCaptions = std::to_array<Held<CaptionLabel>>({{Ctl::Label1, &M::Label1}});

// The master volume's thumb, alone on its track, has a picture of its own that never changes.
bool isMasterThumb(const PageRow& row) { return row.track == &Tracks::Master; }

// Drags of a thumb run the whole edit of its parameter through the road.
void wireThumb(SliderThumb& thumb, ParamId id, RowServices& s) {
    const Param& p = s.road.table()[id];
    const int n = p.max;
    const Axis axis = thumb.axis();
    const bool reversed = p.reversed;
    EditRoad& road = s.road;
    thumb.steps = n;
    thumb.onStep = [&road, id, n, axis, reversed](int step) {
        road.edit(id, CodeForStep(axis, reversed ? n - step : step, n), Origin::Drag);
    };
    // Grabbing the thumb of a band, filter or corner drops what was typed into its boxes without
    // Enter; the grabbed thumb stays pressed.
    if (!s.texts || SavedTextRows(road.table(), p).empty()) return;
    thumb.onPress = [texts = SavedTextRestore(s.controls, s.map, road.table(),
                                              road.state().savedTexts, *s.texts),
                     id] { texts.putBack(id, TypedThumbs::Keep); };
}

void makeThumb(QWidget& box, const PageRow& row, RowServices& s) {
    const std::string name = ObjectName(row.array, row.index).toStdString();
    if (!row.track) throw std::logic_error("no track for " + name);
    const ControlBinding* binding = s.map.find(row.array, row.index);
    if (!binding || binding->role != Role::Value)
        throw std::logic_error(name + " shows no parameter");
    const PictureSet& pictures = s.pictures;
    const bool master = isMasterThumb(row);
    const Axis axis = row.track->axis;
    SliderThumb::Looks looks = [&pictures, master, axis](ThumbLook look) {
        if (master) return pictures.masterThumb();
        return axis == Axis::Vertical ? pictures.verticalThumb(look)
                                      : pictures.horizontalThumb(look);
    };
    auto* thumb = new SliderThumb(*row.track, s.controls.Drag, std::move(looks),
                                  row.array == Ctl::Image7, &box);
    thumb->setFixedLook(master);
    thumb->setCross(static_cast<float>(axis == Axis::Vertical ? row.place.left : row.place.top));
    keep(s.controls, heldBy(kThumbs, row), row, thumb);
    wireThumb(*thumb, binding->param, s);
}

void makeBox(QWidget& parent, const PageRow& row, RowServices& s) {
    const Held<ValueBox>& held = heldBy(kBoxes, row);
    auto* box = new ValueBox(row.array, row.index, s.boxes, &parent);
    box->setFont(look::uiFont(12, true));
    box->setAlignment(Qt::AlignCenter);
    box->setFrame(false);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, look::kValueBoxFill);
    pal.setColor(QPalette::Text, QColor(120, 255, 160));
    box->setPalette(pal);
    Place(*box, row.place);
    if (held.member) (s.controls.*held.member).add(row.index, box);
    if (row.array == Ctl::TxtMasterVoume) s.controls.TxtMasterVoume = box;
}

// Switches and lamps are added to the array the row names; a click runs its handler.
void makeSwitch(QWidget& parent, const PageRow& row, RowServices& s) {
    const PictureSet& pictures = s.pictures;
    SwitchClicks* clicks = s.clicks;
    const Ctl array = row.array;
    const int index = row.index;
    ImageControl* made = nullptr;
    if (array == Ctl::ImgActive) {
        auto* sw = new BlockSwitch([&pictures](BlockState st) { return pictures.blockSwitch(st); },
                                   BlockState::Neither, &parent);
        s.controls.ImgActive.add(index, sw);
        made = sw;
        QObject::connect(sw, &ImageControl::clicked, sw, [clicks, index] {
            if (clicks) clicks->ImgActive_Click(index);
        });
    } else {
        const Held<OnOffSwitch>& held = heldBy(kOnOffSwitches, row);
        auto* sw = new OnOffSwitch([&pictures](OnOffState st) { return pictures.onOffSwitch(st); },
                                   OnOffState::Neither, &parent);
        made = sw;
        keep(s.controls, held, row, sw);
        QObject::connect(sw, &ImageControl::clicked, sw, [clicks, click = held.click, index] {
            if (clicks) (clicks->*click)(index);
        });
    }
    Place(*made, row.place);
}

void makeLamp(QWidget& parent, const PageRow& row, RowServices& s) {
    const Held<SelectorLamp>& held = heldBy(kLamps, row);
    const PictureSet& pictures = s.pictures;
    // A polarity pair's odd member is its 180-degree button.
    const bool phase = row.array == Ctl::ImgPhase;
    const bool inverted = row.index % 2 == 1;
    auto* lamp = new SelectorLamp(
        [&pictures, phase, inverted](LampState st) {
            return phase ? pictures.phase(inverted, st) : pictures.lamp(st);
        },
        LampState::LampUnlit, &parent);
    Place(*lamp, row.place);
    keep(s.controls, held, row, lamp);
    SwitchClicks* clicks = s.clicks;
    const Ctl array = row.array;
    const int index = row.index;
    QObject::connect(lamp, &ImageControl::clicked, lamp, [clicks, array, index] {
        if (clicks) clicks->clickOption(array, index);
    });
}

void makeOption(QWidget& parent, const PageRow& row, RowServices& s) {
    auto* caption = new CaptionLabel(row.text, &parent);
    caption->setFont(look::uiFont(10, true));
    caption->setForeColor(Qt::white);
    caption->setCursor(Qt::PointingHandCursor);
    Place(*caption, row.place);
    keep(s.controls, heldBy(kOptions, row), row, caption);
    SwitchClicks* clicks = s.clicks;
    const Ctl array = row.array;
    const int index = row.index;
    QObject::connect(caption, &CaptionLabel::clicked, caption, [clicks, array, index] {
        if (clicks) clicks->clickOption(array, index);
    });
}

// A text row only names what lies around it; a caption row is an element of its array (Label1
// for the "MUTE" labels) reading `text`, which the switch view shows and hides.
void makeCaption(QWidget& parent, const PageRow& row, MainControls& controls) {
    const bool element = row.kind == RowKind::Caption;
    const Held<CaptionLabel>* held = element ? &heldBy(kCaptions, row) : nullptr;
    auto* caption = new CaptionLabel(row.text, &parent);
    caption->setFont(look::uiFont(11, true));
    caption->setForeColor(element ? look::kMuteRed : look::kCaption);
    caption->setAlignment(Qt::AlignCenter);
    // A press goes to the control beneath.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    Place(*caption, row.place);
    if (!held) return;
    keep(controls, *held, row, caption);
    caption->hide();
}

// A block of captions alone is laid over others' controls (units beside boxes, headings over
// columns); it must let every press through to them.
bool takesPresses(const PageBlock& block) {
    for (const PageRow& row : block.rows)
        if (row.kind != RowKind::Caption && row.kind != RowKind::Text) return true;
    return false;
}

}  // namespace

QWidget* BuildBlock(QWidget& parent, const PageBlock& block, RowServices& services) {
    auto* box = new SliderBox(&parent);
    Place(*box, block.place);
    if (!takesPresses(block)) box->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (const PageRow& row : block.rows) {
        switch (row.kind) {
        case RowKind::Thumb:
            makeThumb(*box, row, services);
            if (block.grooves)
                box->addGroove(*row.track, static_cast<float>(row.track->axis == Axis::Vertical
                                                                  ? row.place.left
                                                                  : row.place.top));
            break;
        case RowKind::Box: makeBox(*box, row, services); break;
        case RowKind::Caption:
        case RowKind::Text: makeCaption(*box, row, services.controls); break;
        case RowKind::Switch: makeSwitch(*box, row, services); break;
        case RowKind::Lamp: makeLamp(*box, row, services); break;
        case RowKind::Option: makeOption(*box, row, services); break;
        }
    }
    box->show();
    return box;
}

}  // namespace kp
