/*
 * Exercises small menu components on bare game objects: buttons that fire a signal, an icon that
 * swaps sprites, a view that looks up its input field and a click forwarder. Components are added
 * and wired by calling OnValidate by hand, then driven by pointer events or direct calls. The
 * signals are counted on a bus that the fixture registers in the container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/EndGameSignals.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "menu/scene/MenuSmallViews.h"
#include "ui/signals/ButtonSignalSource.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu::testing {
namespace menu_small_views_tests {

using engine::GameObject;

class MenuSmallViewsTest : public core::testing::CoreEngineTest {
protected:
    MenuSmallViewsTest() { container().RegisterInstance(bus); }

    // A button with a source of TSignal; returns how many TSignals two presses and a release fire.
    template <class TSignal>
    int FiredByTwoPresses() {
        GameObject* object = GameObject::Create(rt::TypeOf<TSignal>().Name());
        object->AddComponent<engine::Button>();
        // Runs after the button has been added, so the source can find it on the same object.
        object->AddComponent<ui::ButtonSignalSource<TSignal>>()->OnValidate();
        int fired = 0;
        // The scoped link ends with this call, before the counter it captures by reference goes
        // out of scope.
        auto link = bus->SubscribeScoped<TSignal>([&](const auto&) { ++fired; }, this);
        engine::PointerEventData data;
        // Press, release, click, press. Firing on the press gives 2; firing on release or click
        // alone would give 1, and on both press and click 3.
        engine::EventSystem::PointerDown(object, data);
        engine::EventSystem::PointerUp(object, data);
        engine::EventSystem::PointerClick(object, data);
        engine::EventSystem::PointerDown(object, data);
        return fired;
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
};

TEST_F(MenuSmallViewsTest, EachButtonSignalIsFiredOncePerPress) {
    EXPECT_EQ(FiredByTwoPresses<ui::ConsumableClickSignal>(), 2);
    EXPECT_EQ(FiredByTwoPresses<battle::EquipmentSelectionIntentSignal>(), 2);
    EXPECT_EQ(FiredByTwoPresses<battle::NextClickSignal>(), 2);
    EXPECT_EQ(FiredByTwoPresses<battle::SpawnIntentSignal>(), 2);
    EXPECT_EQ(FiredByTwoPresses<ui::ToKeysSignal>(), 2);
    EXPECT_EQ(FiredByTwoPresses<ui::ToBattleSignal>(), 2);
}

TEST_F(MenuSmallViewsTest, TheIconFeedbackSwapsItsPicturesOnPressAndRelease) {
    GameObject* object = GameObject::Create("Icon");
    auto* image = object->AddComponent<engine::Image>();
    auto* view = object->AddComponent<IcoFeedbackView>();
    view->OnValidate();
    ASSERT_EQ(view->_Image.get(), image);
    // The unique pointers own the sprites while the view holds references, so they must outlive
    // the comparisons. Blank sprites are enough because addresses are compared.
    auto pressed = std::make_unique<engine::Sprite>();
    auto unpressed = std::make_unique<engine::Sprite>();
    view->_PressedIco = engine::Ref<engine::Sprite>(pressed.get());
    view->_UnpressedIco = engine::Ref<engine::Sprite>(unpressed.get());
    view->OnPressed(true);
    EXPECT_TRUE(view->IsPressed());
    EXPECT_EQ(image->sprite(), pressed.get());
    view->OnUnpressed();
    EXPECT_FALSE(view->IsPressed());
    EXPECT_EQ(image->sprite(), unpressed.get());
}

TEST_F(MenuSmallViewsTest, TheInputViewTakesItsOwnFieldElseTheFirstBelowItInactiveIncluded) {
    GameObject* holder = GameObject::Create("Name");
    GameObject* hidden = GameObject::Create("Field", holder->transform());
    auto* field = hidden->AddComponent<engine::InputField>();
    // Hidden before the lookup, so a search limited to active objects would miss it.
    hidden->SetActive(false);
    auto* view = holder->AddComponent<UserNameInputView>();
    view->OnValidate();
    EXPECT_EQ(view->InputField(), field);
    auto* own = holder->AddComponent<engine::InputField>();
    // Validating again replaces the child's field found earlier, so the lookup starts afresh and
    // prefers the holder's own component.
    view->OnValidate();
    EXPECT_EQ(view->InputField(), own);
}

TEST_F(MenuSmallViewsTest, APointerClickRunsTheActionWhenOneIsSet) {
    GameObject* object = GameObject::Create("Clickable");
    auto* provider = object->AddComponent<OnPointerClickEventProvider>();
    engine::PointerEventData data;
    // No action is set yet, so this click must pass without effect; the total below is therefore 1
    // and not 2.
    engine::EventSystem::PointerClick(object, data);
    int clicks = 0;
    provider->OnPointerClickAction = [&] { ++clicks; };
    engine::EventSystem::PointerClick(object, data);
    EXPECT_EQ(clicks, 1);
}

}  // namespace menu_small_views_tests
}  // namespace fox::menu::testing
