#pragma once

#include <memory>

#include "ui/markers/SceneMarkerViews.h"

namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// The sample weapon models ("Prefabs/Weapons/Models/<name>", behind the reference assets
// "Prefabs/Weapons/<name>").
void RegisterWeaponPrefabs(engine::ResourceStore& resources);

// The one grip link of the sample: every gun's grip point and every person's rig target carry it.
const std::shared_ptr<ui::Link>& WeaponGripLink();

}  // namespace fox::content
