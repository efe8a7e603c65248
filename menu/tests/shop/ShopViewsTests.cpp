/*
 * Checks a text view and a group effect utility against live engine objects. The view must fill a
 * second text with one zero for each character of the first. For the effects, a fixture hangs
 * small animated views under one container and switches a named group on and off, stepping frames
 * in between so that the animators really change state. The number of end actions that come back
 * and the EffectOn flags tell which effects were reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "core/ui/ViewsContainer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/shop/ShopViews.h"
#include "ui/views/UiEffectAnimatableView.h"
#include "ui/views/UiEffectsUtil.h"

namespace fox::menu::testing {
namespace shop_views_tests {

class ZeroBackgroundTextViewTest : public core::testing::CoreEngineTest {};

TEST_F(ZeroBackgroundTextViewTest, DrawsTheTextOverAsManyZerosAsItHasCharacters) {
    auto* object = engine::GameObject::Create("Count");
    auto* view = object->AddComponent<ZeroBackgroundTextView>();
    view->_MainText = engine::Ref<engine::Text>(
        engine::GameObject::Create("Value", object->transform())->AddComponent<engine::Text>());
    view->_ZeroText = engine::Ref<engine::Text>(
        engine::GameObject::Create("Zeros", object->transform())->AddComponent<engine::Text>());
    // The zeros follow the character count, not the digits: "-999" has four characters with its
    // minus sign, so it expects "0000". One view serves all the cases, so the zeros must also
    // shrink, from four to one when "7" follows "1250".
    for (const auto& [text, zeros] : std::vector<std::pair<std::string, std::string>>{
             {"1250", "0000"}, {"7", "0"}, {"", ""}, {"-999", "0000"}}) {
        view->SetText(text);
        EXPECT_EQ(view->_MainText->text(), text);
        EXPECT_EQ(view->_ZeroText->text(), zeros) << text;
    }
}

// An effect of a named group whose animator runs its end action when the held state is left.
class GroupEffectView final : public ui::UiEffectAnimatableView {
public:
    std::string group;
    std::string Group() const override { return group; }
};

class UiEffectsUtilTest : public core::testing::CoreEngineTest {
protected:
    GroupEffectView* Effect(const std::string& name, const std::string& group) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters = {{"EffectOn", engine::AnimatorControllerParameterType::Bool}};
        // One Bool drives both states: EffectOn true takes Off to On, false takes On back to Off.
        // Only On carries the end action behaviour, so an effect that never reached On has none to
        // run.
        engine::AnimatorControllerLayer layer{
            "Base Layer", 1,
            false,        {{"Off"}, {"On", nullptr, 1, {std::make_shared<ui::OffUiEffectActionBehaviour>()}}},
            "Off",        {}};
        layer.transitions = {{"Off", "On", {{engine::AnimatorConditionMode::If, "EffectOn"}}},
                             {"On", "Off", {{engine::AnimatorConditionMode::IfNot, "EffectOn"}}}};
        controller->layers = {std::move(layer)};
        auto* object = engine::GameObject::Create(name, container->transform());
        auto* animator = object->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller);
        auto* view = object->AddComponent<GroupEffectView>();
        view->group = group;
        // Comes after the Animator is added: the test reads the view's _Animator later, and this
        // helper does not assign it directly.
        view->OnValidate();
        return view;
    }
    // Switches the group on, lets the animators reach the held state, then off.
    int EndsOfGroupGoingOff(const std::string& group) {
        int ended = 0;
        // Both calls raise the same counter, so the result covers switching on as well as off.
        ui::UiEffectsUtil::SetActiveEffectsByGroup(*container, true, group, [&] { ++ended; });
        step().StepFrames(2, 0.1);
        ui::UiEffectsUtil::SetActiveEffectsByGroup(*container, false, group, [&] { ++ended; });
        step().StepFrames(2, 0.1);
        return ended;
    }

    core::ViewsContainer* container =
        engine::GameObject::Create("Panel")->AddComponent<core::ViewsContainer>();
};

TEST_F(UiEffectsUtilTest, TheGroupGoesOffWithOneEndActionOnlyWhenTheFirstEffectIsOfTheGroup) {
    auto* first = Effect("First", "Glow");
    auto* second = Effect("Second", "Glow");
    auto* other = Effect("Other", "Pulse");
    // Two effects are in the group, yet the whole round trip gives 1 and not 2.
    EXPECT_EQ(EndsOfGroupGoingOff("Glow"), 1);
    EXPECT_FALSE(first->_Animator->GetBool("EffectOn"));
    EXPECT_FALSE(second->_Animator->GetBool("EffectOn"));
    // The other group was left alone.
    ui::UiEffectsUtil::SetActiveEffect(*other, true);
    EXPECT_TRUE(other->_Animator->GetBool("EffectOn"));
    ui::UiEffectsUtil::SetActiveEffectsByGroup(*container, false, "Glow", nullptr);
    EXPECT_TRUE(other->_Animator->GetBool("EffectOn"));
    // The first effect below the container is not of this group: nobody is given the end action.
    EXPECT_EQ(EndsOfGroupGoingOff("Pulse"), 0);
}

}  // namespace shop_views_tests
}  // namespace fox::menu::testing
