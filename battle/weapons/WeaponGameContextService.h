#pragma once

#include <memory>

#include "backend/services/SharedTimeContextService.h"
#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/items/ItemConfigsService.h"
#include "shared-logic/data/UnitData.h"

namespace fox::core {
class StatesContainer;
}

namespace fox::battle::weapons {

// Gives every unit of the match, local or remote, player or bot, its weapon controllers and carries the
// weapon signals to them. Aim requests pass only between the match start and its end; every other
// signal is routed whenever the processor's own condition holds. The end-of-match clean-up shuts the
// controllers down and stops their ticks.
class WeaponGameContextService final : public battle::GameContextService {
    FOX_CLASS(WeaponGameContextService, "GamePlay.Weapons.WeaponGameContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(WeaponGameContextService, FOX_DEPENDENCY(_SettingsGame),
                     FOX_DEPENDENCY(_EngineEventProvider), FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_CoroutineExecutor), FOX_DEPENDENCY(_MessageSender),
                     FOX_DEPENDENCY(_SharedTimeContextService), FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_ItemConfigsService))

public:
    WeaponGameContextService() = default;

    void Load() override;
    void Unload() override;

    // The unit's routes, fresh objects every call; the functions that make their handlers are shared.
    DataControllersProcessor::Routes GetSubscriptions() override;
    // The unit's controllers in tick order.
    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;

    // The end-of-match clean-up (`RestoreTimeScaleSignal`): aim requests close, the controllers shut
    // down and their ticks stop.
    void OnRestoreTimeScale();

    bool GameStarted() const { return _GameStarted; }

private:
    void SetupUnitOf(const shared::protocol::UnitData& unit);
    core::StatesContainer* AimButtonContainer() const;

    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;  // kept
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<backend::SharedTimeContextService> _SharedTimeContextService;
    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<matchnet::ItemConfigsService> _ItemConfigsService;
    bool _GameStarted = false;
};

}  // namespace fox::battle::weapons
