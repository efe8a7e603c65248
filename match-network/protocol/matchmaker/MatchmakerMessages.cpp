/*
 * Supplies the stub match's two rules: its master is the first party entry that is no bot, and
 * leaving turns a participant into a bot, so mastership passes on.
 */
#include "match-network/protocol/matchmaker/MatchmakerMessages.h"

#include "core/logging/ConsoleLog.h"

namespace fox::matchnet::matchmaker {

std::shared_ptr<MatchmakerRequest> StubMatch::Master() const {
    for (const auto& p : SimpleParty)
        if (p && !p->IsBot) return p;
    return nullptr;
}

void StubMatch::Leave(const rt::Guid& id, bool) {
    core::ConsoleLog::Log("Leaving match '" + Id.ToString() + "' user '" + id.ToString() + "'");
    for (const auto& p : SimpleParty)
        if (p && p->PlayerId == id) p->IsBot = true;
}

}  // namespace fox::matchnet::matchmaker
