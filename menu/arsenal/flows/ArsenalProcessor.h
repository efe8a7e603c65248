#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/signals/SignalBus.h"
#include "match-network/items/ArsenalItemStateData.h"
#include "match-network/items/ArsenalProcessorData.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/flows/IAPService.h"
#include "menu/arsenal/flows/IEquipmentStateDataController.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::menu {

// An arsenal screen's item state machine for one button: its states and transitions out of the
// controller's neutral state, registered once by Init; each evaluation leaves the markers that say
// why, and the state reached leaves the button's action in the controller's result. The conditions
// and actions several screens share live here.
class ArsenalProcessor {
public:
    using ItemPtr = std::shared_ptr<shared::protocol::Item>;
    using StatePtr = std::shared_ptr<matchnet::ArsenalItemState>;
    using DefsPtr = std::shared_ptr<shared::protocol::WrappedDefinitionsData>;

    // Every processor takes these four, in this order: the controllers make their processor from its
    // type alone. Abstract, so public for the processors' inherited constructors.
    ArsenalProcessor(IEquipmentStateDataController& equipmentStateDataController,
                     std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                     std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<IAPService> iapService);
    virtual ~ArsenalProcessor() = default;
    ArsenalProcessor(const ArsenalProcessor&) = delete;
    ArsenalProcessor& operator=(const ArsenalProcessor&) = delete;

    // SetupStates, then SetupTransactions; once, right after construction.
    void Init();
    // Forgets the marker set's cached lookups, then empties it.
    void ClearData();
    // Opens the shop case that holds the item, or the shop's cases tab when no case map names it.
    void GetFromCasesIntention(const std::string& itemId);

    const std::shared_ptr<matchnet::ArsenalProcessorData>& ArsenalProcessorData() const {
        return _ArsenalProcessorData;
    }

    // The definitions of an item's next level ("{0}_{1}" of its definition id and level + 1), or
    // null when there are none.
    static DefsPtr NextLevelDefinitions(const matchnet::ClientContextDataGroup& clientData,
                                        const shared::protocol::Item& item);
    // The selected set's equipment record, or null.
    static std::shared_ptr<shared::protocol::EquipmentData> SelectedSetOf(
        const matchnet::ClientContextDataGroup& clientData);

protected:
    // The item the buttons act on: the previewed item.
    virtual ItemPtr CurrentItem() const;
    // The item of the upgrade-process screen; none outside it.
    virtual ItemPtr PreviewedUpgradeProcessItem() const;
    virtual void SetupStates() = 0;
    virtual void SetupTransactions() = 0;
    virtual bool ToEquipItemStateCondition();
    // No upgrade selected, and the current item present and unlocked.
    virtual bool IsUnlocked() const;

    bool ToLockedStateCondition();
    bool ToMaxLevelStateCondition(const ItemPtr& item);
    // Adds LockedByLevel and sets isDirty when the player's level is below the one the tested
    // definitions require (the item's own while LockedByFact is present, else its next level's).
    void IsLockedByLevel(bool& isDirty);
    void EquipItemProcess();
    void InstantEquip();
    void UnlockWeaponBodyPartProcess(const ItemPtr& item);
    std::string GetEquippedItemName(const ItemPtr& item) const;

    // The controller's members, for the processors.
    const std::shared_ptr<ui::AnyArsenalItemState>& AnyArsenalItemState() const {
        return _EquipmentStateDataController.AnyArsenalItemState();
    }
    ArsenalProcessorResult& ProcessorResult() { return _EquipmentStateDataController.ProcessorResult(); }
    matchnet::ArsenalItemStateData::Machine& StatelessMachine() {
        return _EquipmentStateDataController.StatelessMachine();
    }
    std::shared_ptr<shared::protocol::ItemEquip> ItemEquip(const shared::protocol::IdIntData* id) const {
        return _EquipmentStateDataController.ItemEquip(id);
    }
    std::shared_ptr<shared::protocol::ItemEquip> ItemEquipOf(const ItemPtr& item) const;

    // A state bound to the marker set, active.
    template <class TState>
    std::shared_ptr<TState> MakeState() const {
        return std::make_shared<TState>(_ArsenalProcessorData, true);
    }
    // Registers a state with the controller's entry hook; its process does nothing once this
    // processor is gone (the machine outlives it in the client data).
    void AddState(const StatePtr& state, std::function<void()> process = {});
    // A transition out of the neutral state; never holds once this processor is gone.
    void AddTransaction(const StatePtr& state, std::function<bool()> condition);

    // The action, doing nothing once this processor is gone (buttons and the wallet may keep it).
    std::function<void()> Guarded(std::function<void()> action) const {
        return [alive = std::weak_ptr<int>(_Alive), action = std::move(action)] {
            if (action && !alive.expired()) action();
        };
    }

    template <class T>
    bool Has() const {
        return _ArsenalProcessorData->HasData<T>();
    }
    template <class T, class... Args>
    void Mark(Args&&... args) {
        _ArsenalProcessorData->Add(std::make_shared<T>(std::forward<Args>(args)...));
    }
    // The item's own definitions while LockedByFact is present (the unlock price), else its next
    // level's.
    DefsPtr TargetDefinitions(const ItemPtr& item) const;
    // Fires a wallet purchase, or refuses a price in real money that no store product backs (the
    // wallet would run such a buy action without taking anything).
    void TryBuy(const std::string& currency, std::int32_t cost, const ItemPtr& item,
                std::function<void()> buy);

    const std::shared_ptr<ui::LockedArsenalItemState>& LockedItemArsenalItemState() const {
        return _LockedItemArsenalItemState;
    }
    const std::shared_ptr<ui::EquipArsenalItemState>& EquipItemState() const { return _EquipItemState; }
    const std::shared_ptr<ui::MaxLevelState>& MaxLevelState() const { return _MaxLevelState; }

    std::shared_ptr<IAPService> _IAPService;
    std::shared_ptr<matchnet::ClientContextDataGroup> ClientData;
    std::shared_ptr<core::SignalBus> SignalBus;

private:
    // Logs and answers true when the set has the item equipped.
    static bool AlreadyEquipped(const shared::protocol::EquipmentData& equipment, const ItemPtr& item);
    // The item by value: the signals it fires re-evaluate the screen, which may drop every other
    // holder of the item, the caller's included.
    void FireEquip(ItemPtr item, std::int32_t equipmentId);

    IEquipmentStateDataController& _EquipmentStateDataController;
    std::shared_ptr<matchnet::ArsenalProcessorData> _ArsenalProcessorData;
    std::shared_ptr<ui::EquipArsenalItemState> _EquipItemState;
    std::shared_ptr<ui::LockedArsenalItemState> _LockedItemArsenalItemState;
    std::shared_ptr<ui::MaxLevelState> _MaxLevelState;
    // Expires with the processor: what the machine keeps of it checks this first.
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

}  // namespace fox::menu
