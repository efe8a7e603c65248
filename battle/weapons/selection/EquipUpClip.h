#pragma once

#include <memory>

#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/weapons/AnimatorBehaviours.h"
#include "battle/common/weapons/StateBlockerKey.h"
#include "match-network/protocol/model/WeaponDataGroup.h"

namespace fox::battle::weapons {

// The equip-up of a switch to or from the pistol. A gun removal raises "EquipItem", and the animator's
// equip-up state plays it and clears the flag. A pistol switch raises only "Pistol_Select", as does the
// pistol put away for a grenade or a blow, so no condition of the animator tells them apart; only the
// switch's signal carries a blocker key. For that one this runs the equip-up state's actions: on the
// next frame its enter actions, `Seconds` of game time later (the state's clip) its exit actions. A
// switch during the clip plays it again from its start. An animator without the behaviour plays nothing.
class EquipUpClip final : public DataGroupController<matchnet::protocol::WeaponDataGroup> {
    FOX_CLASS(EquipUpClip, "GamePlay.Animation.EquipUpClip",
              DataGroupController<matchnet::protocol::WeaponDataGroup>)
public:
    static constexpr float Seconds = 0.5f;

    EquipUpClip(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                std::shared_ptr<core::ILogger> logger);

    void OnPistolSelect(const PistolSelectAnimatorSignal& signal);
    void UpdateController() override;

    bool Playing() const { return playing_ != nullptr; }

private:
    std::shared_ptr<EquipUpWeaponActionBehaviour> Behaviour() const;

    // The key of the switch waiting for its first frame.
    StateBlockerKeyPtr _Pending;
    std::shared_ptr<EquipUpWeaponActionBehaviour> playing_;
    float exitAt_ = 0;
};

}  // namespace fox::battle::weapons
