#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menu/arsenal/flows/ArsenalProcessor.h"

namespace fox::menu {

// The upgrade screen's top button: install the selected upgrade in the selected slot (taking out
// what is in the way first), take it out, or lead to a case for its cards.
class UpgradeTopProcessor final : public ArsenalProcessor {
public:
    // An installed upgrade of the selected upgrade's group.
    struct SameItem {
        std::int32_t Key = 0;
        std::shared_ptr<shared::protocol::IdIntData> Value;
        std::string ItemName;
    };

    using ArsenalProcessor::ArsenalProcessor;

    std::optional<SameItem> IsEquippedSame() const;

protected:
    void SetupStates() override;
    void SetupTransactions() override;

private:
    using Slot = std::pair<std::int32_t, std::shared_ptr<shared::protocol::IdIntData>>;

    ItemPtr HostItem() const;
    ItemPtr SelectedUpgrade() const;
    std::shared_ptr<shared::protocol::IdIntData> EquipmentId() const;
    std::shared_ptr<shared::protocol::ItemEquip> HostEntry() const;
    bool InstalledOnHost() const;
    std::optional<Slot> SlotOfSelectedUpgrade() const;
    bool InSelectedSlot() const;
    bool EnoughCards() const;
    std::int32_t SelectedSlot() const;
    void CreateInstallActions();
    void RemoveUpgrade();
    template <class TSignal>
    void FireUpgradeSignal(const std::shared_ptr<shared::protocol::IdIntData>& upgradeId,
                           std::int32_t slotId);

    std::vector<std::function<void()>> _ProcessActions;
    std::shared_ptr<ui::InstallUpgradeItemState> _InstallUpgradeArsenalItemState =
        MakeState<ui::InstallUpgradeItemState>();
    std::shared_ptr<ui::UnequipArsenalItemState> _UnEquipUpgradeArsenalItemState =
        MakeState<ui::UnequipArsenalItemState>();
    std::shared_ptr<ui::LockedByLockedItemArsenalItemState> _LockedItemArsenalItemState =
        MakeState<ui::LockedByLockedItemArsenalItemState>();
    std::shared_ptr<ui::GoToCasesState> _GoToCasesState = MakeState<ui::GoToCasesState>();
};

// The upgrade screen's bottom button, which the screen never offers: always locked.
class UpgradeBottomProcessor final : public ArsenalProcessor {
public:
    using ArsenalProcessor::ArsenalProcessor;

    const std::shared_ptr<ui::LockedArsenalItemState>& LockedArsenalItemState() const {
        return _LockedArsenalItemState;
    }

protected:
    void SetupStates() override;
    void SetupTransactions() override;

private:
    std::shared_ptr<ui::LockedArsenalItemState> _LockedArsenalItemState =
        MakeState<ui::LockedArsenalItemState>();
};

}  // namespace fox::menu
