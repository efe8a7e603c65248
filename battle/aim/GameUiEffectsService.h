#pragma once

#include <memory>

#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::aim {

// The battle interface's reactions to the local player's own unit: the crouch and aim buttons' pressed
// looks and the tackle's screen effect.
class GameUiEffectsService final : public battle::GameContextService {
    FOX_CLASS(GameUiEffectsService, "GamePlay.UI.GameUiEffectsService", battle::GameContextService)
    FOX_DEPENDENCIES(GameUiEffectsService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_EngineEventProvider),
                     FOX_DEPENDENCY(_SettingsGame))

public:
    GameUiEffectsService() = default;

    void Load() override;
    void Unload() override;
    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;

private:
    void OnDataCreated(const shared::protocol::UnitData& unit);

    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::aim
