/*
 * Builds small scene objects in code and checks two battle views: the event log row and the marker
 * shown where a trajectory lands. For the row, AssociateData sets texts, colours and sprite, then
 * sizes and places the panels. For the marker, Show switches the effects and the reflection. Both
 * views need OnValidate first, because it fills the references that they find for themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tests/CoreEngineTest.h"
#include "core/ui/battle/EventLogView.h"
#include "core/ui/battle/TrajectoryHitPointVfxView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace fox::core::testing {
namespace {

class BattleEventViewsTest : public CoreEngineTest {
protected:
    // Adds a named child of the given width. The height of 40 plays no part in the checks.
    engine::RectTransform* Rect(engine::GameObject* parent, const std::string& name, float width) {
        auto* rect =
            engine::GameObject::Create(name, parent->transform())->AddComponent<engine::RectTransform>();
        rect->set_sizeDelta({width, 40});
        return rect;
    }
    // A row as its template builds it: each name on its panel, the icon inside its block.
    EventLogView* Row() {
        auto* root = engine::GameObject::Create("Row");
        root->AddComponent<engine::RectTransform>();
        auto* row = root->AddComponent<EventLogView>();
        // The name panels start at width 0 because AssociateData sizes them to their text. The
        // icon block keeps its 60, which is the offset the layout checks expect.
        row->_VictimNamePanelView = engine::Ref<engine::RectTransform>(Rect(root, "VictimPanel", 0));
        row->_KillerNamePanelView = engine::Ref<engine::RectTransform>(Rect(root, "KillerPanel", 0));
        row->_IconAndAnglesView = engine::Ref<engine::RectTransform>(Rect(root, "Icon", 60));
        row->_VictimNameView =
            engine::Ref<engine::Text>(row->_VictimNamePanelView->gameObject()->AddComponent<engine::Text>());
        row->_AuthorNameView =
            engine::Ref<engine::Text>(row->_KillerNamePanelView->gameObject()->AddComponent<engine::Text>());
        row->_EventImage =
            engine::Ref<engine::Image>(row->_IconAndAnglesView->gameObject()->AddComponent<engine::Image>());
        row->OnValidate();
        return row;
    }
    static float X(const engine::Ref<engine::RectTransform>& rect) {
        return rect->transform()->localPosition().x;
    }
};

TEST_F(BattleEventViewsTest, ARowLaysOutVictimIconAndAuthorFromTheRightByTheirWidths) {
    EventLogView* row = Row();
    EXPECT_EQ(row->RectTransform.get(), row->GetComponent<engine::RectTransform>());
    // This shared_ptr keeps the sprite alive to the end of the test, where the reused row is still
    // expected to show it.
    auto sprite = std::make_shared<engine::Sprite>();
    EventItemData kill;
    kill.AuthorString = "Killer";
    kill.VictimString = "Victim number two";
    kill.AuthorColor = engine::Color(0, 0, 1, 1);
    kill.VictimColor = engine::Color(1, 0, 0, 1);
    kill.EventSprite = engine::Ref<engine::Sprite>(sprite.get());
    row->AssociateData(kill);
    const float victim = row->_VictimNameView->preferredWidth();
    const float author = row->_AuthorNameView->preferredWidth();
    // Guards the checks below: with equal widths, a row that mixed up the two names would still
    // pass.
    ASSERT_GT(victim, author);
    EXPECT_FLOAT_EQ(row->_VictimNamePanelView->rect().width, victim);
    EXPECT_FLOAT_EQ(row->_KillerNamePanelView->rect().width, author);
    EXPECT_FLOAT_EQ(X(row->_VictimNamePanelView), 0.0f);
    // Positions run leftwards from 0. With a victim name 100 wide, the icon block sits at -100 and
    // the author's panel at -160; the author's own width moves nothing.
    EXPECT_FLOAT_EQ(X(row->_IconAndAnglesView), -victim);
    EXPECT_FLOAT_EQ(X(row->_KillerNamePanelView), -victim - 60.0f);
    EXPECT_EQ(row->_AuthorNameView->color(), kill.AuthorColor);
    EXPECT_EQ(row->_VictimNameView->color(), kill.VictimColor);
    EXPECT_EQ(row->_EventImage->sprite(), sprite.get());

    // Reused for an event without a sprite and without an author: the icon stays, the author's panel
    // closes up against the icon block.
    EventItemData bare;
    // The sprite and the author are left unset. An unset sprite keeps the previous image, whereas
    // an unset author shrinks its panel to width 0.
    bare.VictimString = "V";
    row->AssociateData(bare);
    EXPECT_EQ(row->_EventImage->sprite(), sprite.get());
    EXPECT_FLOAT_EQ(row->_KillerNamePanelView->rect().width, 0.0f);
    EXPECT_FLOAT_EQ(X(row->_KillerNamePanelView), X(row->_IconAndAnglesView) - 60.0f);
}

TEST_F(BattleEventViewsTest, TheLandingMarkerSwitchesEveryEffectsEmissionAndItsReflection) {
    auto* root = engine::GameObject::Create("Marker");
    auto* first = engine::GameObject::Create("A", root->transform())->AddComponent<engine::ParticleSystem>();
    auto* hidden = engine::GameObject::Create("B", root->transform());
    // Makes the effect below it inactive in the hierarchy, so a search that skips inactive objects
    // would find one system instead of two.
    hidden->SetActive(false);
    auto* second =
        engine::GameObject::Create("C", hidden->transform())->AddComponent<engine::ParticleSystem>();
    auto* reflect = engine::GameObject::Create("Reflect", root->transform());
    auto* marker = root->AddComponent<TrajectoryHitPointVfxView>();
    marker->ReflectTransform = engine::Ref<engine::Transform>(reflect->transform());
    // Collects the particle systems, so it has to run after the children exist and before Show.
    marker->OnValidate();
    ASSERT_EQ(marker->ParticleSystems.size(), 2u) << "inactive children's effects included";

    marker->Show(false);
    EXPECT_FALSE(first->emissionEnabled());
    EXPECT_FALSE(second->emissionEnabled());
    // The reflection is switched as a whole object, while the effects keep their objects and
    // change only their emission.
    EXPECT_FALSE(reflect->activeSelf());
    // Switching back on shows that Show(false) is reversible, also for the effect under the
    // inactive parent.
    marker->Show(true);
    EXPECT_TRUE(first->emissionEnabled());
    EXPECT_TRUE(second->emissionEnabled());
    EXPECT_TRUE(reflect->activeSelf());
}

}  // namespace
}  // namespace fox::core::testing
