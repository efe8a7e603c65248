/*
 * Fills the notification records from the pre-warmed settings and resolves their text and the
 * unit's maximum health. A settings record asks the pre-warm service for its processor once to
 * test it and again to read the asset; a missing service, processor or asset ends as a null
 * pointer, and the base class then takes default settings. The lookups answer missing data with a
 * fallback value instead of an error.
 */
#include "battle/hud/notifications/NotificationRecords.h"

#include "match-network/prewarm/processors/BattleNotificationPreWarmProcessor.h"

namespace fox::battle::hud {

namespace {
const matchnet::BattleNotificationPreWarmProcessor* NotificationPreWarm(
    const NotificationServices& services) {
    return services.BattlePreWarmService
               ? services.BattlePreWarmService->GetData<matchnet::BattleNotificationPreWarmProcessor>()
               : nullptr;
}
}  // namespace

std::string NotificationData::NotificationName() const {
    const std::string key = NotificationNamePath();
    return _Localization ? _Localization->Get(key) : key;
}

// The base is built first, so Settings() already has its asset or fallback when duration_ copies
// from it. The copy lets set_Duration change this record without writing to the asset.
LowAmmoNotificationData::LowAmmoNotificationData(const NotificationServices& services)
    : SettingsNotificationData(services, NotificationPreWarm(services)
                                             ? NotificationPreWarm(services)->LowAmmoNotificationSettings()
                                             : nullptr),
      duration_(Settings().Duration) {}

LowHpNotificationData::LowHpNotificationData(const NotificationServices& services)
    : SettingsNotificationData(services, NotificationPreWarm(services)
                                             ? NotificationPreWarm(services)->LowHpNotificationSettings()
                                             : nullptr),
      duration_(Settings().Duration) {}

ReloadingNotificationData::ReloadingNotificationData(const NotificationServices& services)
    : SettingsNotificationData(services, NotificationPreWarm(services)
                                             ? NotificationPreWarm(services)->ReloadingNotificationSettings()
                                             : nullptr) {}

// Looks the equipped set up anew on each call, so a change of set counts at once. A missing map,
// an unknown set id and a null entry all give 0, which LowHealthNotificationSubscriber rejects
// before it divides.
float NotificationDataGroup::MaxHealth() const {
    if (!MaxHealthMapData || !MaxHealthMapData->Map) return 0.0f;
    const auto& map = *MaxHealthMapData->Map;
    const auto found = map.find(MaxHealthMapData->EquippedSetId);
    return found == map.end() || !found->second ? 0.0f : found->second->MaxHealth;
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::NotificationData)
FOX_TYPE(fox::battle::hud::LowAmmoNotificationData)
FOX_TYPE(fox::battle::hud::LowHpNotificationData)
FOX_TYPE(fox::battle::hud::ReloadingNotificationData)
FOX_TYPE(fox::battle::hud::WeaponSwitchingNotificationData)
FOX_TYPE(fox::battle::hud::NotificationDataGroup)
FOX_TYPE(fox::battle::hud::NotificationGamePlaySignal)
FOX_TYPE(fox::battle::hud::HideNotificationGamePlaySignal)
