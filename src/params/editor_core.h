#pragma once

#include "link/register_cache.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/editor_state.h"
#include "params/param_table.h"
#include "params/param_writer.h"

namespace kp {

class ParamImage;
class Senders;

// The parameter model of one editor: the rows, the register cache, the writer and the one road
// every edit takes, over the editor's own state.
struct EditorCore {
    EditorCore(ParamImage& image, Senders& senders, EditorState& state)
        : state(state), writer(table, image, cache, senders), road(table, writer, state),
          controlMap(table) {}
    EditorCore(const EditorCore&) = delete;
    EditorCore& operator=(const EditorCore&) = delete;

    const ParamTable table;
    RegisterCache cache;
    EditorState& state;
    ParamWriter writer;
    EditRoad road;
    const ControlMap controlMap;
};

}  // namespace kp
