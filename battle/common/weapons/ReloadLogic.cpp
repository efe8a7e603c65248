/*
 * Holds the two ways a reload ends. Both Execute methods poll the shared blocker key from frame to
 * frame, complete once and then call the callback. They differ in when rounds reach the clip:
 * ReloadLogic adds them in one sum in OnExit, while PartialReloadLogic hands the job to an
 * animator event at construction and has nothing left to do on exit. The completed flags are not
 * set back here, so one instance serves one reload.
 */
#include "battle/common/weapons/ReloadLogic.h"

#include <algorithm>
#include <utility>

#include "engine/time/Time.h"

namespace fox::battle::weapons {

ReloadLogic::ReloadLogic(StateBlockerKeyPtr blockerKey,
                         std::shared_ptr<shared::protocol::GunGamePlayData> gunData,
                         std::function<void()> reloadCallback)
    : _ReloadCallback(std::move(reloadCallback)),
      _StatGamePlayData(std::move(gunData)),
      _blockerKey(std::move(blockerKey)) {}

// Without this the countdown stays at 0 and the first Execute completes the reload even while the
// key is active.
void ReloadLogic::OnEnter() {
    _Duration = MaxDuration;
}

void ReloadLogic::Execute() {
    if (_ReloadCompleted) return;
    // A missing key counts as released, so such a reload completes on its first step.
    if (_blockerKey && _blockerKey->IsActive && _Duration > 0) {
        _Duration -= engine::Time::deltaTime();
        return;
    }
    // Set before the callback, so that an OnExit run from inside it already sees the reload as
    // done and adds the rounds.
    _ReloadCompleted = true;
    if (_ReloadCallback) _ReloadCallback();
}

void ReloadLogic::OnExit() {
    if (!_ReloadCompleted || !_StatGamePlayData || !_StatGamePlayData->Ammunition) return;
    shared::protocol::Ammunition& ammo = *_StatGamePlayData->Ammunition;
    // The smaller of room and reserve: with 12 of 30 in the clip, 90 free rounds add 18 and 10
    // free rounds add 10, giving 22.
    ammo.InClip += std::min(ammo.ClipSize - ammo.InClip, ammo.FreeAmmo);
}

PartialReloadLogic::PartialReloadLogic(StateBlockerKeyPtr blockerKey,
                                       std::shared_ptr<shared::protocol::GunGamePlayData> gunData,
                                       std::function<void()> reloadCallback,
                                       std::shared_ptr<PartReloadedBehaviour> partReloadedBehaviour)
    : _ReloadCallback(std::move(reloadCallback)),
      _PartReloadedBehaviour(std::move(partReloadedBehaviour)),
      _BlockerKey(std::move(blockerKey)),
      _StatGamePlayData(std::move(gunData)) {
    if (!_PartReloadedBehaviour) return;
    // The action holds the gun's record, not this logic, which ends long before the animator does.
    _PartReloadedBehaviour->SetEnterEventAction(PartReloadedEvent, [gun = _StatGamePlayData] {
        if (!gun || !gun->Ammunition) return;
        shared::protocol::Ammunition& ammo = *gun->Ammunition;
        if (ammo.InClip < ammo.ClipSize) ammo.InClip += 1;
    });
}

void PartialReloadLogic::Execute() {
    if (_ReloadCompleted) return;
    // No time limit here: while the key stays active the reload goes on.
    if (_BlockerKey && _BlockerKey->IsActive) return;
    _ReloadCompleted = true;
    if (_ReloadCallback) _ReloadCallback();
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::PartialReloadLogic)
FOX_TYPE(fox::battle::weapons::ReloadLogic)

FOX_TYPE(fox::battle::weapons::IReloadLogic)
