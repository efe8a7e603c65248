#include "match-network/query/GameQueryService.h"

#include <exception>

namespace fox::matchnet {

void GameQueryService::LoadService() {
    if (_MatchData && _ClientMatchData) {
        // The match data comes from the room: one the converter cannot read leaves the local player
        // unknown (-1) instead of failing the join.
        try {
            idConverter_ = std::make_shared<matchnet::match::MatchDataIdConverter>(_MatchData, _Logger);
            localPlayerStringId_ = _ClientMatchData->LocalPlayer;
            _LocalPlayerIntId = idConverter_->GetIntClientId(localPlayerStringId_);
            _AlliedTeamId = idConverter_->GetClientTeam(localPlayerStringId_);
            _HostileTeamId = _AlliedTeamId == 0 ? 1 : 0;
        } catch (const std::exception& e) {
            if (_Logger) _Logger->LogError(std::string("GameQueryService: ") + e.what());
        }
    }
    _Clients.clear();
    if (!_MatchData || !_MatchData->ClientsData) return;
    for (const auto& client : *_MatchData->ClientsData)
        _Clients.push_back(std::make_shared<QueryClientDescriptor>(client, this));
}

void GameQueryService::UnloadService() {}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::GameQueryService)
FOX_TYPE(fox::matchnet::QueryClientDescriptor)
