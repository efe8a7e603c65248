#include "content/prefabs/MenuScene.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "menu/arsenal/screen/ArsenalViews.h"

namespace fox::content {

void BuildMenuScene(engine::Scene) {
    auto* upgrade = engine::GameObject::Create("UpgradeProcess");
    auto* view = upgrade->AddComponent<menu::UpgradeProcessView>();
    view->_Animator = engine::Ref<engine::Animator>(upgrade->AddComponent<engine::Animator>());
}

}  // namespace fox::content
