/*
 * Lists the startup tasks that bring up the match timers and the end-of-match services. Plain
 * services go through the shared entry helper, while the timer alarm has its own task because it
 * must also be connected to the mode's team points after loading. The list order carries meaning,
 * since the alarm depends on the clock service.
 */
#include "battle/match-flow/end/EndOfMatchStartupEntries.h"

#include <memory>

#include "battle/match-flow/end/EndGameSmoothService.h"
#include "battle/match-flow/end/EndGameUiStatesGameContextService.h"
#include "battle/match-flow/end/EndGameUnitsService.h"
#include "battle/match-flow/end/LeaveContextService.h"
#include "battle/match-flow/end/MvpGameContextService.h"
#include "battle/match-flow/end/WinLoseGameContextService.h"
#include "battle/match-flow/timers/TimeUiContextService.h"
#include "battle/match-flow/timers/TimerAlarmUiService.h"
#include "battle/match-flow/timers/TimerContextService.h"
#include "battle/modes/points/PointsContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/GameContainer.h"
#include "core/tasks/AutoCompletedTask.h"

namespace fox::battle::end::startup {
namespace {

using battle::startup::GameServiceEntry;

// The alarm with the mode's team points, when the mode keeps them.
class TimerAlarmInitializationTask final : public core::AutoCompletedTask {
    FOX_INLINE_CLASS(TimerAlarmInitializationTask, "GamePlay.TimeUi.TimerAlarmInitializationTask",
                     core::AutoCompletedTask)
    FOX_DEPENDENCIES(TimerAlarmInitializationTask, FOX_DEPENDENCY(_Container))

protected:
    // The alarm is registered and loaded first and works on without points: if the mode has
    // registered no points provider, the task ends there and UsePoints is not called.
    void AutoCompletedRun() override {
        auto alarm = core::ServiceInitializationExtensions::RegisterAndLoadNewService<TimerAlarmUiService>(
            *_Container);
        using Points = core::IDataProvider<modes::TeamPointsData>;
        if (!alarm || !_Container->IsRegistred<Points>()) return;
        // Held weakly so that the alarm's callback does not keep the provider alive after its
        // container is gone; from then on the callback returns no value.
        std::weak_ptr<Points> provider = _Container->Resolve<Points>();
        alarm->UsePoints([provider](std::uint8_t team) -> std::optional<std::int32_t> {
            auto points = provider.lock();
            auto data = points ? points->Data() : nullptr;
            if (!data) return std::nullopt;
            // A lookup with find adds no entry for an unknown team. If team 1 has 40 points and
            // team 2 has no entry, the callback gives 40 for team 1 and no value, rather than 0,
            // for team 2.
            auto it = data->Points.find(team);
            if (it == data->Points.end()) return std::nullopt;
            return it->second;
        });
    }

private:
    std::shared_ptr<core::GameContainer> _Container;
};

}  // namespace

// A factory creates its task when called, so building this list does not yet start a service.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // The alarm reads the clock, so the clock comes first.
    return {
        GameServiceEntry<TimeUiContextService>("TimeUiContextService"),
        {"TimerAlarmUiService",
         [] { return std::shared_ptr<core::Task>(std::make_shared<TimerAlarmInitializationTask>()); }},
        GameServiceEntry<TimerContextService>("TimerContextService"),
        GameServiceEntry<EndGameUiStatesGameContextService>("EndGameUiStatesGameContextService"),
        GameServiceEntry<EndGameSmoothService>("EndGameSmoothService"),
        GameServiceEntry<WinLoseGameContextService>("WinLoseGameContextService"),
        GameServiceEntry<MvpGameContextService>("MvpGameContextService"),
        GameServiceEntry<EndGameButtonsStateService>("EndGameButtonsStateService"),
        GameServiceEntry<EndGameUnitsService>("EndGameUnitsService"),
        GameServiceEntry<LeaveContextService>("LeaveContextService"),
    };
}

}  // namespace fox::battle::end::startup
