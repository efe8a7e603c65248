/*
 * Lists the entries for the match clock, the timers and the end of the match. Most services need
 * only to be registered and loaded, but the timer alarm and the MVP screen have tasks of their own
 * here, which load the service and then connect it to data from the game mode. That data is
 * optional: when the container has no provider for it, the service stays loaded without the
 * connection. The callbacks hold the provider weakly and ask it again on each call, so they see
 * current data and do not keep the provider alive.
 */
#include "battle/startup/EndOfMatchStartupEntries.h"

#include <memory>

#include "battle/common/modes/RatingModel.h"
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
#include "battle/modes/rating/RatingViewControllers.h"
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
    void AutoCompletedRun() override {
        auto alarm = core::ServiceInitializationExtensions::RegisterAndLoadNewService<TimerAlarmUiService>(
            *_Container);
        using Points = core::IDataProvider<modes::TeamPointsData>;
        // Checked once, when the task runs: a points provider registered later is not picked up,
        // so the mode has to register its own before this. The alarm itself is loaded by now
        // either way.
        if (!alarm || !_Container->IsRegistred<Points>()) return;
        std::weak_ptr<Points> provider = _Container->Resolve<Points>();
        // An empty result means that no points are known, which is different from zero. With
        // points {1: 40}, team 1 gives 40 and team 2 gives nullopt; a provider that is gone or has
        // no data also gives nullopt.
        alarm->UsePoints([provider](std::uint8_t team) -> std::optional<std::int32_t> {
            auto points = provider.lock();
            auto data = points ? points->Data() : nullptr;
            if (!data) return std::nullopt;
            auto it = data->Points.find(team);
            if (it == data->Points.end()) return std::nullopt;
            return it->second;
        });
    }

private:
    // Must be set before the task runs, since AutoCompletedRun dereferences it at once.
    std::shared_ptr<core::GameContainer> _Container;
};

// The MVP screen with the rating's list: at the end of the match its first three on the podium.
class MvpInitializationTask final : public core::AutoCompletedTask {
    FOX_INLINE_CLASS(MvpInitializationTask, "Gameplay.EndGame.MvpInitializationTask", core::AutoCompletedTask)
    FOX_DEPENDENCIES(MvpInitializationTask, FOX_DEPENDENCY(_Container))

protected:
    void AutoCompletedRun() override {
        auto mvp = core::ServiceInitializationExtensions::RegisterAndLoadNewService<MvpGameContextService>(
            *_Container);
        using Ratings = core::IDataProvider<modes::UnitRatings>;
        // The panel is needed as well, because the rating controller is built on it. As with the
        // alarm, the provider has to be registered before this task runs.
        if (!mvp || !mvp->Panel() || !_Container->IsRegistred<Ratings>()) return;
        std::weak_ptr<Ratings> provider = _Container->Resolve<Ratings>();
        auto controller = std::make_shared<modes::RatingGameViewController>(mvp->Panel(), nullptr);
        // Shared by both callbacks below; a null result stands for a provider that is gone or has
        // no ratings yet.
        const auto ratings = [provider]() -> std::shared_ptr<modes::UnitRatings> {
            auto p = provider.lock();
            return p ? p->Data() : nullptr;
        };
        // The first callback tells how many ratings there are, zero without a list; the second
        // shows the leading ones. The second also holds the controller by shared pointer, which
        // keeps it alive after this method returns.
        mvp->UseRatings({[ratings] {
                             auto list = ratings();
                             return list ? list->Ratings.size() : std::size_t{0};
                         },
                         [ratings, controller](std::size_t count) {
                             auto list = ratings();
                             if (!list) return;
                             // Copies the front of the list in its existing order, without
                             // sorting: with eight ratings and a count of 3, those at indexes 0 to
                             // 2 go to the controller. The count must not exceed the list's
                             // current size, as it sets the end of the range.
                             const auto first = list->Ratings.begin();
                             controller->Process(std::vector<modes::UnitRatingData>(
                                 first, first + static_cast<std::ptrdiff_t>(count)));
                         }});
    }

private:
    std::shared_ptr<core::GameContainer> _Container;
};

}  // namespace

// The alarm and MVP entries carry the name of their service, not of the task. Their lambdas make a
// new task at each call, so building the list creates none.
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
        {"MvpGameContextService",
         [] { return std::shared_ptr<core::Task>(std::make_shared<MvpInitializationTask>()); }},
        GameServiceEntry<EndGameButtonsStateService>("EndGameButtonsStateService"),
        GameServiceEntry<EndGameUnitsService>("EndGameUnitsService"),
        GameServiceEntry<LeaveContextService>("LeaveContextService"),
    };
}

}  // namespace fox::battle::end::startup
