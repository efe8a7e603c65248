/*
 * Holds the picture id and the node records that make up the map; nodes refer to each other by
 * number, not by pointer.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/records/conflict/NodeState.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend::conflict {

// The conflict's map: its picture and its nodes.
class MapState : public rt::Object {
    FOX_CLASS(MapState, "ServerShared.GlobalConflict.MapState", rt::Object)
public:
    rt::Nullable<std::string> TextureId;
    // Starts empty rather than null, though an assigned value may still be null.
    rt::Nullable<std::vector<std::shared_ptr<NodeState>>> Nodes = std::vector<std::shared_ptr<NodeState>>{};
    FOX_RECORD(MapState, FOX_KEY(0, TextureId), FOX_KEY(1, Nodes))
};

}  // namespace fox::backend::conflict
