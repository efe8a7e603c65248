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
#include "core/di/GameContainer.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::battle::end::startup {
namespace {

template <class S>
std::pair<std::string, backend::startup::TaskFactory> Entry(const char* name) {
    return {name, [] {
                return std::shared_ptr<core::Task>(
                    std::make_shared<core::RegisterAndLoadServiceTask<S, core::GameContainer>>());
            }};
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // The alarm reads the clock, so the clock comes first.
    return {
        Entry<TimeUiContextService>("TimeUiContextService"),
        Entry<TimerAlarmUiService>("TimerAlarmUiService"),
        Entry<TimerContextService>("TimerContextService"),
        Entry<EndGameUiStatesGameContextService>("EndGameUiStatesGameContextService"),
        Entry<EndGameSmoothService>("EndGameSmoothService"),
        Entry<WinLoseGameContextService>("WinLoseGameContextService"),
        Entry<MvpGameContextService>("MvpGameContextService"),
        Entry<EndGameButtonsStateService>("EndGameButtonsStateService"),
        Entry<EndGameUnitsService>("EndGameUnitsService"),
        Entry<LeaveContextService>("LeaveContextService"),
    };
}

}  // namespace fox::battle::end::startup
