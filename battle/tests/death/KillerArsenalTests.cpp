/*
 * Checks what the death panel shows about the killer, the weapon used and the player's score, and
 * tests the equipment panel, the received damage summary and the kill counter panel beside it. The
 * fixture builds the panel's view tree by hand, registers it with the statistics, loads the rating
 * service and then the arsenal service, and creates two units. A test fires a death signal through
 * Die and reads the texts and images of the views. Requests for weapon pictures are collected
 * instead of answered, so a test decides when, and with what, to call the response.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/death/killer-arsenal/DamageStats.h"
#include "battle/death/killer-arsenal/KillerArsenalUIGameContextService.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "match-network/items/RequestItemModelRenderSignal.h"
#include "match-network/protocol/signals/AppliedDamageEntry.h"
#include "match-network/protocol/signals/ReceivedDamageEntry.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "ui/views/ItemRenderTypeView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/WaitingForIconRenderCanvasGroupView.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ItemViews.h"

namespace fox::battle::death {
namespace {

using engine::GameObject;
using RenderRequest = matchnet::RequestItemModelRenderSignal<matchnet::protocol::WeaponConstructData>;

// Item ids are built from the unit ids: unit 10 owns items 101 to 104 and unit 20 owns 201 to 204,
// so an item id never belongs to both.
constexpr std::int32_t kMe = 10;
constexpr std::int32_t kKiller = 20;

// Creates a child object with the view on it and registers it with the parent's container. Both
// steps count: the child gives the hierarchy, and AddView makes the view known to the container.
// The scene owns the view, so the returned pointer is only for looking at it.
template <class T>
T* Part(core::ViewsContainer& parent, const char* name) {
    auto* view = GameObject::Create(name, parent.transform())->AddComponent<T>();
    parent.AddView(view);
    return view;
}
// A Part whose text component sits on the same object and is wired by hand, since no saved scene
// fills in the reference. T must have a _Text field.
template <class T>
T* Label(core::ViewsContainer& parent, const char* name) {
    auto* view = Part<T>(parent, name);
    view->_Text = engine::Ref<engine::Text>(view->gameObject()->template AddComponent<engine::Text>());
    return view;
}

// Hands out the same map on each call, so entries a test puts in it are visible to whoever asks
// the provider later.
class StatisticsProvider final : public rt::Object, public core::IDataProvider<modes::PlayerPerformanceMap> {
    FOX_INLINE_CLASS(StatisticsProvider, "Tests.KillerArsenal.StatisticsProvider", rt::Object,
                     core::IDataProvider<modes::PlayerPerformanceMap>)
public:
    std::shared_ptr<modes::PlayerPerformanceMap> map = std::make_shared<modes::PlayerPerformanceMap>();
    std::shared_ptr<modes::PlayerPerformanceMap> Data() const override { return map; }
};

// A weapon with a visual name, a level and a maximum level.
std::shared_ptr<shared::protocol::Item> Weapon(std::int32_t id, const std::string& name, std::int32_t level,
                                               std::int32_t maxLevel) {
    matchnet::test::ItemBuilder builder{id, name, "Weapon/Ranged/Primary/Rifle"};
    auto max = std::make_shared<shared::ItemMaxLevelDef>();
    // The definition is tied to the item by name, as in RIFLE_ME_1 for RIFLE_ME. It is added to
    // the builder before Build, while the current level is a record added to the finished item.
    max->Id = name + "_1";
    max->MaxLevel = maxLevel;
    builder.defs.push_back(max);
    auto item = builder.Build();
    item->Add(std::make_shared<shared::protocol::LevelData>(level));
    return item;
}

// A unit with a helmet, a weapon in its selected set and one more only in its inventory.
struct ArsenalUnit {
    std::shared_ptr<shared::protocol::UnitData> unit;
    std::shared_ptr<shared::protocol::HealthData> health = std::make_shared<shared::protocol::HealthData>();
    std::shared_ptr<shared::protocol::Item> inSet, inInventory;

    // The tag ends up in the name of the unit and of each item, so an expected text such as
    // RIFLE_KILLER shows both which item was found and whose it is.
    ArsenalUnit(std::int32_t id, bool local, const std::string& tag) {
        auto helmet = matchnet::test::ItemBuilder{id * 10 + 1, "HELMET_" + tag, "Equipment/Helmet"}.Build();
        inSet = Weapon(id * 10 + 2, "RIFLE_" + tag, 2, 3);
        inInventory = Weapon(id * 10 + 3, "SHOTGUN_" + tag, 1, 1);
        // The vest comes before the helmet, so a portrait that simply took the first piece of
        // equipment would show the wrong item.
        auto inventory = std::make_shared<shared::protocol::Inventory>(matchnet::protocol::ItemList{
            matchnet::test::ItemBuilder{id * 10 + 4, "VEST_" + tag, "Equipment/Vest"}.Build(), helmet, inSet,
            inInventory});
        // The set's id 1 is repeated in its equipment record and as the key of the maximum health
        // table below. The three have to agree for the selected set to lead to its own values.
        auto set = std::make_shared<matchnet::protocol::EquipmentItemDataGroup>();
        set->IdData = std::make_shared<shared::protocol::IdIntData>(1);
        set->EquipmentData = std::make_shared<shared::protocol::EquipmentData>(
            1, rt::List<std::shared_ptr<shared::protocol::ItemEquip>>{matchnet::test::Entry(id * 10 + 2)});
        auto weapons = std::make_shared<matchnet::protocol::ItemEquipmentData<
            std::shared_ptr<matchnet::protocol::WeaponConstructData>>>();
        // Only the rifle is listed as a weapon of the set. The shotgun is left out on purpose, so
        // it can be found only by searching the inventory.
        weapons->ListFor(set).push_back(
            std::make_shared<matchnet::protocol::WeaponConstructData>(inSet, matchnet::protocol::ItemList{}));
        shared::protocol::MaxHealthEquipmentMapData::MapType table;
        // A maximum of 100 makes the expected health easy to work out: the panel should show 100
        // less the unit's HealthDamage.
        table.Add(1, std::make_shared<shared::protocol::MaxHealthData>(100.0f, 0.0f));
        unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id), health,
            std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(table), 1),
            std::make_shared<shared::protocol::NameData>(std::string("Name_" + tag)),
            std::make_shared<shared::protocol::LocalData>(
                shared::protocol::Provider<bool()>([local] { return local; })),
            std::make_shared<shared::protocol::DriverData>(0, shared::protocol::DriverType::User),
            std::make_shared<shared::protocol::CurrentClientData>(local),
            std::make_shared<shared::protocol::InventorySharedData>(inventory),
            std::make_shared<matchnet::protocol::SelectedEquipmentData>(set), weapons});
    }
};

class KillerArsenalTest : public testing::BattleServicesTest {
protected:
    // The panel, the statistics and the rating service are in place before the arsenal service is
    // loaded. The units come last, once the service and the request listener are ready to hear of
    // them.
    KillerArsenalTest() {
        RegisterArsenalDataGroups();
        BuildPanel();
        container().RegisterInstance(ui_);
        // Only the player has a statistics entry, with 3 as its first number, which the kills
        // label is expected to show. The killer has none.
        stats_->map->Entries[kMe] = std::make_shared<modes::PlayerPerfomanceEntry>(3, 1, 0);
        container().RegisterInstance<core::IDataProvider<modes::PlayerPerformanceMap>>(stats_);
        rating_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<modes::RatingGameContextService>(
                container());
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            KillerArsenalUIGameContextService>(container());
        // The replaced path function makes the icon's path carry the item's id, so Portrait can
        // tell which helmet was chosen.
        service_->IconPath = [](const std::string& id) { return "Icons/" + id; };
        // The test plays the part of the picture renderer. It stores each request with its
        // response action and answers none by itself, so the waiting state lasts until a test ends
        // it.
        links_ += bus_->SubscribeScoped<RenderRequest>(
            [this](const RenderRequest& r) { requests_.push_back(r); }, this);
        Create(me_);
        Create(killer_);
    }

    void Create(const ArsenalUnit& u) {
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(u.unit));
    }
    // A missing killer is sent as a null id record, not as a special number. The weapon is always
    // given as an item id, even if no unit owns such an item.
    void Die(std::int32_t receiver, std::optional<std::int32_t> killer, std::int32_t weapon) {
        bus_->FireSignal(
            DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(receiver),
                             killer ? std::make_shared<shared::protocol::IdIntData>(*killer) : nullptr,
                             std::make_shared<shared::protocol::EquipmentIdData>(weapon)});
    }
    // Gives an empty string while no sprite is set, so a test can check that the portrait was
    // never touched.
    std::string Portrait() const {
        auto* sprite = portrait_->Image()->sprite();
        return sprite ? sprite->name() : std::string();
    }

    // Builds the tree that the service fills: killer info, weapon widget and player stats under
    // one panel, each with its labels inside. The nesting matters, because each part is registered
    // with its direct parent only. The panel is handed to the UI service at the end, when it is
    // complete.
    void BuildPanel() {
        panel_ = GameObject::Create("Death")->AddComponent<modes::PlayerDeathPanel>();
        auto* info = Part<modes::KillerInfoView>(*panel_, "KillerInfo");
        portrait_ = Part<ui::ImageView>(*info, "Portrait");
        portrait_->_image =
            engine::Ref<engine::Image>(portrait_->gameObject()->AddComponent<engine::Image>());
        name_ = Label<ui::UserNameView>(*info, "Name");
        health_ = Part<ui::HealthView>(*info, "Health");
        health_->HealthCountText =
            engine::Ref<engine::Text>(health_->gameObject()->AddComponent<engine::Text>());
        // The object's name is more than a label: it appears in the message logged when the widget
        // has no waiting view.
        widget_ = Part<ui::ItemWidgetView>(*panel_, "MurderWeapon");
        weaponName_ = Label<ui::ItemNameView>(*widget_, "WeaponName");
        levelCanvas_ = Part<ui::ItemLevelCanvasView>(*widget_, "LevelCanvas");
        level_ = Label<ui::ItemLevelTextView>(*widget_, "Level");
        maxLevel_ = Label<ui::ItemMaxLevelTextView>(*widget_, "MaxLevel");
        waiting_ = Part<ui::WaitingForIconRenderCanvasGroupView>(*widget_, "Waiting");
        // The canvas group's alpha is how the tests see whether the waiting view is shown, 1, or
        // hidden, 0.
        waiting_->_CanvasGroup =
            engine::Ref<engine::CanvasGroup>(waiting_->gameObject()->AddComponent<engine::CanvasGroup>());
        // Sets the size class of the widget, which the picture request is expected to carry.
        Part<ui::ItemRenderTypeView>(*widget_, "RenderType")->Type = matchnet::ItemRenderType::Big;
        picture_ = Part<ui::ItemImageView>(*widget_, "Picture");
        picture_->_image =
            engine::Ref<engine::RawImage>(picture_->gameObject()->AddComponent<engine::RawImage>());
        auto* stats = Part<ui::PlayerStatsView>(*panel_, "Stats");
        kills_ = Label<ui::PlayerKillsView>(*stats, "Kills");
        place_ = Label<ui::PlayerPositionView>(*stats, "Place");
        points_ = Label<ui::PlayerPointsView>(*stats, "Points");
        ui_->AddPanel(panel_);
    }

    // Both units are members, so they exist before the constructor body announces them, and tests
    // can change their health through the shared record just before a death.
    ArsenalUnit me_{kMe, true, "ME"};
    ArsenalUnit killer_{kKiller, false, "KILLER"};
    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    std::shared_ptr<StatisticsProvider> stats_ = std::make_shared<StatisticsProvider>();
    std::shared_ptr<modes::RatingGameContextService> rating_;
    std::shared_ptr<KillerArsenalUIGameContextService> service_;
    std::vector<RenderRequest> requests_;
    modes::PlayerDeathPanel* panel_ = nullptr;
    ui::ImageView* portrait_ = nullptr;
    ui::UserNameView* name_ = nullptr;
    ui::HealthView* health_ = nullptr;
    ui::ItemWidgetView* widget_ = nullptr;
    ui::ItemNameView* weaponName_ = nullptr;
    ui::ItemLevelCanvasView* levelCanvas_ = nullptr;
    ui::ItemLevelTextView* level_ = nullptr;
    ui::ItemMaxLevelTextView* maxLevel_ = nullptr;
    ui::WaitingForIconRenderCanvasGroupView* waiting_ = nullptr;
    ui::ItemImageView* picture_ = nullptr;
    ui::PlayerKillsView* kills_ = nullptr;
    ui::PlayerPositionView* place_ = nullptr;
    ui::PlayerPointsView* points_ = nullptr;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

// The killer has taken 40 damage from a maximum of 100, so the panel shows 60. The weapon is item
// 202, the rifle at level 2 of 3, and a maximum above 1 keeps the level canvas visible.
TEST_F(KillerArsenalTest, AKillShowsTheKillerTheWeaponAndThePlayersScore) {
    ASSERT_EQ(service_->LocalData()->IdData->Id, kMe);
    killer_.health->HealthDamage = 40;
    Die(kMe, kKiller, killer_.inSet->GetData<shared::protocol::IdIntData>()->Id);
    EXPECT_EQ(Portrait(), "Icons/HELMET_KILLER");
    EXPECT_EQ(name_->Text(), "Name_KILLER");
    EXPECT_EQ(health_->HealthCountText->text(), "60");
    EXPECT_EQ(weaponName_->Text(), "RIFLE_KILLER");
    EXPECT_EQ(level_->Text(), "2");
    EXPECT_EQ(maxLevel_->Text(), "3");
    EXPECT_TRUE(levelCanvas_->gameObject()->activeSelf());
    EXPECT_EQ(kills_->Text(), "3");
    // Place and points are compared with the rating service's own answers, so this test checks
    // that they are passed on and doesn't fix the scoring rules.
    EXPECT_EQ(place_->Text(), std::to_string(rating_->GetPosition(kMe)));
    EXPECT_EQ(points_->Text(), std::to_string(rating_->GetPoints(kMe)));
    // The picture is asked for at the widget's size class; its answer replaces the waiting view.
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].Type, matchnet::ItemRenderType::Big);
    // Compares pointers: the request must carry the killer's own item and not an equal copy.
    EXPECT_EQ(requests_[0].ConstructData.Weapon, killer_.inSet);
    // Time has to pass before the alpha is read, because the view changes over frames. Half a
    // second without an answer must leave it fully visible, and half a second after the answer
    // must have hidden it.
    step().RunFor(0.5);
    EXPECT_FLOAT_EQ(waiting_->_CanvasGroup->alpha(), 1.0f);
    auto picture = std::make_shared<engine::Texture2D>(4, 4);
    requests_[0].ResponseAction(
        std::make_shared<matchnet::RenderResult>(picture, 1, matchnet::ItemRenderType::Big, 2));
    step().RunFor(0.5);
    EXPECT_FLOAT_EQ(waiting_->_CanvasGroup->alpha(), 0.0f);
    EXPECT_EQ(picture_->Image()->texture(), picture.get());
}

// With no killer the player takes the killer's place in the whole panel. Damage of 100 from a
// maximum of 100 gives a health text of 0, not an empty one.
TEST_F(KillerArsenalTest, ADeathWithoutAKillerShowsThePlayersOwnArsenal) {
    me_.health->HealthDamage = 100;
    Die(kMe, std::nullopt, me_.inSet->GetData<shared::protocol::IdIntData>()->Id);
    EXPECT_EQ(Portrait(), "Icons/HELMET_ME");
    EXPECT_EQ(name_->Text(), "Name_ME");
    EXPECT_EQ(health_->HealthCountText->text(), "0");
    EXPECT_EQ(weaponName_->Text(), "RIFLE_ME");
}

// Item 203 isn't in the killer's selected set, so it is found through the inventory.
TEST_F(KillerArsenalTest, AWeaponOnlyInTheInventoryIsShownAndAnUnknownOneLeavesTheWidget) {
    Die(kMe, kKiller, killer_.inInventory->GetData<shared::protocol::IdIntData>()->Id);
    EXPECT_EQ(weaponName_->Text(), "SHOTGUN_KILLER");
    // Its maximum level of 1 hides the level canvas.
    EXPECT_FALSE(levelCanvas_->gameObject()->activeSelf());
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].ConstructData.Weapon, killer_.inInventory);

    // No unit owns item 999. The killer info is still rewritten, now with the player's own data,
    // while the weapon widget keeps the shotgun of the previous death and no second picture is
    // asked for.
    Die(kMe, std::nullopt, 999);
    EXPECT_EQ(Portrait(), "Icons/HELMET_ME");
    EXPECT_EQ(weaponName_->Text(), "SHOTGUN_KILLER");
    EXPECT_EQ(requests_.size(), 1u);
}

// Here the player is the killer and the other unit dies. The panel follows only the local unit's
// death, so each text stays empty and no picture is requested.
TEST_F(KillerArsenalTest, OthersDeathsChangeNothing) {
    Die(kKiller, kMe, me_.inSet->GetData<shared::protocol::IdIntData>()->Id);
    EXPECT_EQ(Portrait(), "");
    EXPECT_EQ(name_->Text(), "");
    EXPECT_EQ(weaponName_->Text(), "");
    EXPECT_EQ(kills_->Text(), "");
    EXPECT_TRUE(requests_.empty());
}

TEST_F(KillerArsenalTest, AWidgetWithoutAWaitingViewIsLoggedAndStillAsksForThePicture) {
    // Destroys the view at once instead of at the end of the frame, so it is already gone when the
    // death is handled.
    GameObject::DestroyImmediate(waiting_->gameObject());
    Die(kMe, kKiller, killer_.inSet->GetData<shared::protocol::IdIntData>()->Id);
    EXPECT_EQ(log().Lines(engine::LogType::Error),
              engine::testing::Lines{"Cant get waiting view for MurderWeapon"});
    EXPECT_EQ(requests_.size(), 1u);
    // An answer after the service is gone reaches nothing.
    service_->Unload();
    // The stored request still holds its response action after the unload. Calling it, even with a
    // null result, must not touch the service or its views.
    requests_[0].ResponseAction(nullptr);
}

}  // namespace
}  // namespace fox::battle::death

namespace fox::battle::death {
namespace {

TEST_F(KillerArsenalTest, TheEquipmentPanelPutsEachWeaponOnTheFirstNodeOfItsGroup) {
    auto* panel = GameObject::Create("Equipment")->AddComponent<core::ViewsContainer>();
    // Makes a node with a widget on the same object and a name label inside, and returns the
    // widget and the label. The type is the part of an item's group path that the node accepts.
    auto node = [&](const char* name, const char* type) {
        auto* view = Part<ui::NodeSetupView>(*panel, name);
        view->ItemType = type;
        auto* widget = view->gameObject()->AddComponent<ui::ItemWidgetView>();
        auto* label = Label<ui::ItemNameView>(*widget, "Name");
        return std::make_pair(widget, label);
    };
    auto [melee, meleeName] = node("Melee", "Melee");
    auto [primary, primaryName] = node("Primary", "Primary");
    // The rifle's group, Weapon/Ranged/Primary/Rifle, contains both Primary and Rifle, so this
    // node would fit it as well. It stands later in the panel and must therefore stay empty.
    auto [second, secondName] = node("AlsoPrimary", "Rifle");
    // The processor is made after the nodes, since its list is expected to be filled already by
    // the constructor, in the order the nodes were added.
    UnitArsenalUIProcessor processor(bus_, *panel);
    ASSERT_EQ(processor.Nodes().size(), 3u);
    EXPECT_EQ(processor.Nodes()[1].Widget.get(), primary);

    ArsenalDataGroup arsenal;
    auto set = std::make_shared<matchnet::protocol::EquipmentItemDataGroup>();
    set->IdData = std::make_shared<shared::protocol::IdIntData>(1);
    arsenal.SelectedEquipmentData = std::make_shared<matchnet::protocol::SelectedEquipmentData>(set);
    arsenal.WeaponEquipmentData = std::make_shared<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>();
    // None of Melee, Primary and Rifle occurs in this group path, so the pistol has no node. It
    // comes after the rifle in the list, which sets the order of the two errors below.
    auto pistol = matchnet::test::ItemBuilder{7, "PISTOL", "Weapon/Ranged/Additional/Pistol"}.Build();
    for (const auto& item : {me_.inSet, pistol})
        arsenal.WeaponEquipmentData->ListFor(set).push_back(
            std::make_shared<matchnet::protocol::WeaponConstructData>(item, matchnet::protocol::ItemList{}));
    processor.ProcessArsenal(arsenal);
    EXPECT_EQ(primaryName->Text(), "RIFLE_ME");
    EXPECT_EQ(secondName->Text(), "");
    EXPECT_EQ(meleeName->Text(), "");
    // Only the weapon that found a node asks for a picture, so two weapons give one request.
    EXPECT_EQ(requests_.size(), 1u);
    const auto errors = log().Lines(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);  // the rifle's widget has no waiting view; the pistol no node
    EXPECT_EQ(errors[0], "Cant get waiting view for Primary");
    EXPECT_EQ(errors[1], "Can't find view for item PISTOL group: Weapon/Ranged/Additional/Pistol");
}

// The sums are 10 + 7 = 17 for source 1, 5 + 2 = 7 for source 2, 20 for source 3 and 1 for source
// 4. Source 3 did the most damage but has the oldest last hit, so it is the one left out. Repeated
// hits move a source towards the end: source 2 hit second and again last, and so closes the list.
TEST_F(KillerArsenalTest, TheLastThreeSourcesOfReceivedDamageAreSummedAndTheKillersScoreWritten) {
    using matchnet::protocol::AppliedDamageEntry;
    using matchnet::protocol::IDamageStatistics;
    using matchnet::protocol::ReceivedDamageEntry;
    // The declared return type turns each entry into the common interface, so received and applied
    // damage can share one list.
    const auto received = [](float amount, std::int32_t from) -> std::shared_ptr<IDamageStatistics> {
        return std::make_shared<ReceivedDamageEntry>(
            amount, std::make_shared<shared::protocol::IdIntData>(from), nullptr);
    };
    // The processor gets names through a function from id to text, so no units are needed for this
    // test.
    DamageStatsProcessor stats([](std::int32_t id) { return "unit " + std::to_string(id); });
    const auto& entries =
        stats.Process({received(10, 1), received(5, 2), received(20, 3), received(7, 1),
                       std::make_shared<AppliedDamageEntry>(
                           99.0f, std::make_shared<shared::protocol::IdIntData>(9), nullptr),
                       received(1, 4), received(2, 2)});
    // Sources by their last hit: 3, 1, 4, 2; the latest three kept.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Name, "unit 1");
    EXPECT_FLOAT_EQ(entries[0].Damage, 17.0f);
    EXPECT_EQ(entries[1].Name, "unit 4");
    EXPECT_FLOAT_EQ(entries[1].Damage, 1.0f);
    EXPECT_EQ(entries[2].Name, "unit 2");
    EXPECT_FLOAT_EQ(entries[2].Damage, 7.0f);
    // An empty list gives an empty result, so sums from the call before are not carried over.
    EXPECT_TRUE(stats.Process({}).empty());

    auto* panel = engine::GameObject::Create("KDA")->AddComponent<KillerKDAPanel>();
    // Gives each of the three fields a text of its own, so a number written to the wrong field
    // would be noticed.
    for (auto* field : {&panel->_Kills, &panel->_Deaths, &panel->_Assists})
        *field = engine::Ref<engine::Text>(engine::GameObject::Create("Label")->AddComponent<engine::Text>());
    // Three different numbers reveal a swapped order, and -1 shows that a negative value is
    // written as it is, neither hidden nor raised to 0.
    panel->AssociateData(12, 3, -1);
    EXPECT_EQ(panel->_Kills->text(), "12");
    EXPECT_EQ(panel->_Deaths->text(), "3");
    EXPECT_EQ(panel->_Assists->text(), "-1");
}

}  // namespace
}  // namespace fox::battle::death
