/*
 * Connects a unit's movement data to its animators. The constructor hands the unit's components to
 * an animator processor through a narrower group, and gives another such group to the animation
 * sync view when the unit has one. Each late update then runs the processor, if the unit is local
 * and not dead.
 */
#include "battle/movement/animator/UnitMovementAnimatorController.h"

#include <utility>

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/movement/MovementUtils.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "battle/movement/views/UnitMovementAnimationSync.h"

namespace fox::battle::movement {

UnitMovementAnimatorController::UnitMovementAnimatorController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<AnimatorSettings> settings,
    const std::shared_ptr<core::ILogger>& logger, std::shared_ptr<core::SignalBus> signalBus,
    LookFadeState lookFadeState)
    : DataGroupController(data, logger), _SignalBus(std::move(signalBus)) {
    // The new group refers to the same components as Data, so later changes to movement or look
    // reach the processor without copying. With no Data it stays empty, but the processor is still
    // built and LateUpdateController needs no null test for it.
    auto group = std::make_shared<UnitMovementAnimatorDataGroup>();
    if (Data) {
        group->IdData = Data->IdData;
        group->MoveData = Data->MoveData;
        group->GroundData = Data->GroundData;
        group->ViewData = Data->ViewData;
        group->AnimatorsData = Data->AnimatorsData;
        group->LookRotationData = Data->LookRotationData;
        group->CurrentClientData = Data->CurrentClientData;
        group->StateData = Data->StateData;
    }
    _AnimatorProcessor = std::make_shared<UnitMovementAnimatorProcessor>(group, logger, std::move(settings),
                                                                         std::move(lookFadeState));
    engine::GameObject* root = Data ? UnitRoot(Data->ViewData.get()) : nullptr;
    auto* sync = root ? root->GetComponentInChildren<UnitMovementAnimationSync>(true) : nullptr;
    if (sync) {
        auto syncGroup = std::make_shared<MovementAnimationSyncDataGroup>();
        syncGroup->AnimatorsData = Data->AnimatorsData;
        syncGroup->CharacterControllerData = Data->CharacterControllerData;
        syncGroup->MoveData = Data->MoveData;
        syncGroup->ViewData = Data->ViewData;
        sync->Push(syncGroup);
    }
}

void UnitMovementAnimatorController::LateUpdateController() {
    if (!Data || !IsLocal(Data->LocalData.get())) return;
    // A dead unit's animator parameters are no longer driven from here and stay as last written.
    if (Data->DeathData && Data->DeathData->IsDead) return;
    _AnimatorProcessor->UpdateController();
}

// Nothing needs releasing by hand: the members are shared pointers that let go when the controller
// is destroyed.
void UnitMovementAnimatorController::Dispose() {}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::UnitMovementAnimatorController)
