/*
 * Checks the health bars and the unit's name as their controllers draw them. The bars are real
 * scene objects whose fill is read back as a horizontal scale, after a controller has been given a
 * unit's data group and updated. The name test calls its controller directly and reads the text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/common/ui/HealthViewUpdateController.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "shared-logic/data/NameData.h"

namespace fox::battle::testing {
namespace {

// A health view with its four bars in order: health, expected health, expected armour, armour.
struct BarsView {
    ui::HealthView* view;
    ui::ProgressView* bars[4];

    // The controller is given only the parent view, so the order in which the bars are added is
    // what tells one from another.
    BarsView() : view(engine::GameObject::Create("Health")->AddComponent<ui::HealthView>()), bars{} {
        for (auto*& bar : bars) {
            auto* object = engine::GameObject::Create("Bar", view->transform());
            bar = object->AddComponent<ui::ProgressView>();
            bar->ProgressImage = engine::Ref<engine::Image>(
                engine::GameObject::Create("Fill", object->transform())->AddComponent<engine::Image>());
            view->AddView(bar);
        }
    }
    // The share shown is the fill's x scale: 0 is empty and 1 is full.
    float Shown(int i) const { return bars[i]->ProgressImage->transform()->localScale().x; }
};

class HealthBarsTest : public BattleServicesTest {
protected:
    std::shared_ptr<HealthDataGroup> Group(const TestUnit& u) {
        return matchnet::protocol::DataGroupGetter::GetDataGroupClient<HealthDataGroup>(*u.unit);
    }
};

TEST_F(HealthBarsTest, BarsShowTheShareLeftAndThePendingHealsWithinTheirBounds) {
    struct Case {
        float max, maxArmor, damage, heal, expectedHeal, armorDamage;
        bool minHp;
        float health, expectedHealth, armor;
    };
    // In the first case 100 - 50 leaves 50, shown as 0.5, and the pending 30 lifts the expected
    // bar to 0.8. In the second 60 armour damage against 50 stops at 0 instead of going negative.
    // The sliver of 0.01 in the third is for the health bar alone: the expected bar stays at 0.
    const Case cases[] = {
        {100, 50, 50, 0, 30, 0, false, 0.5f, 0.8f, 1.0f},   // a pending heal of 30 at 50 of 100
        {100, 50, 250, 0, 0, 60, false, 0.0f, 0.0f, 0.0f},  // more damage than the maximum
        {100, 50, 250, 0, 0, 0, true, 0.01f, 0.0f, 1.0f},   // min-hp keeps a sliver
        {100, 0, 20, 0, 0, 0, false, 0.8f, 0.8f, 0.0f},     // no armour: 0, not a division by it
    };
    for (const Case& c : cases) {
        TestUnit unit(10, c.max, c.maxArmor);
        unit.health->HealthDamage = c.damage;
        unit.health->Heal = c.heal;
        unit.health->ExpectedHeal = c.expectedHeal;
        unit.health->ArmorDamage = c.armorDamage;
        BarsView bars;
        HealthViewUpdateController controller(bars.view, Group(unit), c.minHp);
        controller.Update();
        EXPECT_NEAR(bars.Shown(0), c.health, 1e-5f) << c.damage;
        EXPECT_NEAR(bars.Shown(1), c.expectedHealth, 1e-5f) << c.damage;
        EXPECT_NEAR(bars.Shown(3), c.armor, 1e-5f) << c.damage;
        // No armour is pending in these cases, so the expected armour bar has to match the armour
        // bar.
        EXPECT_NEAR(bars.Shown(2), c.armor, 1e-5f) << c.damage;
    }
}

TEST_F(HealthBarsTest, AnotherUnitsGroupShowsItsValuesInTheSameViews) {
    TestUnit mine(10, 100, 50);
    TestUnit killer(20, 200, 50);
    killer.health->HealthDamage = 150;
    BarsView bars;
    HealthViewUpdateController controller(bars.view, Group(mine));
    controller.Update();
    EXPECT_NEAR(bars.Shown(0), 1.0f, 1e-5f);
    controller.ReassignDataGroup(Group(killer));
    controller.Update();
    // The killer has 200 - 150 = 50 left of its own 200, so 0.25. Measured against the first
    // unit's maximum of 100 it would be 0.5.
    EXPECT_NEAR(bars.Shown(0), 0.25f, 1e-5f);
}

TEST_F(HealthBarsTest, TheBotMarkIsForBotsWhileMarkingIsOnAndOtherwiseTheNameIsInCapitals) {
    auto* view = engine::GameObject::Create("Name")->AddComponent<ui::UnitNameView>();
    view->Text = engine::Ref<engine::Text>(view->gameObject()->AddComponent<engine::Text>());
    NameViewController controller(view, std::make_shared<shared::protocol::NameData>(std::string("Rook")),
                                  true);
    // The name appears as given until MarkBots is first called; from then on it is either marked
    // or in capitals.
    EXPECT_EQ(view->Text->text(), "Rook");
    // The marker asks with (marking on and driver type 2).
    for (const auto driver : {shared::protocol::DriverType::User, shared::protocol::DriverType::Bot}) {
        for (const bool marking : {false, true}) {
            controller.MarkBots(marking && driver == shared::protocol::DriverType::Bot);
            const bool marked = marking && driver == shared::protocol::DriverType::Bot;
            // Three of the four combinations give capitals, and the last, a bot with marking on,
            // gives the mixed-case name again. The controller must therefore keep the original
            // name, as it can't be recovered from the capitals on screen.
            EXPECT_EQ(view->Text->text(), marked ? "<color=yellow>[B]</color>Rook" : "ROOK");
        }
    }
}

}  // namespace
}  // namespace fox::battle::testing
