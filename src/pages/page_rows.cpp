/*
 * Builds the widgets of one page block from its rows: slider thumbs, value boxes, captions,
 * switches, lamps and clickable options. Each widget is placed, styled and added to the
 * MainControls array its row names. Thumbs bound to a value parameter get their steps wired into
 * the edit road, and clicks on switches, lamps and options go to the SwitchClicks handlers when
 * those exist. BuildBlock makes a SliderBox, builds the rows in order, adds grooves when asked,
 * and lets presses through when the block holds only captions.
 */
#include "pages/page_rows.h"

#include "pages/committed_texts.h"
#include "pages/main_controls.h"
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

// Only element 58 of Image7 counts as the master thumb; it keeps one fixed picture.
bool isMasterThumb(const PageRow& row) {
    return row.array == QLatin1String("Image7") && row.index == 58;
}

// Any name not matched here falls to Image6.
ControlArray<SliderThumb>& thumbArray(MainControls& c, const QString& array) {
    if (array == QLatin1String("ImgLimiter")) return c.ImgLimiter;
    if (array == QLatin1String("ImgMicrophone")) return c.ImgMicrophone;
    if (array == QLatin1String("ImgMusic")) return c.ImgMusic;
    if (array == QLatin1String("ImgMixer")) return c.ImgMixer;
    return array == QLatin1String("Image7") ? c.Image7 : c.Image6;
}

// Each name is checked in turn, and a name that matches none adds nothing. TxtMasterVoume holds a
// single box, so the last such row wins.
void addBox(MainControls& c, const PageRow& row, ValueBox* box) {
    if (row.array == QLatin1String("TxtEffect")) c.TxtEffect.add(row.index, box);
    if (row.array == QLatin1String("TxtGEQ")) c.TxtGEQ.add(row.index, box);
    if (row.array == QLatin1String("TxtLimiter")) c.TxtLimiter.add(row.index, box);
    if (row.array == QLatin1String("TxtPEQMIC")) c.TxtPEQMIC.add(row.index, box);
    if (row.array == QLatin1String("TxtPEQMus")) c.TxtPEQMus.add(row.index, box);
    if (row.array == QLatin1String("TxtMasterVoume")) c.TxtMasterVoume = box;
    if (row.array == QLatin1String("TxtOutput")) c.TxtOutput.add(row.index, box);
    if (row.array == QLatin1String("TxtMixer")) c.TxtMixer.add(row.index, box);
}

// Drags of a bound thumb run the whole edit of its parameter through the road.
void wireThumb(SliderThumb& thumb, const PageRow& row, RowServices& s) {
    const ControlBinding* binding = s.map.find(row.array, row.index);
    // An unbound thumb, or one bound to something other than a value, gets no steps and no
    // handlers.
    if (!binding || binding->role != Role::Value) return;
    const ParamId id = binding->param;
    const Param& p = s.road.table()[id];
    // The parameter's maximum becomes the step count. A reversed parameter turns step s into n -
    // s, so with n = 48 step 10 is sent as 38.
    const int n = p.max;
    const Axis axis = thumb.axis();
    const bool reversed = p.reversed;
    // The closure keeps a reference to the road, so the road must outlive the thumb.
    EditRoad& road = s.road;
    thumb.steps = n;
    thumb.onStep = [&road, id, n, axis, reversed](int step) {
        road.edit(id, CodeForStep(axis, reversed ? n - step : step, n), Origin::Drag);
    };
    // Grabbing the thumb of a band, filter or corner drops what was typed into its boxes without
    // Enter; the grabbed thumb stays pressed.
    if (!s.texts || CommittedTextRows(road.table(), p).empty()) return;
    // The CommittedTexts is built once, when the thumb is wired, and lives in the closure.
    thumb.onPress = [texts = CommittedTexts(s.controls, s.map, road.table(),
                                            road.state().savedTexts, *s.texts),
                     id] { texts.putBack(id, TypedThumbs::Keep); };
}

