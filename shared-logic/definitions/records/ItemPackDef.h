/*
 * Holds a definition record whose content is a list of shared key-value pair objects.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/CustomKeyValuePair.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemPackDef : public shared::protocol::Def {
    FOX_CLASS(ItemPackDef, "CorvidLib.SharedLogic.ItemPackDef", shared::protocol::Def)
public:
    // Three cases differ here: no list at all, an empty list, and a list with a null pointer as an
    // entry.
    rt::Nullable<std::vector<std::shared_ptr<CustomKeyValuePair>>> Content;
    FOX_RECORD(ItemPackDef, FOX_KEY(0, Id), FOX_KEY(1, Content))
};

}  // namespace fox::shared
