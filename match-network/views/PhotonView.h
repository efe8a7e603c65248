#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "platform/room/IRoomClient.h"

namespace fox::matchnet {

enum class ViewSynchronization { Off, ReliableDeltaCompressed, Unreliable, UnreliableOnChange };
enum class OwnershipOption { Fixed, Takeover, Request };

// A scene object's view in the room: its id, its owner (the room's record of who writes it) and
// the components it observes, which write its stream on the owner and read it everywhere else.
class PhotonView final : public engine::MonoBehaviour, public platform::room::IRoomObserved {
    FOX_CLASS(PhotonView, "Photon.Pun.PhotonView", engine::MonoBehaviour)
public:
    PhotonView() = default;
    PhotonView(const PhotonView& other);
    ~PhotonView() override;

    // Binds the view to the room client under its id (a view id of the room, shared by every client).
    void Setup(const std::shared_ptr<platform::room::IRoomClient>& client, std::int32_t viewId);
    std::int32_t ViewID() const { return view_id_; }
    // The room client, while it lives.
    std::shared_ptr<platform::room::IRoomClient> Client() const { return client_.lock(); }
    // The same without taking a share, for the serialization path (main thread, within one call).
    platform::room::IRoomClient* LiveClient() const { return client_.expired() ? nullptr : raw_client_; }

    // The actor the room has as this view's writer (0: none yet).
    std::int32_t OwnerActorNr() const;
    bool IsMine() const;
    // Makes `actor` the owner: this client claims the view when it is the one named; another
    // client's claim reaches us through the room.
    void SetOwnerActorNr(std::int32_t actor);

    ViewSynchronization Synchronization = ViewSynchronization::UnreliableOnChange;
    OwnershipOption OwnershipTransfer = OwnershipOption::Fixed;

    // Replaces the observed components with this one alone.
    void SetObserved(engine::Component* component);
    void AddObserved(engine::Component* component);
    std::vector<engine::Component*> ObservedComponents() const;

    void OnSerializeView(platform::room::RoomStream& stream,
                         const platform::room::ViewMessageInfo& info) override;
    void OnDestroy() override;

private:
    struct Observed {
        engine::Ref<engine::Component> component;
        platform::room::IRoomObserved* observer = nullptr;
    };
    void Unbind();

    std::weak_ptr<platform::room::IRoomClient> client_;
    platform::room::IRoomClient* raw_client_ = nullptr;
    std::int32_t view_id_ = 0;
    bool bound_ = false;
    std::vector<Observed> observed_;
};

}  // namespace fox::matchnet