void makeThumb(QWidget& box, const PageRow& row, RowServices& s) {
    const PictureSet& pictures = s.pictures;
    const bool master = isMasterThumb(row);
    const Axis axis = row.track->axis;
    // The master thumb returns the same picture for every look.
    SliderThumb::Looks looks = [&pictures, master, axis](ThumbLook look) {
        if (master) return pictures.masterThumb();
        return axis == Axis::Vertical ? pictures.verticalThumb(look)
                                      : pictures.horizontalThumb(look);
    };
    auto* thumb = new SliderThumb(*row.track, s.controls.Drag, std::move(looks),
                                  row.array == QLatin1String("Image7"), &box);
    thumb->setFixedLook(master);
    // The cross position is the place's left for a vertical track and its top for a horizontal
    // one, the same value the groove uses.
    thumb->setCross(static_cast<float>(axis == Axis::Vertical ? row.place.left : row.place.top));
    // The thumb is added to its array before wiring, so it can be found there even when wireThumb
    // returns early.
    thumbArray(s.controls, row.array).add(row.index, thumb);
    wireThumb(*thumb, row, s);
}

void makeBox(QWidget& parent, const PageRow& row, RowServices& s) {
    auto* box = new ValueBox(row.array, row.index, s.boxes, &parent);
    box->setFont(look::uiFont(12, true));
    box->setAlignment(Qt::AlignCenter);
    box->setFrame(false);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, look::kValueBoxFill);
    pal.setColor(QPalette::Text, QColor(120, 255, 160));
    box->setPalette(pal);
    // The box is placed before it is added, and every box shares the same font, fill and text
    // colour.
    Place(*box, row.place);
    addBox(s.controls, row, box);
}

// Switches and lamps are added to the array the row names; a click runs its handler.
void makeSwitch(QWidget& parent, const PageRow& row, RowServices& s) {
    // ImgActive rows become block switches. Every other row becomes an on/off switch, and names
    // other than the two PEQ bypass arrays go to ImgCHPEQbypass.
    const PictureSet& pictures = s.pictures;
    SwitchClicks* clicks = s.clicks;
    const QString array = row.array;
    const int index = row.index;
    ImageControl* made = nullptr;
    if (array == QLatin1String("ImgActive")) {
        auto* sw = new BlockSwitch([&pictures](BlockState st) { return pictures.blockSwitch(st); },
                                   BlockState::Neither, &parent);
        s.controls.ImgActive.add(index, sw);
        made = sw;
        // A null SwitchClicks captured at build time makes every later click do nothing.
        QObject::connect(sw, &ImageControl::clicked, sw, [clicks, index] {
            if (clicks) clicks->ImgActive_Click(index);
        });
    } else {
        auto* sw = new OnOffSwitch([&pictures](OnOffState st) { return pictures.onOffSwitch(st); },
                                   OnOffState::Neither, &parent);
        made = sw;
        if (array == QLatin1String("ImgPEQbypass")) s.controls.ImgPEQbypass.add(index, sw);
        else if (array == QLatin1String("ImgPEQbypassX")) s.controls.ImgPEQbypassX.add(index, sw);
        else s.controls.ImgCHPEQbypass.add(index, sw);
        // The captured array name picks the handler at click time, following the same three-way
        // split as the array the switch was added to.
        QObject::connect(sw, &ImageControl::clicked, sw, [clicks, array, index] {
            if (!clicks) return;
            if (array == QLatin1String("ImgPEQbypass")) clicks->ImgPEQbypass_Click(index);
            else if (array == QLatin1String("ImgPEQbypassX")) clicks->ImgPEQbypassX_Click(index);
            else clicks->ImgCHPEQbypass_Click(index);
        });
    }
    Place(*made, row.place);
}

