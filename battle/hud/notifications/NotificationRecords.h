/*
 * Defines the data that travels between the subscribers and the notification controller: the
 * records that say what to show, the group of unit data that decides when, and the two signals
 * that show and hide. A subscriber makes one record and sends the same object in each signal, so
 * the record's state, above all its duration, is shared by everyone who holds it. Settings-based
 * records read their values through the asset at each call, except where a record keeps its own
 * duration.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/localization/ILocalization.h"
#include "core/ui/battle/BattleNotificationSettings.h"
#include "engine/core/Ref.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "runtime/Object.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/StateData.h"

namespace fox::battle::hud {

// The panel's layers; one root view each.
enum class NotificationLayerType : std::int32_t { None = 0, Top = 1, Bottom = 2, Progress = 3 };

// What a notification record reads its text and settings through.
struct NotificationServices {
    // Without it the raw text key is shown.
    std::shared_ptr<core::ILocalization> Localization;
    // Without it the settings records fall back to default-constructed settings.
    std::shared_ptr<matchnet::BattlePreWarmService> BattlePreWarmService;
};

// One text notification: its layer, its text key and how long it stays (0 or less: until a hide signal).
class NotificationData : public rt::Object {
    FOX_CLASS(NotificationData, "GamePlay.Notification.NotificationData", rt::Object)
public:
    using LayerType = NotificationLayerType;

    virtual float Duration() const { return duration_; }
    // Must be overridden together with Duration() when a record keeps its value elsewhere;
    // otherwise the setter writes the base field while the getter reads another.
    virtual void set_Duration(float value) { duration_ = value; }
    virtual LayerType Layer() const = 0;
    virtual std::string NotificationNamePath() const = 0;
    // The localised text of the key (the key itself without a localisation).
    std::string NotificationName() const;

protected:
    explicit NotificationData(const NotificationServices& services)
        : _Localization(services.Localization), _BattlePreWarmService(services.BattlePreWarmService) {}

    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<matchnet::BattlePreWarmService> _BattlePreWarmService;

private:
    // Private, so a record with its own starting value declares a second duration_ and overrides
    // both accessors. This one counts just for a record that overrides neither.
    float duration_ = 3.0f;
};

// A record whose values all come from its settings asset, taken from the battle's pre-warm step when
// the record is made; without the asset the settings' own defaults hold.
template <class TSettings>
class SettingsNotificationData : public NotificationData {
public:
    // The number in the settings is cast without a range check, so the values of
    // NotificationLayerType are part of the asset's format: 2 becomes Bottom, and renumbering the
    // enum would move existing notifications to another layer.
    LayerType Layer() const override { return static_cast<LayerType>(Settings().Layer); }
    std::string NotificationNamePath() const override { return Settings().NotificationName; }
    float Duration() const override { return Settings().Duration; }
    // Refers to the asset itself when there is one, not to a copy, so whatever is read here
    // follows the asset and must not be kept longer than the record.
    const TSettings& Settings() const { return asset_ ? *asset_ : *fallback_; }

protected:
    SettingsNotificationData(const NotificationServices& services, TSettings* asset)
        : NotificationData(services), asset_(asset) {
        // Made just for a null asset; TSettings therefore needs a default constructor as well as
        // Layer, NotificationName and Duration.
        if (!asset) fallback_ = std::make_shared<TSettings>();
    }

private:
    engine::Ref<TSettings> asset_;
    std::shared_ptr<TSettings> fallback_;
};

// Its duration starts as the asset's and can then be set per record; text, layer, threshold and
// refresh time stay tied to the settings.
class LowAmmoNotificationData final : public SettingsNotificationData<core::LowAmmoNotificationSettings> {
    FOX_CLASS(LowAmmoNotificationData, "GamePlay.Notification.LowAmmoNotificationData", NotificationData)
public:
    explicit LowAmmoNotificationData(const NotificationServices& services);
    void set_Duration(float value) override { duration_ = value; }
    float Duration() const override { return duration_; }
    // A share of the clip, not a number of rounds: at 0.25 a clip of 30 counts as low from 7
    // rounds down, since 7/30 is about 0.23 and 8/30 about 0.27.
    float Threshold() const { return Settings().Threshold; }
    // Seconds the subscriber's ResetCondition waits.
    float RefreshTime() const { return Settings().RefreshTime; }

private:
    float duration_;
};

class LowHpNotificationData final : public SettingsNotificationData<core::LowHpNotificationSettings> {
    FOX_CLASS(LowHpNotificationData, "GamePlay.Notification.LowHpNotificationData", NotificationData)
public:
    explicit LowHpNotificationData(const NotificationServices& services);
    void set_Duration(float value) override { duration_ = value; }
    float Duration() const override { return duration_; }
    // A share of the equipped set's maximum health, compared inclusively.
    float Threshold() const { return Settings().Threshold; }
    // Copied into the subscriber's CheckTime at construction; an empty value leaves the listener
    // without one.
    std::optional<float> WaitForShowTime() const { return Settings().WaitForShowTime; }

private:
    float duration_;
};

// Its duration is the asset's; setting it changes nothing.
class ReloadingNotificationData final : public SettingsNotificationData<core::ReloadingNotificationSettings> {
    FOX_CLASS(ReloadingNotificationData, "GamePlay.Notification.ReloadingNotificationData", NotificationData)
public:
    explicit ReloadingNotificationData(const NotificationServices& services);
    // WaitForState calls this with the reload state's length at each successful check, so the
    // override has to swallow the value for the asset's duration to stand.
    void set_Duration(float) override {}
};

// Raised by no subscriber yet.
class WeaponSwitchingNotificationData final : public NotificationData {
    FOX_CLASS(WeaponSwitchingNotificationData, "GamePlay.Notification.WeaponSwitchingNotificationData",
              NotificationData)
public:
    explicit WeaponSwitchingNotificationData(const NotificationServices& services)
        : NotificationData(services) {}
    LayerType Layer() const override { return LayerType::Bottom; }
    // Used as the localisation key, and shown as it is when there is no localisation.
    std::string NotificationNamePath() const override { return "Switching Weapon"; }
    float Duration() const override { return duration_; }
    void set_Duration(float value) override { duration_ = value; }

private:
    float duration_ = 2.0f;
};

// The local unit's data the notifications watch.
class NotificationDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(NotificationDataGroup, "GamePlay.Notification.NotificationDataGroup",
              matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    // Source of the weapon state machine; while it is null no weapon state matches, so neither the
    // low ammunition nor the reloading condition can hold.
    std::shared_ptr<shared::protocol::StateData> StateData;
    // Its HealValue() is an offset added to the maximum, not the current health.
    std::shared_ptr<shared::protocol::HealthData> HealthData;
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthMapData;
    std::shared_ptr<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>
        ItemEquipmentData;
    // While this is null the unit counts as alive.
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    FOX_DATA_GROUP(NotificationDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(StateData),
                   FOX_GROUP_FIELD(HealthData), FOX_GROUP_FIELD(MaxHealthMapData),
                   FOX_GROUP_FIELD(ItemEquipmentData), FOX_GROUP_FIELD(DeathData),
                   FOX_GROUP_FIELD(CurrentData))

    bool IsDead() const { return DeathData && DeathData->IsDead; }
    // The equipped set's maximum health; 0 when unknown.
    float MaxHealth() const;
};

// Shows a text notification when its turn comes and CheckNotif still holds.
struct NotificationGamePlaySignal {
    FOX_STRUCT(NotificationGamePlaySignal, "GamePlay.Notification.NotificationGamePlaySignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
    // Shared with the raising subscriber, not a snapshot.
    std::shared_ptr<hud::NotificationData> NotificationData;
    // Evaluated when the turn comes, not when the signal is raised: a low ammunition text raised
    // at 2 of 30 rounds is dropped if the clip was refilled while it waited. The subscribers bind
    // it to their own raw pointer, so it may be called just while the subscriber lives.
    std::function<bool()> CheckNotif;
};

// Hides the record's layer and ends the notification shown there.
struct HideNotificationGamePlaySignal {
    FOX_STRUCT(HideNotificationGamePlaySignal, "GamePlay.Notification.HideNotificationGamePlaySignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
    // ReloadingNotificationSubscriber sends the same record object here as in its show signal, so
    // the layer is the one the text was raised for.
    std::shared_ptr<hud::NotificationData> NotificationData;
};

}  // namespace fox::battle::hud
