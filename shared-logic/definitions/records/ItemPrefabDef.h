/*
 * Holds a definition record that ties an inherited Id to a prefab path; it keeps the path as text
 * only, with no loaded object beside it.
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

class ItemPrefabDef : public shared::protocol::Def {
    FOX_CLASS(ItemPrefabDef, "CorvidLib.SharedLogic.ItemPrefabDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> PrefabPath;
    FOX_RECORD(ItemPrefabDef, FOX_KEY(0, Id), FOX_KEY(1, PrefabPath))
};

}  // namespace fox::shared
