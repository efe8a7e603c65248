/*
 * Works out health warnings from a health value that counts down from zero: 0 is full and minus
 * max is empty. One processor calls the damping callback on a large enough loss, the other pulses
 * the low-health views over time; the controller snaps its drivers to full and sends them back.
 */
#include "battle/hud/feedback/LowHpWarning.h"

namespace fox::battle::hud {

void TEST_HitDampingController::OnHit() {
    ++_Hits;
    for (ui::UIInterpolatorDriver* driver : GetComponentsInChildren<ui::UIInterpolatorDriver>(true)) {
        // A group left unlisted gathers its members here, on the live copy rather than its template.
        if (auto* group = driver->GetComponent<ui::UIInterpolatorGroup>();
            group && group->Interpolators.empty())
            group->GatherInterpolators();
        // Snapping to 1 before aiming at 0 makes each hit start from full, even while an earlier
        // one is still fading.
        driver->SetTargetFraction(1.0f);
        driver->SnapToTarget();
        driver->SetTargetFraction(0.0f);
    }
}

float DamageFeedBackProcessor::Update(float value, float max) {
    if (max <= 0.0f) return _PreviousT = 1.0f;
    // With a max of 100, a value of -30 gives 0.7; coming from 1, that is a loss of 30 points.
    const float t = (value + max) / max;
    // In points, with a little slack: a fraction's rounding must not make a 3-point hit flash.
    if (t < _PreviousT && (_PreviousT - t) * max > hpThreshold + kPointSlack && _DampingController)
        _DampingController();
    _PreviousT = t;
    return t;
}

// Moves the baseline without the callback, so the next Update measures its loss from here.
void DamageFeedBackProcessor::SilentUpdate(float value, float max) {
    _PreviousT = max > 0.0f ? (value + max) / max : 1.0f;
}

void LowHpHealthBarProcessor::Update(float value, float max, int medkits, float deltaTime) {
    // Health exactly at the warning share still counts as healthy.
    if (!(max > 0.0f) || !(value + max < kWarningShare * max)) {
        _IsActive = false;
        if (_LowHpBarView) _LowHpBarView->set_Alpha(0);
        if (_HealWarningView) _HealWarningView->set_Alpha(0);
        return;
    }
    // A new warning starts its pulse from the beginning of the curve.
    if (!_IsActive) _Time = 0;
    _IsActive = true;
    const LowHPWarningSettings& s = *_LowHpWarningSettings;
    const float pulse = s.OneTickTime > 0.0f ? s.WarningCurve.Evaluate(_Time / s.OneTickTime) : 0.0f;
    if (_LowHpBarView) _LowHpBarView->set_Alpha(pulse * s.MaxHpBarWarningAlpha);
    if (medkits > 0 && _HealWarningView) _HealWarningView->set_Alpha(pulse * s.MaxHealWarningAlpha);
    _Time += deltaTime;
    if (_Time > s.OneTickTime) _Time = 0;
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::LowHPWarningSettings)
FOX_TYPE(fox::battle::hud::TEST_HitDampingController)
FOX_TYPE(fox::battle::hud::LowHPView)
FOX_TYPE(fox::battle::hud::LowHpHealthBarView)
