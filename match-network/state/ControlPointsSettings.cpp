/*
 * Turns a map layout's control points into scene objects and publishes them through the game
 * container. Create builds the tree, Awake collects the views and registers the settings, and
 * OnDestroy withdraws the registration.
 */
#include "match-network/state/ControlPointsSettings.h"

#include "core/di/GameContainer.h"
#include "core/scenes/SceneSceneObject.h"

#include <string>

#include "engine/scene/GameObject.h"

namespace fox::matchnet {

// The list is filled before registering, so whoever gets this object from the container finds it
// complete.
void ControlPointsSettings::Awake() {
    controlPointsLevelViews_ = GetComponentsInChildren<ControlPointLevelView>(true);
    core::RegisterSceneObject<core::GameContainer>(this);
}

void ControlPointsSettings::OnDestroy() {
    core::UnregisterSceneObject<core::GameContainer>(this);
}

ControlPointsSettings* ControlPointsSettings::Create(const matchnet::match::MapLayout& layout) {
    // The views exist before the settings awake, so that it finds them.
    auto* root = engine::GameObject::Create("ControlPoints");
    // While the root is inactive its components do not awake, so each view has its Id, Name and
    // Radius before activation at the end sets off the Awake calls.
    root->SetActive(false);
    for (const auto& point : layout.ControlPoints) {
        auto* child =
            engine::GameObject::Create("ControlPoint " + std::to_string(point.Id), root->transform());
        child->transform()->set_position(engine::Vector3(point.Centre.x, point.Centre.y, point.Centre.z));
        auto* view = child->AddComponent<ControlPointLevelView>();
        view->Id = point.Id;
        // The child is already attached, so the count includes it: the first gives (1 - 1) % 26 =
        // 0, hence "A". The 27th wraps round to "A" again, so only Id can tell such points apart.
        view->Name = std::string(1, static_cast<char>('A' + (root->transform()->childCount() - 1) % 26));
        view->Radius = point.Radius;
    }
    auto* settings = root->AddComponent<ControlPointsSettings>();
    root->SetActive(true);
    return settings;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ControlPointsSettings)
