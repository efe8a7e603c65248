/*
 * Raises and lowers the crouch node of the current client's unit as it tackles, crouches or
 * stands. Initialize finds the node and must run first; without a node each update does nothing.
 */
#include "battle/movement/controllers/FpsCrouchController.h"

#include <utility>

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/movement/MovementUtils.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::battle::movement {

FpsCrouchController::FpsCrouchController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                         std::shared_ptr<core::ILogger> logger,
                                         std::shared_ptr<MovementSettings> settings)
    : DataGroupController(data, std::move(logger)), _Settings(std::move(settings)) {}

void FpsCrouchController::Initialize() {
    engine::GameObject* root = Data ? UnitRoot(Data->ViewData.get()) : nullptr;
    auto* rootView = root ? root->GetComponent<UnitRootView>() : nullptr;
    CrouchNodeView* node = rootView ? rootView->GetView<CrouchNodeView>() : nullptr;
    _CrouchNodeView = node;
    // The node's starting height becomes the standing height that UpdateController returns to.
    if (node) _CachedPosition = node->transform()->localPosition();
}

void FpsCrouchController::UpdateController() {
    CrouchNodeView* node = _CrouchNodeView.get();
    // A node is found only when Data is set, so testing the node first also guards the reads of
    // Data that follow.
    if (!node || !Data->MoveData || !Data->CurrentClientData || !Data->CurrentClientData->IsCurrent()) return;
    const shared::protocol::MoveData& move = *Data->MoveData;
    // Tackling wins over crouching when both flags are set.
    const float target = move.IsTackling ? _Settings->TackleHeihgt
                         : move.IsCrouching
                             ? (move.HasInput() ? _Settings->CrouchHeightMove : _Settings->CrouchHeightIdle)
                             : _CachedPosition.y;
    engine::Transform* t = node->transform();
    engine::Vector3 local = t->localPosition();
    // _Velocity carries the motion from frame to frame, so standing up halfway through a crouch
    // turns round smoothly. Only y is changed; x and z go back as they were read.
    local.y = engine::Mathf::SmoothDamp(local.y, target, _Velocity, _Settings->CrouchTime,
                                        engine::Mathf::Infinity, engine::Time::deltaTime());
    t->set_localPosition(local);
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::FpsCrouchController)
