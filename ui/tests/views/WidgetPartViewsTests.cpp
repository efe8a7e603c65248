/*
 * Builds small widget hierarchies by hand and checks what each view reads from, or writes to, the
 * engine components beside and below it. A typical test adds the engine component first, then the
 * view, and reads the result back from the engine component. References reach a view in two ways:
 * OnValidate() looks them up in the hierarchy, so it runs after the objects it must find exist, or
 * the test assigns the underscore fields itself. State outside the scene, such as the application
 * version, the copy buffer and shader globals, is set or seeded before it is compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUIUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "ui/tests/UiTest.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/WidgetViews.h"

namespace fox::ui::testing {
namespace {

using engine::Color;

class WidgetPartViewsTest : public UiTest {};

TEST_F(WidgetPartViewsTest, VersionWidgetFormatsItsLabelWithTheApplicationVersion) {
    // The version belongs to the current application, not to this test, so it is kept here and put
    // back at the end. The loop uses EXPECT and not ASSERT, so a mismatch does not return before
    // the restore.
    auto& app = engine::Application::Current();
    const std::string version = app.version();
    app.SetVersion("2.7.1");
    // The label's own text is the format: with version 2.7.1, "v{0}" becomes "v2.7.1", while
    // "Version" has no placeholder and stays as it is.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"v{0}", "v2.7.1"}, {"Version", "Version"}, {"", ""}};
    for (const auto& c : cases) {
        auto* go = engine::GameObject::Create("Version");
        // Kept inactive until the text and the widget are both in place, so activation finds a
        // label that already holds its format.
        go->SetActive(false);
        go->AddComponent<UIText>()->set_text(c.text);
        go->AddComponent<VersionWidget>();
        go->SetActive(true);
        EXPECT_EQ(go->GetComponent<UIText>()->text(), c.shown) << c.text;
    }
    app.SetVersion(version);
}

TEST_F(WidgetPartViewsTest, ClickForCopyToBufferCopiesTheLabelAsItIsOnPress) {
    auto* go = engine::GameObject::Create("PlayerId");
    auto* label = go->AddComponent<engine::Text>();
    auto* copy = go->AddComponent<ClickForCopyToBuffer>();
    // Called once, before the label gets its texts, so the copied value has to come from the label
    // at press time and not from this call.
    copy->OnValidate();
    engine::PointerEventData press;
    for (const char* text : {"ID 12345", ""}) {
        // Seeding the buffer for each round makes a press that copied nothing visible, as "before"
        // would still be there.
        engine::GUIUtility::set_systemCopyBuffer("before");
        label->set_text(text);
        // Only the pointer-down event is sent; the copy must not wait for a release or a full
        // click.
        engine::EventSystem::PointerDown(go, press);
        EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), text);
    }
}

TEST_F(WidgetPartViewsTest, MultiLabelViewsExposeTheirLabels) {
    auto* go = engine::GameObject::Create("Labels");
    auto* a = engine::GameObject::Create("A", go->transform())->AddComponent<engine::Text>();
    auto* b = engine::GameObject::Create("B", go->transform())->AddComponent<engine::Text>();
    auto* c = engine::GameObject::Create("C", go->transform())->AddComponent<engine::Text>();
    auto* keys = go->AddComponent<MenuKeysView>();
    // These views do no lookup here: each getter must hand back exactly the label assigned to its
    // field, so three distinct labels reveal swapped getters.
    keys->_KeysStorageAmount = a;
    keys->_KeysStorageLimit = b;
    keys->_Timer = c;
    EXPECT_EQ(keys->KeysStorageAmount(), a);
    EXPECT_EQ(keys->KeysStorageLimit(), b);
    EXPECT_EQ(keys->Timer(), c);
    auto* rating = go->AddComponent<PlayerGameRatingView>();
    rating->_PlaceText = a;
    rating->_PointsText = b;
    rating->_NameText = c;
    EXPECT_EQ(rating->PlaceText(), a);
    EXPECT_EQ(rating->PointsText(), b);
    EXPECT_EQ(rating->NameText(), c);
    auto* input = go->AddComponent<engine::InputField>();
    auto* nick = go->AddComponent<ProfileNickNameView>();
    nick->_InputField = input;
    EXPECT_EQ(nick->InputField(), input);

    // The views that write their one label.
    auto* cooldown = go->AddComponent<CooldownTimerView>();
    // The labels are shared with the views above, which is harmless because those were only asked
    // for their pointers.
    cooldown->_Text = a;
    cooldown->SetCooldown("0:05");
    EXPECT_EQ(a->text(), "0:05");
    auto* shadow = go->AddComponent<ShadowTextView>();
    shadow->_Normal = b;
    shadow->_Shadow = c;
    // One write must reach both labels, or the shadow would show a different text from the one it
    // lies under.
    shadow->set_Text("Damage");
    EXPECT_EQ(b->text(), "Damage");
    EXPECT_EQ(c->text(), "Damage");
}

TEST_F(WidgetPartViewsTest, VictimNameFindsItsBackgroundBelowIt) {
    auto* go = engine::GameObject::Create("Victim");
    auto* rect = go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Text>();
    auto* back = engine::GameObject::Create("Back", go->transform());
    auto* backRect = back->AddComponent<engine::RectTransform>();
    auto* tint = back->AddComponent<GraphicColor>();
    auto* background = back->AddComponent<VictimBackgroundView>();
    auto* name = go->AddComponent<VictimNameView>();
    // Both lookups run after the child is complete. The name view takes its rect and text from its
    // own object and the background view from the child, while the background view takes the rect
    // and tint beside it.
    name->OnValidate();
    background->OnValidate();
    EXPECT_EQ(name->RectTransform.get(), rect);
    EXPECT_EQ(name->VictimBackgroundView.get(), background);
    EXPECT_NE(name->_Text.get(), nullptr);
    EXPECT_EQ(background->RectTransform.get(), backRect);
    EXPECT_EQ(background->GraphicColor.get(), tint);
}

TEST_F(WidgetPartViewsTest, DeltaColorViewPaintsBySignAndAnAbsentColourMagenta) {
    auto* go = engine::GameObject::Create("Delta");
    auto* image = go->AddComponent<engine::Image>();
    auto* delta = go->AddComponent<DeltaColorView>();
    delta->_Graphic = image;
    // The string is a palette key, resolved to a colour when the view paints.
    delta->_PositiveColor = std::make_shared<PalleteColor>("C");  // red
    delta->SetValue(true);
    EXPECT_TRUE(SameColor(image->color(), Color(1, 0, 0, 1)));
    delta->SetValue(false);  // no negative colour
    EXPECT_TRUE(SameColor(image->color(), Color::magenta));
    // Painting the positive colour again removes the magenta left from the previous check, so the
    // next magenta can only come from the unknown key.
    delta->SetValue(true);
    delta->_NegativeColor = std::make_shared<PalleteColor>("NotInThePalette");
    delta->SetValue(false);
    EXPECT_TRUE(SameColor(image->color(), Color::magenta));
}

TEST_F(WidgetPartViewsTest, GraphicsViewTakesItsOwnGraphicElseTheFirstBelow) {
    auto* bare = engine::GameObject::Create("Bare");
    auto* child = engine::GameObject::Create("Child", bare->transform());
    auto* childImage = child->AddComponent<engine::Image>();
    // A second candidate makes the order matter: with no graphic on the parent itself, the first
    // child's image must be chosen.
    engine::GameObject::Create("Second", bare->transform())->AddComponent<engine::Image>();
    auto* rarity = bare->AddComponent<ItemRarityGraphicsView>();
    rarity->OnValidate();
    EXPECT_EQ(rarity->Graphic(), childImage);
    EXPECT_EQ(rarity->PalletColorPrefix(), "Rarity/");

    auto* own = engine::GameObject::Create("Own");
    auto* label = own->AddComponent<engine::Text>();
    // The child's image would also qualify; the text on the object itself has to win over it.
    engine::GameObject::Create("Child", own->transform())->AddComponent<engine::Image>();
    auto* view = own->AddComponent<GraphicsView>();
    view->OnValidate();
    EXPECT_EQ(view->Graphic(), label);
}

TEST_F(WidgetPartViewsTest, CoolDawnFillsItsImageAndTheScalerHandsOnTheCanvasScale) {
    auto* go = engine::GameObject::Create("Cooldown");
    auto* image = go->AddComponent<engine::Image>();
    auto* cooldown = go->AddComponent<CoolDawnView>();
    cooldown->OnValidate();
    cooldown->SetCoolDawn(0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);

    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    canvas->set_scaleFactor(2.5f);
    auto* helper = canvas->gameObject()->AddComponent<CanvasScalerShaderHelper>();
    helper->_Canvas = canvas;
    // The helper passes the scale on during a frame step, so the shader global is read only after
    // stepping.
    step().Step();
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_CanvasScaleFactor"), 2.5f);
    // A second, different scale shows that the helper keeps following the canvas: after one more
    // step the global goes from 2.5 to 0.75.
    canvas->set_scaleFactor(0.75f);
    step().Step();
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_CanvasScaleFactor"), 0.75f);
}

TEST_F(WidgetPartViewsTest, IndexAndSortViewsReadBack) {
    auto* go = engine::GameObject::Create("Slot");
    auto* slot = go->AddComponent<SlotIndexSetupView>();
    slot->_Index = 3;
    auto* marker = go->AddComponent<SlotMarkerView>();
    marker->_group = "Weapons";
    auto* sort = go->AddComponent<SortDataView>();
    sort->Value = -1.5f;
    EXPECT_EQ(slot->Index(), 3);
    EXPECT_EQ(marker->GroupName(), "Weapons");
    EXPECT_FLOAT_EQ(sort->Value, -1.5f);
    // The view is a plain temporary without a GameObject, so its group name must not depend on a
    // scene object.
    EXPECT_EQ(NotificationContentAnimView().Group(), "GlobalNotification");
}

}  // namespace
}  // namespace fox::ui::testing
