/*
 * Ties a scene object to one view id in the room and passes that id's stream to the observed
 * components. Setup registers the view with the client, and Unbind takes it out again on a new
 * Setup, on destroy or in the destructor. Ownership is not stored here: it is asked of the client
 * each time, and without a live client the owner reads as 0 and IsMine as false.
 */
#include "match-network/views/PhotonView.h"

namespace fox::matchnet {

// Copies the two settings alone. The copy starts unbound with no observed components, so it needs
// its own Setup, and its end does not unregister the source's id.
PhotonView::PhotonView(const PhotonView& other)
    : MonoBehaviour(other),
      Synchronization(other.Synchronization),
      OwnershipTransfer(other.OwnershipTransfer) {}

PhotonView::~PhotonView() {
    Unbind();
}

void PhotonView::Setup(const std::shared_ptr<platform::room::IRoomClient>& client, std::int32_t viewId) {
    // Must come before the new client and id are stored, since Unbind unregisters with the old
    // ones.
    Unbind();
    client_ = client;
    raw_client_ = client.get();
    view_id_ = viewId;
    if (client) bound_ = client->RegisterView(viewId, this);
}

void PhotonView::Unbind() {
    if (!bound_) return;
    // Cleared first, so OnDestroy followed by the destructor unregisters just once.
    bound_ = false;
    if (auto client = client_.lock()) client->UnregisterView(view_id_);
}

std::int32_t PhotonView::OwnerActorNr() const {
    platform::room::IRoomClient* client = LiveClient();
    return client ? client->ViewOwner(view_id_) : 0;
}

bool PhotonView::IsMine() const {
    platform::room::IRoomClient* client = LiveClient();
    return client && client->InRoom() && client->IsMine(view_id_);
}

void PhotonView::SetOwnerActorNr(std::int32_t actor) {
    auto client = client_.lock();
    if (!client || !client->InRoom() || actor != client->LocalActorNumber() || client->IsMine(view_id_))
        return;
    // The room hands an owned view to another only by a takeover, which it allows the master alone.
    if (client->ViewOwner(view_id_) == 0) {
        client->ClaimView(view_id_);
    } else if (OwnershipTransfer == OwnershipOption::Takeover) {
        // With local actor 2 and the room naming 1 as owner, a Takeover view sends this request,
        // while a Fixed one leaves the owner as it is.
        client->RequestOwnership(view_id_);
    }
}

void PhotonView::SetObserved(engine::Component* component) {
    observed_.clear();
    AddObserved(component);
}

void PhotonView::AddObserved(engine::Component* component) {
    // A component that is null or not an IRoomObserved is left out without an error; after
    // SetObserved the list is then empty.
    if (auto* observer = dynamic_cast<platform::room::IRoomObserved*>(component))
        observed_.push_back(Observed{component, observer});
}

std::vector<engine::Component*> PhotonView::ObservedComponents() const {
    std::vector<engine::Component*> out;
    for (const Observed& o : observed_) {
        if (engine::Component* c = o.component.get()) out.push_back(c);
    }
    return out;
}

void PhotonView::OnSerializeView(platform::room::RoomStream& stream,
                                 const platform::room::ViewMessageInfo& info) {
    if (Synchronization == ViewSynchronization::Off) return;
    // Only the owner's state is taken, whatever the room relays.
    if (stream.IsReading() && info.Sender != OwnerActorNr()) return;
    // The list order is the stream order, so each client must add its components in the same
    // order. The raw observer pointer is used only after the Ref shows its component still exists.
    for (const Observed& o : observed_) {
        if (o.component) o.observer->OnSerializeView(stream, info);
    }
}

void PhotonView::OnDestroy() {
    Unbind();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::PhotonView)
