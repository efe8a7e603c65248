#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "backend/services/SharedTimeContextService.h"
#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/state-machines/DataStateMachine.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/controllers/INeedShutDown.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "battle/common/weapons/SignalListener.h"
#include "battle/weapons/GunModifierCache.h"
#include "battle/weapons/states/UnitStates.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/definitions/records/ItemSightDef.h"

namespace fox::core {
class StatesContainer;
}
namespace fox::engine {
class Transform;
class Tween;
}  // namespace fox::engine

namespace fox::battle {
class FirstPersonView;
}

namespace fox::battle::weapons {

// A unit's weapon brain, on every client for every unit: its five state machines, the weapon's
// numbers bound into the unit's records as value functions, the run logic, and the table through
// which the routed weapon signals reach their listeners. It sends nothing over the network itself.
class ArmamentController final : public DataGroupController<matchnet::protocol::WeaponDataGroup>,
                                 public rt::IDisposable,
                                 public INeedShutDown {
    FOX_CLASS(ArmamentController, "GamePlay.Weapons.ArmamentController",
              DataGroupController<matchnet::protocol::WeaponDataGroup>, rt::IDisposable, INeedShutDown)
public:
    using ListenerTable = std::unordered_map<const rt::Type*, std::vector<std::shared_ptr<ISignalListener>>>;
    // Fills the listener table when the controller initialises; the weapon service gives it.
    using ListenerBuilder = std::function<void(ArmamentController&)>;

    ArmamentController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                       std::shared_ptr<core::SettingsGameService> settings,
                       std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<core::ILogger> logger,
                       std::shared_ptr<matchnet::IMessageSender> messageSender,
                       std::shared_ptr<backend::SharedTimeContextService> sharedTime,
                       std::shared_ptr<core::ICoroutineExecutor> coroutineExecutor,
                       core::StatesContainer* aimButtonContainer,
                       std::shared_ptr<matchnet::ItemConfigsService> itemConfigsService,
                       ListenerBuilder listenerBuilder = {});
    ~ArmamentController() override;

    // The machines.
    const std::shared_ptr<ActionStateMachine> DataMachine = std::make_shared<ActionStateMachine>();
    DataStateMachine<IFOVState> FOVStateMachine;
    DataStateMachine<IWeaponState> WeaponStateMachine;
    DataStateMachine<IDataState> GlowStateMachine;
    DataStateMachine<IDataState> CrouchStateMachine;

    std::shared_ptr<core::SettingsGameService> Settings;
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<FpsCameraSettings> CameraSettings;
    battle::FirstPersonView* FirstPersonView = nullptr;
    engine::Ref<engine::Transform> MainCamera;

    void Initialize() override;
    void UpdateController() override;
    void FixedUpdateController() override;
    void LateUpdateController() override;
    void ShutDown() override;
    void Dispose() override;

    // Calls every listener of the signal's type, in table order; a type without an entry is an error.
    template <class TSignal>
    void ProvideSignalToListeners(const SignalArgument<TSignal>& signal) {
        auto it = _Listeners.find(&rt::TypeOf<TSignal>());
        if (it == _Listeners.end())
            throw std::out_of_range("No listeners for " + rt::TypeOf<TSignal>().FullName());
        // A listener may change the table, so the calls run over a copy: on the stack for the few
        // listeners a signal has, as this runs for every unit every frame.
        auto call = [&signal](const std::shared_ptr<ISignalListener>& listener) {
            if (auto* typed = dynamic_cast<SignalListener<TSignal>*>(listener.get())) typed->OnSignal(signal);
        };
        constexpr std::size_t kOnStack = 8;
        const auto& entry = it->second;
        if (entry.size() > kOnStack) {
            const auto listeners = entry;
            for (const auto& listener : listeners) call(listener);
            return;
        }
        std::array<std::shared_ptr<ISignalListener>, kOnStack> listeners;
        const std::size_t count = entry.size();
        std::copy(entry.begin(), entry.end(), listeners.begin());
        for (std::size_t i = 0; i < count; ++i) call(listeners[i]);
    }
    // Appends a listener to its signal's entry.
    template <class TSignal>
    void AddListener(std::shared_ptr<SignalListener<TSignal>> listener) {
        _Listeners[&rt::TypeOf<TSignal>()].push_back(std::move(listener));
    }
    const ListenerTable& Listeners() const { return _Listeners; }

