#pragma once

#include <memory>

#include "battle/aim/selection/WeaponSelectionUIController.h"
#include "battle/aim/selection/WeaponSelectionUIGroup.h"
#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::aim {

// Makes the weapon selection panel's controller for the local player's unit (simulated here, driven
// by its user) once, and turns the slots' taps into intents of that unit.
class WeaponSelectionUIGameContextService final : public battle::GameContextService {
    FOX_CLASS(WeaponSelectionUIGameContextService, "GamePlay.UI.WeaponSelectionUIGameContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(WeaponSelectionUIGameContextService, FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_SettingsGame))

public:
    WeaponSelectionUIGameContextService() = default;

    void Load() override;
    void Unload() override;
    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;
    DataControllersProcessor::Routes GetSubscriptions() override;

    // The panel's controller; null before the local player's unit exists.
    WeaponSelectionUIController* Controller() const { return _Controller.get(); }

private:
    void SetupUnitOf(const std::shared_ptr<shared::protocol::UnitData>& unit);

    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    engine::Ref<ui::GameHudPanel> _Hud;
    std::shared_ptr<WeaponSelectionUIGroup> _Group;
    std::shared_ptr<WeaponSelectionUIController> _Controller;
};

// The battle's equipment interface service: it follows unit creation and the weapon selections, and
// has nothing to show for them yet.
class EquipmentGameContextUiService final : public core::GameContextService {
    FOX_CLASS(EquipmentGameContextUiService, "GamePlay.UI.EquipmentGameContextUiService",
              core::GameContextService)
public:
    EquipmentGameContextUiService() = default;
    void Load() override;
    void Unload() override;

private:
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::aim
