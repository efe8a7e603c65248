/*
 * Covers the views that show a unit's state: side colours, a progress bar, a signed stat change, a
 * scrolling item list and a label that follows a unit on screen. The first three react at once to
 * a setter and hold back when the input is unchanged, too close or not a number. The list and the
 * label move with time, so their tests advance frames between the call and the check. Scene
 * objects are wired by hand, and the list has a fixture of its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ui/battle/UnitInfoView.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/tests/UiTest.h"
#include "ui/views/UnitInfoViews.h"

namespace fox::ui::testing {
namespace {

using engine::GameObject;

class UnitInfoViewsTest : public UiTest {};

TEST_F(UnitInfoViewsTest, TeamColoursRepaintOnlyWhenTheSideChanges) {
    GameObject* plate = GameObject::Create("Plate");
    auto* team = plate->AddComponent<engine::Image>();
    auto* armour = GameObject::Create("Armour")->AddComponent<engine::Image>();
    auto* hp = GameObject::Create("HP")->AddComponent<engine::Image>();
    TeamColorData colours;
    colours.TeamImages = {engine::Ref<engine::Graphic>(team)};
    colours.ArmourBar = engine::Ref<engine::Image>(armour);
    colours.HPBar = engine::Ref<engine::Image>(hp);
    // The colours are crossed so that a change of side is visible on every graphic: armour goes
    // from red to grey while HP goes from grey to red.
    colours.AlliedColor = std::make_shared<PalleteColor>("C");
    colours.HostileColor = std::make_shared<PalleteColor>("Dangling");
    colours.AlliedArmourColor = std::make_shared<PalleteColor>("C");
    colours.HostileArmourColor = std::make_shared<PalleteColor>("Self");
    colours.AlliedHPColor = std::make_shared<PalleteColor>("Self");
    colours.HostileHPColor = std::make_shared<PalleteColor>("C");

    // The first call has to paint even though no earlier side exists to differ from.
    colours.SetColor(true);
    EXPECT_TRUE(SameColor(team->color(), engine::Color(1, 0, 0, 1)));
    EXPECT_TRUE(SameColor(armour->color(), engine::Color(1, 0, 0, 1)));
    EXPECT_TRUE(SameColor(hp->color(), engine::Color(0.3f, 0.3f, 0.3f, 1)));

    // Painted over by hand: the same side again leaves it, the other side repaints everything.
    team->set_color(engine::Color::black);
    colours.SetColor(true);
    EXPECT_TRUE(SameColor(team->color(), engine::Color::black));
    // Team takes the hostile colour together with its palette alpha of 0.5, which shows that alpha
    // is not forced to 1.
    colours.SetColor(false);
    EXPECT_TRUE(SameColor(team->color(), engine::Color(0.7f, 0.8f, 0.9f, 0.5f)));
    EXPECT_TRUE(SameColor(armour->color(), engine::Color(0.3f, 0.3f, 0.3f, 1)));
    EXPECT_TRUE(SameColor(hp->color(), engine::Color(1, 0, 0, 1)));
    EXPECT_EQ(colours.IsAlly, false);
}

TEST_F(UnitInfoViewsTest, ProgressIgnoresChangesUnderAHundredthButAlwaysTakesTheFirst) {
    GameObject* bar = GameObject::Create("Bar");
    auto* view = bar->AddComponent<ProgressView>();
    auto* image = GameObject::Create("Fill")->AddComponent<engine::Image>();
    // Three different scale values make it visible that progress writes x and leaves y at 2.
    image->transform()->set_localScale(engine::Vector3(1, 2, 3));
    view->ProgressImage = engine::Ref<engine::Image>(image);

    // Starting from -1 means that a progress of 0 or more is at least 1 away, so a real first
    // value passes the threshold.
    view->set_Progress(-0.995f);  // within 0.01 of the starting -1: ignored
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, 1.0f);
    view->set_Progress(0.5f);
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(image->transform()->localScale().y, 2.0f);
    // Only 0.005 away from the 0.5 already shown, so the bar does not move.
    view->set_Progress(0.505f);
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, 0.5f);
    // A difference of 0.02 is above the threshold and is taken.
    view->set_Progress(0.52f);
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, 0.52f);
}

TEST_F(UnitInfoViewsTest, AStatDeltaIsColouredByItsSignOnlyWhenItIsANumber) {
    GameObject* stat = GameObject::Create("Stat");
    stat->AddComponent<engine::Text>();
    auto* view = stat->AddComponent<StatDeltaView>();
    view->OnValidate();
    auto* colourObject = GameObject::Create("Colour");
    auto* graphic = colourObject->AddComponent<engine::Image>();
    auto* delta = colourObject->AddComponent<DeltaColorView>();
    delta->_Graphic = engine::Ref<engine::Graphic>(graphic);
    delta->_PositiveColor = std::make_shared<PalleteColor>("C");
    delta->_NegativeColor = std::make_shared<PalleteColor>("Self");
    view->DeltaColorView = engine::Ref<DeltaColorView>(delta);

    // Zero counts as positive and takes the positive colour.
    view->SetText("0");
    EXPECT_EQ(view->Text(), "0");
    EXPECT_TRUE(SameColor(graphic->color(), engine::Color(1, 0, 0, 1)));
    view->SetText("-2.5");
    EXPECT_TRUE(SameColor(graphic->color(), engine::Color(0.3f, 0.3f, 0.3f, 1)));
    // The text is still shown, but the colour stays as "-2.5" left it because there is no sign to
    // read.
    view->SetText("n/a");
    EXPECT_EQ(view->Text(), "n/a");
    EXPECT_TRUE(SameColor(graphic->color(), engine::Color(0.3f, 0.3f, 0.3f, 1)));
}

// Builds a list of ten items, 80 high with a spacing of 20, so neighbouring items start 100 apart.
// The content is 1000 high, which is also the furthest scroll position the test expects.
class ScrollTest : public UnitInfoViewsTest {
protected:
    // Runs before the test framework calls SetUp, so creating objects here relies on the base
    // fixture being ready once its constructor has finished.
    ScrollTest() {
        GameObject* list = GameObject::Create("List");
        list->AddComponent<engine::RectTransform>();
        auto* scroll = list->AddComponent<engine::ScrollRect>();
        GameObject* contentObject = GameObject::Create("Content");
        contentObject->transform()->SetParent(list->transform());
        content_ = contentObject->AddComponent<engine::RectTransform>();
        content_->set_sizeDelta(engine::Vector2(100, 1000));
        contentObject->AddComponent<engine::VerticalLayoutGroup>()->set_spacing(20);
        for (int i = 0; i < 10; ++i) {
            GameObject* item = GameObject::Create("Item");
            item->transform()->SetParent(contentObject->transform());
            item->AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(100, 80));
        }
        scroll->set_content(content_);
        view_ = list->AddComponent<StandartScrollRect>();
        // Comes after the scroll component and its content are in place; the view finds its
        // ScrollRect here, as the test never assigns it.
        view_->OnValidate();
    }

    engine::RectTransform* content_ = nullptr;
    StandartScrollRect* view_ = nullptr;
};

TEST_F(ScrollTest, TheFirstTwoItemsScrollToTheTopAndLaterOnesTowardsThemOverASecond) {
    ASSERT_NE(view_->ScrollRect.get(), nullptr);
    // Starts away from the top, so that ending at 0 proves a scroll took place.
    content_->set_anchoredPosition(engine::Vector2(0, 300));
    view_->ShowItem(0);
    step().RunFor(1.1);
    EXPECT_NEAR(content_->anchoredPosition().y, 0.0f, 1e-3f);

    content_->set_anchoredPosition(engine::Vector2(0, 300));
    // The formula used for later items would give (1 - 1.5) * 100 = -50 here, above the top, so
    // the result is 0.
    view_->ShowItem(1);
    step().RunFor(1.1);
    EXPECT_NEAR(content_->anchoredPosition().y, 0.0f, 1e-3f);

    view_->ShowItem(4);  // (4 - 1.5) * (80 + 20)
    // Halfway through the second the content must be under way but not there yet; the exact
    // position is left open, so the easing may change.
    step().RunFor(0.5);
    EXPECT_GT(content_->anchoredPosition().y, 0.0f);
    EXPECT_LT(content_->anchoredPosition().y, 250.0f);
    step().RunFor(0.6);
    EXPECT_NEAR(content_->anchoredPosition().y, 250.0f, 1e-3f);

    // Unclamped, the target would be (100 - 1.5) * 100 = 9850.
    view_->ShowItem(100);  // clamped at the content's height
    step().RunFor(1.1);
    EXPECT_NEAR(content_->anchoredPosition().y, 1000.0f, 1e-3f);
}

TEST_F(UnitInfoViewsTest, AUnitLabelStandsWhereTheCameraSeesThePointAboveTheUnit) {
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Matches the 800x400 canvas below.
    camera->set_aspect(2.0f);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(800, 400));
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(canvas->transform());
    label->AddComponent<engine::RectTransform>();
    auto* info = label->AddComponent<core::UnitInfoView>();
    GameObject* unit = GameObject::Create("Unit");
    // Straight ahead, 10 m away, the head 1.8 above the camera's height.
    unit->transform()->set_position(engine::Vector3(0, 0, 10));

    // Until InitData is called, a frame leaves the label where it is.
    step().Step();
    EXPECT_FALSE(info->Inited());
    EXPECT_FLOAT_EQ(label->transform()->localPosition().x, 0.0f);
    info->InitData(camera, unit->transform());
    step().Step();
    // Works out the expected place from the camera itself, so the test does not depend on its
    // field of view.
    const engine::Vector3 viewport = camera->WorldToViewportPoint(engine::Vector3(0, 1.8f, 10));
    EXPECT_NEAR(viewport.x, 0.5f, 1e-5f);
    EXPECT_GT(viewport.y, 0.5f);
    EXPECT_NEAR(viewport.z, 10.0f, 1e-4f);
    EXPECT_NEAR(label->transform()->localPosition().x, 0.0f, 1e-3f);
    // Viewport coordinates run from 0 to 1 with the middle at 0.5, while the label is placed from
    // the canvas centre. Hence 0.5 is taken off before scaling by the canvas height of 400.
    EXPECT_NEAR(label->transform()->localPosition().y, (viewport.y - 0.5f) * 400.0f, 1e-3f);
    // The viewport's z is the distance of 10 and must not reach the label.
    EXPECT_FLOAT_EQ(label->transform()->localPosition().z, 0.0f);

    // The unit is followed from frame to frame, with no second InitData.
    unit->transform()->set_position(engine::Vector3(3, 0, 10));
    step().Step();
    EXPECT_GT(label->transform()->localPosition().x, 0.0f);
}

}  // namespace
}  // namespace fox::ui::testing
