#include "battle/weapons/selection/EquipUpClip.h"

#include <utility>

#include "battle/common/units/data/UnitComponents.h"
#include "engine/time/Time.h"

namespace fox::battle::weapons {

EquipUpClip::EquipUpClip(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                         std::shared_ptr<core::ILogger> logger)
    : DataGroupController(data, std::move(logger)) {}

// The pistol put away for a grenade or a blow carries no key and draws nothing.
void EquipUpClip::OnPistolSelect(const PistolSelectAnimatorSignal& signal) {
    if (signal.BlockerKey) _Pending = signal.BlockerKey;
}

// The animator the switch plays on: the hands' for a first-person unit, else the body's.
std::shared_ptr<EquipUpWeaponActionBehaviour> EquipUpClip::Behaviour() const {
    if (!Data || !Data->AnimatorsData) return nullptr;
    const auto kind = Data->PersonData && Data->PersonData->IsFPV()
                          ? matchnet::protocol::AnimatorType::FirstPerson
                          : matchnet::protocol::AnimatorType::ThirdPerson;
    engine::Animator* animator = AnimatorOf(*Data->AnimatorsData, kind);
    return animator ? animator->GetBehaviour<EquipUpWeaponActionBehaviour>() : nullptr;
}

void EquipUpClip::UpdateController() {
    if (_Pending) {
        _Pending = nullptr;
        playing_ = Behaviour();
        if (!playing_) return;
        exitAt_ = engine::Time::time() + Seconds;
        playing_->OnStateEnter();
        return;
    }
    if (!playing_ || engine::Time::time() < exitAt_) return;
    auto playing = std::move(playing_);
    playing_ = nullptr;
    playing->OnStateExit();
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::EquipUpClip)