void makeLamp(QWidget& parent, const PageRow& row, RowServices& s) {
    const PictureSet& pictures = s.pictures;
    // A polarity pair's odd member is its 180-degree button.
    const bool phase = row.array == QLatin1String("ImgPhase");
    // The odd index picks the inverted picture; it is only used when the row is a phase lamp.
    const bool inverted = row.index % 2 == 1;
    auto* lamp = new SelectorLamp(
        [&pictures, phase, inverted](LampState st) {
            return phase ? pictures.phase(inverted, st) : pictures.lamp(st);
        },
        LampState::LampUnlit, &parent);
    Place(*lamp, row.place);
    // Lamps outside ImgOutputHp and ImgPhase join no array and get only an object name; all lamp
    // clicks go to clickOption by name and index.
    if (row.array == QLatin1String("ImgOutputHp")) s.controls.ImgOutputHp.add(row.index, lamp);
    else if (phase) s.controls.ImgPhase.add(row.index, lamp);
    else lamp->setObjectName(ObjectName(row.array, row.index));
    SwitchClicks* clicks = s.clicks;
    const QString array = row.array;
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
    // As with lamps, only LblOutputHp captions join an array, and every click goes to clickOption.
    if (row.array == QLatin1String("LblOutputHp")) s.controls.LblOutputHp.add(row.index, caption);
    else caption->setObjectName(ObjectName(row.array, row.index));
    SwitchClicks* clicks = s.clicks;
    const QString array = row.array;
    const int index = row.index;
    QObject::connect(caption, &CaptionLabel::clicked, caption, [clicks, array, index] {
        if (clicks) clicks->clickOption(array, index);
    });
}

// A caption reads `array`; with an index it is the element `index` of its array (Label1 for the
// "MUTE" labels) reading `text`, which the switch view shows and hides.
void makeCaption(QWidget& parent, const PageRow& row, MainControls& controls) {
    // A non-negative index marks an array element; such captions show the row's text in the mute
    // colour and start hidden.
    const bool element = row.index >= 0;
    auto* caption = new CaptionLabel(element ? row.text : row.array, &parent);
    caption->setFont(look::uiFont(11, true));
    caption->setForeColor(element ? look::kMuteRed : look::kCaption);
    caption->setAlignment(Qt::AlignCenter);
    // It only names what lies around it: a press goes to the control beneath.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    Place(*caption, row.place);
    if (!element) return;
    if (row.array == QLatin1String("Label1")) controls.Label1.add(row.index, caption);
    else caption->setObjectName(ObjectName(row.array, row.index));
    caption->hide();
}

// A block of captions alone is laid over others' controls (units beside boxes, headings over
// columns); it must let every press through to them.
bool takesPresses(const PageBlock& block) {
    // Any row that is not a caption makes the block take presses; an empty block lets them
    // through.
    for (const PageRow& row : block.rows)
        if (row.kind != RowKind::Caption) return true;
    return false;
}

}  // namespace

QWidget* BuildBlock(QWidget& parent, const PageBlock& block, RowServices& services) {
    auto* box = new SliderBox(&parent);
    Place(*box, block.place);
    // A captions-only block ignores the mouse, so presses reach the controls beneath it.
    if (!takesPresses(block)) box->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (const PageRow& row : block.rows) {
        switch (row.kind) {
        case RowKind::Thumb:
            makeThumb(*box, row, services);
            // A groove is added only for thumb rows, and only when the block asks for grooves.
            if (block.grooves)
                box->addGroove(*row.track, static_cast<float>(row.track->axis == Axis::Vertical
                                                                  ? row.place.left
                                                                  : row.place.top));
            break;
        case RowKind::Box: makeBox(*box, row, services); break;
        case RowKind::Caption: makeCaption(*box, row, services.controls); break;
        case RowKind::Switch: makeSwitch(*box, row, services); break;
        case RowKind::Lamp: makeLamp(*box, row, services); break;
        case RowKind::Option: makeOption(*box, row, services); break;
        }
    }
    // show is called explicitly, because a child widget made after its parent is visible stays
    // hidden until shown.
    box->show();
    return box;
}

}  // namespace kp
