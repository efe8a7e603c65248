#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "battle/common/GameContextService.h"
#include "battle/common/death/ImmortalityPanel.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/model/ImmortalityDataGroup.h"
#include "match-network/protocol/signals/ImmortalityTimerStartSignal.h"
#include "match-network/protocol/snapshots/DamageableDataSnapshot.h"
#include "match-network/protocol/snapshots/ModeSnapshotLists.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {

// Mirrors one unit's immortality from the snapshots and shows it on each change; after the match
// ends the unit is immortal, undisplayed, and the snapshots no longer count.
class ImmortalityController final : public DataGroupController<matchnet::protocol::ImmortalityDataGroup> {
    FOX_CLASS(ImmortalityController, "Gameplay.Features.Immortality.ImmortalityController",
              DataGroupController<matchnet::protocol::ImmortalityDataGroup>)
public:
    ImmortalityController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                          std::shared_ptr<core::SignalBus> bus, std::shared_ptr<core::ILogger> logger);

    void OnSnapshot(const matchnet::protocol::DamageableDataSnapshot& entry);
    void OnEndGame();

private:
    void Display(bool active);

    std::shared_ptr<core::SignalBus> _SignalBus;
    bool _Endgame = false;
    std::optional<bool> _PreviousState;
};

// The local player's protection countdown: a progress bar over the time the server gives, counted
// down in whole seconds on the unscaled clock.
class ImmortalityUserController {
public:
    ImmortalityUserController(std::shared_ptr<core::UnityEventProvider> provider,
                              ImmortalityTimerTextView* textView, std::shared_ptr<core::SignalBus> bus,
                              std::shared_ptr<shared::protocol::IdIntData> unitId);
    ImmortalityUserController(const ImmortalityUserController&) = delete;
    ImmortalityUserController& operator=(const ImmortalityUserController&) = delete;
    ~ImmortalityUserController() { Unload(); }

    void Unload();
    const std::shared_ptr<ImmortalityTimeWrapper>& Wrapper() const { return _ImmortalityNormalTime; }
    bool IsRunning() const { return timerRunning_; }

private:
    void OnTimerStart(const matchnet::protocol::ImmortalityTimerStartSignal& signal);
    void Tick();

    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    engine::Ref<ImmortalityTimerTextView> _TextView;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<ImmortalityTimeWrapper> _ImmortalityNormalTime;
    float _CommonImmortalTime = 0;
    std::shared_ptr<shared::protocol::IdIntData> _CurrentUserIdData;
    // The countdown: its end on the unscaled clock, running while the frame step is registered.
    double timerEnd_ = 0;
    bool timerRunning_ = false;
    rt::ScopedSubscription _Timer;
};

// Keeps every unit's immortality as the server's damage snapshots say, shows it, runs the local
// player's countdown, and passes the local developer request for immortality on to the server.
class ImmortalityService final : public battle::GameContextService {
    FOX_CLASS(ImmortalityService, "Gameplay.Features.Immortality.ImmortalityService",
              battle::GameContextService)
    FOX_DEPENDENCIES(ImmortalityService, FOX_DEPENDENCY(_MessageSender), FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_EngineEventProvider))

public:
    ImmortalityService() = default;
    void Load() override;
    void Unload() override;

    ImmortalityController* ControllerOf(std::int32_t unitId);
    ImmortalityUserController* UserController() { return _UserController.get(); }

private:
    void OnSnapshot(const matchnet::protocol::ModeSnapshotLists& restored);
    void OnUnitCreated(const shared::protocol::UnitData& unit);

    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<shared::protocol::IdIntData> _CurrentUserIdData;
    std::map<std::int32_t, std::shared_ptr<ImmortalityController>> _ImmortalityControllers;
    std::unique_ptr<ImmortalityUserController> _UserController;
};

}  // namespace fox::battle
