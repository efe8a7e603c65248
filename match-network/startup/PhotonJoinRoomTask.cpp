#include "match-network/startup/PhotonJoinRoomTask.h"

#include <stdexcept>

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "core/signals/SignalBus.h"
#include "match-network/connection/GameServerNetworkService.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "match-network/matchmaking/MatchmakingSignals.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/room/IRoomClient.h"

namespace fox::matchnet {

platform::room::RoomProperties PhotonJoinRoomTask::MakeRoomProperties(const match::MatchData& matchData) {
    platform::room::RoomProperties properties;
    properties[match::MatchData::ConfigKey] = platform::LZ4MessagePackSerializer::Serialize(matchData);
    return properties;
}

std::shared_ptr<match::MatchData> PhotonJoinRoomTask::ReadMatchData(
    const platform::room::RoomProperties& properties) {
    auto it = properties.find(match::MatchData::ConfigKey);
    if (it == properties.end()) return nullptr;
    return platform::LZ4MessagePackSerializer::Deserialize<match::MatchData>(it->second);
}

void PhotonJoinRoomTask::Run() {
    core::ConsoleLog::Log("Run <b>" + GetType().FullName() + "</b>");
    auto container = core::ContainerHolder::Container();
    auto bus = container->Resolve<core::SignalBus>();
    OnComplete.Add([bus](core::Task&) {
        if (bus) bus->FireSignal(StopErrorHandlingSignal{});
    });
    auto service = container->Resolve<GameServerNetworkService>();
    auto client = container->Resolve<matchmaker::ClientMatchData>();
    auto matchData = container->Resolve<match::MatchData>();
    if (!service || !client || !matchData)
        return Fail(
            std::logic_error("PhotonJoinRoomTask needs the match link, the client match data and the match"));
    if (client->MasterClient) {
        service->CreateRoom(client->RoomName, MakeRoomProperties(*matchData), [this, container] {
            if (auto matchmaking = container->Resolve<MatchmakingService>()) matchmaking->OnRoomCreated(true);
            Complete();
        });
        return;
    }
    service->JoinRoom(client->RoomName, [this, container] {
        core::ConsoleLog::Log("Joined photon room");
        core::ConsoleLog::Log("Replace MatchData With MasterData");
        auto room = container->Resolve<platform::room::IRoomClient>();
        auto hosted = room ? ReadMatchData(room->Room().CustomProperties) : nullptr;
        if (!hosted) return Fail(std::runtime_error("The room holds no match data"));
        container->Unregister<match::MatchData>();
        container->RegisterInstance(hosted);
        Complete();
    });
}

}  // namespace fox::matchnet
