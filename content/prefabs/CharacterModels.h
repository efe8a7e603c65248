#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/views/BodyPartView.h"

// The sample character's skeleton and its skinned body parts: the worn equipment's models and the
// plain parts a bare character wears.
namespace fox::content {

// The armature's bones in their order: a person of 1.8 standing on the origin, facing +z, "Hips"
// first and every bone after its parent.
const std::vector<std::string_view>& ArmatureBoneNames();

// Builds the bones under `parent` in their rest pose; answers them in ArmatureBoneNames' order.
std::vector<engine::Transform*> BuildArmatureBones(engine::Transform& parent);

// The link of a body-part slot: "Helmet", "Body", "Legs", or "Skin" (the bare head and arms, which
// no equipment replaces). One object per name, shared by every part of the slot.
const std::shared_ptr<ui::Link>& BodyPartSlot(std::string_view name);

// The plain parts of a bare character, one per slot ("DefaultSkin", "DefaultHair", "DefaultShirt",
// "DefaultTrousers"), skinned to `bones` (BuildArmatureBones' answer) under `parent`.
std::vector<ui::BodyPartView*> BuildDefaultBodyParts(engine::Transform& parent,
                                                     const std::vector<engine::Transform*>& bones);

// The worn equipment's models "Prefabs/Equipment/Models/<name>" behind the reference assets
// "Prefabs/Equipment/<name>": a BodyPartView of the item's slot, its own copy of the armature and its
// mesh skinned to that copy, to be bound to a character's bones by name.
void RegisterEquipmentModels(engine::ResourceStore& resources);

}  // namespace fox::content
