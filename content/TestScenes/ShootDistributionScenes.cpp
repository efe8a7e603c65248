/*
 * Builds one of three test scenes that differ solely in the component type given to a shared
 * template, so a change to the layout reaches all three.
 */
#include "content/TestScenes/ShootDistributionScenes.h"

#include "devtools/test-scenes/ShootDestributionTest.h"
#include "engine/scene/GameObject.h"

namespace fox::content {

namespace {

// `TLaw` must be a component with a `TestObject` field that takes a reference to a game object.
template <class TLaw>
void BuildShotCloudScene() {
    // Outside the cloud, so that clearing the cloud keeps it, and below its plane.
    auto* marker = engine::GameObject::Create("ShotMarker");
    marker->transform()->set_position({0.0f, -1.0f, 0.0f});
    auto* cloud = engine::GameObject::Create("Cloud");
    cloud->AddComponent<TLaw>()->TestObject = engine::Ref<engine::GameObject>(marker);
}

}  // namespace

void BuildShootDestributionTestScene(engine::Scene) {
    BuildShotCloudScene<devtools::ShootDestributionTest>();
}

void BuildGaussianShootDestributionTestScene(engine::Scene) {
    BuildShotCloudScene<devtools::GaussianShootDestributionTest>();
}

void BuildLegacyShootDestributionTestScene(engine::Scene) {
    BuildShotCloudScene<devtools::LegacyShootDestributionTest>();
}

}  // namespace fox::content
