#include "content/prefabs/MenuScene.h"

#include <initializer_list>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "menu/arsenal/context/ArsenalBackgroundAnimatorView.h"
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
}

}  // namespace fox::content
