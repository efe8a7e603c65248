/*
 * Holds a definition record with a single nullable name; unlike ItemNameDef it has no second text
 * for sounds.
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

class ItemVisualNameDef : public shared::protocol::Def {
    FOX_CLASS(ItemVisualNameDef, "CorvidLib.SharedLogic.ItemVisualNameDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> Name;
    FOX_RECORD(ItemVisualNameDef, FOX_KEY(0, Id), FOX_KEY(1, Name))
};

}  // namespace fox::shared
