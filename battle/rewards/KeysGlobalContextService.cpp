/*
 * Ties the rules' keys module to the clock and to the rest of the client. Load checks the module,
 * shares its definitions, subscribes to its events and starts a coroutine that waits for the
 * shared time. Each countdown is armed from a moment the module stores, and its end fires a signal
 * that asks for the refill or the addition. The module's timer events arm the countdowns again,
 * and a full storage stops both. Unload has to end subscriptions, coroutine and timers, since
 * their callbacks hold a plain pointer to the service.
 */
#include "battle/rewards/KeysGlobalContextService.h"

#include <algorithm>
#include <stdexcept>

#include "core/frame/TimerProcessor.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/time/Time.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "runtime/DateTime.h"
#include "runtime/Format.h"
#include "shared-logic/signals/AutoAddStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/RefillStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/RequestMissedAutoKeysSharedLogicSignal.h"

namespace fox::battle::rewards {

namespace {
// A moment 25,000,000 ticks ahead is 2.5 seconds away.
constexpr double kTicksPerSecond = 10'000'000.0;

// The device's own clock, beside the shared one, for the completion log.
rt::DateTime DeviceNow() {
    return rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
}
}  // namespace

KeysGlobalContextService::~KeysGlobalContextService() = default;

void KeysGlobalContextService::Load() {
    if (!_SharedLogic)
        throw std::logic_error("KeysGlobalContextService loaded without the rules (ISharedLogic)");
    _KeysModule = _SharedLogic->GetModule<shared::KeysModule>();
    if (!_KeysModule || !_KeysModule->KeysAdded)
        throw std::logic_error("KeysGlobalContextService: the rules have no KeysModule");
    // With client data present the definitions go into its shared record, where its other holders
    // see them; otherwise they go into the service's own object, so the pointer is never null.
    if (_Context) {
        const auto clientData = _Context->GetDataGroups<matchnet::ClientContextDataGroup>();
        if (!clientData.empty() && clientData.front()->KeysData) keysData_ = clientData.front()->KeysData;
    }
    keysData_->AchievementKeysDefByType = _KeysModule->AchievementKeysDefByType();

    // Drops the subscriptions of an earlier Load, so a repeated one does not deliver each event
    // twice.
    _links.Reset();
    _links += _KeysModule->KeysAdded->SubscribeScoped(
        [this](const std::vector<shared::AchievementKeysData>& data, const std::int32_t& earned,
               const std::int32_t& bonus) { KeysAdded.Invoke(data, earned, bonus); });
    _links += _KeysModule->OnAutoAddTimerStarted->SubscribeScoped([this] { KeysTimerStarted.Invoke(); });
    _links += _KeysModule->OnRefilTimerStarted->SubscribeScoped([this] { StartStorageKeysRefillTimer(); });
    // The same module event has two handlers: the one above tells listeners, this one restarts the
    // countdown.
    _links += _KeysModule->OnAutoAddTimerStarted->SubscribeScoped([this] { StartStorageKeysAutoAddTimer(); });
    _links += _KeysModule->OnStorageIsFull->SubscribeScoped([this] { OnStorageIsFull(); });
    _links += _KeysModule->OnStorageFilled->SubscribeScoped([this] { StorageKeysFilled.Invoke(); });

    if (_routineExecutor) waitForTime_ = _routineExecutor->StartCoroutine(WaitForTimeInitialization());
    UpdateLastKeysAmount();
}

// The subscriptions go first, so that no module event can arm a countdown again after the timers
// are killed.
void KeysGlobalContextService::Unload() {
    _links.Reset();
    if (_routineExecutor && waitForTime_) _routineExecutor->StopCoroutine(waitForTime_);
    waitForTime_ = {};
    KillTimers();
}

void KeysGlobalContextService::UpdateLastKeysAmount() {
    if (_KeysModule) _LastCaseAmount = _KeysModule->StorageKeysAmount();
}

// Runs once per Load. The request for missed keys is fired before the module's moments are read
// for the two countdowns.
engine::Coroutine KeysGlobalContextService::WaitForTimeInitialization() {
    co_await engine::WaitUntil(
        [this] { return _SharedTimeContextService && _SharedTimeContextService->IsInitialized(); });
    _Logger->LogWarning("<color=green>Sharedtime is initialized!</color>");
    _SignalBus->FireSignal(std::make_shared<shared::RequestMissedAutoKeysSharedLogicSignal>());
    StartStorageKeysRefillTimer();
    StartStorageKeysAutoAddTimer();
}

void KeysGlobalContextService::StartStorageKeysRefillTimer() {
    StartTimer(
        REFILLTIMER, _KeysModule->RefillKeysTime(),
        "Cant start timer for refill keys because of KeysModule.RefillKeysTime is null!",
        "Start refill keys timer for <b>{0}</b> sec",
        "Refill Tween is completed at sharedNOW  {0}/{1} while started at sharedNOW {2}/{3} delta is {4}/{5}",
        &KeysGlobalContextService::FireRefill);
}

void KeysGlobalContextService::StartStorageKeysAutoAddTimer() {
    StartTimer(
        AUTOADDTIMER, _KeysModule->AutoAddKeysTime(),
        "Cant start timer for auto add keys because of KeysModule.AutoAddKeysTime is null!",
        "Start auto add storage keys timer for <b>{0}</b> sec",
        "Auto add Tween is completed at now/sharedNOW {0}/{1} while started at now/sharedNOW {2}/{3} delta "
        "is {4}/{5}",
        &KeysGlobalContextService::FireAutoAdd);
}

// Replaces the countdown named `id`. `endFormat` is kept as a bare pointer until the countdown
// ends, so it must outlive it, as the callers' string literals do.
void KeysGlobalContextService::StartTimer(const char* id, const std::optional<std::int64_t>& moment,
                                          const char* missingWarning, const char* startFormat,
                                          const char* endFormat,
                                          void (KeysGlobalContextService::*request)()) {
    if (!_UpdateableTimersContextService || !_UpdateableTimersContextService->Controller()) return;
    // Killed before the moment is checked: when the module has none, the old countdown must not
    // run on toward an outdated one.
    _UpdateableTimersContextService->KillTimer({id});
    if (!moment) {
        _Logger->LogWarning(missingWarning);
        return;
    }
    const rt::DateTime sharedStart = _SharedTimeContextService
                                         ? _SharedTimeContextService->UtcNow()
                                         : rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
    // The subtraction is done in whole ticks and only the small difference becomes a float, which
    // could not hold a full date's ticks exactly. A moment already past gives a negative number:
    // -4 seconds is logged as such, but the timer gets 0.
    const auto seconds =
        static_cast<float>(static_cast<double>(*moment - sharedStart.Ticks()) / kTicksPerSecond);
    _Logger->Log(rt::Format(startFormat, seconds));
    const rt::DateTime deviceStart = DeviceNow();
    _UpdateableTimersContextService->SetTimer(std::make_shared<core::TimerProcessor>(
        id, std::max(0.0f, seconds), [this, endFormat, request, sharedStart, deviceStart] {
            const rt::DateTime sharedNow =
                _SharedTimeContextService ? _SharedTimeContextService->UtcNow() : sharedStart;
            const rt::DateTime deviceNow = DeviceNow();
            const double deviceDelta =
                static_cast<double>(deviceNow.Ticks() - deviceStart.Ticks()) / kTicksPerSecond;
            const double sharedDelta =
                static_cast<double>(sharedNow.Ticks() - sharedStart.Ticks()) / kTicksPerSecond;
            // Device values precede shared ones in each pair, whatever labels the format carries;
            // differing deltas show that one clock was adjusted meanwhile.
            _Logger->Log(rt::Format(endFormat, deviceNow.ToString(), sharedNow.ToString(),
                                    deviceStart.ToString(), sharedStart.ToString(), deviceDelta,
                                    sharedDelta));
            (this->*request)();
        }));
}

void KeysGlobalContextService::FireRefill() {
    _SignalBus->FireSignal(std::make_shared<shared::RefillStorageKeysSharedLogicSignal>());
}

void KeysGlobalContextService::FireAutoAdd() {
    _SignalBus->FireSignal(std::make_shared<shared::AutoAddStorageKeysSharedLogicSignal>());
}

// Both countdowns stay off until the module reports a timer start again.
void KeysGlobalContextService::OnStorageIsFull() {
    _Logger->LogWarning("Keys storage is full. stop all timers");
    KillTimers();
}

void KeysGlobalContextService::KillTimers() {
    if (_UpdateableTimersContextService && _UpdateableTimersContextService->Controller())
        _UpdateableTimersContextService->KillTimer({REFILLTIMER, AUTOADDTIMER});
}

}  // namespace fox::battle::rewards

FOX_TYPE(fox::battle::rewards::KeysGlobalContextService)
