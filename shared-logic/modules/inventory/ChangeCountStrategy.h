#pragma once

#include <memory>
#include <string>

#include "runtime/Object.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::shared {

// How one count change acts on one item, chosen per request by the item's group. The factory makes
// one strategy of each kind and hands it to every request of that kind.
class ChangeCountStrategy : public rt::Object {
    FOX_CLASS(ChangeCountStrategy, "CorvidLib.SharedLogic.Modules.ChangeCountStrategy", rt::Object)
public:
    // Keeps the four arguments while it drops, drops when it can, and tells whether it could. A
    // request made while this one drops (a pack of packs) may reach the same strategy: the outer
    // request's arguments are put back when the inner one ends.
    bool ChangeRequest(const ChangeItemCountSharedLogicSignal& signal,
                       std::shared_ptr<shared::protocol::Item> item, std::shared_ptr<ItemGroupDef> groupDef,
                       shared::protocol::Inventory& inventory) {
        struct Restore {
            ChangeCountStrategy& self;
            const ChangeItemCountSharedLogicSignal* signal;
            std::shared_ptr<shared::protocol::Item> item;
            std::shared_ptr<ItemGroupDef> groupDef;
            shared::protocol::Inventory* inventory;
            ~Restore() {
                self.Signal = signal;
                self.Item = std::move(item);
                self.GroupDef = std::move(groupDef);
                self.Inventory = inventory;
            }
        } restore{*this, Signal, std::move(Item), std::move(GroupDef), Inventory};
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

    const std::string& Id() const { return Signal->Id.HasValue() ? *Signal->Id : None(); }
    const std::string& Group() const {
        return GroupDef && GroupDef->Group.HasValue() ? *GroupDef->Group : None();
    }

private:
    static const std::string& None() {
        static const std::string none;
        return none;
    }
};

}  // namespace fox::shared
