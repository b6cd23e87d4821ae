#include "pages/page_rows.h"

#include "input/value_box.h"
#include "pages/main_controls.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/param_table.h"
#include "resources/look.h"
#include "resources/pictures.h"
#include "sliders/slider_box.h"
#include "sliders/slider_math.h"
#include "sliders/slider_thumb.h"

namespace kp {

namespace {

bool isMasterThumb(const PageRow& row) {
    return row.array == QLatin1String("Image7") && row.index == 58;
}

ControlArray<SliderThumb>& thumbArray(MainControls& c, const QString& array) {
    return array == QLatin1String("Image7") ? c.Image7 : c.Image6;
}

void addBox(MainControls& c, const PageRow& row, ValueBox* box) {
    if (row.array == QLatin1String("TxtLimiter")) c.TxtLimiter.add(row.index, box);
    if (row.array == QLatin1String("TxtMasterVoume")) c.TxtMasterVoume = box;
}

// Drags of a bound thumb run the whole edit of its parameter through the road.
void wireThumb(SliderThumb& thumb, const PageRow& row, RowServices& s) {
    const ControlBinding* binding = s.map.find(row.array, row.index);
    if (!binding || binding->role != Role::Value) return;
    const ParamId id = binding->param;
    const Param& p = s.road.table()[id];
    const int n = p.max;
    const Axis axis = thumb.axis();
    const bool reversed = p.reversed;
    EditRoad& road = s.road;
    thumb.steps = n;
    thumb.onStep = [&road, id, n, axis, reversed](int step) {
        road.edit(id, CodeForStep(axis, reversed ? n - step : step, n), Origin::Drag);
    };
}

void makeThumb(QWidget& box, const PageRow& row, RowServices& s) {
    const PictureSet& pictures = s.pictures;
    const bool master = isMasterThumb(row);
    const Axis axis = row.track->axis;
    SliderThumb::Looks looks = [&pictures, master, axis](ThumbLook look) {
        if (master) return pictures.masterThumb();
        return axis == Axis::Vertical ? pictures.verticalThumb(look)
                                      : pictures.horizontalThumb(look);
    };
    auto* thumb = new SliderThumb(*row.track, s.controls.Drag, std::move(looks),
                                  row.array == QLatin1String("Image7"), &box);
    thumb->setFixedLook(master);
    thumb->setCross(static_cast<float>(axis == Axis::Vertical ? row.place.left : row.place.top));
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
    Place(*box, row.place);
    addBox(s.controls, row, box);
}

void makeCaption(QWidget& parent, const PageRow& row) {
    auto* caption = new CaptionLabel(row.array, &parent);
    caption->setFont(look::uiFont(11, true));
    caption->setForeColor(look::kCaption);
    caption->setAlignment(Qt::AlignCenter);
    Place(*caption, row.place);
}

}  // namespace

void BuildBlock(QWidget& parent, const PageBlock& block, RowServices& services) {
    auto* box = new SliderBox(&parent);
    Place(*box, block.place);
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
        case RowKind::Caption: makeCaption(*box, row); break;
        }
    }
    box->show();
}

}  // namespace kp
