/*
 * Holds the reload settings of a definition, a speed and a partial flag; a default-built record
 * has speed zero and the flag off.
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

class ItemReloadDef : public shared::protocol::Def {
    FOX_CLASS(ItemReloadDef, "CorvidLib.SharedLogic.ItemReloadDef", shared::protocol::Def)
public:
    float Speed = 0.0f;
    bool IsPartial = false;
    FOX_RECORD(ItemReloadDef, FOX_KEY(0, Id), FOX_KEY(1, Speed), FOX_KEY(2, IsPartial))
};

}  // namespace fox::shared