    void OnWeaponsCached(const WeaponViewesIsCachedSignal& signal);
    void OnDriverChange(const UpdateWeaponControllersSignal& signal);
    void OnGameEnd();

    void DrawWeapon() { SetupActiveWeapon(false); }
    // Rebuilds the weapon view and refreshes the caches for the weapon now in hand.
    void SetupActiveWeapon(bool updateView);
    // Fills the clip and the free ammunition of every weapon of every equipment set.
    void ReloadWeaponInSelectedEquipment();
    void ReloadOrDrawAdditional();
    const matchnet::protocol::ItemList& GetUpgrades() const { return caches_->Upgrades; }

    bool RunBlock() const { return _RunBlock; }
    void SetRunBlock(bool value) { _RunBlock = value; }
    const std::shared_ptr<GunModifierCache>& ModifierCache() const { return caches_->ModifierCache; }
    const std::shared_ptr<StateTransactionSettings>& GetStateTransactionSettings() const {
        return _StateTransactionSettings;
    }
    const std::shared_ptr<matchnet::IMessageSender>& MessageSender() const { return _MessageSender; }
    void SetMessageSender(std::shared_ptr<matchnet::IMessageSender> sender) {
        _MessageSender = std::move(sender);
    }
    std::shared_ptr<GunRecord> ActiveGunData() const;
    std::shared_ptr<matchnet::protocol::GunDefGroup> ActiveGunDefinitions() const;
    const std::shared_ptr<shared::ItemSightDef>& SightDef() const { return caches_->SightDef; }
    // The gun records of the selected set's weapons, in list order.
    std::vector<std::shared_ptr<GunRecord>> CurrentEquipmentWeapons() const;
    float RunHiddenTimer() const { return _RunHiddenTimer; }
    const std::shared_ptr<matchnet::ItemConfigsService>& ItemConfigs() const { return _ItemConfigsService; }
    core::StatesContainer* AimButtonContainer() const { return _AimButtonContainer; }
    const std::shared_ptr<core::ILogger>& Logger() const { return _Logger; }
    const std::shared_ptr<core::ICoroutineExecutor>& CoroutineExecutor() const { return _CoroutineExecutor; }
    const std::shared_ptr<backend::SharedTimeContextService>& SharedTime() const {
        return _SharedTimeContextService;
    }

    // Calls `action` once after `seconds` (unscaled or game time). The timer ends with the controller
    // (Dispose or destruction), so it never calls into a controller that is gone.
    void DelayedCall(float seconds, std::function<void()> action, bool unscaled = true);
    // Timers still to run.
    std::size_t PendingTimers() const;

    // What the value functions read: shared with them, so a function that outlives the controller
    // still reads the last weapon bound.
    struct Caches {
        std::shared_ptr<matchnet::protocol::GunDefGroup> ActiveGunDef;
        std::shared_ptr<shared::ItemSightDef> SightDef;
        matchnet::protocol::ItemList Upgrades;
        std::shared_ptr<GunModifierCache> ModifierCache;
        std::shared_ptr<matchnet::ItemHeatConfig> HeatConfig;
        std::shared_ptr<matchnet::ItemSpreadConfig> SpreadConfig;
        std::shared_ptr<AutoShootSettings> AutoShoot;
    };

private:
    void OnStateInfo();
    void KillTimers();
    void RefreshActiveWeaponCaches();
    void SendGunId();
    void AssociateData();
    // `overridden`: decide by `permitted` alone.
    void RunLogic(bool overridden, bool permitted);
    UnitId Id() const { return Data ? Data->IdData : nullptr; }
    bool IsUserHere() const;

    std::shared_ptr<Caches> caches_ = std::make_shared<Caches>();
    bool _IsCurrent = false;
    ListenerTable _Listeners;
    ListenerBuilder listenerBuilder_;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<MovementSettings> _MovementSettings;
    std::shared_ptr<StateTransactionSettings> _StateTransactionSettings;
    float _RunHiddenTimer = 0;
    std::shared_ptr<backend::SharedTimeContextService> _SharedTimeContextService;
    bool _RunBlock = false;
    core::StatesContainer* _AimButtonContainer;
    std::shared_ptr<matchnet::ItemConfigsService> _ItemConfigsService;
    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::vector<std::shared_ptr<engine::Tween>> _Timers;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::weapons
