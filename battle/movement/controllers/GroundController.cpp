/*
 * Refreshes the grounded flag of a local, living unit by testing a sphere at its root, at most
 * once per configured interval of fixed steps.
 */
#include "battle/movement/controllers/GroundController.h"

#include <utility>

#include "battle/common/movement/MovementUtils.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::battle::movement {

GroundController::GroundController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                   std::shared_ptr<core::ILogger> logger,
                                   std::shared_ptr<GroundCheckSettings> settings)
    : DataGroupController(data, std::move(logger)), _Settings(std::move(settings)) {}

void GroundController::FixedUpdateController() {
    if (!Data || !Data->GroundData || !IsLocal(Data->LocalData.get())) return;
    if (Data->DeathData && Data->DeathData->IsDead) return;
    _tempTime += engine::Time::fixedDeltaTime();
    // The comparison is strict and the reset drops the remainder: with a CheckTime of 0.05 and a
    // fixed step of 0.02 the sum reads 0.02, 0.04, 0.06, so the test runs on every third step. A
    // dead unit adds no time.
    if (!(_tempTime > _Settings->CheckTime)) return;
    _tempTime = 0;
    engine::GameObject* root = UnitRoot(Data->ViewData.get());
    if (!root) return;
    Data->GroundData->IsGrounded =
        engine::Physics::CheckSphere(root->transform()->position(), _Settings->GroundMinHeight,
                                     core::gameplay::LayerUtils::GetLayerForUnitMovement());
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::GroundController)
