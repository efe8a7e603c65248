/*
 * Turns the server's start time into one running countdown: OnStartTimeDefined replaces any
 * earlier CountDown, and both it and Unload stop the old one through StopCountDown.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "battle/common/ui/GameUiService.h"
#include "battle/common/ui/PrepareMatchPanel.h"
#include "core/contexts/GameContextService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/state/GameStartedSignal.h"
#include "match-network/state/StartTimeDefinedSignal.h"
#include "platform/room/IRoomClient.h"

namespace fox::battle {

// Fills the preparation panel with the mode's title and counts down to the start the server
// announced: each whole second crossed is shown and announced, the beginning too.
class PrepareMatchContextService final : public core::GameContextService {
    FOX_CLASS(PrepareMatchContextService, "Gameplay.Features.PrepareMatch.PrepareMatchContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(PrepareMatchContextService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_RoutineExecutor),
                     FOX_DEPENDENCY(_RoomClient), FOX_DEPENDENCY(_MatchData))

public:
    PrepareMatchContextService();

    void Load() override;
    void Unload() override;

    bool IsCountingDown() const { return _CountDownRoutine.running(); }

private:
    void OnStartTimeDefined(const std::shared_ptr<matchnet::StartTimeDefinedSignal>& signal);
    void StopCountDown();
    // Takes fractional seconds; a negative value still fires StartDesaturationSignal before the
    // countdown ends.
    engine::Coroutine CountDown(float secondsToStart);

    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    // Fetched in Load and checked before each use, so without a panel the countdown still runs and
    // fires its signals.
    engine::Ref<PrepareMatchPanel> _PrepareMatchPanel;
    // Cleared by StopCountDown, which makes stopping twice harmless.
    engine::CoroutineHandle _CountDownRoutine;
    // From MatchData's GameModeIndex to the header's localization key; filled by the constructor
    // and only looked up in Load.
    std::map<std::uint8_t, std::string> _LocalizationKeyMap;
};

}  // namespace fox::battle
