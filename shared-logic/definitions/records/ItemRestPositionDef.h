/*
 * Holds a definition record with a position and a rotation as float lists.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemRestPositionDef : public shared::protocol::Def {
    FOX_CLASS(ItemRestPositionDef, "CorvidLib.SharedLogic.ItemRestPositionDef", shared::protocol::Def)
public:
    // Either list may be null, and neither has a fixed length, so check before reading a
    // component.
    rt::Nullable<std::vector<float>> Position;
    rt::Nullable<std::vector<float>> Rotation;
    FOX_RECORD(ItemRestPositionDef, FOX_KEY(0, Id), FOX_KEY(1, Position), FOX_KEY(2, Rotation))
};

}  // namespace fox::shared
