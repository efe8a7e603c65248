#pragma once

#include <functional>
#include <memory>

#include "menu/arsenal/flows/ArsenalProcessor.h"

namespace fox::menu {

// The bottom (equip) button of the weapon screens: equip a usable item not yet worn.
class WeaponEquipProcessor : public ArsenalProcessor {
public:
    using ArsenalProcessor::ArsenalProcessor;

protected:
    void SetupStates() override;
    void SetupTransactions() override;

private:
    std::shared_ptr<ui::UnequipArsenalItemState> _UnEquipArsenalItemState =
        MakeState<ui::UnequipArsenalItemState>();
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
    using ArsenalProcessor::ArsenalProcessor;

protected:
    void SetupStates() override;
    void SetupTransactions() override;
    bool IsUnlocked() const override;

private:
    std::shared_ptr<ui::UnequipArsenalItemState> _UnEquipArsenalItemState =
        MakeState<ui::UnequipArsenalItemState>();
};

// The consumable screen's top button: leads to a case that holds the consumable.
class ConsumableTopProcessor final : public ArsenalProcessor {
public:
    using ArsenalProcessor::ArsenalProcessor;

protected:
    void SetupStates() override;
    void SetupTransactions() override;

private:
    void BuyConsumableProcess();

    std::shared_ptr<ui::BuyConsumableArsenalItemState> _BuyConsumableArsenalItemState =
        MakeState<ui::BuyConsumableArsenalItemState>();
    std::function<void()> _Action;
};

}  // namespace fox::menu
