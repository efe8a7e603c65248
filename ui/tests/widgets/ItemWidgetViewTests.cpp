/*
 * Checks how an item widget finds its button and how the controller it hands out governs that
 * button. Clicks go through the event system, so handlers run only if the button accepts the
 * click.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/tests/UiTest.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::ui::testing {
namespace {

using engine::GameObject;

class ItemWidgetViewTest : public UiTest {};

void Click(GameObject* object) {
    engine::PointerEventData data;
    engine::EventSystem::PointerClick(object, data);
}

TEST_F(ItemWidgetViewTest, WakingTakesTheFirstButtonBelowInactiveOnesIncluded) {
    GameObject* card = GameObject::Create("Card");
    GameObject* inner = GameObject::Create("Inner");
    inner->transform()->SetParent(card->transform());
    // An inactive child is the hard case: a search limited to active objects would miss this
    // button.
    inner->SetActive(false);
    auto* button = inner->AddComponent<engine::Button>();
    // Added last, since the button lookup happens as the widget wakes.
    auto* widget = card->AddComponent<ItemWidgetView>();

    ASSERT_NE(widget->ButtonStatesController(), nullptr);
    EXPECT_EQ(widget->ButtonStatesController()->Button(), button);
}

TEST_F(ItemWidgetViewTest, TheControllerSwitchesTheButtonAndDisposeDropsEveryListener) {
    GameObject* card = GameObject::Create("Card");
    auto* button = card->AddComponent<engine::Button>();
    int own = 0;
    int added = 0;
    button->onClick += [&] { ++own; };
    auto* view = card->AddComponent<ButtonStatesView>();
    auto* controller = view->ButtonStatesController();
    controller->AddListener([&] { ++added; });

    // A switched-off button must swallow the click, so both counters stay at 0 until the next
    // click.
    controller->SetActive(false);
    Click(card);
    EXPECT_EQ(added, 0);
    controller->SetActive(true);
    Click(card);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(added, 1);

    // Dispose also removes the handler that was attached directly to the button, not just the one
    // added through the controller.
    controller->Dispose();
    Click(card);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(added, 1);
}

TEST_F(ItemWidgetViewTest, AWidgetWithoutAButtonHasAControllerThatDoesNothing) {
    GameObject* card = GameObject::Create("Card");
    auto* widget = card->AddComponent<ItemWidgetView>();
    auto* controller = widget->ButtonStatesController();
    ASSERT_NE(controller, nullptr);
    // With no button behind it, each call must simply return, so callers need no null check.
    controller->SetActive(false);
    controller->AddListener([] {});
    controller->Dispose();
    widget->SetActive(false);
    EXPECT_FALSE(card->activeSelf());
}

}  // namespace
}  // namespace fox::ui::testing
