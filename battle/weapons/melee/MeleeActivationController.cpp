/*
 * Turns a change of melee target into MeleeActiveSignal, but only for a unit that is simulated
 * here and driven by a user.
 */
#include "battle/weapons/melee/MeleeActivationController.h"

#include <utility>

#include "battle/common/signals/MeleeSignals.h"

namespace fox::battle::weapons {

MeleeActivationController::MeleeActivationController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<core::SignalBus> signalBus)
    : DataGroupController<MeleeDataGroup>(data, std::move(logger)), _SignalBus(std::move(signalBus)) {}

void MeleeActivationController::OnMeleeTargetChanged(
    const std::shared_ptr<MeleeTargetChangedSignal>& signal) {
    if (!signal || !Data) return;
    // Both the stored flag and the IsLocal() check must hold; missing local or driver data counts
    // as no.
    const bool local = Data->LocalData && Data->LocalData->_IsLocal && Data->LocalData->IsLocal();
    const bool user = Data->DriverData && Data->DriverData->DriverType == shared::protocol::DriverType::User;
    if (!local || !user) return;
    // Fires false when the target is missing or empty, which switches melee off again.
    _SignalBus->FireSignal(MeleeActiveSignal{signal->Target && signal->Target->HasTarget()});
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::MeleeActivationController)
