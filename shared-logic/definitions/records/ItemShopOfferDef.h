/*
 * Holds the settings of one shop offer. Trigger, condition and paying group are kept as plain
 * nullable text, and nothing here parses or evaluates them; the numbers start at 0 and the repeat
 * flag at false.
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

class ItemShopOfferDef : public shared::protocol::Def {
    FOX_CLASS(ItemShopOfferDef, "CorvidLib.SharedLogic.ItemShopOfferDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> Group;
    rt::Nullable<std::string> Trigger;
    rt::Nullable<std::string> Condition;
    rt::Nullable<std::string> PayingGroup;
    int32_t Priority = 0;
    int32_t Lifetime = 0;
    int32_t Cooldown = 0;
    rt::Nullable<std::string> PopupBehaviour;
    bool Repeatable = false;
    rt::Nullable<std::string> Theme;
    // Null can occur at two levels: the list itself, and each string inside it.
    rt::Nullable<std::vector<rt::Nullable<std::string>>> PremiumItems;
    FOX_RECORD(ItemShopOfferDef, FOX_KEY(0, Id), FOX_KEY(1, Group), FOX_KEY(2, Trigger),
               FOX_KEY(3, Condition), FOX_KEY(4, PayingGroup), FOX_KEY(5, Priority), FOX_KEY(6, Lifetime),
               FOX_KEY(7, Cooldown), FOX_KEY(8, PopupBehaviour), FOX_KEY(9, Repeatable), FOX_KEY(10, Theme),
               FOX_KEY(11, PremiumItems))
};

}  // namespace fox::shared
