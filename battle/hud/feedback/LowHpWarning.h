#pragma once

#include <functional>
#include <memory>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/interpolators/UIInterpolator.h"
#include "ui/interpolators/UIInterpolatorDriver.h"

namespace fox::battle::hud {

// The low-health pulse: its length, its opacity over one pulse and the two warnings' opacity scales.
class LowHPWarningSettings final : public core::Settings {
    FOX_CLASS(LowHPWarningSettings, "Gameplay.Features.Settings.LowHPWarningSettings", core::Settings)
public:
    float OneTickTime = 1;
    engine::AnimationCurve WarningCurve;
    float MaxHealWarningAlpha = 0.6f;
    float MaxHpBarWarningAlpha = 1;
    FOX_TUNING_ASSET(LowHPWarningSettings, FOX_TUNING_FIELD(OneTickTime), FOX_TUNING_FIELD(WarningCurve),
                     FOX_TUNING_FIELD(MaxHealWarningAlpha), FOX_TUNING_FIELD(MaxHpBarWarningAlpha))
};

// A warning drawn through an opacity group (the health bar's, the heal button's).
class LowHpHealthBarView final : public core::View {
    FOX_CLASS(LowHpHealthBarView, "Gameplay.Features.Feedback.LowHpHealthBarView", core::View)
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    void set_Alpha(float alpha) {
        if (CanvasGroup) CanvasGroup->set_alpha(alpha);
    }
    float Alpha() const { return CanvasGroup ? CanvasGroup->alpha() : 0.0f; }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(CanvasGroup); }
};

// An overlay's flasher: each hit makes every interpolator driver beneath it jump to 1 and head back to
// 0 at the driver's own speed.
class TEST_HitDampingController final : public core::View {
    FOX_CLASS(TEST_HitDampingController, "TEST_HitDampingController", core::View)
public:
    void OnHit();
    int Hits() const { return _Hits; }

private:
    int _Hits = 0;
};

// The low-health vignette on the body overlay's panel, driven by the fraction of its opacity
// interpolator.
class LowHPView final : public core::View {
    FOX_CLASS(LowHPView, "Gameplay.Features.Feedback.LowHPView", core::View)
public:
    engine::Ref<ui::UIInterpolator> OpacityInterpolator;

    void SetFraction(float fraction) {
        if (OpacityInterpolator) OpacityInterpolator->SetFraction(fraction);
    }
    float Fraction() const { return OpacityInterpolator ? OpacityInterpolator->GetFraction() : 0.0f; }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(OpacityInterpolator); }
};

// One overlay's flash: a drop of more than 3 points within a frame flashes it once; the server's
// corrections move the reference without a flash. Without a maximum (no armour) it never flashes.
class DamageFeedBackProcessor {
public:
    static constexpr float hpThreshold = 3;
    static constexpr float kPointSlack = 1e-3f;

    explicit DamageFeedBackProcessor(std::function<void()> flash) : _DampingController(std::move(flash)) {}

    // The current fraction ((value + max) / max, value the stored offset); 1 without a maximum.
    float Update(float value, float max);
    void SilentUpdate(float value, float max);
    float PreviousT() const { return _PreviousT; }

private:
    std::function<void()> _DampingController;
    float _PreviousT = 1;
};

// The pulse of the health bar's and the heal button's warnings below 40 % health; the heal button's
// only while there are first-aid kits. Off (both at 0) at 40 % or more, and without a maximum.
class LowHpHealthBarProcessor {
public:
    static constexpr float kWarningShare = 0.4f;

    LowHpHealthBarProcessor(LowHpHealthBarView* bar, LowHpHealthBarView* heal,
                            std::shared_ptr<LowHPWarningSettings> settings)
        : _LowHpBarView(bar),
          _HealWarningView(heal),
          _LowHpWarningSettings(settings ? std::move(settings) : std::make_shared<LowHPWarningSettings>()) {}

    void Update(float value, float max, int medkits, float deltaTime);
    bool IsActive() const { return _IsActive; }
    const LowHpHealthBarView* BarView() const { return _LowHpBarView.get(); }
    const LowHpHealthBarView* HealView() const { return _HealWarningView.get(); }

private:
    engine::Ref<LowHpHealthBarView> _LowHpBarView;
    engine::Ref<LowHpHealthBarView> _HealWarningView;
    std::shared_ptr<LowHPWarningSettings> _LowHpWarningSettings;
    bool _IsActive = false;
    float _Time = 0;
};

}  // namespace fox::battle::hud
