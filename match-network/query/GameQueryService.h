#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/logging/ILogger.h"
#include "core/signals/SignalBus.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/data/ClientData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "runtime/Object.h"
#include "shared-logic/data/OwnerData.h"

namespace fox::matchnet {

class GameQueryService;

// One client of the match as queries see it.
class QueryClientDescriptor final : public rt::Object {
    FOX_CLASS(QueryClientDescriptor, "QueryClientDescriptor", rt::Object)
public:
    QueryClientDescriptor(std::shared_ptr<matchnet::match::ClientData> clientData,
                          GameQueryService* gameQueryService)
        : _ClientData(std::move(clientData)), _GameQueryService(gameQueryService) {}

    bool IsBot() const { return _ClientData && _ClientData->DriverType == shared::protocol::DriverType::Bot; }
    const std::shared_ptr<matchnet::match::ClientData>& ClientData() const { return _ClientData; }
    GameQueryService* QueryService() const { return _GameQueryService; }

private:
    std::shared_ptr<matchnet::match::ClientData> _ClientData;
    // The service owns its descriptors.
    GameQueryService* _GameQueryService;
};

// Who the local player is in the battle (its client ids and its team) and the match's clients for
// queries, one descriptor each, in the match's client order.
class GameQueryService final : public rt::Object,
                               public core::ILoadableService,
                               public core::IUnloadableService {
    FOX_CLASS(GameQueryService, "GameQueryService", rt::Object, core::ILoadableService,
              core::IUnloadableService)
    FOX_DEPENDENCIES(GameQueryService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_ClientMatchData),
                     FOX_DEPENDENCY(_MatchData), FOX_DEPENDENCY(_Logger))
public:
    void LoadService() override;
    void UnloadService() override;
    const std::vector<std::shared_ptr<QueryClientDescriptor>>& Clients() const { return _Clients; }

    std::uint8_t AlliedTeamId() const { return _AlliedTeamId; }
    // The match has exactly two teams, 0 and 1.
    std::uint8_t HostileTeamId() const { return _HostileTeamId; }
    const std::string& LocalPlayerStringId() const { return localPlayerStringId_; }
    std::int32_t LocalPlayerIntId() const { return _LocalPlayerIntId; }
    // Null until loaded, and when the match data cannot be read.
    const std::shared_ptr<matchnet::match::MatchDataIdConverter>& IdConverter() const { return idConverter_; }

    // Owner ids are client ids.
    bool IsLocalPlayer(const shared::protocol::OwnerData& ownerData) const {
        return ownerData.Owner == _LocalPlayerIntId;
    }

private:
    std::uint8_t _AlliedTeamId = 0;
    std::uint8_t _HostileTeamId = 1;
    std::string localPlayerStringId_;
    std::int32_t _LocalPlayerIntId = -1;
    std::shared_ptr<matchnet::match::MatchDataIdConverter> idConverter_;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<matchnet::matchmaker::ClientMatchData> _ClientMatchData;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<core::ILogger> _Logger;
    std::vector<std::shared_ptr<QueryClientDescriptor>> _Clients;
};

}  // namespace fox::matchnet
