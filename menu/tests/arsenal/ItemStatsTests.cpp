/*
 * Checks item stats from the single formula up to the finished row of the stats widget. The first
 * tests call the stat map and the display strategies directly with hand-made definitions. The
 * widget tests register a row template, let the controllers create a shared pool of rows from it,
 * and pick stats through settings keyed by group prefix. A click then runs from the previewed item
 * over the matching settings to the texts and bars of the rows. The last tests choose the item
 * state themselves to see which delta strategy follows from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/resources/ResourceAssetsLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/arsenal/flows/UpgradeProcessors.h"
#include "menu/arsenal/widgets/StatsController.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"
#include "shared-logic/definitions/records/ItemSpreadDef.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/ImageView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/views/progress/DeltaProgressLine.h"
#include "ui/views/progress/SimpleProgressLine.h"
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::menu::testing {
namespace {

using GameObject = ::fox::engine::GameObject;
using matchnet::StatType;
using Definitions = shared::protocol::ItemDefinitionData;

// Puts the number into the first component and zeroes the others, so the value is read back
// unchanged.
std::shared_ptr<shared::ComplexValue> StatValueOf(float value) {
    return std::make_shared<shared::ComplexValue>(value, 0.0f, 0.0f);
}

// Looks up one stat and computes it from just the given definitions. It also expects the stat to
// exist for them, and a stat that is not in the map yields -1, which no case here expects.
float StatOf(StatType type, const std::vector<std::shared_ptr<shared::protocol::Def>>& defs) {
    Definitions::DefList list;
    for (const auto& def : defs) list.push_back(def);
    const Definitions definitions(list);
    const auto& stat = StatsMap::Map().Get(type);
    EXPECT_TRUE(stat && stat->ExistenceCallback(definitions));
    return stat ? stat->ValueCallback(definitions, nullptr) : -1.0f;
}

TEST(ItemStatsMapTest, StatsReadTheirDefinitions) {
    auto damage = std::make_shared<shared::ItemDamageDef>();
    damage->Damage = StatValueOf(20.0f);
    damage->Distance = StatValueOf(30.0f);
    // Builds a shoot definition in which just the rays and the fire rate vary, as the ammo stays
    // at 35.
    auto shoot = [](int rays, float fireRate) {
        auto def = std::make_shared<shared::ItemShootDef>();
        def->NumberOfRays = rays;
        def->FireRate = StatValueOf(fireRate);
        def->MaxAmmo = StatValueOf(35.0f);
        return def;
    };
    // Damage counts every ray: 20 x 8 = 160.
    EXPECT_EQ(StatOf(StatType::Damage, {damage, shoot(8, 0.1f)}), 160.0f);
    EXPECT_EQ(StatOf(StatType::Damage, {damage}), 20.0f) << "no shoot definition: one ray";
    // Grenade damage ignores the rays, so the same two definitions give 20 and not 160.
    EXPECT_EQ(StatOf(StatType::GrenadeDamage, {damage, shoot(8, 0.1f)}), 20.0f);
    // FireRate acts as a divisor: 0.1 gives 1200 and 0.2 gives half of it, 600. The result is
    // rounded before comparing because 0.1 has no exact float form.
    EXPECT_EQ(DeltaComputeUtil::RoundStat(StatOf(StatType::FireRate, {shoot(1, 0.1f)})), 1200);
    EXPECT_EQ(DeltaComputeUtil::RoundStat(StatOf(StatType::FireRate, {shoot(1, 0.2f)})), 600);
    // Zero would divide by zero, so the stat has to treat it as a case of its own and return 0.
    EXPECT_EQ(StatOf(StatType::FireRate, {shoot(1, 0.0f)}), 0.0f) << "no rate, not infinity";
    EXPECT_EQ(StatOf(StatType::Ammo, {shoot(1, 0.1f)}), 35.0f);
    EXPECT_EQ(StatOf(StatType::Distance, {damage}), 30.0f);
    EXPECT_EQ(StatOf(StatType::GrenadeExplosionRange, {damage}), 30.0f);
    // The range above was 30, twice this maximum, so the value callback does not clamp. Whoever
    // draws a bar from value and maximum has to expect a ratio above 1.
    EXPECT_EQ(StatsMap::Map().Get(StatType::GrenadeExplosionRange)->MaxValue, 15.0f);
    // Two stat types share one text, so the localization key cannot serve to identify a stat.
    EXPECT_EQ(StatsMap::Map().Get(StatType::GrenadeDamage)->LocalizationKey, "MainMenu/Arsenal/Stat/Damage");

    auto spread = std::make_shared<shared::ItemSpreadDef>();
    spread->MinimumSpread = 2.0f;
    spread->AimSpreadMod = 0.5f;
    // The formula is 100 - 10 x spread x aim modifier, here 100 - 10 x 2 x 0.5 = 90.
    EXPECT_EQ(StatOf(StatType::Accuracy, {spread}), 90.0f);
    auto heal = std::make_shared<shared::protocol::ItemHealDef>();
    heal->InstaHeal = 20;
    heal->TickHeal = 5;
    heal->TickNumber = 4;
    // The instant heal plus all ticks: 20 + 5 x 4 = 40.
    EXPECT_EQ(StatOf(StatType::SummaryHeal, {heal}), 40.0f);
    // A heal definition says nothing about armor, so the stat reports that it does not exist
    // instead of giving 0.
    EXPECT_FALSE(
        StatsMap::Map().Get(StatType::Armor)->ExistenceCallback(Definitions(Definitions::DefList{heal})));
}

TEST(ItemStatsMapTest, OnlyTheDeltaStrategiesHighlightAGainOfOneOrMore) {
    const auto normal = ::fox::engine::Color::white;
    const auto highlighted = ::fox::engine::Color::green;
    const SetsStatDisplayStrategy sets;
    const UpgradeProcessDisplayStrategy upgrade;
    const DefaultStatDisplayStrategy plain;
    const UpgradedItemDisplayStrategy upgraded;
    for (const IStatDisplayable* strategy : std::vector<const IStatDisplayable*>{&sets, &upgrade}) {
        EXPECT_TRUE(strategy->ShowDeltaText());
        // The limit is a gain of 1: a delta of 1 or 3 is highlighted, while 0 and a loss of 2 keep
        // the normal colour.
        EXPECT_EQ(strategy->GetTextColor(normal, highlighted, 1), highlighted);
        EXPECT_EQ(strategy->GetLineColor(normal, highlighted, 3), highlighted);
        EXPECT_EQ(strategy->GetTextColor(normal, highlighted, 0), normal);
        EXPECT_EQ(strategy->GetLineColor(normal, highlighted, -2), normal);
    }
    for (const IStatDisplayable* strategy : std::vector<const IStatDisplayable*>{&plain, &upgraded}) {
        EXPECT_FALSE(strategy->ShowDeltaText());
        // A delta of 5 would be highlighted by the other two strategies, so the normal colour here
        // comes from the strategy and not from a small number.
        EXPECT_EQ(strategy->GetTextColor(normal, highlighted, 5), normal);
        EXPECT_EQ(strategy->GetLineColor(normal, highlighted, 5), normal);
    }
}

// The stat line template as the menu's content builds it, with the views the controller finds by type.
void BuildTestStatWidget(GameObject& root) {
    auto* stat = root.AddComponent<StatView>();
    auto* line = ArsenalTestView<ui::SimpleProgressLine>(*stat, "Line");
    // One image serves two views: the progress line holds it as a Graphic, and the image view
    // holds it as an Image.
    auto* image = line->gameObject()->AddComponent<::fox::engine::Image>();
    line->_Image = ::fox::engine::Ref<::fox::engine::Graphic>(image);
    auto* lineView = line->gameObject()->AddComponent<ui::ImageView>();
    lineView->_image = ::fox::engine::Ref<::fox::engine::Image>(image);
    // The image view is added straight to the line's object and not through ArsenalTestView, so it
    // has to be registered with the row by hand.
    stat->AddView(lineView);
    auto* delta = ArsenalTestView<ui::DeltaProgressLine>(*stat, "DeltaLine");
    delta->_Image =
        ::fox::engine::Ref<::fox::engine::Graphic>(delta->gameObject()->AddComponent<::fox::engine::Image>());
    // Ties the delta bar to the stat line, so that it can be placed relative to the stat's own
    // progress.
    delta->_StatLine = ::fox::engine::Ref<ui::SimpleProgressLine>(line);
    auto* deltaText = ArsenalTestView<ui::StatDeltaView>(*stat, "Delta");
    deltaText->_Text =
        ::fox::engine::Ref<::fox::engine::Text>(deltaText->gameObject()->AddComponent<::fox::engine::Text>());
    auto* name = ArsenalTestView<ui::StatNameView>(*stat, "Name");
    name->_Normal =
        ::fox::engine::Ref<::fox::engine::Text>(name->gameObject()->AddComponent<::fox::engine::Text>());
    auto* count = ArsenalTestView<ui::StatCountView>(*stat, "Count");
    count->_Text =
        ::fox::engine::Ref<::fox::engine::Text>(count->gameObject()->AddComponent<::fox::engine::Text>());
    ArsenalTestView<ui::StatTextColorView>(*stat, "TextColors")->_Colors = {nullptr, nullptr};
    ArsenalTestView<ui::StatLineColorView>(*stat, "LineColors")->_Colors = {nullptr, nullptr};
}

// Sets up the stats host, the template and the settings, and offers short ways to read the rows.
// Tests may replace settings->ItemStats and call Show again, since the controllers share the
// settings object.
class ItemStatsTest : public ArsenalContextTest {
protected:
    void SetUp() override {
        ArsenalContextTest::SetUp();
        // Has to come before MakeStatsControllers, which creates the rows from this template.
        engine().resources().RegisterPrefab(core::ResourceAssetsLibrary::StatView.FullPath(),
                                            BuildTestStatWidget);
        host = GameObject::Create("Stats")->AddComponent<ui::StatsWidgetView>();
        settings = std::make_shared<matchnet::ItemStatSettings>();
        settings->ProgressDuration = 0.5f;
        // The keys are group prefixes. An SMG matches the first two entries and gets three stats,
        // while the melee entry does not apply to it.
        settings->ItemStats = {{"Weapon/Ranged", {StatType::Damage, StatType::Accuracy}},
                               {"Weapon/Ranged/Primary/SMG", {StatType::Ammo}},
                               {"Weapon/Melee", {StatType::Damage}}};
        // The inputs carry a raw pointer to the loader, so the fixture keeps the owning pointer
        // alive for as long as the controllers.
        resources = std::make_shared<core::ResourceLoaderService>();
        texts = std::make_shared<ArsenalTestTexts>("<", ">");
        const StatsInputs in{context, bus, ui, resources.get(), host, texts, settings};
        stats = MakeStatsControllers(in);
        ui->SetStateGeneric<ui::ArsenalState>();
        ui->SetStateGeneric<ui::WeaponSelectionUIState>();
    }
    StatsController& Weapon() { return dynamic_cast<StatsController&>(*stats[0]); }
    void Show(const std::shared_ptr<shared::protocol::Item>& item) {
        data->PreviewedItemData->Item = item;
        Weapon().OnSignal(ui::WeaponClickSignal{item});
    }
    // Uses at, so an index past the last row throws instead of reading outside the vector.
    StatView& Widget(std::size_t i) { return *Weapon().StatWidgets().at(i); }
    static std::string CountOf(StatView& widget) { return widget.GetView<ui::StatCountView>()->Text(); }
    // Reads the normal label directly, since the name is checked as the localized text in that
    // label.
    static std::string NameOf(StatView& widget) {
        return widget.GetView<ui::StatNameView>()->_Normal->text();
    }
    // Counts the rows that are switched on. The rows are a fixed pool, so their number alone does
    // not tell how many stats are shown. The const_cast is there because Weapon() is not const,
    // and nothing is changed through it.
    int Active() const {
        int active = 0;
        for (const auto& widget : const_cast<ItemStatsTest*>(this)->Weapon().StatWidgets())
            active += widget->gameObject()->activeSelf() ? 1 : 0;
        return active;
    }

    ui::StatsWidgetView* host = nullptr;
    std::shared_ptr<matchnet::ItemStatSettings> settings;
    std::shared_ptr<core::ResourceLoaderService> resources;
    std::shared_ptr<ArsenalTestTexts> texts;
    std::vector<std::unique_ptr<core::SignalListenerController>> stats;
};

TEST_F(ItemStatsTest, EveryMemberSharesTheFiveWidgetsMadeFromTheTemplate) {
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(Weapon().StatWidgets().size(), 5u);
    // Four controllers making five rows each would leave 20 views on the host, so 5 proves that
    // they reuse the first set.
    EXPECT_EQ(host->GetViews<StatView>().size(), 5u) << "later members take the widgets already there";
    for (const auto& widget : Weapon().StatWidgets()) {
        // Rows start switched off and are turned on when an item has a stat for them.
        EXPECT_FALSE(widget->gameObject()->activeSelf());
        EXPECT_EQ(widget->transform()->parent(), host->transform());
    }
    // Compares the widgets themselves and not just their number: the third controller holds the
    // same first row.
    EXPECT_EQ(dynamic_cast<StatsController&>(*stats[2]).StatWidgets().front(),
              Weapon().StatWidgets().front());
}

TEST_F(ItemStatsTest, TheGroupsMatchingPrefixesConcatenateTheirStatsInSettingsOrder) {
    auto smg = Item("SMG_VIPER");
    Show(smg);
    EXPECT_TRUE(host->gameObject()->activeSelf());
    // Two stats come from "Weapon/Ranged" and one from the longer SMG prefix, and the remaining
    // two rows stay off.
    ASSERT_EQ(Active(), 3);
    EXPECT_EQ(NameOf(Widget(0)), "<MainMenu/Arsenal/Stat/Damage>");
    EXPECT_EQ(NameOf(Widget(1)), "<MainMenu/Arsenal/Stat/Accuracy>");
    EXPECT_EQ(NameOf(Widget(2)), "<MainMenu/Arsenal/Stat/Ammo>");
    // The sample viper: 17 damage, 100 - 10 x 0.4 x 0.3 accuracy, 35 rounds.
    EXPECT_EQ(CountOf(Widget(0)), "17");
    // The accuracy is 100 - 1.2 = 98.8, which is rounded to 99. Truncation would give 98.
    EXPECT_EQ(CountOf(Widget(1)), "99");
    EXPECT_EQ(CountOf(Widget(2)), "35");
    auto* bar = Widget(0).GetView<ui::SimpleProgressLine>();
    // The bar shows the value as a share of the stat's maximum, which is 500 for damage, and takes
    // its duration from ProgressDuration in the settings.
    EXPECT_FLOAT_EQ(bar->Progress().Value, 17.0f / 500.0f);
    EXPECT_FLOAT_EQ(bar->Progress().Duration, 0.5f);

    // A group no container starts gets no stats and hides the host.
    settings->ItemStats = {{"Consumable", {StatType::SummaryHeal}}};
    Show(smg);
    // The three rows used by the first click must be switched off again, not just left without new
    // values.
    EXPECT_EQ(Active(), 0);
    EXPECT_FALSE(host->gameObject()->activeSelf());
}

TEST_F(ItemStatsTest, TheDefaultStrategyWritesNoDeltaAndAnEmptyDeltaBar) {
    auto viper = Item("SMG_VIPER");
    // A locked item gets the default strategy, so the checks below depend on the sample viper
    // being locked.
    ASSERT_FALSE(viper->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    Show(viper);
    ASSERT_GE(Active(), 1);
    EXPECT_EQ(Widget(0).GetView<ui::StatDeltaView>()->Text(), "");
    EXPECT_EQ(Widget(0).GetView<ui::DeltaProgressLine>()->Progress().Value, 0.0f);
}

TEST_F(ItemStatsTest, StatsBeyondTheWidgetsAreSkippedWithOneWarningNamingTheItem) {
    // Seven stats for five rows: positions 0 to 4 are filled, and 5 and 6 have no row.
    settings->ItemStats = {{"Weapon",
                            {StatType::Damage, StatType::Accuracy, StatType::Distance, StatType::Ammo,
                             StatType::FireRate, StatType::Damage, StatType::Ammo}}};
    Show(Item("SMG_VIPER"));
    EXPECT_EQ(Active(), 5);
    const auto lines = log->Lines();
    // Positions count from 0, so 5 is the first stat without a row. The count must be exactly 1,
    // because one click should not log the same line repeatedly.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("no stat widget at position 5 for SMG_VIPER") !=
                                       std::string::npos;
                            }),
              1);
}

// A member whose item state the test chooses.
class ChosenStateStats final : public StatsOver<WeaponUpgradeProcessor> {
public:
    ChosenStateStats(Shown shown, const StatsInputs& in)
        : StatsOver<WeaponUpgradeProcessor>("Chosen", shown, in.Context, in.SignalBus, in.StateHandler,
                                            in.Resources, in.StatsHost, in.Localization,
                                            in.ItemStatSettings) {}
    using StatsController::StatDeltaData;
    using StatsController::UpdateController;
    // Read again on each call of ItemState, so it can change between two checks. Null is allowed
    // and stands for an item without a state.
    std::shared_ptr<matchnet::ArsenalItemState> State;

protected:
    std::shared_ptr<matchnet::ArsenalItemState> ItemState() const override { return State; }
};

TEST_F(ItemStatsTest, TheDeltaStateFollowsTheItemStateItsUnlockAndItsLevel) {
    const StatsInputs in{context, bus, ui, resources.get(), host, texts, settings};
    // Both controllers look at the same data and get the same state. They differ just in what they
    // show, the previewed item or the fitted upgrade.
    ChosenStateStats weapon(StatsController::Shown::PreviewedItem, in);
    ChosenStateStats upgrade(StatsController::Shown::FittedUpgrade, in);
    auto rifle = Item("RIFLE_AR");
    data->PreviewedItemData->Item = rifle;
    auto unlock = rifle->GetData<shared::protocol::UnlockData>();
    auto level = rifle->GetData<shared::protocol::LevelData>();
    ASSERT_TRUE(unlock && level);
    auto upgradeState = std::make_shared<ui::UpgradeArsenalItemState>(nullptr, false);
    auto anyState = std::make_shared<ui::AnyArsenalItemState>(nullptr, false);
    auto equipState = std::make_shared<ui::EquipArsenalItemState>(nullptr, false);
    struct Case {
        std::shared_ptr<matchnet::ArsenalItemState> state;
        bool unlocked;
        int level;
        StatState expected;
    };
    // The upgrade state and the any state give UpgradeProcess whatever the lock and the level. For
    // the equip state or none, an unlocked item above level 1 counts as Upgraded, and being locked
    // or at level 1 gives Default.
    const std::vector<Case> cases{
        {upgradeState, false, 1, StatState::UpgradeProcess}, {anyState, true, 3, StatState::UpgradeProcess},
        {equipState, true, 3, StatState::Upgraded},          {equipState, true, 1, StatState::Default},
        {equipState, false, 3, StatState::Default},          {nullptr, true, 2, StatState::Upgraded}};
    for (const auto& c : cases) {
        weapon.State = c.state;
        upgrade.State = c.state;
        if (c.unlocked) {
            unlock->Unlock();
        } else {
            // All cases share one item, so the flag has to be set back by hand after a case that
            // unlocked it.
            unlock->IsUnlocked = false;
        }
        level->Level = c.level;
        EXPECT_EQ(weapon.StatDeltaData().StatState, c.expected) << c.unlocked << " " << c.level;
        // A fitted upgrade gives Sets in each of the six cases, so neither the state nor the lock
        // nor the level matters for it.
        EXPECT_EQ(upgrade.StatDeltaData().StatState, StatState::Sets);
    }
}

TEST_F(ItemStatsTest, TheUpgradeProcessShowsTheNextLevelsSignedDelta) {
    const StatsInputs in{context, bus, ui, resources.get(), host, texts, settings};
    ChosenStateStats weapon(StatsController::Shown::PreviewedItem, in);
    weapon.State = std::make_shared<ui::UpgradeArsenalItemState>(nullptr, false);
    auto rifle = Item("RIFLE_AR");
    data->PreviewedItemData->Item = rifle;
    // Calls the update directly, with no click in between. The previewed item and the state must
    // be set before this line, as the update reads both.
    weapon.UpdateController();
    // The settings name Damage first for ranged weapons, so the front row is the damage row that
    // the rest of the test reads.
    ASSERT_TRUE(weapon.StatWidgets().front()->gameObject()->activeSelf());
    const auto byId = ClientDefinitionsById(*data);
    const auto& damage = *StatsMap::Map().Get(StatType::Damage);
    // The records of the two levels are looked up by id, with the level as the suffix. Each value
    // is rounded before the subtraction, so the delta agrees with the whole numbers on screen.
    const auto next = DeltaComputeUtil::RoundStat(damage.ValueCallback(*byId.at("RIFLE_AR_2"), nullptr));
    const auto now = DeltaComputeUtil::RoundStat(damage.ValueCallback(*byId.at("RIFLE_AR_1"), nullptr));
    // With equal values the expected delta would be 0, and the test could not tell a computed
    // delta from an empty one.
    ASSERT_NE(next, now) << "the sample rifle gains damage a level";
    StatView& widget = *weapon.StatWidgets().front();
    EXPECT_EQ(widget.GetView<ui::StatDeltaView>()->Text(), DeltaComputeUtil::GetSignedDelta(next - now));
    EXPECT_EQ(widget.GetView<ui::StatCountView>()->Text(), std::to_string(now));
    // The delta bar covers just the gain as a share of the maximum, not the value of the next
    // level.
    EXPECT_FLOAT_EQ(widget.GetView<ui::DeltaProgressLine>()->Progress().Value,
                    static_cast<float>(next - now) / damage.MaxValue);
}

}  // namespace
}  // namespace fox::menu::testing
