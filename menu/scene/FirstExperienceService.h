#pragma once

#include <memory>

#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/matchmaking/IFirstExperienceFactorProvider.h"
#include "menu/scene/FirstExperienceSettings.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {
class ProgressionModule;
}

namespace fox::menu {

// The player's first-battles factor, from the battles the rules counted: the settings' curve up to
// their BattleAmount, then a draw from their random range. The search and the offline matches ask it.
class FirstExperienceService final : public core::CoreContextService,
                                     public matchnet::IFirstExperienceFactorProvider {
    FOX_CLASS(FirstExperienceService, "Common.Features.FirstExperience.FirstExperienceService",
              core::CoreContextService, matchnet::IFirstExperienceFactorProvider)
    FOX_DEPENDENCIES(FirstExperienceService, FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_FirstExperienceSettings), FOX_DEPENDENCY(_SettingsGameService))

public:
    void Load() override;

    float GetFirstExperienceFactor() override;

private:
    void Warn(const char* text) const;

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<FirstExperienceSettings> _FirstExperienceSettings;
    std::shared_ptr<shared::ProgressionModule> _ProgressionModule;
    // Each fault of the settings is told once.
    bool swapped_range_told_ = false;
    bool empty_curve_told_ = false;
};

}  // namespace fox::menu
