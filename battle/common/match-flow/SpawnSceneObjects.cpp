/*
 * Links the map's spawn objects to the battle: the settings components stay registered with
 * GameContainer from Awake to OnDestroy, and a spawn point's trigger announces when its unit
 * leaves. Groups and points are gathered from the hierarchy, inactive children included.
 */
#include "battle/common/match-flow/SpawnSceneObjects.h"

#include "core/di/GameContainer.h"
#include "core/scenes/SceneSceneObject.h"

#include "battle/common/utils/DataContainer.h"
#include "core/logging/ConsoleLog.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LocalData.h"

namespace fox::battle {

void SpawnPointObserver::OnTriggerExit(engine::Collider& other) {
    auto* object = other.gameObject();
    // Searching the parents as well lets a collider on a child part count for its whole unit.
    auto* container = object ? object->GetComponentInParent<DataContainer>(true) : nullptr;
    const std::string name = object ? object->name() : std::string();
    auto id = container ? container->GetData<shared::protocol::IdIntData>() : nullptr;
    if (!id) {
        core::ConsoleLog::LogError("Can't find IdIntData on object " + name, this);
        return;
    }
    auto local = container->GetData<shared::protocol::LocalData>();
    if (!local) {
        core::ConsoleLog::LogError("Can't find LocalData on object " + name, this);
        return;
    }
    // With owner 7, unit 9 walking off changes nothing, nor does a unit that is not local. The
    // event fires before the reset, so its handlers can still read Owner(); the reset keeps a
    // second exit from announcing the point again.
    if (local->_IsLocal && local->IsLocal() && id->Id == _Owner) {
        OnPointFree.Invoke(_ClientID, this);
        _Owner = NoOwner;
    }
}

void PlayersSpawnGroup::OnValidate() {
    // A filled list keeps its order, and with it the points' indices.
    if (!SpawnPoints.empty()) return;
    for (auto* view : gameObject()->GetComponentsInChildren<SpawnView>(true)) SpawnPoints.emplace_back(view);
}

void PlayersSpawnSettings::Awake() {
    // Collected before registering, so whoever receives the settings finds the groups filled.
    CollectGroups();
    core::RegisterSceneObject<core::GameContainer>(this);
}

void PlayersSpawnSettings::OnDestroy() {
    core::UnregisterSceneObject<core::GameContainer>(this);
}

void SpawnGroupSceneObject::Awake() {
    core::RegisterSceneObject<core::GameContainer>(this);
}

void SpawnGroupSceneObject::OnDestroy() {
    core::UnregisterSceneObject<core::GameContainer>(this);
}

void PlayersSpawnSettings::CollectGroups() {
    Groups.clear();
    for (auto* group : gameObject()->GetComponentsInChildren<PlayersSpawnGroup>(true))
        Groups.emplace_back(group);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::PlayersSpawnGroup)
FOX_TYPE(fox::battle::PlayersSpawnSettings)
FOX_TYPE(fox::battle::RespawnCameraView)
FOX_TYPE(fox::battle::SpawnDummyView)
FOX_TYPE(fox::battle::SpawnGroupSceneObject)
FOX_TYPE(fox::battle::SpawnPointObserver)
FOX_TYPE(fox::battle::SpawnView)
