/*
 * Declares a codec record of two nullable strings that derives straight from rt::Object, not from
 * Def.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

class DefaultEquipmentDef : public rt::Object {
    FOX_CLASS(DefaultEquipmentDef, "CorvidLib.SharedLogic.DefaultEquipmentDef", rt::Object)
public:
    rt::Nullable<std::string> EquipmentPath;
    rt::Nullable<std::string> ItemId;
    // With no Def base there is no Id, so EquipmentPath itself takes key 0.
    FOX_RECORD(DefaultEquipmentDef, FOX_KEY(0, EquipmentPath), FOX_KEY(1, ItemId))
};

}  // namespace fox::shared
