#pragma once

#include <functional>
#include <memory>

#include "menu/arsenal/flows/ArsenalProcessor.h"

namespace fox::menu {

// The bottom (equip) button of the weapon screens: equip a usable item not yet worn.
class WeaponEquipProcessor : public ArsenalProcessor {
public:
    WeaponEquipProcessor(IEquipmentStateDataController& controller,
                         std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                         std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<IAPService> iapService);

protected:
    void SetupStates() override;
    void SetupTransactions() override;

private:
    std::shared_ptr<ui::UnequipArsenalItemState> _UnEquipArsenalItemState;
};

// The same for the body-part screens, on the previewed body part.
class BodyPartEquipProcessor final : public WeaponEquipProcessor {
public:
    using WeaponEquipProcessor::WeaponEquipProcessor;

protected:
    ItemPtr CurrentItem() const override;
};

// The consumable screen's bottom button: as the weapons', for a consumable the player still has.
class ConsumableBottomProcessor final : public ArsenalProcessor {
public:
    ConsumableBottomProcessor(IEquipmentStateDataController& controller,
                              std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                              std::shared_ptr<core::SignalBus> signalBus,
                              std::shared_ptr<IAPService> iapService);

protected:
    void SetupStates() override;
    void SetupTransactions() override;
    bool IsUnlocked() const override;

private:
    std::shared_ptr<ui::UnequipArsenalItemState> _UnEquipArsenalItemState;
};

// The consumable screen's top button: leads to a case that holds the consumable.
class ConsumableTopProcessor final : public ArsenalProcessor {
public:
    ConsumableTopProcessor(IEquipmentStateDataController& controller,
                           std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                           std::shared_ptr<core::SignalBus> signalBus,
                           std::shared_ptr<IAPService> iapService);

protected:
    void SetupStates() override;
    void SetupTransactions() override;

private:
    void BuyConsumableProcess();

    std::shared_ptr<ui::BuyConsumableArsenalItemState> _BuyConsumableArsenalItemState;
    std::function<void()> _Action;
};

}  // namespace fox::menu
