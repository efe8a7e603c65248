/*
 * Turns a unit's enemy detection arrays into the flags of its AutoShootData, and drives the fire
 * buttons that replace the automatic trigger. The two controllers meet in ShootByButton:
 * ShootUIController::Apply writes it from the user setting, and AutoShootController reads it on
 * its next step and clears its results while it is set. Presses and releases do not touch the
 * flags but leave as ShootClickSignal.
 */
#include "battle/weapons/auto-shoot/AutoShootControllers.h"

#include <algorithm>
#include <utility>

#include "battle/common/aim/AimUnit.h"

namespace fox::battle::weapons {

// --- automatic trigger ------------------------------------------------------------------------------

AutoShootController::AutoShootController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                         std::shared_ptr<AutoShootSettings> settings,
                                         std::shared_ptr<core::ILogger> logger)
    : DataGroupController(data, std::move(logger)), _Settings(std::move(settings)) {}

void AutoShootController::Clear() {
    auto& shoot = *Data->AutoShootData;
    shoot.TargetDistance.reset();
    shoot.EnemyInSight = false;
    shoot.IsCanAim = false;
    if (Data->EnemyDetectionData) Data->EnemyDetectionData->EnemyTargeted.SetValue(false);
}

void AutoShootController::FixedUpdateController() {
    // A unit that is not local returns before Clear, so its flags keep whatever they held.
    if (!Data || !Data->AutoShootData || !aim::IsLocalUnit(*Data)) return;
    auto& shoot = *Data->AutoShootData;
    auto* enemies = Data->EnemyDetectionData.get();
    if (shoot.ShootByButton || !enemies || !enemies->EnemiesAround.Value() || aim::IsDeadUnit(*Data)) {
        Clear();
        return;
    }
    // The arrays hold the enemies in view; a shorter array than the count is read as far as it goes.
    const std::size_t count = std::min({static_cast<std::size_t>(std::max(0, enemies->EnemiesInViewCount)),
                                        enemies->EnemyDots.size(), enemies->EnemyRotationDistances.size(),
                                        enemies->EnemyDistances.size()});
    if (count == 0) {
        Clear();
        return;
    }
    // The two results are found separately: targeted needs one enemy with a positive dot inside
    // ShootDistance, while chosen is the smallest rotation distance. The strict comparison keeps
    // the earlier index on a tie.
    bool targeted = false;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float rotation = enemies->EnemyRotationDistances[i];
        if (enemies->EnemyDots[i] > 0 && rotation < _Settings->ShootDistance) targeted = true;
        if (rotation < enemies->EnemyRotationDistances[chosen]) chosen = i;
    }
    const float distance = enemies->EnemyDistances[chosen];
    // WeaponRange is a callable that may be empty; the range is then 0 and no distance of 0 or
    // more counts as in sight.
    const float range =
        Data->ShootData && Data->ShootData->WeaponRange ? Data->ShootData->WeaponRange() : 0.0f;
    const float extra = Data->AimAssistanceData ? Data->AimAssistanceData->AimAdditionalDistance : 0.0f;
    shoot.TargetDistance = distance;
    shoot.EnemyInSight = distance < range;
    // With range 30, extra 5 and distance 32, EnemyInSight is false but IsCanAim is true.
    shoot.IsCanAim = distance < range + extra;
    enemies->EnemyTargeted.SetValue(targeted);
}

// --- fire buttons -----------------------------------------------------------------------------------

ShootUIController::ShootUIController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                     std::shared_ptr<core::ILogger> logger, ShootCanvasView* right,
                                     ShootLeftCanvasView* left,
                                     const std::shared_ptr<core::FGSettingsService>& userSettings,
                                     std::shared_ptr<core::SignalBus> bus)
    : DataGroupController(data, std::move(logger)), _Right(right), _Left(left), _SignalBus(std::move(bus)) {
    // Both pointers are converted to the base view so one list can hold them, and a null view is
    // passed over.
    for (ShootCanvasView* view :
         {static_cast<ShootCanvasView*>(right), static_cast<ShootCanvasView*>(left)}) {
        if (!view || !view->Button) continue;
        _buttons.Add(view->Button->PointerDown.Subscribe([this] { Click(true); }));
        _buttons.Add(view->Button->PointerUp.Subscribe([this] { Click(false); }));
    }
    auto setting = userSettings ? userSettings->GetValue<bool>("ShootByButtonEnabled") : nullptr;
    // The current value is applied before subscribing, because the subscription only reports later
    // changes. A missing setting counts as off.
    Apply(setting && setting->Value());
    if (setting) setting_ = setting->Changed().Subscribe([this](bool value) { Apply(value); });
}

void ShootUIController::Apply(bool shootByButton) {
    if (_Right) _Right->SetActive(shootByButton, FadeTime);
    if (_Left) _Left->SetActive(shootByButton, FadeTime);
    if (Data && Data->AutoShootData) Data->AutoShootData->ShootByButton = shootByButton;
}

void ShootUIController::Click(bool flag) {
    if (!_SignalBus || (Data && aim::IsDeadUnit(*Data))) return;
    _SignalBus->FireSignal(ShootClickSignal{flag});
}

void ShootUIController::Dispose() {
    // The callbacks hold a bare this, so both subscriptions have to go before the object does.
    setting_.Reset();
    _buttons.Reset();
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::AutoShootController)
FOX_TYPE(fox::battle::weapons::ShootUIController)
