/*
 * Writes screen desaturation and aberration into the colour correction module of each controller
 * that has one. Tick derives desaturation from the unit's health and shows the current aberration,
 * then lets it decay. CutAllEffects zeroes both at once, while FadeAllEffect tweens aberration to
 * zero; each sets a flag that makes Tick return early, so the ticks do not write over the result.
 */
#include "battle/common/screen-effects/PostProcessUpdater.h"

#include <algorithm>
#include <utility>

#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"

namespace fox::battle {

namespace {

void WriteScreenDesaturation(ui::ColorCorrectionModule& module, float value) {
    module.Desaturation = value;
}
void WriteScreenAberration(ui::ColorCorrectionModule& module, float value) {
    module.Aberration = value;
}

// The maximum health of the unit's equipped set; 0 when the unit has none.
float ScreenEffectMaxHealth(const matchnet::protocol::CameraDataGroup& group) {
    const auto& table = group.MaxHealthMapData;
    if (!table || !table->Map) return 0.0f;
    const auto* entry = table->Map->TryGetValue(table->EquippedSetId);
    return entry && *entry ? (*entry)->MaxHealth : 0.0f;
}

}  // namespace

// Null settings become defaults, so later code dereferences them unchecked; the data group and
// single controllers may be null and are tested at use.
PostProcessUpdater::PostProcessUpdater(Controllers controllers, std::shared_ptr<PostProcessSettings> settings,
                                       std::shared_ptr<matchnet::protocol::CameraDataGroup> dataGroup)
    : _PostProcessController(std::move(controllers)),
      _PostProcessSettings(settings ? std::move(settings) : std::make_shared<PostProcessSettings>()),
      _dataGroup(std::move(dataGroup)) {}

PostProcessUpdater::~PostProcessUpdater() {
    // The tween's callback holds `this`, so it must not run after the object is gone.
    if (fadeTween_) fadeTween_->Kill();
}

void PostProcessUpdater::ForEach(void (*apply)(ui::ColorCorrectionModule&, float), float value) const {
    for (const auto& controller : _PostProcessController)
        if (controller && controller->ColorCorrection) apply(*controller->ColorCorrection, value);
}

void PostProcessUpdater::SetDesaturation(float value, bool forced) {
    // The value is not stored in _DesaturationValue, so it stays on screen until Tick computes a
    // changed one.
    if (!forced) value = std::clamp(value, 0.0f, _PostProcessSettings->MaxDesaturation);
    ForEach(WriteScreenDesaturation, value);
}

void PostProcessUpdater::CutAllEffects() {
    _AberrationValue = 0.0f;
    _CutAllEffects = true;
    // A fade still running would write its own aberration over the zeros below.
    if (fadeTween_) fadeTween_->Kill();
    ForEach(WriteScreenDesaturation, 0.0f);
    ForEach(WriteScreenAberration, 0.0f);
}

void PostProcessUpdater::FadeAllEffect() {
    _FadeAllEffects = true;
    if (fadeTween_) fadeTween_->Kill();
    fadeTween_ =
        engine::Tweens::Float(_AberrationValue, 0.0f, _PostProcessSettings->FadeDuration,
                              // A flash above 1 shows as 1, as the ticks show it.
                              [this](float value) { ForEach(WriteScreenAberration, std::min(value, 1.0f)); });
}

void PostProcessUpdater::Tick() {
    if (_CutAllEffects || _FadeAllEffects) return;
    const PostProcessSettings& settings = *_PostProcessSettings;
    // Without a maximum health there is no fraction of it to show.
    const float maxHealth = _dataGroup ? ScreenEffectMaxHealth(*_dataGroup) : 0.0f;
    const bool hasHealth = maxHealth > 0.0f && _dataGroup->HealthData;
    // With a maximum of 100, HealValue() at -60 and DesaturationModA at 1, this gives 1 - 40 * 1 /
    // 100 = 0.6. Without health, d keeps the last value and no desaturation is written.
    const float d = hasHealth ? 1.0f - (maxHealth + _dataGroup->HealthData->HealValue()) *
                                           settings.DesaturationModA / maxHealth
                              : _DesaturationValue;
    const float aberration = std::clamp(_AberrationValue, 0.0f, 1.0f);
    for (const auto& controller : _PostProcessController) {
        if (!controller || !controller->ColorCorrection) continue;
        controller->ColorCorrection->Aberration = aberration;
        if (d != _DesaturationValue)
            controller->ColorCorrection->Desaturation = std::clamp(d, 0.0f, settings.MaxDesaturation);
    }
    // Stored unclamped and after the loop, so that each controller compares with the previous
    // tick's value.
    _DesaturationValue = d;
    // Decay follows the write, so a tick shows the value before it shrinks. A step may overshoot,
    // say from 0.01 to -0.01; the next tick shows 0 and resets it.
    if (_AberrationValue <= 0.0f)
        _AberrationValue = 0.0f;
    else
        _AberrationValue -= engine::Time::deltaTime() * settings.AberrationSpeed;
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::PostProcessUpdater)
