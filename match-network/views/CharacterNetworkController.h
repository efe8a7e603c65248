#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/signals/SignalBus.h"
#include "engine/animation/Animator.h"
#include "engine/core/HandleGeneration.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "match-network/views/AimNetworkProcessor.h"
#include "match-network/views/AnimatorCachedParameters.h"
#include "match-network/views/AnimatorNetworkProcessor.h"
#include "match-network/views/IUpdatable.h"
#include "match-network/views/MovementNetworkProcessor.h"
#include "match-network/views/NetworkProcessor.h"
#include "match-network/views/PhotonView.h"
#include "match-network/views/SpeedProvider.h"
#include "match-network/views/SyncSettings.h"
#include "platform/room/IRoomClient.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/SpawnedData.h"

namespace fox::matchnet {

// The one component a unit's view observes: the owner writes the unit's motion and animation into
// the view's stream, every other client reads it and eases its copy of the unit toward it. The work
// is the processors', in the fixed order movement, aim, animator. Every unit writes or reads a record at
// each tick, so the processors are members called directly and the whole record goes in one go.
class CharacterNetworkController final : public engine::MonoBehaviour, public platform::room::IRoomObserved {
    FOX_CLASS(CharacterNetworkController, "CharacterNetworkController", engine::MonoBehaviour)
public:
    // What the unit's set-up provides.
    struct Data {
        engine::Ref<::fox::matchnet::PhotonView> PhotonView;
        engine::Ref<engine::Animator> TPVAnimator;
        engine::Ref<::fox::matchnet::AnimatorCachedParameters> AnimatorCachedParameters;
        engine::Ref<engine::Transform> UnitRootTransform;
        engine::Ref<SpeedProvider> UnitSpeedProvider;
        std::shared_ptr<::fox::matchnet::SyncSettings> SyncSettings;
        std::shared_ptr<shared::protocol::MoveData> MoveData;
        std::shared_ptr<shared::protocol::SpawnedData> SpawnData;
        std::shared_ptr<shared::protocol::IdIntData> IdIntData;
    };

    CharacterNetworkController() = default;
    // A copy is made by Instantiate; the unit's set-up initializes it for its own unit.
    CharacterNetworkController(const CharacterNetworkController& other) : MonoBehaviour(other) {}

    void Initialize(Data data, std::shared_ptr<core::SignalBus> signalBus);

    void OnEnable() override;
    void Update() override;
    void OnPhotonSerializeView(platform::room::RoomStream& stream,
                               const platform::room::ViewMessageInfo& info);
    void OnSerializeView(platform::room::RoomStream& stream,
                         const platform::room::ViewMessageInfo& info) override {
        OnPhotonSerializeView(stream, info);
    }

    // The processors in order (the members below).
    const std::vector<NetworkProcessor*>& NetworkProcessors() const { return _NetworkProcessors; }
    // The processor at `index` as a T (null when it is not one).
    template <class T>
    T* Processor(std::size_t index) const {
        return index < _NetworkProcessors.size() ? dynamic_cast<T*>(_NetworkProcessors[index]) : nullptr;
    }
    const Data& GetData() const { return _Data; }

private:
    bool IsSpawned() const { return _Data.SpawnData && _Data.SpawnData->IsSpawned; }
    // The view and speed meter from their handles, kept while no handle went null.
    struct Parts {
        PhotonView* view = nullptr;
        SpeedProvider* speed = nullptr;
    };
    const Parts& LiveParts() {
        if (parts_stamp_.Moved()) [[unlikely]]
            RefreshParts();
        return parts_;
    }
    // Out of line, so that the checks at every tick save no registers for it.
    [[gnu::noinline]] void RefreshParts();
    void Write(platform::room::RoomStream& stream, const platform::room::ViewMessageInfo& info);
    void Read(platform::room::RoomStream& stream, const platform::room::ViewMessageInfo& info,
              std::int32_t serverTimestamp);

    std::optional<MovementNetworkProcessor> movement_;
    std::optional<AimNetworkProcessor> aim_;
    std::optional<AnimatorNetworkProcessor> animator_;
    std::vector<NetworkProcessor*> _NetworkProcessors;
    engine::Ref<PhotonView> _PhotonView;
    std::vector<IUpdatable*> _UpdateableProcessors;
    Data _Data;
    Parts parts_;
    engine::HandleGenerationStamp parts_stamp_;
};

}  // namespace fox::matchnet
