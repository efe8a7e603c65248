#pragma once

#include <memory>

#include "menu/arsenal/flows/ArsenalProcessor.h"

namespace fox::menu {

// The top button of the weapon screens and of their upgrade process: unlock a locked item, open the
// upgrade process, or buy the next level. Every check leaves its marker and the price to show.
class WeaponUpgradeProcessor : public ArsenalProcessor {
public:
    using ArsenalProcessor::ArsenalProcessor;

protected:
    void SetupStates() override;
    void SetupTransactions() override;

    // Fact, level, currency and cards; true when all passed (then CanBuyUpgrade).
    bool CheckUpgradeLocks(const ItemPtr& item);
    void CheckCurrencyLock(bool& isDirty, const DefsPtr& target);
    void UpgradeWeaponProcess();

private:
    std::shared_ptr<ui::UnlockArsenalItemState> _UnlockWeaponArsenalItemState =
        MakeState<ui::UnlockArsenalItemState>();
    std::shared_ptr<ui::UpgradeArsenalItemState> _UpgradeWeaponArsenalItemState =
        MakeState<ui::UpgradeArsenalItemState>();
    std::shared_ptr<ui::UpgradePreviewArsenalItemState> _UpgradePreviewArsenalItemState =
        MakeState<ui::UpgradePreviewArsenalItemState>();
    std::shared_ptr<ui::CantUpgradeState> _CantUpgradeState = MakeState<ui::CantUpgradeState>();
};

// The same for the body-part screens, on the previewed body part.
class BodyPartUpgradeProcessor final : public WeaponUpgradeProcessor {
public:
    using WeaponUpgradeProcessor::WeaponUpgradeProcessor;

protected:
    ItemPtr CurrentItem() const override;
};

}  // namespace fox::menu
