#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/cameras/CameraViews.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::battle {

// One spawn point: its transform's position and facing.
class SpawnView : public core::View {
    FOX_CLASS(SpawnView, "Gameplay.Spawn.SpawnView", core::View)
};

// A spawn marker that only shows where it stands (the editor drew it).
class SpawnDummyView final : public SpawnView {
    FOX_CLASS(SpawnDummyView, "Gameplay.Spawn.SpawnDummyView", SpawnView)
};

// The trigger on a spawn point that tells when the unit placed there walks off it.
class SpawnPointObserver final : public engine::MonoBehaviour, public engine::IPhysicsMessages {
    FOX_CLASS(SpawnPointObserver, "Gameplay.Spawn.SpawnPointObserver", engine::MonoBehaviour)
public:
    static constexpr std::int32_t NoOwner = -999;

    void SetOwner(std::int32_t unitId, std::string clientId) {
        _Owner = unitId;
        _ClientID = std::move(clientId);
    }
    std::int32_t Owner() const { return _Owner; }
    const std::string& ClientID() const { return _ClientID; }

    void OnTriggerExit(engine::Collider& other) override;

    // The owning client's text id and this observer.
    rt::Event<const std::string&, SpawnPointObserver*> OnPointFree;

private:
    std::int32_t _Owner = NoOwner;
    std::string _ClientID;
};

// A group of spawn points; a point's index is its index here.
class PlayersSpawnGroup final : public engine::MonoBehaviour {
    FOX_CLASS(PlayersSpawnGroup, "Gameplay.Spawn.PlayersSpawnGroup", engine::MonoBehaviour)
public:
    // Fills an empty point list with the spawn views below the group.
    void OnValidate();

    std::vector<engine::Ref<SpawnView>> SpawnPoints;
    std::uint8_t DefaultTeamOwner = 0;
};

// The map's spawn groups, every group below it (inactive ones too) in hierarchy order; a group's id
// is its index.
class PlayersSpawnSettings final : public engine::MonoBehaviour {
    FOX_CLASS(PlayersSpawnSettings, "Gameplay.Spawn.PlayersSpawnSettings", engine::MonoBehaviour)
public:
    // The battle's services receive it from the battle container.
    void Awake() override;
    void OnDestroy() override;
    void CollectGroups();

    std::vector<engine::Ref<PlayersSpawnGroup>> Groups;
};

// A team's respawn camera: a virtual camera above the others in priority, live while the camera
// service has its object on.
class RespawnCameraView final : public cameras::VirtualCameraHolderView {
    FOX_CLASS(RespawnCameraView, "Gameplay.Spawn.RespawnCameraView", cameras::VirtualCameraHolderView)
public:
    static constexpr int Priority = 20;
    // The follow offset of its transposer.
    void SetPosition(float x, float y, float z) { SetFollowOffset({x, y, z}); }
};

// The spawn groups and the respawn cameras by team index, for the cameras and the bots.
class SpawnGroupSceneObject final : public engine::MonoBehaviour {
    FOX_CLASS(SpawnGroupSceneObject, "Gameplay.Spawn.SpawnGroupSceneObject", engine::MonoBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;

    std::vector<engine::Ref<PlayersSpawnGroup>> PlayersSpawnGroups;
    std::vector<engine::Ref<RespawnCameraView>> PlayerRespawnCameras;
};

}  // namespace fox::battle
