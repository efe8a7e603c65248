#include "match-network/views/CharacterNetworkController.h"

#include <utility>

#include "match-network/views/AimNetworkProcessor.h"
#include "match-network/views/AnimatorNetworkProcessor.h"
#include "match-network/views/MovementNetworkProcessor.h"

namespace fox::matchnet {

namespace {

// The players the room lists, as the room service counts them.
std::size_t PlayerCount(const platform::room::IRoomClient& client) {
    return client.InRoom() ? client.Room().Actors.size() : 0;
}

}  // namespace

void CharacterNetworkController::Initialize(Data data, std::shared_ptr<core::SignalBus> signalBus) {
    _Data = std::move(data);
    _PhotonView = _Data.PhotonView;
    PhotonView* view = _PhotonView.get();
    _NetworkProcessors.clear();
    _NetworkProcessors.push_back(std::make_unique<MovementNetworkProcessor>(
        _Data.UnitRootTransform.get(), _Data.UnitSpeedProvider.get(), view, _Data.SyncSettings,
        _Data.MoveData));
    _NetworkProcessors.push_back(std::make_unique<AimNetworkProcessor>(view));
    _NetworkProcessors.push_back(std::make_unique<AnimatorNetworkProcessor>(
        _Data.TPVAnimator.get(), _Data.AnimatorCachedParameters.get(), view, std::move(signalBus),
        _Data.IdIntData));
    _UpdateableProcessors.clear();
    for (const auto& processor : _NetworkProcessors) {
        if (auto* updatable = dynamic_cast<IUpdatable*>(processor.get()))
            _UpdateableProcessors.push_back(updatable);
    }
}

void CharacterNetworkController::OnEnable() {
    for (const auto& processor : _NetworkProcessors) processor->ClearCache();
}

void CharacterNetworkController::Update() {
    PhotonView* view = _PhotonView.get();
    if (view == nullptr || !IsSpawned()) return;
    platform::room::IRoomClient* client = view->LiveClient();
    if (!client || !client->InRoom()) return;
    const bool mine = view->IsMine();
    if (SpeedProvider* speed = _Data.UnitSpeedProvider.get()) speed->IsMine = mine;
    // The owner's unit moves by its own driver; only the others' copies follow the stream.
    if (!view->enabled() || mine || PlayerCount(*client) < 2) return;
    for (IUpdatable* processor : _UpdateableProcessors) processor->Update();
}

void CharacterNetworkController::OnPhotonSerializeView(platform::room::RoomStream& stream,
                                                       const platform::room::ViewMessageInfo& info) {
    PhotonView* view = _PhotonView.get();
    if (view == nullptr || !IsSpawned()) return;
    platform::room::IRoomClient* client = view->LiveClient();
    if (!client || PlayerCount(*client) <= 1) return;
    if (stream.IsWriting()) {
        for (const auto& processor : _NetworkProcessors) processor->Serialize(stream, info);
    } else {
        for (const auto& processor : _NetworkProcessors) processor->Deserialize(stream, info);
    }
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::CharacterNetworkController)
