#pragma once

#include <memory>

#include "battle/units/controllers/DataGroupController.h"
#include "battle/weapons/AnimatorBehaviours.h"
#include "battle/weapons/StateBlockerKey.h"
#include "battle/weapons/WeaponSignals.h"
#include "match-network/protocol/model/WeaponDataGroup.h"

namespace fox::battle::weapons {

// The equip-up state of a unit's animator, played headless: the animator has no state graph, so this
// stands for it. A weapon switch's animator signal (one that carries a blocker key) starts the clip; on
// the next frame the animator enters the state (its `EquipUpWeaponActionBehaviour` runs its enter
// actions) and `Seconds` of game time later leaves it (the exit actions run) and releases the key. A
// switch during the clip plays it again from its start. An animator without the behaviour plays nothing.
class EquipUpClip final : public DataGroupController<matchnet::protocol::WeaponDataGroup> {
    FOX_CLASS(EquipUpClip, "GamePlay.Animation.EquipUpClip",
              DataGroupController<matchnet::protocol::WeaponDataGroup>)
public:
    static constexpr float Seconds = 0.5f;

    EquipUpClip(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                std::shared_ptr<core::ILogger> logger);

    void OnRemoveGun(const RemoveGunAnimatorSignal& signal);
    void OnPistolSelect(const PistolSelectAnimatorSignal& signal);
    void UpdateController() override;

    bool Playing() const { return playing_ != nullptr; }

private:
    void Start(StateBlockerKeyPtr key);
    std::shared_ptr<EquipUpWeaponActionBehaviour> Behaviour() const;

    // The key of the switch waiting for its first frame, and of the one in the state.
    StateBlockerKeyPtr _Pending;
    StateBlockerKeyPtr _Key;
    std::shared_ptr<EquipUpWeaponActionBehaviour> playing_;
    float exitAt_ = 0;
};

}  // namespace fox::battle::weapons
