/*
 * Checks the button widgets by building their object trees in code, wiring the references a prefab
 * would hold, and reading back what the views show. Validation hooks are called by hand, children
 * before parents, so that a parent's Validate finds its children complete. The tests cover the
 * standard button's colours, texts, icons and price, pointer events passed on to another area, the
 * controller of item nodes, and the icon tint of a states container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/StateView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/buttons/AreaRoutedButton.h"
#include "ui/buttons/ButtonWidgets.h"
#include "ui/buttons/CommonButtonView.h"
#include "ui/tests/UiTest.h"
#include "ui/views/LabelViews.h"

namespace fox::ui::testing {
namespace {

using engine::GameObject;

class ButtonViewsTest : public UiTest {
protected:
    // A standard button with the states "Gold" and "Red" and an icon coloured per colour type.
    CommonButtonView* MakeButton() {
        GameObject* root = GameObject::Create("Button");
        auto* button = root->AddComponent<CommonButtonView>();
        GameObject* statesObject = GameObject::Create("States");
        statesObject->transform()->SetParent(root->transform());
        auto* states = statesObject->AddComponent<ButtonStatesContainer>();
        for (const char* name : {"Gold", "Red"}) {
            GameObject* stateObject = GameObject::Create(name);
            // States hang below the container object, not below the button directly, and have to
            // be in place before the container is validated.
            stateObject->transform()->SetParent(statesObject->transform());
            stateObject->AddComponent<engine::CanvasGroup>();
            auto* state = stateObject->AddComponent<core::StateView>();
            // The state answers to its own object name, so the container's current state can be
            // compared with "Gold" or "Red".
            state->ActiveInStates = {name};
            GameObject* captionObject = GameObject::Create("Caption");
            captionObject->transform()->SetParent(stateObject->transform());
            captionObject->AddComponent<engine::Text>();
            captions_.push_back(captionObject->AddComponent<ButtonStandardNameView>());
            // Called by hand after the Text was added to the same object, so the caption can find
            // its label.
            captions_.back()->OnValidate();
            state->Validate();
        }
        states->Validate();
        button->_StateContainer = engine::Ref<ButtonStatesContainer>(states);

        GameObject* iconObject = GameObject::Create("Icon");
        icon_ = iconObject->AddComponent<engine::Image>();
        auto* colours = iconObject->AddComponent<ButtonIcoColorView>();
        colours->_Icon = engine::Ref<engine::Image>(icon_);
        // The two keys resolve to colours the tests can tell apart: "C" to opaque red and "Self"
        // to a grey of 0.3. Blue is left out on purpose, for the case without an entry.
        colours->_IconColorAcc = {{ButtonColorType::Gold, std::make_shared<PalleteColor>("C")},
                                  {ButtonColorType::Red, std::make_shared<PalleteColor>("Self")}};
        button->_IcoColorView = engine::Ref<ButtonIcoColorView>(colours);
        return button;
    }

    // Filled in creation order: index 0 is the Gold caption and index 1 the Red one.
    std::vector<ButtonStandardNameView*> captions_;
    engine::Image* icon_ = nullptr;
};

// The first argument of SetState picks the state and its caption, the second the icon colour.
// Default means "use the first one": Gold with Default looks up Gold and gives red, while Gold
// with Red looks up Red and gives grey.
TEST_F(ButtonViewsTest, TheIconTakesTheButtonsColourForDefaultElseItsOwn) {
    auto* button = MakeButton();
    button->SetState(ButtonColorType::Gold, ButtonColorType::Default, std::string("Buy"));
    EXPECT_EQ(button->_StateContainer->CurrentState(), "Gold");
    EXPECT_TRUE(SameColor(icon_->color(), engine::Color(1, 0, 0, 1)));
    EXPECT_EQ(captions_[0]->Text(), "Buy");
    // The caption goes to the active state alone; the Red one stays empty.
    EXPECT_EQ(captions_[1]->Text(), "");

    // No text is passed here, which must keep the old caption and not clear it.
    button->SetState(ButtonColorType::Gold, ButtonColorType::Red);
    EXPECT_TRUE(SameColor(icon_->color(), engine::Color(0.3f, 0.3f, 0.3f, 1)));
    EXPECT_EQ(captions_[0]->Text(), "Buy");

    // A colour type without an entry leaves the icon as it was.
    button->SetState(ButtonColorType::Blue, ButtonColorType::Default);
    EXPECT_TRUE(SameColor(icon_->color(), engine::Color(0.3f, 0.3f, 0.3f, 1)));
    // The button remembers the requested type even though neither a state object nor an icon
    // colour exists for Blue.
    EXPECT_EQ(button->State, ButtonColorType::Blue);
}

TEST_F(ButtonViewsTest, TextIconBlurAndPrice) {
    auto* button = MakeButton();
    GameObject* label = GameObject::Create("Label");
    button->_Text = engine::Ref<engine::Text>(label->AddComponent<engine::Text>());
    button->SetText("Claim it");
    // SetText shows the text in upper case.
    EXPECT_EQ(button->_Text->text(), "CLAIM IT");

    GameObject* ico = GameObject::Create("Ico");
    button->_Ico = engine::Ref<engine::Image>(ico->AddComponent<engine::Image>());
    engine::Sprite next("Next"), exit("Exit");
    // An entry holds the type, its sprite and a rotation in degrees, so one arrow image can serve
    // both directions.
    button->_ButtonTypeAcc = {{ButtonType::Next, engine::Ref<engine::Sprite>(&next), 180.0f},
                              {ButtonType::Exit, engine::Ref<engine::Sprite>(&exit), 0.0f}};
    button->SetIcoByType(ButtonType::Next);
    EXPECT_EQ(button->_Ico->sprite(), &next);
    // Turning the right vector by 180 degrees gives x = -1. The comparison has a tolerance because
    // the rotation is computed in floats.
    const engine::Vector3 mirrored = ico->transform()->localRotation() * engine::Vector3::right;
    EXPECT_NEAR(mirrored.x, -1.0f, 1e-5f);
    // Shop has no entry in the table, so the previous sprite must remain.
    button->SetIcoByType(ButtonType::Shop);
    EXPECT_EQ(button->_Ico->sprite(), &next);

    GameObject* blur = GameObject::Create("Blur");
    button->_Blur = engine::Ref<engine::Canvas>(blur->AddComponent<engine::Canvas>());
    button->SetBlurState(false);
    EXPECT_FALSE(button->_Blur->enabled());

    GameObject* priceObject = GameObject::Create("Price");
    auto* price = priceObject->AddComponent<CurrencyWidgetView>();
    GameObject* countObject = GameObject::Create("Count");
    // The count is a child of the price object, so hiding the price hides the count with it.
    countObject->transform()->SetParent(priceObject->transform());
    countObject->AddComponent<engine::Text>();
    auto* count = countObject->AddComponent<CurrencyCountTextView>();
    count->OnValidate();
    price->Validate();
    button->_CurrencyWidgetView = engine::Ref<CurrencyWidgetView>(price);

    // The currency number decides the format: 4 adds " RUB" to the amount, while 1 shows the bare
    // number.
    button->SetCurrency(4, 199, false, "");
    EXPECT_TRUE(priceObject->activeSelf());
    EXPECT_EQ(count->Text(), "199 RUB");
    button->SetCurrency(1, 30, true, "");
    EXPECT_EQ(count->Text(), "30");
    // An amount of zero hides the whole price object and does not show "0".
    button->SetCurrency(1, 0, false, "");
    EXPECT_FALSE(priceObject->activeSelf());
}

// An area that records what reaches it.
class RecordingArea final : public engine::MonoBehaviour,
                            public IArea,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IDragHandler {
    FOX_INLINE_CLASS(RecordingArea, "Tests.RecordingArea", engine::MonoBehaviour, IArea)
public:
    void OnPointerDown(engine::PointerEventData& data) override { seen.push_back("down " + Id(data)); }
    void OnPointerUp(engine::PointerEventData& data) override { seen.push_back("up " + Id(data)); }
    void OnDrag(engine::PointerEventData& data) override { seen.push_back("drag " + Id(data)); }
    std::vector<std::string> seen;

private:
    // The pointer id is part of the record, so a test can tell which finger an event belongs to
    // and not just its kind.
    static std::string Id(const engine::PointerEventData& data) { return std::to_string(data.pointerId); }
};

// Pointer 3 goes down and pointer 5 drags, so 5 is the pointer seen last. Losing focus lifts that
// one alone ("up 5"); pointer 3 is lifted by its own event afterwards, and regaining focus sends
// nothing.
TEST_F(ButtonViewsTest, AnAreaRoutedButtonPassesItsPointerOnAndLiftsItOnFocusLoss) {
    GameObject* look = GameObject::Create("Look");
    auto* area = look->AddComponent<RecordingArea>();
    GameObject* over = GameObject::Create("Over");
    auto* routed = over->AddComponent<AreaRoutedButton>();
    routed->AreaControllerTransform = engine::Ref<engine::Transform>(look->transform());

    engine::PointerEventData first, second;
    first.pointerId = 3;
    second.pointerId = 5;
    routed->OnPointerDown(first);  // not started yet: no area
    EXPECT_TRUE(area->seen.empty());

    // The first frame starts the component, which then finds the area through
    // AreaControllerTransform. Until then events are dropped, not queued: the earlier press does
    // not turn up in the record.
    step().Step();
    ASSERT_EQ(routed->Area(), area);
    routed->OnPointerDown(first);
    routed->OnDrag(second);
    routed->OnApplicationFocus(false);
    routed->OnPointerUp(first);
    routed->OnApplicationFocus(true);
    EXPECT_EQ(area->seen, (std::vector<std::string>{"down 3", "drag 5", "up 5", "up 3"}));
}

TEST_F(ButtonViewsTest, AnItemNodeMakesItsControllerOverItsOwnButton) {
    GameObject* node = GameObject::Create("Node");
    auto* button = node->AddComponent<engine::Button>();
    GameObject* inner = GameObject::Create("Inner");
    inner->transform()->SetParent(node->transform());
    inner->AddComponent<engine::Button>();
    auto* view = node->AddComponent<ItemUINodeMediumView>();
    // The controller is there as soon as the component is added, without a frame step.
    ASSERT_NE(view->ButtonStatesController(), nullptr);
    // With a button on the node and another on a child, the node's own must win.
    EXPECT_EQ(view->ButtonStatesController()->Button(), button);

    GameObject* bare = GameObject::Create("Bare");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(bare->transform());
    child->AddComponent<engine::Button>();
    auto* lite = bare->AddComponent<ItemUINodeLiteView>();
    // A button on a child does not count. The controller still exists but wraps null, so its users
    // have to be ready for a null Button().
    EXPECT_EQ(lite->ButtonStatesController()->Button(), nullptr);
    EXPECT_TRUE(dynamic_cast<ItemUINodeView*>(lite));
}

TEST_F(ButtonViewsTest, ShowingAStateTintsTheIconWithThatStatesColour) {
    GameObject* root = GameObject::Create("States");
    auto* states = root->AddComponent<ButtonStatesContainer>();
    auto* icon = GameObject::Create("Icon")->AddComponent<engine::Image>();
    states->_Icon = engine::Ref<engine::Image>(icon);
    std::vector<core::StateView*> views;
    for (const char* name : {"On", "Off"}) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetParent(root->transform());
        object->AddComponent<engine::CanvasGroup>();
        views.push_back(object->AddComponent<core::StateView>());
        views.back()->ActiveInStates = {name};
    }
    states->Validate();
    // The entry is tied to a state view, here "On"; "Off" gets none.
    ButtonStatesContainer::IconColorContainer on(views[0]);
    on.Color->Key = "C";
    states->_IconColorAcc = {on};

    // Black is neither the default white nor the red of "On", so both an unwanted change and a
    // missing one would show.
    icon->set_color(engine::Color::black);
    states->SetState("Off");
    EXPECT_TRUE(SameColor(icon->color(), engine::Color::black));
    states->SetState("On");
    EXPECT_TRUE(SameColor(icon->color(), engine::Color(1, 0, 0, 1)));
}

}  // namespace
}  // namespace fox::ui::testing
