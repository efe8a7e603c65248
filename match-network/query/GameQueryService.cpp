#include "match-network/query/GameQueryService.h"

namespace fox::matchnet {

void GameQueryService::LoadService() {
    _Clients.clear();
    if (!_MatchData || !_MatchData->ClientsData) return;
    for (const auto& client : *_MatchData->ClientsData)
        _Clients.push_back(std::make_shared<QueryClientDescriptor>(client, this));
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::GameQueryService)
FOX_TYPE(fox::matchnet::QueryClientDescriptor)
