/*
 * Defines an advert reward record that extends Def with a list of pairs, a day limit and a type
 * text.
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

class AdRewardDef : public shared::protocol::Def {
    FOX_CLASS(AdRewardDef, "CorvidLib.SharedLogic.AdRewardDef", shared::protocol::Def)
public:
    // The list itself may be null, and so may each pointer in it.
    rt::Nullable<std::vector<std::shared_ptr<CustomKeyValuePair>>> Content;
    int32_t DayLimit = 0;
    rt::Nullable<std::string> Type;
    // Id is inherited from Def and takes key 0, so the record's own members start at 1.
    FOX_RECORD(AdRewardDef, FOX_KEY(0, Id), FOX_KEY(1, Content), FOX_KEY(2, DayLimit), FOX_KEY(3, Type))
};

}  // namespace fox::shared
