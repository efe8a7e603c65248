#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/common/state-machines/IState.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/hud/notifications/NotificationRecords.h"
#include "core/signals/SignalBus.h"
#include "core/signals/listeners/CreateListenerSignal.h"
#include "engine/coroutine/Coroutine.h"
#include "runtime/Guid.h"

namespace fox::battle::hud {

// Watches the local unit through one listener of the data listening service and raises its record
// whenever the show condition holds; the listener is killed with the subscriber.
class NotificationSubscriberBase {
public:
    NotificationSubscriberBase(std::shared_ptr<NotificationDataGroup> data,
                               std::shared_ptr<core::SignalBus> bus,
                               std::shared_ptr<hud::NotificationData> subscriberData, std::string name);
    virtual ~NotificationSubscriberBase();
    NotificationSubscriberBase(const NotificationSubscriberBase&) = delete;
    NotificationSubscriberBase& operator=(const NotificationSubscriberBase&) = delete;

    // Registers the listener.
    void Initialize();
    // Ends the listener; later frames call nothing of this subscriber.
    void Stop();

    virtual bool WaitUntil() = 0;
    virtual engine::Coroutine ResetCondition() = 0;
    virtual bool ExitCondition() { return true; }
    virtual void PreProcess() {}

    const std::shared_ptr<NotificationDataGroup> Data;
    const std::shared_ptr<core::SignalBus> SignalBus;
    const rt::Guid ListenerId;
    std::function<void()> Action;
    std::function<void()> HideAction;
    const std::shared_ptr<hud::NotificationData> SubscriberData;
    std::optional<float> CheckTime;

protected:
    void FireNotification();
    // The unit's weapon state machine; null before it has one.
    std::shared_ptr<weapons::ActionStateMachine> DataMachine() const;
    template <class TState>
    bool IsInState() const {
        auto machine = DataMachine();
        return machine && std::dynamic_pointer_cast<TState>(machine->CurrentState()) != nullptr;
    }
    // True, with the record's duration set from the state, while the weapon is in TState.
    template <class TState>
    bool WaitForState() {
        auto machine = DataMachine();
        auto state = machine ? std::dynamic_pointer_cast<TState>(machine->CurrentState()) : nullptr;
        if (!state) return false;
        SetDuration(*state);
        return true;
    }
    void SetDuration(const IContinuous<float>& state) { SubscriberData->set_Duration(state.Duration()); }

private:
    std::string name_;
    bool listening_ = false;
};

template <class TSubscriberData>
class NotificationSubscriber : public NotificationSubscriberBase {
public:
    NotificationSubscriber(std::shared_ptr<NotificationDataGroup> data, std::shared_ptr<core::SignalBus> bus,
                           const NotificationServices& services, std::string name)
        : NotificationSubscriberBase(std::move(data), std::move(bus),
                                     std::make_shared<TSubscriberData>(services), std::move(name)) {}

    TSubscriberData& Record() const { return static_cast<TSubscriberData&>(*SubscriberData); }
};

// "LOW AMMO" every RefreshTime seconds while the active gun's clip is low and the player idles or runs.
class LowAmmoNotificationSubscriber final : public NotificationSubscriber<LowAmmoNotificationData> {
public:
    LowAmmoNotificationSubscriber(std::shared_ptr<NotificationDataGroup> data,
                                  std::shared_ptr<core::SignalBus> bus, const NotificationServices& services);
    bool WaitUntil() override;
    engine::Coroutine ResetCondition() override;
};

// "LOW HP" once health has stayed low for WaitForShowTime seconds, and after each further stretch.
class LowHealthNotificationSubscriber final : public NotificationSubscriber<LowHpNotificationData> {
public:
    LowHealthNotificationSubscriber(std::shared_ptr<NotificationDataGroup> data,
                                    std::shared_ptr<core::SignalBus> bus,
                                    const NotificationServices& services);
    bool WaitUntil() override;
    engine::Coroutine ResetCondition() override;
};

// "RELOADING" once per reload, for the reload's length, hidden when the reload ends.
class ReloadingNotificationSubscriber final : public NotificationSubscriber<ReloadingNotificationData> {
public:
    ReloadingNotificationSubscriber(std::shared_ptr<NotificationDataGroup> data,
                                    std::shared_ptr<core::SignalBus> bus,
                                    const NotificationServices& services);
    bool WaitUntil() override;
    bool ExitCondition() override;
    engine::Coroutine ResetCondition() override;
};

}  // namespace fox::battle::hud
