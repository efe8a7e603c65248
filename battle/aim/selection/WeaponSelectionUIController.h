#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/aim/selection/BattleItemWidgetControllers.h"
#include "battle/aim/selection/WeaponSelectionUIGroup.h"
#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "core/logging/ILogger.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/weapons/ItemActivationIntentSignal.h"
#include "runtime/IDisposable.h"
#include "ui/interpolators/UIDampingInterpolatorDriver.h"

namespace fox::battle::aim {

// The local player's weapon and consumable slots on the HUD: one node controller per slot, and a tap
// on a weapon slot asking for the other weapon of the pair.
class WeaponSelectionUIController final : public DataGroupController<WeaponSelectionUIGroup>,
                                          public rt::IDisposable {
    FOX_CLASS(WeaponSelectionUIController, "GamePlay.UI.WeaponSelectionUIController",
              DataGroupController<WeaponSelectionUIGroup>, rt::IDisposable)
public:
    // Slot keys of the switch map.
    static constexpr std::int32_t PrimaryKey = 0;
    static constexpr std::int32_t SecondaryKey = 1;

    WeaponSelectionUIController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                std::shared_ptr<core::ILogger> logger, std::shared_ptr<core::SignalBus> bus,
                                core::ViewsContainer* hud, core::SettingsGameService& settings);

    void UpdateController() override;
    void Dispose() override;
    void OnWeaponSelected(const std::shared_ptr<matchnet::protocol::ItemActivationIntentSignal>& signal);
    void OnWeaponSwitchAllowed(const std::shared_ptr<weapons::SwitchWeaponAllowed>& signal);

    const std::vector<std::shared_ptr<InBattleItemWidgetNodeController>>& GroupControllers() const {
        return groupControllers_;
    }
    const std::map<std::int32_t, std::int32_t>& WeaponSwitchMap() const { return _WeaponSwitchMap; }
    float SwitcherValue() const { return switcherValue_; }

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<ui::UIDampingInterpolatorDriver> WeaponSwitcherDriver;
    // An empty entry for a node of another kind.
    std::vector<std::shared_ptr<InBattleItemWidgetNodeController>> groupControllers_;
    std::map<std::int32_t, std::int32_t> _WeaponSwitchMap;
    float switcherValue_ = 0.0f;
};

}  // namespace fox::battle::aim
