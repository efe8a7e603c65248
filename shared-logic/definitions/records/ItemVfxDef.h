/*
 * Holds a definition record with two effect paths, one plain and one periodic; each is nullable
 * text, so either can be absent without the other.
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

class ItemVfxDef : public shared::protocol::Def {
    FOX_CLASS(ItemVfxDef, "CorvidLib.SharedLogic.ItemVfxDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> VfxPath;
    rt::Nullable<std::string> PeriodicVfxPath;
    FOX_RECORD(ItemVfxDef, FOX_KEY(0, Id), FOX_KEY(1, VfxPath), FOX_KEY(2, PeriodicVfxPath))
};

}  // namespace fox::shared
