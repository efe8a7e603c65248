/*
 * Defines a record that links one item id to one case id, so an item found in several cases needs
 * several records.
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

class CaseItemMapDef : public rt::Object {
    FOX_CLASS(CaseItemMapDef, "CorvidLib.SharedLogic.CaseItemMapDef", rt::Object)
public:
    rt::Nullable<std::string> ItemId;
    rt::Nullable<std::string> CaseId;
    FOX_RECORD(CaseItemMapDef, FOX_KEY(0, ItemId), FOX_KEY(1, CaseId))
};

}  // namespace fox::shared
