#include "battle/damage/effects/DamageEffectsContextService.h"

#include <algorithm>
#include <map>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/damage/GameEffects.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/signals/ApplyDamageModEffectSignal.h"
#include "match-network/state/DataCreatedSignal.h"

namespace fox::battle::effects {
namespace {

float Lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void DamageEffectsContextService::Load() {
    _SignalBus->Subscribe<matchnet::protocol::ApplyDamageModEffectSignal>(
        [this](const std::shared_ptr<matchnet::protocol::ApplyDamageModEffectSignal>& s) {
            // Only the endless buff is an effect; timed ones are the server's.
            if (s->Duration != -1.0f) return;
            _SignalBus->FireSignal(std::make_shared<GameEffectAddedSignal>(
                s->UserToBuff, std::make_shared<EndlessDamageModEffect>(s->UserDamageMod, s->ToBotsOnly)));
        },
        this);
    _SignalBus->Subscribe<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            if (s->Data) OnUnitCreated(*s->Data);
        },
        this);
    _AverageAIFirstExperienceInTeam.clear();
    if (!_MatchData || !_MatchData->ClientsData) return;
    // Teams in the order their first client appears.
    std::vector<std::uint8_t> order;
    std::map<std::uint8_t, std::pair<float, std::int32_t>> sums;
    for (const auto& client : *_MatchData->ClientsData) {
        if (!client) continue;
        if (!sums.contains(client->TeamIndex)) order.push_back(client->TeamIndex);
        auto& [sum, count] = sums[client->TeamIndex];
        if (client->DriverType == shared::protocol::DriverType::Bot) continue;
        sum += client->FirstExperienceFactor;
        ++count;
    }
    for (std::uint8_t team : order) {
        const auto& [sum, count] = sums[team];
        _AverageAIFirstExperienceInTeam.push_back({team, count > 0 ? sum / static_cast<float>(count) : 1.0f});
    }
}

void DamageEffectsContextService::OnUnitCreated(const shared::protocol::UnitData& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<FirstExperienceDataGroup>(unit);
    if (!group->IdData) return;
    const std::int32_t id = group->IdData->Id;
    // Without the unit's own records, its client's entry of the match says the same.
    std::shared_ptr<matchnet::match::ClientData> client;
    const std::int32_t index = id / matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
    if (_MatchData && _MatchData->ClientsData && index >= 0 &&
        index < static_cast<std::int32_t>(_MatchData->ClientsData->size()))
        client = (*_MatchData->ClientsData)[static_cast<size_t>(index)];
    const float factor = group->FirstExperienceUnitData
                             ? group->FirstExperienceUnitData->FirstExperienceFactor
                         : client ? client->FirstExperienceFactor
                                  : 0.0f;
    const std::int32_t team = group->TeamData ? group->TeamData->Index : client ? client->TeamIndex : 0;
    const matchnet::match::TenderConfig tender =
        _TenderConfig ? *_TenderConfig : matchnet::match::TenderConfig();

    _SignalBus->FireSignal(std::make_shared<GameEffectAddOrModifySignal>(
        group->IdData,
        std::make_shared<EndlessProtectionEffect>(Lerp(tender.ProtectionFrom, tender.ProtectionTo, factor),
                                                  false),
        [](const EffectPtr&, const EffectPtr& listed) {
            return std::dynamic_pointer_cast<EndlessProtectionEffect>(listed) != nullptr;
        },
        [](const EffectPtr& added, const EffectPtr& listed) {
            auto& from = dynamic_cast<EndlessProtectionEffect&>(*added);
            auto& to = dynamic_cast<EndlessProtectionEffect&>(*listed);
            to.IncomingDamageMod = from.IncomingDamageMod;
            to.FromBotsOnly = from.FromBotsOnly;
        }));

    float opposing = 0;
    for (const auto& average : _AverageAIFirstExperienceInTeam)
        if (average.TeamIndex != team) {
            opposing = average.FirstExperience;
            break;
        }
    _SignalBus->FireSignal(std::make_shared<GameEffectAddOrModifySignal>(
        group->IdData,
        std::make_shared<EndlessAccuracyModEffect>(
            Lerp(tender.AccuracyDropModFrom, tender.AccuracyDropModTo, opposing), false),
        [](const EffectPtr&, const EffectPtr& listed) {
            return std::dynamic_pointer_cast<EndlessAccuracyModEffect>(listed) != nullptr;
        },
        [](const EffectPtr& added, const EffectPtr& listed) {
            auto& from = dynamic_cast<EndlessAccuracyModEffect&>(*added);
            auto& to = dynamic_cast<EndlessAccuracyModEffect&>(*listed);
            to.AccuracyMod = from.AccuracyMod;
            to.BotsOnly = from.BotsOnly;
        }));
}

}  // namespace fox::battle::effects

FOX_TYPE(fox::battle::effects::DamageEffectsContextService)
