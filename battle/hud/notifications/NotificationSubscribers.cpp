/*
 * Decides when the low ammunition, low health and reloading texts are raised. Initialize hands the
 * signal bus a listener whose callbacks lead back into the subscriber: WaitUntil tests the
 * condition, Action raises the record, ResetCondition holds back the next round, and ExitCondition
 * with HideAction covers the end. The raised signal carries WaitUntil along, so the same test is
 * repeated when the text's turn comes. The callbacks hold a raw pointer to the subscriber, which
 * is why its destructor kills the listener.
 */
#include "battle/hud/notifications/NotificationSubscribers.h"

#include "battle/common/weapons/ActionStates.h"
#include "engine/coroutine/YieldInstructions.h"
#include "shared-logic/data/GunGamePlayData.h"

namespace fox::battle::hud {

// Registers nothing yet: WaitUntil is still pure virtual here, and derived constructors have yet
// to set CheckTime or replace HideAction. Initialize must follow once the object is complete.
NotificationSubscriberBase::NotificationSubscriberBase(std::shared_ptr<NotificationDataGroup> data,
                                                       std::shared_ptr<core::SignalBus> bus,
                                                       std::shared_ptr<hud::NotificationData> subscriberData,
                                                       std::string name)
    : Data(std::move(data)),
      SignalBus(std::move(bus)),
      ListenerId(rt::Guid::NewGuid()),
      Action([this] { FireNotification(); }),
      HideAction([] {}),
      SubscriberData(std::move(subscriberData)),
      name_(std::move(name)) {}

// The derived part is already gone at this point, so Stop may use base members alone and call no
// virtual method.
NotificationSubscriberBase::~NotificationSubscriberBase() {
    Stop();
}

void NotificationSubscriberBase::Initialize() {
    // Without a bus, or when already listening, the call does nothing, so a repeated call cannot
    // register a second listener under the same id.
    if (!SignalBus || listening_) return;
    listening_ = true;
    core::CreateSimpleSignalListener listener;
    listener.WaitUntil = [this] { return WaitUntil(); };
    // Action is looked up through the subscriber at call time, so replacing it after registration
    // still takes effect; the same goes for HideAction.
    listener.OnEventTriggered = [this] { Action(); };
    listener.OnExitTriggered = [this] { HideAction(); };
    listener.ListenerId = ListenerId;
    listener.Name = name_;
    listener.ResetCondition = [this] { return ResetCondition(); };
    listener.ExitCondition = [this] { return ExitCondition(); };
    // Copied now; a CheckTime changed later does not reach this listener.
    listener.CheckTime = CheckTime;
    SignalBus->FireSignal(listener);
}

void NotificationSubscriberBase::Stop() {
    if (!listening_) return;
    // Cleared before the signal goes out, so a nested Stop returns at once. The flag is set just
    // when there is a bus, which is why the next line needs no null check.
    listening_ = false;
    SignalBus->FireSignal(core::KillListenerSignal{ListenerId});
}

void NotificationSubscriberBase::FireNotification() {
    SignalBus->FireSignal(NotificationGamePlaySignal{Data ? Data->IdData : nullptr, SubscriberData,
                                                     [this] { return WaitUntil(); }});
}

std::shared_ptr<weapons::ActionStateMachine> NotificationSubscriberBase::DataMachine() const {
    return Data && Data->StateData ? Data->StateData->DataMachine<weapons::ActionStateMachine>() : nullptr;
}

// --- low ammunition ---------------------------------------------------------------------------------

LowAmmoNotificationSubscriber::LowAmmoNotificationSubscriber(std::shared_ptr<NotificationDataGroup> data,
                                                             std::shared_ptr<core::SignalBus> bus,
                                                             const NotificationServices& services)
    : NotificationSubscriber(std::move(data), std::move(bus), services, "LowAmmoNotificationSubscriber") {}

bool LowAmmoNotificationSubscriber::WaitUntil() {
    if (!Data || Data->IsDead() || !Data->ItemEquipmentData) return false;
    const auto& active = Data->ItemEquipmentData->ActiveItem();
    if (!active || !active->Weapon) return false;
    auto gun = active->Weapon->GetData<shared::protocol::GunGamePlayData>();
    // An empty clip size would make the division below meaningless.
    if (!gun || !gun->Ammunition || gun->Ammunition->ClipSize <= 0) return false;
    // Both sides are cast because integer division would give 0 for any clip that is not full.
    // With 6 of 30 rounds the share is 0.2, which passes a threshold of 0.25.
    const float share =
        static_cast<float>(gun->Ammunition->InClip) / static_cast<float>(gun->Ammunition->ClipSize);
    if (share > Record().Threshold()) return false;
    // Holds the text back in other weapon states, such as a reload that is already refilling the
    // clip.
    return IsInState<weapons::IdleState>() || IsInState<weapons::RunState>();
}

engine::Coroutine LowAmmoNotificationSubscriber::ResetCondition() {
    co_await engine::WaitForSeconds(Record().RefreshTime());
}

// --- low health -------------------------------------------------------------------------------------

LowHealthNotificationSubscriber::LowHealthNotificationSubscriber(std::shared_ptr<NotificationDataGroup> data,
                                                                 std::shared_ptr<core::SignalBus> bus,
                                                                 const NotificationServices& services)
    : NotificationSubscriber(std::move(data), std::move(bus), services, "LowHealthNotificationSubscriber") {
    // Has to be set before Initialize, which copies it into the listener.
    CheckTime = Record().WaitForShowTime();
}

bool LowHealthNotificationSubscriber::WaitUntil() {
    if (!Data || Data->IsDead() || !Data->HealthData) return false;
    const float max = Data->MaxHealth();
    if (max <= 0.0f) return false;
    // HealValue() is negative after damage: with a maximum of 100 and a value of -70 the share is
    // (100 - 70) / 100 = 0.3, and a share equal to the threshold already counts as low.
    return (max + Data->HealthData->HealValue()) / max <= Record().Threshold();
}

engine::Coroutine LowHealthNotificationSubscriber::ResetCondition() {
    // Adds no pause of its own; the spacing between two texts comes from CheckTime.
    co_await engine::WaitForSeconds(0.0f);
}

// --- reloading --------------------------------------------------------------------------------------

ReloadingNotificationSubscriber::ReloadingNotificationSubscriber(std::shared_ptr<NotificationDataGroup> data,
                                                                 std::shared_ptr<core::SignalBus> bus,
                                                                 const NotificationServices& services)
    : NotificationSubscriber(std::move(data), std::move(bus), services, "ReloadingNotificationSubscriber") {
    // Replaces the base's empty action, so leaving the reload takes the text off its layer without
    // waiting for its duration.
    HideAction = [this] {
        SignalBus->FireSignal(HideNotificationGamePlaySignal{Data ? Data->IdData : nullptr, SubscriberData});
    };
}

bool ReloadingNotificationSubscriber::WaitUntil() {
    // Not a pure test: on success it also passes the state's duration to the record, and it runs
    // again as the queued signal's CheckNotif.
    return WaitForState<weapons::ReloadState>();
}

bool ReloadingNotificationSubscriber::ExitCondition() {
    // Also true when there is no state machine, so losing it counts as the end of the reload.
    return !IsInState<weapons::ReloadState>();
}

engine::Coroutine ReloadingNotificationSubscriber::ResetCondition() {
    // Keeps the listener from starting a new round while the same reload lasts; a plain delay
    // could raise the text twice in a long one.
    co_await engine::WaitUntil([this] { return !IsInState<weapons::ReloadState>(); });
}

}  // namespace fox::battle::hud
