/*
 * Declares a service that keeps controllers grouped under a 32-bit integer key and takes part in
 * the context's load and unload steps. FixedTick and OnDataCreated are its working entry points,
 * the first without arguments, the second receiving one unit's data.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/units/controllers/IDataGroupController.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/SettingsGameService.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::weapons {

// Every unit's automatic trigger, stepped on the physics step once the match has started and while the
// room link is up, and the current client's fire buttons.
class AutoShootContextService final : public battle::GameContextService {
    FOX_CLASS(AutoShootContextService, "GamePlay.Weapons.AutoShoot.AutoShootContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(AutoShootContextService, FOX_DEPENDENCY(_SettingsGame),
                     FOX_DEPENDENCY(_EngineEventProvider), FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_UserSettings))

public:
    AutoShootContextService() = default;

    void Load() override;
    void Unload() override;
    void FixedTick();

    using Entries = std::vector<std::shared_ptr<IDataGroupController>>;
    // The map shares ownership of its controllers, so an entry keeps them alive until it is
    // erased. Adding or erasing one key leaves references to the other lists valid.
    std::map<std::int32_t, Entries> Dictionary;

private:
    void OnDataCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);

    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::FGSettingsService> _UserSettings;
    std::shared_ptr<AutoShootSettings> _AutoShootSettings;
    bool _Started = false;
    // Declared last and therefore destroyed first, before the settings, the services and
    // Dictionary.
    rt::ScopedSubscription fixedUpdate_;
};

}  // namespace fox::battle::weapons
