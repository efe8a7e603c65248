#pragma once

#include <memory>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/data/ClientData.h"
#include "runtime/Object.h"

namespace fox::matchnet {

class GameQueryService;

// One client of the match as queries see it.
class QueryClientDescriptor final : public rt::Object {
    FOX_CLASS(QueryClientDescriptor, "QueryClientDescriptor", rt::Object)
public:
    QueryClientDescriptor(std::shared_ptr<match::ClientData> clientData, GameQueryService* gameQueryService)
        : _ClientData(std::move(clientData)), _GameQueryService(gameQueryService) {}

    bool IsBot() const { return _ClientData && _ClientData->DriverType == protocol::DriverType::Bot; }
    const std::shared_ptr<match::ClientData>& ClientData() const { return _ClientData; }
    GameQueryService* QueryService() const { return _GameQueryService; }

private:
    std::shared_ptr<match::ClientData> _ClientData;
    // The service owns its descriptors.
    GameQueryService* _GameQueryService;
};

// The match's clients for queries, one descriptor each, in the match's client order.
class GameQueryService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(GameQueryService, "GameQueryService", rt::Object, core::ILoadableService)
    FOX_DEPENDENCIES(GameQueryService, FOX_DEPENDENCY(_MatchData))
public:
    void LoadService() override;
    const std::vector<std::shared_ptr<QueryClientDescriptor>>& Clients() const { return _Clients; }

private:
    std::shared_ptr<match::MatchData> _MatchData;
    std::vector<std::shared_ptr<QueryClientDescriptor>> _Clients;
};

}  // namespace fox::matchnet
