/*
 * Assembles the client's end of the match connection in the current container, starts connecting,
 * and takes it down again in a second task. The network service is built and connected last, after
 * the configs, message processor, room client, settings, codec and events provider are in place.
 * Parts that the host may supply are registered only when the container does not resolve them
 * already. The two tasks share no state of their own: the unload finds what it must stop through
 * the container.
 */
#include "match-network/startup/PhotonInitializationTask.h"

#include <memory>

#include "backend/utils/IPlayerIdProvider.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/ContainerExtensions.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "core/signals/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "match-network/configs/ClientConfigVersionsLibrary.h"
#include "match-network/configs/ClientConfigsService.h"
#include "match-network/connection/GameServerNetworkService.h"
#include "match-network/connection/MatchMessageCodec.h"
#include "match-network/connection/MessageHandlerProcessor.h"
#include "match-network/connection/MessageWrapper.h"
#include "match-network/connection/PhotonConnectionSettings.h"
#include "match-network/connection/PhotonEventsProvider.h"
#include "match-network/protocol/signals/MessageBase.h"
#include "match-network/utils/SphereDistributionConfig.h"
#include "platform/room/EnetRoomLink.h"

namespace fox::matchnet {

// The end of Run is not the end of the task: Complete() is called from the callback given to
// Connect. That callback holds a plain this, so the task object has to stay alive until the
// connection has answered.
void PhotonInitializationTask::Run() {
    core::ConsoleLog::Log("Run photon init task!");
    auto container = core::ContainerHolder::Container();
    // The observed units' directions travel as indices into the shipped set: every phone reads the one
    // asset before its match link starts.
    SphereDistributionConfig::LoadInstance();
    // The rules sets are the scene's asset unless the host registered its own.
    if (!container->Resolve<ClientConfigVersionsLibrary>())
        core::ContainerExtensions::RegisterUnityResource<ClientConfigVersionsLibrary>(
            *container, ClientConfigVersionsLibrary::ResourcePath);
    // Comes after the check above, so the versions library is already registered when this service
    // loads.
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<ClientConfigsService>(*container);
    // The logger is optional: registration is asked about before resolving, and without one the
    // wrapper is given null.
    container->RegisterInstance(std::make_shared<MessageWrapper<protocol::MessageBase>>(
        container->IsRegistred<core::ILogger>() ? container->Resolve<core::ILogger>() : nullptr));
    // One processor is registered under two types, so resolving the class or the interface gives
    // the same object. BuildUp comes first, so nobody can resolve a processor that has not been
    // through it.
    auto processor = std::make_shared<MessageHandlerProcessor>();
    container->BuildUp(processor);
    container->RegisterInstance(processor);
    container->RegisterInstance<IMessageProcessor>(processor);
    // The room client and the connection settings come from the host, else the defaults: ENet to the
    // local address table entry.
    if (!container->Resolve<platform::room::IRoomClient>())
        container->RegisterInstance<platform::room::IRoomClient>(
            std::shared_ptr<platform::room::IRoomClient>(platform::room::MakeEnetRoomClient()));
    // Settings from the host are left untouched. UpdateSettings runs only on the ones made here,
    // before they are registered.
    if (!container->Resolve<PhotonConnectionSettings>()) {
        auto settings = std::make_shared<PhotonConnectionSettings>();
        settings->UpdateSettings();
        container->RegisterInstance(settings);
    }
    if (!container->Resolve<INetworkMessageCodec>())
        container->RegisterInstance<INetworkMessageCodec>(std::make_shared<MatchMessageCodec>());
    // It pumps the room link, which lives from here to the battle's unload (which destroys it): it
    // must outlive the matchmaking scene.
    core::ContainerExtensions::RegisterUnitySingleton<PhotonEventsProvider>(*container, {}, true);
    container->Resolve<PhotonEventsProvider>();

    // The service is registered as itself and as IMessageSender before the signal goes out, so a
    // listener can already resolve either type. Initialize follows the signal, so listeners
    // receive a service that is not yet initialized and should not count on more.
    auto service = std::make_shared<GameServerNetworkService>();
    container->BuildUp(service);
    container->RegisterInstance(service);
    container->RegisterInstance<IMessageSender>(service);
    if (auto bus = container->Resolve<core::SignalBus>())
        bus->FireSignal(MessageSenderCreatedSignal{service});
    service->Initialize();
    core::ConsoleLog::Log("Waiting for connection to photon");
    // The identity is optional too: without a provider the player id is empty and the session is
    // 0. The session is set before Connect is called.
    auto ids = container->Resolve<backend::IPlayerIdProvider>();
    const std::string playerId = ids ? ids->PlayerId().ToString() : std::string();
    service->SetSession(ids ? ids->CurrentSession() : 0);
    service->Connect(
        playerId,
        [this] {
            core::ConsoleLog::Log("Connected to photon");
            Complete();
        },
        true);
}

// Runs to its end in one go and completes itself. Lookups are checked for null, so parts that were
// never set up are passed over. The versions library, room client, connection settings and codec
// are not unregistered by this task.
void PhotonUnloadTask::Run() {
    core::ConsoleLog::LogWarning("Unloading Photon!");
    auto container = core::ContainerHolder::Container();
    // The service is disconnected, then disposed, and only then are its two registrations removed.
    if (auto service = container->Resolve<GameServerNetworkService>()) {
        service->Disconnect();
        service->Dispose();
    }
    container->Unregister<IMessageSender>();
    container->Unregister<GameServerNetworkService>();
    // The provider is resolved before it is unregistered, because its game object is still needed
    // for the Destroy call.
    if (auto provider = container->Resolve<PhotonEventsProvider>()) {
        container->Unregister<PhotonEventsProvider>();
        engine::Object::Destroy(provider->gameObject());
    }
    container->Unregister<IMessageProcessor>();
    container->Unregister<MessageHandlerProcessor>();
    container->Unregister<MessageWrapper<protocol::MessageBase>>();
    if (auto configs = container->Resolve<ClientConfigsService>())
        core::ServiceInitializationExtensions::UnregisterAndUnloadService<ClientConfigsService>(*container,
                                                                                                configs);
    Complete();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::PhotonInitializationTask)
FOX_TYPE(fox::matchnet::PhotonUnloadTask)
