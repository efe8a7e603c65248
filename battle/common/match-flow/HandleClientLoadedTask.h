#pragma once

#include <cstdint>
#include <memory>

#include "core/frame/ICoroutineExecutor.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "core/tasks/Task.h"
#include "engine/coroutine/Coroutine.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/state/DataCreatedSignal.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {

// The battle is ready: every unit of the match is built and the local player drives one.
struct GameIsReadySignal {
    FOX_STRUCT(GameIsReadySignal, "Common.Core.GameInitialization.Tasks.Game.GameIsReadySignal")
};

struct ChangeDriverSignal;

namespace startup {

// The battle list's last step: tells the match host this client has loaded, then waits until every
// unit of the match exists and the local player's unit is its own (or gives up after twice the
// loading limit and returns to the menu with the loading-time error).
class HandleClientLoadedTask final : public core::Task {
    FOX_CLASS(HandleClientLoadedTask, "Common.Core.GameInitialization.Tasks.HandleClientLoadedTask",
              core::Task)
    FOX_DEPENDENCIES(HandleClientLoadedTask, FOX_DEPENDENCY(_MessageSender), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_MatchData), FOX_DEPENDENCY(_CoroutineExecutor),
                     FOX_DEPENDENCY(_SceneManagerService), FOX_DEPENDENCY(_ConnectionSettings))

public:
    HandleClientLoadedTask();
    ~HandleClientLoadedTask() override;

    void Run() override;

private:
    void OnDataCreated(
        const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& signal);
    void OnChangeDriver(const ChangeDriverSignal& signal);
    void CheckReady();
    void Unsubscribe();
    engine::Coroutine LoadingWait(float seconds);
    engine::Coroutine FinishAtEndOfFrame();

    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<core::SceneManagerService> _SceneManagerService;
    std::shared_ptr<core::MatchmakerConnectionSettings> _ConnectionSettings;

    std::int32_t _Count = 0;
    engine::CoroutineHandle _LoadingWaitCoroutine;
    bool _AllCharactersLoaded = false;
    bool _CurrentReady = false;
    bool finishing_ = false;
    rt::ScopedSubscription onComplete_;
    rt::ScopedSubscription onFailed_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace startup
}  // namespace fox::battle
