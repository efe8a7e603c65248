#pragma once

#include "core/ui/battle/BattleNotificationSettings.h"
#include "engine/core/Ref.h"
#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// The settings of the battle's warning notifications.
class BattleNotificationPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(BattleNotificationPreWarmProcessor,
              "Common.Feature.BattlePreWarm.BattleNotificationPreWarmProcessor", BattlePreWarmProcessBase)
public:
    using BattlePreWarmProcessBase::BattlePreWarmProcessBase;

    core::LowHpNotificationSettings* LowHpNotificationSettings() const { return _LowHp.get(); }
    core::ReloadingNotificationSettings* ReloadingNotificationSettings() const { return _Reloading.get(); }
    core::LowAmmoNotificationSettings* LowAmmoNotificationSettings() const { return _LowAmmo.get(); }

    void LoadAll() override;
    void LoadNextPart() override;

private:
    void LoadLowHp();
    void LoadReloading();
    void LoadLowAmmo();

    engine::Ref<core::LowHpNotificationSettings> _LowHp;
    engine::Ref<core::ReloadingNotificationSettings> _Reloading;
    engine::Ref<core::LowAmmoNotificationSettings> _LowAmmo;
};

}  // namespace fox::matchnet
