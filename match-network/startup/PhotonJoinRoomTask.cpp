/*
 * Brings the client into the match's room and leaves the container with a loaded GameQueryService.
 * The master client publishes its own MatchData as room properties, while another client reads
 * that property back and replaces the container's copy with it. Run only sends the request; the
 * task then ends in OnRoomCreated or OnRoomJoined. It fails early when a dependency is missing,
 * and late when the room's data can't be read.
 */
#include "match-network/startup/PhotonJoinRoomTask.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "core/signals/SignalBus.h"
#include "match-network/connection/GameServerNetworkService.h"
#include "match-network/connection/MatchDataUpdatedSignal.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/query/GameQueryService.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"

namespace fox::matchnet {

using core::ConsoleLog;

namespace {

// Without a signal bus the update is silently skipped, so neither caller has to check for one.
void FireMatchDataUpdated(core::Container& container,
                          const std::shared_ptr<matchnet::match::MatchData>& data) {
    if (auto bus = container.Resolve<core::SignalBus>()) bus->FireSignal(MatchDataUpdatedSignal{data});
}

}  // namespace

void PhotonJoinRoomTask::Run() {
    ConsoleLog::Log("Run <b>" + std::string(GetType().Name()) + "</b>");
    // Subscribed before either request is sent, so no completion can slip past it. The
    // subscription is kept in a member because it has to last beyond Run, until the room answers.
    stopErrorHandling_ = OnComplete.Subscribe([](core::Task&) {
        if (auto bus = core::ContainerHolder::Container()->Resolve<core::SignalBus>())
            bus->FireSignal(StopErrorHandlingSignal{});
    });
    auto container = core::ContainerHolder::Container();
    auto clientMatchData = container->Resolve<matchmaker::ClientMatchData>();
    auto service = container->Resolve<GameServerNetworkService>();
    // Both branches below use these two objects, so a missing one fails the task here and no
    // request is sent.
    if (!clientMatchData || !service) {
        Fail(std::logic_error("PhotonJoinRoomTask needs ClientMatchData and GameServerNetworkService"));
        return;
    }
    if (clientMatchData->MasterClient) {
        service->CreateRoom(clientMatchData->RoomName,
                            service->CreateRoomProperties(container->Resolve<matchnet::match::MatchData>()),
                            [this] { OnRoomCreated(); });
    } else {
        service->JoinRoom(clientMatchData->RoomName, [this] { OnRoomJoined(); });
    }
}

// Complete() comes before the update signal here, while OnRoomJoined fires the signal first. What
// follows Complete() uses only the local container and no member of the task.
void PhotonJoinRoomTask::OnRoomCreated() {
    auto container = core::ContainerHolder::Container();
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<GameQueryService>(*container);
    // A hosted search answers the matchmaker only now that the room exists.
    if (container->IsRegistred<MatchmakingService>())
        if (auto matchmaking = container->Resolve<MatchmakingService>()) matchmaking->OnRoomCreated(true);
    Complete();
    FireMatchDataUpdated(*container, container->Resolve<matchnet::match::MatchData>());
}

// The container is not changed until the property has been found and decoded, so a failed read
// leaves the earlier MatchData registered.
void PhotonJoinRoomTask::OnRoomJoined() {
    ConsoleLog::Log("Joined photon room");
    ConsoleLog::Log("Replace MatchData With MasterData");
    auto container = core::ContainerHolder::Container();
    auto client = container->Resolve<platform::room::IRoomClient>();
    std::shared_ptr<matchnet::match::MatchData> data;
    // The property comes from the room: a missing or unreadable one ends the task as failed rather
    // than leaving a battle without its match.
    try {
        // Without a room client an empty set stands in, so that case is reported as a missing
        // property. The conditional yields a temporary, which the const reference keeps alive to
        // the end of the try block.
        const auto& properties = client ? client->Room().CustomProperties : platform::room::RoomProperties{};
        const auto found = properties.find(matchnet::match::MatchData::ConfigKey);
        if (found == properties.end()) throw std::runtime_error("the room has no MatchData property");
        data = platform::LZ4MessagePackSerializer::Deserialize<matchnet::match::MatchData>(found->second);
        if (!data) throw std::runtime_error("the room's MatchData property is null");
    } catch (const std::exception& e) {
        ConsoleLog::LogError(rt::Format("Can't read the room's match data: {0}", e.what()));
        // Only the message text is passed on; the type of the caught exception is not kept.
        Fail(std::runtime_error(e.what()));
        return;
    }
    // The old description is removed and the room's registered before the signal fires and the
    // query service loads, so both of them meet the new data.
    container->Unregister<matchnet::match::MatchData>();
    container->RegisterInstance<matchnet::match::MatchData>(data);
    FireMatchDataUpdated(*container, data);
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<GameQueryService>(*container);
    Complete();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::PhotonJoinRoomTask)
