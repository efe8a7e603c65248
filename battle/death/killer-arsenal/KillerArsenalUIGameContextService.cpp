/*
 * Gathers units as they are created or change driver, remembers which one is the local player's,
 * and on that player's death hands the data of the unit to show to the processors it owns. Load
 * has to come first, as it subscribes the handlers and builds the processors from the panel's
 * views. Deaths of other units, and deaths before the local unit is known, are ignored.
 */
#include "battle/death/killer-arsenal/KillerArsenalUIGameContextService.h"

#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/HeadlessPlay.h"
#include "battle/common/ui/PlayerDeathPanel.h"
#include "core/libraries/IconLibraries.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "ui/views/WidgetViews.h"

namespace fox::battle::death {

void KillerArsenalUIGameContextService::Load() {
    _SignalBus->Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnUnit(s->Data);
        },
        this);
    // A new driver can make a known unit the local player's, so the unit goes through the same
    // examination as a newly created one.
    _SignalBus->Subscribe<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) {
            if (s.Data) OnUnit(s.Data);
        },
        this);
    _SignalBus->Subscribe<DeathLocalSignal>([this](const DeathLocalSignal& s) { OnDeath(s); }, this);

    // Without the panel or one of its views the processors are still built, with null in place of
    // what was not found.
    auto* panel = _GameUiService ? _GameUiService->GetPanel<modes::PlayerDeathPanel>() : nullptr;
    auto* info = panel ? panel->GetView<modes::KillerInfoView>() : nullptr;
    auto* stats = panel ? panel->GetView<ui::PlayerStatsView>() : nullptr;
    _KillerArsenalUiProcessor = std::make_unique<KillerArsenalProcessor>(
        _SignalBus, panel ? panel->GetView<ui::ItemWidgetView>() : nullptr,
        info ? info->GetView<ui::ImageView>() : nullptr, [this](const std::string& id) {
            // IconPath is read at each lookup rather than copied at Load, so it can also be set or
            // replaced afterwards.
            return IconPath ? IconPath(id)
                            : core::IconLibraries::Instance().GetIcon(id, core::IconSizeType::Default);
        });
    _EnemyProfileUiProcessor = std::make_unique<EnemyProfileUIProcessor>(
        info ? info->GetView<ui::UserNameView>() : nullptr, info ? info->GetView<ui::HealthView>() : nullptr);
    _PlayerStatProcessor =
        std::make_unique<PlayerStatProcessor>(stats ? stats->GetView<ui::PlayerKillsView>() : nullptr,
                                              stats ? stats->GetView<ui::PlayerPositionView>() : nullptr,
                                              stats ? stats->GetView<ui::PlayerPointsView>() : nullptr);
}

// Destroying the arsenal processor also silences its pending picture answers, since its destructor
// clears the flag they test. OnDeath checks each pointer, so a death that still arrives fills
// nothing.
void KillerArsenalUIGameContextService::Unload() {
    _KillerArsenalUiProcessor.reset();
    _EnemyProfileUiProcessor.reset();
    _PlayerStatProcessor.reset();
}

void KillerArsenalUIGameContextService::OnUnit(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<HealthDataGroup>(*unit);
    if (!group || !group->IdData) return;
    // Stored before the local player is looked for, because the killer can be any unit, including
    // one without local or driver data.
    _Units[group->IdData->Id] = unit;
    if (!group->LocalData || !group->DriverData) return;
    const bool current = group->CurrentClientData && group->CurrentClientData->IsCurrent();
    if (IsPlayerUnit(group->LocalData->IsLocal(), group->DriverData->DriverType, current)) _LocalData = group;
}

void KillerArsenalUIGameContextService::OnDeath(const DeathLocalSignal& signal) {
    // IdData is used unchecked here because OnUnit accepts only groups that have it.
    if (!_LocalData || !signal.ReceiverId || signal.ReceiverId->Id != _LocalData->IdData->Id) return;
    // Two ids matter from here on: if unit 30 kills local unit 20, then portrait, weapon, name and
    // health come from 30, but kills, place and points from 20.
    const std::int32_t localId = _LocalData->IdData->Id;
    // A death without a killer shows the player's own arsenal.
    const std::int32_t shownId = signal.KillerId ? signal.KillerId->Id : localId;
    const auto shown = _Units.find(shownId);
    // A killer that was never registered leaves the profile and weapon as they were, while the
    // player's own numbers below are still written.
    if (shown != _Units.end() && shown->second) {
        const shared::protocol::UnitData& unit = *shown->second;
        if (_KillerArsenalUiProcessor)
            if (auto arsenal =
                    matchnet::protocol::DataGroupGetter::GetDataGroupClient<ArsenalDataGroup>(unit))
                _KillerArsenalUiProcessor->ProcessArsenal(
                    *arsenal, signal.MurderEquipId ? signal.MurderEquipId->Id : -1);
        if (_EnemyProfileUiProcessor)
            _EnemyProfileUiProcessor->ProcessProfile(
                matchnet::protocol::DataGroupGetter::GetDataGroupClient<HealthDataGroup>(unit));
    }
    if (_PlayerStatProcessor && _RatingService)
        _PlayerStatProcessor->Process(_RatingService->GetKills(localId), _RatingService->GetPosition(localId),
                                      _RatingService->GetPoints(localId));
}

}  // namespace fox::battle::death

FOX_TYPE(fox::battle::death::KillerArsenalUIGameContextService)
