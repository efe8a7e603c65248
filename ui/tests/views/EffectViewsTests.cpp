/*
 * Exercises small view components one at a time: a weapon sight, a video tab, a notification, an
 * offer style and a scroll view. The tests build the engine objects by hand, fill the views'
 * references, then call the view or send it an event and read the result from the images, texts
 * and canvas groups it changes. Where a view finds a component on its own object, OnValidate is
 * called after that component has been added.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/tests/UiTest.h"
#include "ui/views/EffectViews.h"

namespace fox::ui {
namespace {

using engine::Color;
using engine::GameObject;
using testing::SameColor;

class EffectViewsTest : public testing::UiTest {};

TEST_F(EffectViewsTest, TheSightColoursItsPartsOncePerColourAndSmoothsItsSpread) {
    auto* go = GameObject::Create("Sight");
    auto* sight = go->AddComponent<WeaponSightView>();
    auto* part = GameObject::Create("Part", go->transform())->AddComponent<engine::Image>();
    auto* gone = GameObject::Create("Gone", go->transform())->AddComponent<engine::Image>();
    sight->MyImages = {engine::Ref<engine::Image>(part), engine::Ref<engine::Image>(gone)};
    part->set_color(Color(0.5f, 0.5f, 0.5f, 1));
    // Transparent black is what it starts with: nothing is painted.
    sight->SetColor(Color(0, 0, 0, 0));
    EXPECT_TRUE(SameColor(part->color(), Color(0.5f, 0.5f, 0.5f, 1)));
    // The destroyed image stays in MyImages, so painting red has to skip a reference whose object
    // is gone.
    GameObject::DestroyImmediate(gone->gameObject());
    sight->SetColor(Color(1, 0, 0, 1));
    EXPECT_TRUE(SameColor(part->color(), Color(1, 0, 0, 1)));
    // Painted green from outside to make a repaint visible: asking for the same red again changes
    // nothing, because the sight compares with the colour it was last given.
    part->set_color(Color(0, 1, 0, 1));
    sight->SetColor(Color(1, 0, 0, 1));
    EXPECT_TRUE(SameColor(part->color(), Color(0, 1, 0, 1)));

    auto* rect = GameObject::Create("Cross", go->transform())->AddComponent<engine::RectTransform>();
    sight->_CrossHairRectTransform = engine::Ref<engine::RectTransform>(rect);
    float last = 0;
    // One simulated second of 60 frames. The width may stay level or grow but not shrink between
    // frames, and the spread has to end within half a unit of 100 by 50.
    for (int frame = 0; frame < 60; ++frame) {
        step().Step(1.0 / 60.0);
        sight->SetCrossHairSpread(engine::Vector2(100, 50));
        EXPECT_GE(rect->sizeDelta().x, last);
        last = rect->sizeDelta().x;
    }
    EXPECT_NEAR(rect->sizeDelta().x, 100.0f, 0.5f);
    EXPECT_NEAR(rect->sizeDelta().y, 50.0f, 0.5f);
}

TEST_F(EffectViewsTest, AVideoTabFollowsItsToggle) {
    auto* go = GameObject::Create("Tab");
    // Stays inactive until the references are filled, so the tab first applies its look with its
    // images, text and canvas group in place.
    go->SetActive(false);
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    auto* tab = go->AddComponent<VideoTabView>();
    // The test does not assign _Toggle itself; the check further down expects it to be the toggle
    // on this same object.
    tab->OnValidate();
    tab->_Graphic = engine::Ref<engine::Image>(go->AddComponent<engine::Image>());
    tab->_Text =
        engine::Ref<engine::Text>(GameObject::Create("Label", go->transform())->AddComponent<engine::Text>());
    tab->_BorderSelected =
        engine::Ref<engine::Image>(GameObject::Create("On", go->transform())->AddComponent<engine::Image>());
    tab->_BorderDeselected =
        engine::Ref<engine::Image>(GameObject::Create("Off", go->transform())->AddComponent<engine::Image>());
    tab->_CanvasGroup = engine::Ref<engine::CanvasGroup>(go->AddComponent<engine::CanvasGroup>());
    // Only the active colours are given. The palette entry C reads as red in these tests, while
    // the inactive colours stay unset and show as magenta.
    tab->_ActiveColor = std::make_shared<PalleteColor>("C");
    tab->_ActiveTextColor = std::make_shared<PalleteColor>("C");
    EXPECT_EQ(tab->_Toggle.get(), toggle);
    go->SetActive(true);
    step().Step();
    // Inactive: its colours (none given: magenta), the deselected border, 70 % opacity.
    EXPECT_TRUE(SameColor(tab->_Graphic->color(), Color::magenta));
    EXPECT_FALSE(tab->_BorderSelected->enabled());
    EXPECT_TRUE(tab->_BorderDeselected->enabled());
    EXPECT_FLOAT_EQ(tab->_CanvasGroup->alpha(), 0.7f);
    // No frame follows, so the tab has to restyle itself directly when the toggle changes.
    toggle->set_isOn(true);
    EXPECT_TRUE(SameColor(tab->_Graphic->color(), Color(1, 0, 0, 1)));
    EXPECT_TRUE(SameColor(tab->_Text->color(), Color(1, 0, 0, 1)));
    EXPECT_TRUE(tab->_BorderSelected->enabled());
    EXPECT_FALSE(tab->_BorderDeselected->enabled());
    EXPECT_FLOAT_EQ(tab->_CanvasGroup->alpha(), 1.0f);
}

TEST_F(EffectViewsTest, TheNotificationEffectTakesTouchesOnlyWhileOn) {
    auto* go = GameObject::Create("Notification");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* view = go->AddComponent<GlobalNotificationAnimView>();
    view->OnValidate();
    EXPECT_EQ(view->Group(), "GlobalNotification");
    view->SetActiveEffect(false, {});
    // With blocksRaycasts off, touches pass through to whatever lies below the notification.
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    view->SetActiveEffect(true, {});
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());
}

TEST_F(EffectViewsTest, AnOfferStyleColoursItsPartsAndShowsOnlyItsOwnBackground) {
    auto image = [](const char* name) {
        return engine::Ref<engine::Image>(GameObject::Create(name)->AddComponent<engine::Image>());
    };
    OfferWidgetStyleDataView view{
        image("Circle"),
        image("Gradient"),
        image("Line"),
        image("Background"),
        image("Count"),
        engine::Ref<engine::Text>(GameObject::Create("Label")->AddComponent<engine::Text>())};
    // A null style is accepted and leaves the background image enabled.
    view.SetData(nullptr);
    EXPECT_TRUE(view.StyleBackground->enabled());
    engine::Sprite sprite("Style");
    // Six different colours, one for each part, so that two swapped fields would show up as a
    // wrong colour.
    OfferLobbyWidgetStyleData style{
        Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), engine::Ref<engine::Sprite>(&sprite),
        Color(1, 1, 0, 1), Color(0, 1, 1, 1), Color(1, 0, 1, 1)};
    view.SetData(&style);
    EXPECT_TRUE(SameColor(view.CircleImage->color(), Color(1, 0, 0, 1)));
    EXPECT_TRUE(SameColor(view.CircleGradient->color(), Color(0, 1, 0, 1)));
    EXPECT_TRUE(SameColor(view.BackgroundHorizontalLineGradient->color(), Color(0, 0, 1, 1)));
    EXPECT_TRUE(SameColor(view.StyleBackground->color(), Color(1, 1, 0, 1)));
    EXPECT_TRUE(SameColor(view.ItemsCountAreaImage->color(), Color(0, 1, 1, 1)));
    EXPECT_TRUE(SameColor(view.LabelText->color(), Color(1, 0, 1, 1)));
    EXPECT_EQ(view.StyleBackground->sprite(), &sprite);
    EXPECT_TRUE(view.StyleBackground->enabled());
    // A style without a sprite hides the background image; having a colour for it is not enough to
    // keep it visible.
    style.StyleBackground = {};
    view.SetData(&style);
    EXPECT_FALSE(view.StyleBackground->enabled());
}

TEST_F(EffectViewsTest, AScrollViewReportsTheStartOfADrag) {
    auto* go = GameObject::Create("Scroll");
    auto* scroll = go->AddComponent<engine::ScrollRect>();
    auto* view = go->AddComponent<ScrollViewView>();
    view->OnValidate();
    EXPECT_EQ(view->ScrollRect(), scroll);
    engine::PointerEventData data;
    engine::EventSystem::BeginDrag(go, data);  // without a callback: nothing
    int drags = 0;
    // The first drag was sent before a callback existed and is not remembered: the count after the
    // second is 1.
    view->OnBeginDragAction = [&] { ++drags; };
    engine::EventSystem::BeginDrag(go, data);
    EXPECT_EQ(drags, 1);
}

}  // namespace
}  // namespace fox::ui
