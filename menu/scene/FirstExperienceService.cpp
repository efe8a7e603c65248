/*
 * Works out the first-experience factor from the battles the progression module has counted. Load
 * finds the module and settles on a settings object; GetFirstExperienceFactor then evaluates the
 * curve or draws a random value anew at each call. A missing module counts as zero battles and
 * missing settings become default ones, so the caller gets a number in those cases too.
 */
#include "menu/scene/FirstExperienceService.h"

#include <utility>

#include "core/helpers/Utils.h"
#include "core/logging/ConsoleLog.h"
#include "engine/math/Vector2.h"
#include "shared-logic/modules/progression/ProgressionModule.h"

namespace fox::menu {

void FirstExperienceService::Warn(const char* text) const {
    if (_Logger)
        _Logger->LogWarning(text);
    else
        core::ConsoleLog::LogWarning(text);
}

void FirstExperienceService::Load() {
    _ProgressionModule = _SharedLogic ? _SharedLogic->GetModule<shared::ProgressionModule>() : nullptr;
    // The settings service registers its records: the injected one is the asset's, if there is one.
    if (!_FirstExperienceSettings)
        _FirstExperienceSettings = _SettingsGameService
                                       ? _SettingsGameService->GetSettings<FirstExperienceSettings>()
                                       : std::make_shared<FirstExperienceSettings>();
}

float FirstExperienceService::GetFirstExperienceFactor() {
    if (!_FirstExperienceSettings) _FirstExperienceSettings = std::make_shared<FirstExperienceSettings>();
    const FirstExperienceSettings& settings = *_FirstExperienceSettings;
    const std::int32_t battles = _ProgressionModule ? _ProgressionModule->BattleTotal() : 0;
    // The limit itself still belongs to the curve: with the default BattleAmount of 9, a count of
    // 9 evaluates the curve and 10 is the first to draw.
    if (battles > settings.BattleAmount) {
        float from = settings.MinRandomRange;
        float to = settings.MaxRandomRange;
        if (from > to) {
            // exchange returns the old flag while setting it, so only the first call warns, though
            // each call swaps again. With 1.0 and 0.8 the draw runs from 0.8 to 1.0; the settings
            // object keeps its own order.
            if (!std::exchange(swapped_range_told_, true))
                Warn(
                    "FirstExperienceSettings: MinRandomRange is above MaxRandomRange, the factor is drawn "
                    "from the swapped range");
            std::swap(from, to);
        }
        return core::Utils::GetRandomValue(engine::Vector2(from, to));
    }
    if (settings.FactorByBattleCountDistribution.length() == 0) {
        if (!std::exchange(empty_curve_told_, true))
            Warn("FirstExperienceSettings: FactorByBattleCountDistribution has no keys, the factor is 0");
        return 0.0f;
    }
    return settings.FactorByBattleCountDistribution.Evaluate(static_cast<float>(battles));
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::FirstExperienceService)
