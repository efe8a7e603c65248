#include "content/prefabs/MenuScene.h"

#include <initializer_list>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "menu/arsenal/context/ArsenalBackgroundAnimatorView.h"
#include "menu/arsenal/models/PreviewPoints.h"
#include "menu/arsenal/screen/ArsenalViews.h"

namespace fox::content {

namespace {

// An animator whose controller knows these triggers; no clips, one idle state.
engine::Animator* TriggerAnimator(engine::GameObject& object, const char* name,
                                  std::initializer_list<const char*> triggers) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    for (const char* trigger : triggers)
        controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
    controller->layers = {engine::AnimatorControllerLayer{"Base Layer", 1, false, {{"Idle"}}, "Idle", {}}};
    auto* animator = object.AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    return animator;
}

// A turntable point at `position` with its rotation node and, below it, the host models are fitted to.
template <class TPoint>
TPoint* PreviewPoint(const char* name, engine::Vector3 position) {
    auto* object = engine::GameObject::Create(name);
    object->transform()->set_position(position);
    return object->AddComponent<TPoint>();
}

engine::Transform* PreviewNode(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->transform();
}

void BuildPreviewPoints() {
    auto* weapon = PreviewPoint<menu::WeaponPreviewPoint>("WeaponPreviewPoint", {0, 1.2f, 1.5f});
    weapon->RotationNode = engine::Ref<engine::Transform>(PreviewNode("RotationNode", weapon->transform()));
    weapon->Host = engine::Ref<engine::Transform>(PreviewNode("Host", weapon->RotationNode.get()));
    auto* offer = PreviewPoint<menu::OfferPreviewPoint>("OfferPreviewPoint", {-3, 1.2f, 1.5f});
    offer->RotationNode = engine::Ref<engine::Transform>(PreviewNode("RotationNode", offer->transform()));
    offer->WeaponHost = engine::Ref<engine::Transform>(PreviewNode("WeaponHost", offer->RotationNode.get()));
    // Weapons are fitted right under the node whose children are hidden between offers.
    offer->Host = offer->WeaponHost;
    offer->UnitHost = engine::Ref<engine::Transform>(PreviewNode("UnitHost", offer->transform()));
    PreviewPoint<menu::UnitPreviewPoint>("UnitPreviewPoint", {0, 0, 0});
    PreviewPoint<menu::OfferStylePrefabPoint>("OfferStylePrefabPoint", {-3, 0, 2});
}

}  // namespace

void BuildMenuScene(engine::Scene) {
    auto* upgrade = engine::GameObject::Create("UpgradeProcess");
    auto* view = upgrade->AddComponent<menu::UpgradeProcessView>();
    view->_Animator = engine::Ref<engine::Animator>(
        TriggerAnimator(*upgrade, "UpgradeProcess", {"In", "Out", "Done", "Error"}));
    auto* background = engine::GameObject::Create("ArsenalBackground");
    auto* animator = TriggerAnimator(*background, "ArsenalBackground", {"Show", "Hide"});
    background->AddComponent<menu::ArsenalBackgroundAnimatorView>()->_Animator =
        engine::Ref<engine::Animator>(animator);
    BuildPreviewPoints();
}

}  // namespace fox::content
