#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/detection/UnitDetectionController.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::detection {

// Every unit's picture of the units it sees (`EnemyDetectionData`), from the match start to its end
// and only while the room link is up. Units built after the start join the candidates of the others.
class UnitDetectionContextService final : public battle::GameContextService {
    FOX_CLASS(UnitDetectionContextService, "GamePlay.Shooting.UnitDetectionContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(UnitDetectionContextService, FOX_DEPENDENCY(_SettingsGame),
                     FOX_DEPENDENCY(_EngineEventProvider))

public:
    UnitDetectionContextService() = default;

    void Load() override;
    void Unload() override;
    // One frame: the rails' positions refreshed, then every controller's step.
    void Tick();

    UnitDetectionController* ControllerOf(std::int32_t unitId) const;
    UnitDetectionContainer* ContainerOf(std::int32_t unitId) const;
    UnitDetectionController* LocalPlayerController() const { return localPlayerController_.get(); }
    bool Started() const { return _Started; }

private:
    void OnDataCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    std::size_t SlotOf(std::int32_t unitId) const;

    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<aim::AimSettings> _AimSettings;
    std::shared_ptr<aim::FocusSystemSettings> _FocusSystemSettings;
    std::shared_ptr<VisibilitySettings> _VisibilitySettings;
    std::map<std::uint8_t, std::vector<std::shared_ptr<matchnet::protocol::AimDataGroup>>> _Targets;
    std::shared_ptr<UnitDetectionController::ContainerMap> _Containers;
    std::vector<std::shared_ptr<UnitDetectionController>> _Controllers;
    std::shared_ptr<UnitDetectionController> localPlayerController_;
    bool _Started = false;
    rt::ScopedSubscription _update;
};

}  // namespace fox::battle::detection
