#pragma once

#include "core/di/MenuContainer.h"
#include "core/scenes/SceneSceneObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"

// The menu scene's turntable points, which register in the menu container once the scene has loaded
// so that the preview services receive them.
namespace fox::menu {

// The arsenal's weapon: the point's own node turns; models are fitted under Host; per-item overrides
// rotate and scale RotationNode.
class WeaponPreviewPoint final : public core::SceneGameObject<core::MenuContainer> {
    FOX_CLASS(WeaponPreviewPoint, "MainMenu.Preview.WeaponPreviewPoint",
              core::SceneGameObject<core::MenuContainer>)
public:
    engine::Ref<engine::Transform> Host;
    engine::Ref<engine::Transform> RotationNode;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(Host);
        remap(RotationNode);
    }
};

// The shop offer's item: weapons fitted under Host, dolls placed under UnitHost; the children of
// WeaponHost and UnitHost are hidden between items.
class OfferPreviewPoint final : public core::SceneGameObject<core::MenuContainer> {
    FOX_CLASS(OfferPreviewPoint, "MainMenu.Preview.OfferPreviewPoint",
              core::SceneGameObject<core::MenuContainer>)
public:
    engine::Ref<engine::Transform> WeaponHost;
    engine::Ref<engine::Transform> UnitHost;
    engine::Ref<engine::Transform> Host;
    engine::Ref<engine::Transform> RotationNode;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(WeaponHost);
        remap(UnitHost);
        remap(Host);
        remap(RotationNode);
    }
};

// The player's unit stands under this node.
class UnitPreviewPoint final : public core::SceneGameObject<core::MenuContainer> {
    FOX_CLASS(UnitPreviewPoint, "MainMenu.Preview.UnitPreviewPoint",
              core::SceneGameObject<core::MenuContainer>)
};

// The node under which the shop puts an offer's theme objects.
class OfferStylePrefabPoint final : public core::SceneGameObject<core::MenuContainer> {
    FOX_CLASS(OfferStylePrefabPoint, "MainMenu.Preview.OfferStylePrefabPoint",
              core::SceneGameObject<core::MenuContainer>)
};

// Where the camera looks: a world point and a shift of the camera.
struct CameraPosition {
    engine::Vector3 ViewPoint;
    engine::Vector3 Offset;

    // Within 0.1 of each other in both view point and offset.
    bool Equals(const CameraPosition* other) const {
        if (!other) return false;
        return (ViewPoint - other->ViewPoint).sqrMagnitude() < 0.01f &&
               (Offset - other->Offset).sqrMagnitude() < 0.01f;
    }
};

}  // namespace fox::menu
