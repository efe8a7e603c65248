/*
 * Declares a codec record that pairs a nullable item id with an integer amount.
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

class GiveItemDef : public rt::Object {
    FOX_CLASS(GiveItemDef, "CorvidLib.SharedLogic.GiveItemDef", rt::Object)
public:
    rt::Nullable<std::string> ItemId;
    int32_t Amount = 0;
    // Key 0 is ItemId, as rt::Object is the direct base, not Def.
    FOX_RECORD(GiveItemDef, FOX_KEY(0, ItemId), FOX_KEY(1, Amount))
};

}  // namespace fox::shared
