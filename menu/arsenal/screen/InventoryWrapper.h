/*
 * Declares the components that show item records on scene objects, the table that picks a
 * component for a record, and the mirror that uses both. InventoryWrapper owns a root object and
 * refills it on Update through the entries of InventoryWrappersMap. InventoryWrapperController
 * holds one such mirror for the client's inventory and calls Update for each signal it receives.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/common/units/data/DataWrappers.h"
#include "core/contexts/SignalListenerController.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/ReceivedCardsData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::menu {

// Item records a developer can watch in the scene's inspector.
class AmountDataWrapper final : public battle::DataWrapper<shared::protocol::AmountData> {
    // The wrappers add nothing to their base template. Each exists so that its record kind has a
    // component class of its own, which the table can name and AddComponent can create.
    FOX_CLASS(AmountDataWrapper, "MainMenu.Arsenal.Debug.AmountDataWrapper",
              battle::DataWrapper<shared::protocol::AmountData>)
};
class DefIdDataWrapper final : public battle::DataWrapper<shared::protocol::DefIdData> {
    FOX_CLASS(DefIdDataWrapper, "MainMenu.Arsenal.Debug.DefIdDataWrapper",
              battle::DataWrapper<shared::protocol::DefIdData>)
};
class DefaultSelectedDataWrapper final : public battle::DataWrapper<shared::protocol::DefaultSelectedData> {
    FOX_CLASS(DefaultSelectedDataWrapper, "MainMenu.Arsenal.Debug.DefaultSelectedDataWrapper",
              battle::DataWrapper<shared::protocol::DefaultSelectedData>)
};
class EquipmentDataWrapper final : public battle::DataWrapper<shared::protocol::EquipmentData> {
    FOX_CLASS(EquipmentDataWrapper, "MainMenu.Arsenal.Debug.EquipmentDataWrapper",
              battle::DataWrapper<shared::protocol::EquipmentData>)
};
class LevelDataWrapper final : public battle::DataWrapper<shared::protocol::LevelData> {
    FOX_CLASS(LevelDataWrapper, "MainMenu.Arsenal.Debug.LevelDataWrapper",
              battle::DataWrapper<shared::protocol::LevelData>)
};
class ReceivedCardsDataWrapper final : public battle::DataWrapper<shared::protocol::ReceivedCardsData> {
    FOX_CLASS(ReceivedCardsDataWrapper, "MainMenu.Arsenal.Debug.ReceivedCardsDataWrapper",
              battle::DataWrapper<shared::protocol::ReceivedCardsData>)
};
class UnlockDataWrapper final : public battle::DataWrapper<shared::protocol::UnlockData> {
    FOX_CLASS(UnlockDataWrapper, "MainMenu.Arsenal.Debug.UnlockDataWrapper",
              battle::DataWrapper<shared::protocol::UnlockData>)
};
class WrappedDefWrapper final : public battle::DataWrapper<shared::protocol::WrappedDefinitionsData> {
    FOX_CLASS(WrappedDefWrapper, "MainMenu.Arsenal.Debug.WrappedDefWrapper",
              battle::DataWrapper<shared::protocol::WrappedDefinitionsData>)
};

// Which wrapper mirrors a record, by the record's exact type, in a fixed order.
struct InventoryWrappersMap {
    // One row of the table: a record type and the way to attach its component.
    struct Entry {
        // Points to the type object that rt::TypeOf returns; Find relies on its address as the
        // type's identity.
        const rt::Type* RecordType;
        const rt::Type* WrapperType;
        // Adds the component to the given object without data; the caller checks the result for
        // null and then calls SetData.
        std::function<battle::IDataWrapper*(engine::GameObject&)> AddTo;
    };
    // A new record kind needs a wrapper class above and a row in this list, or the mirror leaves
    // its records out.
    static const std::vector<Entry>& Wrappers();
    // The entry of the record's exact type, or null.
    static const Entry* Find(const rt::Type& recordType);
};

// A scene object that mirrors an inventory: one child per item, on each a wrapper per mapped record.
class InventoryWrapper {
public:
    // Fills the mirror at once. A null inventory is accepted and gives a root without children.
    InventoryWrapper(const std::string& identifier, std::shared_ptr<shared::protocol::Inventory> inventory);
    ~InventoryWrapper();
    // Copying is barred because two wrappers would share one root and each would destroy it.
    InventoryWrapper(const InventoryWrapper&) = delete;
    InventoryWrapper& operator=(const InventoryWrapper&) = delete;

    // Destroys and recreates all item children, so a pointer to a child or its components must not
    // be kept across a call.
    void Update();
    // Null once the root object is gone.
    engine::GameObject* WrappedInventory() const { return _WrappedInventory.get(); }

private:
    // Holding the reference does not end the object's life by itself; the destructor destroys the
    // root explicitly.
    engine::Ref<engine::GameObject> _WrappedInventory;
    // Shared ownership keeps the inventory alive for later rebuilds.
    std::shared_ptr<shared::protocol::Inventory> _Inventory;
};

// Keeps a mirror of the local player's inventory, rebuilt by every signal it is handed.
class InventoryWrapperController final : public core::SignalListenerController {
public:
    InventoryWrapperController(std::shared_ptr<core::Context> context,
                               std::shared_ptr<core::SignalBus> signalBus);

    // The reference is valid for the controller's whole life, since the constructor either sets
    // _Wrapper or throws.
    InventoryWrapper& Wrapper() { return *_Wrapper; }

protected:
    // The signal's type is ignored: whatever changed, the entire mirror is rebuilt.
    void UpdateOn(const rt::Type&) override { _Wrapper->Update(); }

private:
    // Checked for null in the constructor, before _Wrapper is made from it.
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::unique_ptr<InventoryWrapper> _Wrapper;
};

}  // namespace fox::menu
