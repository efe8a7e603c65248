/*
 * Animates one unit by handing the work to two processors, one for actions and one for animator
 * layers, which share the unit's animator data. The constructor gathers the weapon rigs from the
 * unit's scene objects, feeds the IK view and picks each animator's update mode. Ticks and
 * shutdown then go to the actions first and the layers second.
 */
#include "battle/animation/AnimationController.h"

#include <utility>
#include <vector>

#include "battle/common/animation/WeaponRig.h"
#include "battle/common/match-flow/UnitSceneData.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitRecords.h"
#include "match-network/views/ReloadGunAnimatorSignal.h"

namespace fox::battle {
namespace {

// The root can come from either of two view records; UnitViewData is tried first, and if it is
// there its root is returned even when null.
engine::GameObject* UnitRootOf(const AnimatorDataGroup& group) {
    if (!group.ViewData) return nullptr;
    if (auto view = group.ViewData->CastView<UnitViewData>()) return view->Root.get();
    if (auto scene = group.ViewData->CastView<UnitSceneData>()) return scene->Root.get();
    return nullptr;
}

}  // namespace

AnimationController::AnimationController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                         std::shared_ptr<core::SettingsGameService> settings,
                                         std::shared_ptr<core::ILogger> logger,
                                         std::function<bool()> isPistolActive)
    : DataGroupController(data, std::move(logger)), _Settings(std::move(settings)) {
    // Stays empty when the unit has no data or no root; the action processor is still created,
    // just without rigs.
    std::vector<WeaponRigSync*> rigs;
    if (Data) {
        if (engine::GameObject* root = UnitRootOf(*Data)) {
            rigs = root->GetComponentsInChildren<WeaponRigSync>(true);
            if (auto* third = root->GetComponentInChildren<ThirdPersonView>(true))
                if (auto* ik = third->GetView<AnimatorIKController>()) ik->PushData(Data);
        }
    }
    const auto animators = Data ? Data->AnimatorsData : nullptr;
    _Action = std::make_shared<UnitActionAnimatorProcessor>(animators, _Logger, std::move(rigs),
                                                            std::move(isPistolActive));
    _Layers = std::make_shared<UnitAnimatorLayersProcessor>(animators);
    // Both processors are built and the actions set up before the return below, so
    // UpdateController and ShutDown can use them unchecked even for a unit without animators.
    _Action->SetupActions();
    if (!animators) return;
    // A unit that is not the local player's current one animates its body on the physics step.
    const bool current = Data->CurrentClientData && Data->CurrentClientData->IsCurrent();
    for (const auto& entry : animators->Animators) {
        engine::Animator* animator = AnimatorOf(entry);
        if (!animator) continue;
        // For example, a third-person animator gets AnimatePhysics on another player's unit but
        // Normal on the current one; any other animator type gets Normal on both.
        animator->updateMode = entry.Type == matchnet::protocol::AnimatorType::ThirdPerson && !current
                                   ? engine::AnimatorUpdateMode::AnimatePhysics
                                   : engine::AnimatorUpdateMode::Normal;
    }
}

void AnimationController::UpdateController() {
    _Action->Tick();
    _Layers->Tick();
}

void AnimationController::ShutDown() {
    _Action->ShutDown();
    _Layers->ShutDown();
}

void AnimationController::OnSyncedReload(const matchnet::ReloadGunAnimatorSignal& signal) {
    // Rebuilt as the local reload signal with its middle field null, so a synced reload takes the
    // same OnSignal path as a local one.
    OnSignal(weapons::ReloadGunAnimatorSignal{signal.Data, nullptr, signal.IsPartial});
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::AnimationController)
