#pragma once

#include <memory>
#include <string_view>

#include "ui/markers/SceneMarkerViews.h"

namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// The sample weapon models ("Prefabs/Weapons/Models/<name>", behind the reference assets
// "Prefabs/Weapons/<name>" and, for third-person bodies, "Prefabs/Weapons/<name>_TPS") with their
// sockets, and the upgrade parts ("Prefabs/Weapons/Upgrades/Models/<name>", behind
// "Prefabs/Weapons/Upgrades/<name>").
void RegisterWeaponPrefabs(engine::ResourceStore& resources);

// The link of a weapon socket, "Scope", "Barrel", "Magazine" or "Bullet": a body's socket and the
// upgrade parts mounted on it carry the same one.
const std::shared_ptr<ui::Link>& WeaponSocketLink(std::string_view socket);

// The one grip link of the sample: every gun's grip point and every person's rig target carry it.
const std::shared_ptr<ui::Link>& WeaponGripLink();

}  // namespace fox::content
