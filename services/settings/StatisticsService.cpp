/*
 * Builds a plain-text report of the player's statistics and sends it over the signal bus to the
 * developer console. Load fetches the statistics module and subscribes to the request signal; each
 * request then runs PrintStatistic, which fires the text from Report. The figures are read from
 * the module anew for every report, and Unload ends only the subscription.
 */
#include "services/settings/StatisticsService.h"

#include <cstdint>
#include <string_view>

#include "battle/common/signals/DevConsoleSignals.h"
#include "core/scenes/SceneType.h"
#include "shared-logic/modules/AchievementKeysType.h"
#include "shared-logic/modules/statistics/StatisticsModule.h"
#include "shared-logic/records/MatchResult.h"
#include "shared-logic/records/StatisticsModuleState.h"

namespace fox::services::settings {
namespace {

// One entry per line: a key "Lab" with a count of 3 gives "Lab - 3" and a line break.
std::string StatisticLine(const std::string& key, std::int32_t count) {
    return key + " - " + std::to_string(count) + "\n";
}

// A stored key the enumeration does not name shows as its number.
template <class E>
std::string StatisticKeyName(E key) {
    // An empty name marks a value outside the enumeration; the cast is needed because
    // std::to_string does not accept a scoped enum.
    const std::string_view name = shared::EnumName(key);
    return name.empty() ? std::to_string(static_cast<std::int64_t>(key)) : std::string(name);
}

}  // namespace

void StatisticsService::Load() {
    // Without shared logic the module stays null, and Report falls back to a default-built state
    // instead of failing.
    _StatisticsModule = _SharedLogic ? _SharedLogic->GetModule<shared::StatisticsModule>() : nullptr;
    // The console that asks for the report is declared above this layer: heard by its name.
    if (const rt::Type* request = rt::Type::Find(RequestSignalName))
        link_ = _SignalBus->SubscribeDynamicScoped([this](const core::ObjectPtr&) { PrintStatistic(); },
                                                   *request, this);
}

void StatisticsService::Unload() {
    link_.Reset();
}

std::string StatisticsService::Report() const {
    // Static, so that the reference bound below stays valid without copying the state.
    static const shared::StatisticsModuleState kNone;
    const auto& state =
        _StatisticsModule && _StatisticsModule->Statistics() ? *_StatisticsModule->Statistics() : kNone;
    std::string text = "Common: Kills - " + std::to_string(state.Kills) + " Deaths - " +
                       std::to_string(state.Deaths) + " Assists - " + std::to_string(state.Assists) +
                       " MatchCount - " + std::to_string(state.MatchCount) + "\n";
    text += "Achievements:\n";
    // The maps may be absent; the heading is written before the check, so a report has all its
    // sections even when some are empty.
    if (state.Achievements)
        for (const auto& [key, count] : *state.Achievements)
            text += StatisticLine(StatisticKeyName(key), count);
    text += "Played Map:\n";
    // Maps are keyed by the scene's number, which is cast back to SceneType to get its name.
    if (state.PlayedMap)
        for (const auto& [scene, count] : *state.PlayedMap)
            text += StatisticLine(core::SceneTypes::Name(static_cast<core::SceneType>(scene)), count);
    text += "Played Mode:\n";
    // Modes are printed as bare numbers, with no name lookup, unlike the achievements and results.
    if (state.PlayedMatchType)
        for (const auto& [mode, count] : *state.PlayedMatchType)
            text += StatisticLine(std::to_string(mode), count);
    text += "Win/Lose stat:\n";
    if (state.PlayedMatchResults)
        for (const auto& [result, count] : *state.PlayedMatchResults)
            text += StatisticLine(StatisticKeyName(result), count);
    return text;
}

void StatisticsService::PrintStatistic() {
    // The text is complete before the signal is made, so listeners get a finished report and need
    // no access to the module.
    _SignalBus->FireSignal(std::make_shared<battle::PrintDevConsoleSignal>(Report()));
}

}  // namespace fox::services::settings

FOX_TYPE(fox::services::settings::StatisticsService)
