#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/SharedTimeContextService.h"
#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/frame/UpdateableTimersContextService.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "match-network/items/KeysData.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/modules/keys/AchievementKeysData.h"
#include "shared-logic/modules/keys/KeysModule.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::battle::rewards {

// Keeps the two countdowns of the keys storage running toward the moments the rules stored (the
// refill and the next interval addition) and asks the rules to act when one ends, since the rules
// cannot wake themselves. Republishes the keys module's reports for menu and battle code and
// remembers the storage amount before a battle. Lives for the whole run.
class KeysGlobalContextService final : public core::CoreContextService {
    FOX_CLASS(KeysGlobalContextService, "Common.Core.Features.Keys.KeysGlobalContextService",
              core::CoreContextService)
    FOX_DEPENDENCIES(KeysGlobalContextService, FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_SharedTimeContextService),
                     FOX_DEPENDENCY(_UpdateableTimersContextService), FOX_DEPENDENCY(_routineExecutor))
public:
    static constexpr const char* REFILLTIMER = "RefillTimer";
    static constexpr const char* AUTOADDTIMER = "AutoAddTimer";

    ~KeysGlobalContextService() override;

    // The rewarded achievements, the keys earned and the bonus keys on top.
    rt::Event<const std::vector<shared::AchievementKeysData>&, std::int32_t, std::int32_t> KeysAdded;
    rt::Event<> StorageKeysFilled;
    rt::Event<> KeysTimerStarted;

    const std::shared_ptr<shared::KeysModule>& KeysModule() const { return _KeysModule; }
    std::int32_t LastCaseAmount() const { return _LastCaseAmount; }
    // The client's keys data (the achievement kinds' definitions), filled at load: the client data's
    // record when the core context holds the client data.
    const std::shared_ptr<matchnet::KeysData>& ClientKeysData() const { return keysData_; }

    void UpdateLastKeysAmount();

    void Load() override;
    void Unload() override;

private:
    engine::Coroutine WaitForTimeInitialization();
    void StartStorageKeysRefillTimer();
    void StartStorageKeysAutoAddTimer();
    // One countdown toward `moment`; `request` is fired when it ends.
    void StartTimer(const char* id, const std::optional<std::int64_t>& moment, const char* missingWarning,
                    const char* startFormat, const char* endFormat,
                    void (KeysGlobalContextService::*request)());
    void OnStorageIsFull();
    void FireRefill();
    void FireAutoAdd();
    void KillTimers();

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<backend::SharedTimeContextService> _SharedTimeContextService;
    std::shared_ptr<core::UpdateableTimersContextService> _UpdateableTimersContextService;
    std::shared_ptr<core::ICoroutineExecutor> _routineExecutor;
    std::shared_ptr<shared::KeysModule> _KeysModule;
    std::shared_ptr<matchnet::KeysData> keysData_ = std::make_shared<matchnet::KeysData>();
    std::int32_t _LastCaseAmount = 0;
    engine::CoroutineHandle waitForTime_;
    rt::ScopedSubscriptions _links;  // last: the handlers end before what they use
};

}  // namespace fox::battle::rewards
