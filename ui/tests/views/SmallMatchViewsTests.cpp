/*
 * Exercises small match views one at a time: colour choosing and tinting, the placement of an
 * achievement by age, and text views that write to a label below them. Most tests build a bare
 * object, call OnValidate to connect the view to its neighbours, and then read the graphic or
 * label it drives. The last two tests cover marker classes as a group, first through a container's
 * typed lookup and then through runtime type information. Those two lists are kept by hand, so a
 * new marker class has to be added to both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ui/ViewsContainer.h"
#include "core/ui/battle/AchievementView.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/AchievementPanel.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/RewardingPanel.h"
#include "ui/tests/UiTest.h"
#include "ui/views/AchievementAreaView.h"
#include "ui/views/AchievementRewardView.h"
#include "ui/views/AchievementsHostView.h"
#include "ui/views/AvatarImageView.h"
#include "ui/views/BattleKeysTimerView.h"
#include "ui/views/EnemyScoreView.h"
#include "ui/views/ExperienceCountView.h"
#include "ui/views/ExperienceRewardView.h"
#include "ui/views/GameTopCenterWidget.h"
#include "ui/views/GraphicColor.h"
#include "ui/views/ImageColorChooserView.h"
#include "ui/views/MyScoreView.h"
#include "ui/views/PlayerKillsView.h"
#include "ui/views/PlayerPositionView.h"
#include "ui/views/RewardSoftView.h"
#include "ui/views/StandardCountView.h"
#include "ui/views/StandardDescriptionView.h"
#include "ui/views/TextView.h"
#include "ui/views/UserNameView.h"
#include "ui/views/UserWidgetView.h"
#include "ui/views/WaitingForIconRenderCanvasGroupView.h"

namespace fox::ui::testing {
namespace {

using engine::Color;

class SmallMatchViewsTest : public UiTest {};

TEST_F(SmallMatchViewsTest, ColourChooserRefusesIndicesOutsideItsList) {
    auto* go = engine::GameObject::Create("Chooser");
    auto* image = go->AddComponent<engine::Image>();
    image->set_color(Color(0, 0, 1, 1));
    auto* chooser = go->AddComponent<ImageColorChooserView>();
    // Called once the image is in place, since the test gives the chooser no image itself.
    chooser->OnValidate();
    chooser->_Colors = {std::make_shared<PalleteColor>("X"), std::make_shared<PalleteColor>("C")};
    // The list holds two colours, so the valid indices are 0 and 1; these are the nearest values
    // outside on either side.
    for (const int index : {-1, 2}) {
        // Cleared on every pass so that the warning found below belongs to this index.
        log().Clear();
        chooser->SetColor(index);
        EXPECT_TRUE(log().Contains(engine::LogType::Warning,
                                   "Don't have index " + std::to_string(index) + " in list"));
        // A refused index leaves the earlier blue untouched.
        EXPECT_TRUE(SameColor(image->color(), Color(0, 0, 1, 1)));
    }
    chooser->SetColor(1);
    EXPECT_TRUE(SameColor(image->color(), Color(1, 0, 0, 1)));
}

TEST_F(SmallMatchViewsTest, GraphicColorTakesThePaletteColourWithItsOwnAlphaWhenAsked) {
    auto* go = engine::GameObject::Create("Tinted");
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    auto* tint = go->AddComponent<GraphicColor>();
    tint->Color = std::make_shared<PalleteColor>("A");  // resolves to red
    tint->OverrideAlpha = true;
    // Alpha is given in percent: 40 becomes 0.4 in the graphic's colour and replaces the palette's
    // own alpha of 1.
    tint->Alpha = 40;
    go->SetActive(true);
    EXPECT_TRUE(SameColor(image->color(), Color(1, 0, 0, 0.4f)));
    tint->OverrideAlpha = false;
    // Changed fields are applied through Refresh here, as the object is already active.
    tint->Refresh();
    EXPECT_TRUE(SameColor(image->color(), Color(1, 0, 0, 1)));
    tint->Color = nullptr;
    tint->Refresh();
    // A missing palette colour paints magenta, whereas SlicedImageColor leaves its graphic's
    // colour alone in that case.
    EXPECT_TRUE(SameColor(image->color(), Color::magenta));
}

TEST_F(SmallMatchViewsTest, AchievementAgeCentresAFirstTakeThenSlides) {
    auto* go = engine::GameObject::Create("Achievement");
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* view = go->AddComponent<core::AchievementView>();
    // Before OnValidate the view has no rectangle, and it answers with a logged error.
    view->SetAge(0.3f, true);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "MyRect is null"));
    view->OnValidate();
    view->_MoveAFactor = 100;
    view->_MoveBFactor = -20;
    struct Case {
        float age;
        bool first;
        engine::Vector2 pivot;
        float x;
    };
    // The sliding rows fit pivot x = 1 - age and position x = age * 100 - 20: age 0.7 gives 0.3
    // and 70 - 20 = 50, age 0.3 gives 0.7 and 30 - 20 = 10. The first row has the same age as the
    // last but is a first take, so it stays centred at 0.
    const Case cases[] = {
        {0.3f, true, {0.5f, 0.5f}, 0.0f},
        {0.7f, true, {0.3f, 0.5f}, 50.0f},
        {0.3f, false, {0.7f, 0.5f}, 10.0f},
    };
    for (const Case& c : cases) {
        view->SetAge(c.age, c.first);
        EXPECT_FLOAT_EQ(rect->pivot().x, c.pivot.x) << c.age << " " << c.first;
        EXPECT_FLOAT_EQ(rect->pivot().y, c.pivot.y);
        EXPECT_NEAR(rect->anchoredPosition().x, c.x, 1e-4f);
        EXPECT_NEAR(rect->anchoredPosition().y, 0.0f, 1e-4f);
    }
}

TEST_F(SmallMatchViewsTest, TextViewsTakeTheirLabelFromBelowInactiveIncluded) {
    auto* go = engine::GameObject::Create("Name");
    auto* child = engine::GameObject::Create("Label", go->transform());
    // An inactive child would be missed by a search that visits active objects only.
    child->SetActive(false);
    auto* label = child->AddComponent<UIText>();
    label->set_fontSize(10);
    auto* name = go->AddComponent<UserNameView>();
    auto* text = go->AddComponent<TextView>();
    name->OnValidate();
    text->OnValidate();
    name->set_Text("<b>abc</b>");
    EXPECT_EQ(label->text(), "<b>abc</b>");
    // Markup adds no width: the three letters account for 15, which is 5 each at font size 10.
    EXPECT_FLOAT_EQ(name->PreferredWidth(), 15.0f);
    text->SetColor(Color(0, 1, 0, 1));
    // Both views hold the same label, so a colour set through one is read through the other.
    EXPECT_TRUE(SameColor(name->Color(), Color(0, 1, 0, 1)));
    // A copy writes its own label, not the original's.
    auto* copy = engine::Object::Instantiate(go)->GetComponent<TextView>();
    copy->set_Text("copy");
    EXPECT_EQ(label->text(), "<b>abc</b>");
    // The cloned view's reference has to point at the cloned child; if it still named the source
    // label, the line above would have overwritten the original text.
    EXPECT_EQ(copy->_Text->text(), "copy");

    auto* bare = engine::GameObject::Create("Bare")->AddComponent<StandardCountView>();
    bare->OnValidate();
    bare->set_Text("5");  // no label: nothing to write
    // Reading without a label gives an empty string, so the "5" was not kept in the view either.
    EXPECT_EQ(bare->Text(), "");
}

// An empty tag that carries a list of types, letting the function below deduce V from an argument.
template <class... V>
struct Markers {};

// Walks the same pack twice, first creating a view of every type and then looking each one up.
// Creating them all beforehand makes a lookup pick its type out of a mixed list instead of finding
// the only entry.
template <class... V>
void ExpectEachFound(core::ViewsContainer& container, Markers<V...>) {
    std::vector<core::View*> made;
    auto add = [&](auto* view) {
        // Straight into the list, so that the lookup searches rather than reading what AddView cached.
        container.Views.emplace_back(view);
        made.push_back(view);
    };
    (add(engine::GameObject::Create(rt::TypeOf<V>().Name(), container.transform())
             ->template AddComponent<V>()),
     ...);
    // Both folds over the comma operator run left to right, so the n-th lookup is compared with
    // the n-th view made.
    std::size_t i = 0;
    auto expectFound = [&](core::View* found, const std::string& name) {
        EXPECT_EQ(found, made[i++]) << name;
    };
    (expectFound(container.GetView<V>(), rt::TypeOf<V>().Name()), ...);
}

TEST_F(SmallMatchViewsTest, EveryMarkerClassIsFoundByType) {
    // None of the types listed is the direct base of another, which leaves one candidate for each
    // lookup.
    auto* container = engine::GameObject::Create("Panel")->AddComponent<core::ViewsContainer>();
    ExpectEachFound(
        *container,
        Markers<StandardCountView, StandardDescriptionView, MyScoreView, EnemyScoreView, PlayerKillsView,
                PlayerPositionView, UserNameView, ExperienceCountView, AvatarImageView, GameTopCenterWidget,
                ExperienceRewardView, UserWidgetView, AchievementRewardView, AchievementAreaView,
                AchievementsHostView, WaitingForIconRenderCanvasGroupView, BattleKeysTimerView,
                RewardSoftView, RewardingPanel, AchievementPanel, LobbyPanel>{});
}

// The marker classes of the battle's panels, each under its name and derived from the base the
// catalogue gives.
TEST_F(SmallMatchViewsTest, EveryMarkerClassDerivesFromItsCataloguedBase) {
    struct Row {
        const char* name;
        const char* base;
    };
    static const Row rows[] = {
        {"StandardCountView", "StandardTextView"},
        {"StandardDescriptionView", "StandardTextView"},
        {"MyScoreView", "StandardTextView"},
        {"EnemyScoreView", "StandardTextView"},
        {"PlayerKillsView", "StandardTextView"},
        {"PlayerPositionView", "StandardTextView"},
        {"UserNameView", "StandardTextView"},
        {"ExperienceCountView", "StandardTextView"},
        {"AvatarImageView", "ImageView"},
        {"GameTopCenterWidget", "ViewsContainer"},
        {"ExperienceRewardView", "ViewsContainer"},
        {"UserWidgetView", "ViewsContainer"},
        {"AchievementRewardView", "ViewsContainer"},
        {"AchievementAreaView", "View"},
        {"AchievementsHostView", "StandardHostView"},
        {"WaitingForIconRenderCanvasGroupView", "CanvasGroupView"},
        {"BattleKeysTimerView", "CanvasGroupView"},
        {"RewardSoftView", "StandardTextGraphicColor"},
        {"RewardingPanel", "Panel"},
        {"AchievementPanel", "Panel"},
        {"LobbyPanel", "Panel"},
    };
    for (const Row& row : rows) {
        // Adds the class name to failure messages, which would otherwise not tell the rows apart.
        SCOPED_TRACE(row.name);
        const rt::Type* type = rt::Type::Find(row.name);
        // The pointer is dereferenced next, so a null ends the whole test and the remaining rows
        // are not checked.
        ASSERT_NE(type, nullptr);
        ASSERT_NE(type->BaseType(), nullptr);
        // Compares the immediate base only; putting a class in between would fail the row even
        // though the old base is still an ancestor.
        EXPECT_EQ(type->BaseType()->Name(), row.base);
    }
}

}  // namespace
}  // namespace fox::ui::testing
