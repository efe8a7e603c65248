#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::shared {

// How one count change acts on one item, chosen per request by the item's group. A strategy is made
// for one request and used once.
class ChangeCountStrategy : public rt::Object {
    FOX_CLASS(ChangeCountStrategy, "CorvidLib.SharedLogic.Modules.ChangeCountStrategy", rt::Object)
public:
    // Keeps the four arguments, drops when it can, and tells whether it could.
    bool ChangeRequest(const ChangeItemCountSharedLogicSignal& signal,
                       std::shared_ptr<shared::protocol::Item> item, std::shared_ptr<ItemGroupDef> groupDef,
                       shared::protocol::Inventory& inventory) {
        Signal = &signal;
        Item = std::move(item);
        GroupDef = std::move(groupDef);
        Inventory = &inventory;
        if (IsCanDrop()) Drop();
        return IsCanDrop();
    }

    virtual void Drop() = 0;
    virtual bool IsCanDrop() const = 0;

protected:
    std::shared_ptr<shared::protocol::Item> Item;
    const ChangeItemCountSharedLogicSignal* Signal = nullptr;
    std::shared_ptr<ItemGroupDef> GroupDef;
    shared::protocol::Inventory* Inventory = nullptr;

    std::string Id() const { return Signal->Id.ValueOr(std::string()); }
    std::string Group() const { return GroupDef ? GroupDef->Group.ValueOr(std::string()) : std::string(); }
};

}  // namespace fox::shared
