/*
 * Gives access to three settings assets that the processor loads and holds as refs. The getters
 * hand out plain pointers and load nothing themselves, so a caller has to let the loading finish
 * first.
 */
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

    // Null before its load step has run, or if there was no loader; the same holds for the two
    // getters below.
    core::LowHpNotificationSettings* LowHpNotificationSettings() const { return lowHp_.get(); }
    core::ReloadingNotificationSettings* ReloadingNotificationSettings() const { return reloading_.get(); }
    core::LowAmmoNotificationSettings* LowAmmoNotificationSettings() const { return lowAmmo_.get(); }

    void LoadAll() override;
    void LoadNextPart() override;

private:
    void LoadLowHp();
    void LoadReloading();
    void LoadLowAmmo();

    // This class has no Unload of its own, so these three refs stay set after the base class
    // unloads.
    engine::Ref<core::LowHpNotificationSettings> lowHp_;
    engine::Ref<core::ReloadingNotificationSettings> reloading_;
    engine::Ref<core::LowAmmoNotificationSettings> lowAmmo_;
};

}  // namespace fox::matchnet
