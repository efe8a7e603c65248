/*
 * Registers the marker types and, on Awake, has the spawner instantiate its template under its own
 * transform.
 */
#include "core/components/SceneMarkers.h"

#include "engine/scene/Transform.h"

namespace fox::core {

void PrefabSpawner::Awake() {
    engine::Object::Instantiate(Prefab.get(), transform(), false);
}

}  // namespace fox::core

FOX_TYPE(fox::core::SelfPartData)
FOX_TYPE(fox::core::TeamMonoData)
FOX_TYPE(fox::core::ItemSocket)
FOX_TYPE(fox::core::PrefabSpawner)
