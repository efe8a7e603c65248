/*
 * Watches the current client's health and drives the overlays, the vignette and the low-health
 * warnings from it. Load subscribes to the signals, finds the views on their panels and builds the
 * processors. The signal handlers only store state or move the overlays' reference, and LateTick
 * turns what is stored into what is shown. Until a current unit's DataCreatedSignal arrives,
 * LateTick and SilentUpdate return at once.
 */
#include "battle/hud/feedback/ReceiveDamageFeedbackUIContextService.h"

#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::hud {

namespace {

// The equipped maximum of the observed unit; none while its table lacks the equipped set.
const shared::protocol::MaxHealthData* LowHpEquippedMax(
    const matchnet::protocol::HealthFeedBackDataGroup& g) {
    // Null makes the callers pass a maximum of 0, which the processors treat as having none.
    const auto& table = g.MaxHealthMapData;
    if (!table || !table->Map || !table->Map->ContainsKey(table->EquippedSetId)) return nullptr;
    return table->Data().get();
}

template <class TView, class TPanel>
TView* LowHpViewOn(GameUiService* ui) {
    auto* panel = ui ? ui->GetPanel<TPanel>() : nullptr;
    return panel ? panel->gameObject()->template GetComponentInChildren<TView>(true) : nullptr;
}

}  // namespace

void ReceiveDamageFeedbackUIContextService::Load() {
    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (!s || !s->Data) return;
            auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<
                matchnet::protocol::HealthFeedBackDataGroup>(*s->Data);
            // Groups not marked as current are ignored; a newer current one replaces the old, so
            // the feedback follows it.
            if (group && group->CurrentClientData && group->CurrentClientData->IsCurrent())
                _HealthGroup = std::move(group);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<consumables::MedkitNumberChanged>(
        [this](const consumables::MedkitNumberChanged& s) { _MedkitCountValue = s.CurrentCount; }, this);
    links_ += _SignalBus->SubscribeScoped<ApplySnapshotDamageInfoSignal>(
        [this](const std::shared_ptr<ApplySnapshotDamageInfoSignal>&) { SilentUpdate(); }, this);
    links_ += _SignalBus->SubscribeScoped<ApplySnapshotHealInfoSignal>(
        [this](const std::shared_ptr<ApplySnapshotHealInfoSignal>&) { SilentUpdate(); }, this);

    if (_SettingsGameService)
        _ScreenFeedbackSettings = _SettingsGameService->GetSettings<core::ScreenFeedbackSettings>();
    // LateTick dereferences these settings without a test, so a default has to stand in when none
    // are found.
    if (!_ScreenFeedbackSettings) _ScreenFeedbackSettings = std::make_shared<core::ScreenFeedbackSettings>();
    GameUiService* ui = _GameUiService.get();
    _BodyFlasher = engine::Ref<TEST_HitDampingController>(
        LowHpViewOn<TEST_HitDampingController, ui::DamageBodyPanel>(ui));
    // _BodyFlasher is looked up at each flash, so a missing overlay costs only its flash; the
    // processor still yields the health fraction.
    _HealthProcessor.emplace([this] {
        if (_BodyFlasher) _BodyFlasher->OnHit();
    });
    _LowHPView = engine::Ref<LowHPView>(LowHpViewOn<LowHPView, ui::DamageBodyPanel>(ui));
    _ArmorFlasher = engine::Ref<TEST_HitDampingController>(
        LowHpViewOn<TEST_HitDampingController, ui::DamageArmorPanel>(ui));
    auto warning = _SettingsGameService ? _SettingsGameService->GetSettings<LowHPWarningSettings>() : nullptr;
    auto* bar = LowHpViewOn<LowHpHealthBarView, ui::HealthPanel>(ui);
    _ArmorProcessor.emplace([this] {
        if (_ArmorFlasher) _ArmorFlasher->OnHit();
    });
    // The heal button's warning, the one warning among the buttons; this HUD lays the consumables'
    // buttons out on its in-play panel.
    auto* healWarning = LowHpViewOn<LowHpHealthBarView, ui::RightButtonsPanel>(ui);
    if (!healWarning) healWarning = LowHpViewOn<LowHpHealthBarView, ui::GameHudPanel>(ui);
    // The warning settings may be null here: the processor then makes default ones for itself.
    _LowHpProcessor.emplace(bar, healWarning, std::move(warning));
    // Comes last, so that the first tick finds the views, settings and processors in place.
    if (_UpdateProvider) lateTick_ = _UpdateProvider->OnLateUpdate().Subscribe([this] { LateTick(); });
}

void ReceiveDamageFeedbackUIContextService::Unload() {
    lateTick_.Reset();
    links_.Reset();
}

// Passes the same values as LateTick, so the next tick compares against the corrected state. A
// correction from -20 to -40 at a maximum of 100 moves the reference to 0.6; as a normal update,
// that drop of 20 points would flash.
void ReceiveDamageFeedbackUIContextService::SilentUpdate() {
    if (!_HealthGroup || !_HealthGroup->HealthData || !_HealthProcessor || !_ArmorProcessor) return;
    const auto* max = LowHpEquippedMax(*_HealthGroup);
    _HealthProcessor->SilentUpdate(_HealthGroup->HealthData->HealValue(), max ? max->MaxHealth : 0.0f);
    _ArmorProcessor->SilentUpdate(_HealthGroup->HealthData->ArmorValue(), max ? max->MaxArmor : 0.0f);
}

void ReceiveDamageFeedbackUIContextService::LateTick() {
    if (!_HealthGroup || !_HealthGroup->HealthData || !_HealthProcessor || !_ArmorProcessor) return;
    const auto* max = LowHpEquippedMax(*_HealthGroup);
    const float maxHealth = max ? max->MaxHealth : 0.0f;
    const float heal = _HealthGroup->HealthData->HealValue();
    // A stored -75 at a maximum of 100 gives 0.25, the point at which AlphaCurve is read below.
    // Without a maximum it is 1, the same as full health.
    _HealthT = _HealthProcessor->Update(heal, maxHealth);
    // The returned fraction is dropped: armour has a flash here but no vignette.
    _ArmorProcessor->Update(_HealthGroup->HealthData->ArmorValue(), max ? max->MaxArmor : 0.0f);
    if (_LowHPView) _LowHPView->SetFraction(_ScreenFeedbackSettings->AlphaCurve.Evaluate(_HealthT));
    if (_LowHpProcessor)
        _LowHpProcessor->Update(heal, maxHealth, _MedkitCountValue, engine::Time::deltaTime());
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::ReceiveDamageFeedbackUIContextService)
