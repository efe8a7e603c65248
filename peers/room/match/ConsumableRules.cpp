// The match host's consumable rules: who may use what, when, and what every client hears of it.

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/signals/GrenadeActivationData.h"
#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "peers/room/match/MatchHostPlugin.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;

void MatchHostPlugin::Consume(room::IRoomPluginHost& host, std::int32_t actor,
                              const std::shared_ptr<ActivateConsumableNetworkSignal>& use, bool followUp) {
    const std::string what = followUp ? "a consumable follow-up" : "a consumable use";
    if (!started_ || ended_) return Refuse(actor, what + " outside the match");
    if (!use->Descriptor || !use->Descriptor->ItemId) return Refuse(actor, what + " without an item");
    Unit* unit = Controlled(host, actor, use->Descriptor->UnitIntId, what.c_str());
    if (!unit) return;
    const std::int32_t id = use->Descriptor->UnitIntId->Id;
    const std::int32_t item = use->Descriptor->ItemId->Id;
    const std::string of = what + " of item " + std::to_string(item) + " of unit " + std::to_string(id);
    if (followUp) {
        if (auto why = grenades_.CheckThrow(id, item, use->ActivationData.get(), StandsAt(*unit));
            !why.empty())
            return Refuse(actor, of + " (" + why + ")");
        if (!consumables_.PostActivation(id, item))
            return Refuse(actor, of + " (no accepted use waits for it)");
        grenades_.Thrown(id, item);
    } else {
        if (auto why = grenades_.CheckActivation(id, item, use->ActivationData.get(), actor); !why.empty())
            return Refuse(actor, of + " (" + why + ")");
        // Unlimited uses are a developer tool: only a developer server honours the toggle.
        const ConsumableAuthority::Decision d = consumables_.Activate(
            id, item, use->ActivationData.get(), Now(host), host.Developer() && infinite_consumables_);
        if (!d.Accepted) return Refuse(actor, of + " (" + d.Reason + ")");
        if (d.Heal) {
            // What the kit really healed, for the match report: a full unit gains nothing.
            const auto* health = damage_->Health(id);
            const Healed before{health ? health->HealAmount : 0.0f, health ? health->ArmorHealAmount : 0.0f};
            damage_->Heal(id, *d.Heal, d.HealType);
            if (health) {
                healed_[id].health += health->HealAmount - before.health;
                healed_[id].armor += health->ArmorHealAmount - before.armor;
            }
        }
        if (auto* grenade = dynamic_cast<const GrenadeActivationData*>(use->ActivationData.get()))
            grenades_.Activated(id, item, *grenade, Now(host));
        core::ConsoleLog::Log("Match host: accepted " + of);
    }
    // Every client, the sender included, shows the use from this broadcast.
    host.RaiseEvent({}, kServerEventCode, NetworkMessageCodec::Encode(use), 0, true);
}

}  // namespace fox::peers::matchhost
