/*
 * Checks how unit data, bot inventories, experience and offline matches are built from definitions
 * and the player's shared logic. Most tests call Build first: it creates the logic core and the
 * item service from one definitions object, registers them in the container, injects the service
 * under test and loads it with a fixed random seed. The tests then query that service, or hand it
 * to the offline and tutorial tasks, which turn its output into client lists and registered match
 * data. Tests with special needs pass their own definitions or add item configs after Build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemsService.h"
#include "match-network/matchmaking/IFirstExperienceFactorProvider.h"
#include "match-network/matchmaking/OfflineMatchDataConstructorTask.h"
#include "match-network/matchmaking/ServerDataConstructorService.h"
#include "match-network/tests/matchmaking/DefinitionsSource.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::matchnet {
namespace {

// A record with nothing but its Id set; the caller fills in the other fields that its case depends
// on.
template <class T>
std::shared_ptr<T> Row(const std::string& id) {
    auto row = std::make_shared<T>();
    row->Id = id;
    return row;
}

// Holds every collaborator as a member so that a test can reach the same objects the service uses.
// The configs and the bus exist from construction, while the remaining members stay null until
// Build runs.
class ServerDataConstructorTest : public core::testing::CoreEngineTest {
protected:
    void Build(std::shared_ptr<shared::Definitions> defs = shared::test::SampleDefinitions()) {
        defs_ = defs;
        logic_ = std::make_shared<shared::SharedLogicCore>(shared::test::NewProfile(), defs);
        items_ = std::make_shared<ItemsService>();
        // The item service takes its content from the logic core's items module, so the core has
        // to exist before this step.
        items_->Load(logic_->GetModule<shared::ItemsModule>());
        container().RegisterInstance<shared::ISharedLogic>(logic_);
        container().RegisterInstance<core::IDataProvider<shared::Definitions>>(
            std::make_shared<test::DefinitionsSource>(defs));
        container().RegisterInstance(items_);
        container().RegisterInstance(configs_);
        container().RegisterInstance(bus_);
        service_ = std::make_shared<ServerDataConstructorService>();
        // Injection comes after all the registrations above, since the service takes its
        // collaborators from the container.
        container().BuildUp(service_);
        // The seeded generator is put in place before Load, which keeps the random choices
        // repeatable.
        service_->SetRandom(std::make_shared<rt::Random>(11));
        service_->Load();
    }

    std::shared_ptr<shared::Definitions> defs_;
    std::shared_ptr<shared::SharedLogicCore> logic_;
    std::shared_ptr<ItemsService> items_;
    std::shared_ptr<ItemConfigsService> configs_ = std::make_shared<ItemConfigsService>();
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<ServerDataConstructorService> service_;
};

TEST_F(ServerDataConstructorTest, ADefinitionLandsInTheFirstBotGroupOfItsPath) {
    auto defs = std::make_shared<shared::Definitions>();
    for (const auto& [id, group] :
         {std::pair{"gun_1", "Weapon/Secondary/Primary"}, {"misc_1", "Weapon/Other"}}) {
        // The item row and its group row carry the same id, which is what ties the path to the
        // definition.
        defs->ItemDefs->push_back(Row<shared::protocol::ItemDef>(id));
        auto row = Row<shared::ItemGroupDef>(id);
        row->Group = group;
        defs->ItemGroupDefs->push_back(row);
    }
    Build(defs);
    const auto& groups = service_->GroupedDefinitions();
    // The path of gun_1 holds two group names, and the one nearer the start wins, so gun_1 is
    // filed under Secondary and not under Primary as well. The path of misc_1 matches no bot group
    // and adds nothing, which leaves a count of 1.
    ASSERT_TRUE(groups.contains("Secondary"));
    EXPECT_TRUE(groups.at("Secondary").contains("gun_1"));
    EXPECT_FALSE(groups.contains("Primary"));
    EXPECT_EQ(groups.Count(), 1u);
}

TEST_F(ServerDataConstructorTest, UnitIdsAndInventoriesOfBotAndPlayer) {
    Build();
    // The third argument is the level. The id prefix depends on the bot flag: "42" becomes
    // UNIT_BOT_42 for a bot, whereas the player's "abc" becomes UNIT_abc.
    auto bot = service_->GetUnitServerData("42", true, 5);
    EXPECT_EQ(bot->UnitId->Id, "UNIT_BOT_42");
    auto inventory = bot->ReadInventory();
    ASSERT_TRUE(inventory);
    // At least as many items as there are bot groups; upgrades and similar extras may raise the
    // number.
    EXPECT_GE(inventory->Items().size(), ServerDataConstructorService::Groups.size());
    ASSERT_TRUE(bot->MaxHealthEquipmentMapData);
    EXPECT_GT(bot->MaxHealthEquipmentMapData->Data()->MaxHealth, 0.0f);

    auto player = service_->GetUnitServerData("abc", false, 1);
    EXPECT_EQ(player->UnitId->Id, "UNIT_abc");
    EXPECT_TRUE(player->ReadInventory());
}

TEST_F(ServerDataConstructorTest, BotExperienceWithinItsLevelAndTwiceTheLastAtTheTop) {
    Build();
    const auto& levels = *defs_->PlayerLevelsDefs;
    const int count = service_->LevelCount();
    // The checks below read levels[0] and levels[1], so a shorter table has to stop the test here.
    ASSERT_GE(count, 2);
    for (int i = 0; i < 50; ++i) {
        // The experience is drawn at random, hence the repeated calls. Level n starts at levels[n
        // - 1], so level 1 must land between levels[0] inclusive and levels[1] exclusive.
        auto low = service_->GetExperienceData(true, 1);
        EXPECT_EQ(low->Level, 1);
        EXPECT_EQ(low->NextLevelExperience, levels[1]->Experience);
        EXPECT_GE(low->Experience, levels[0]->Experience);
        EXPECT_LT(low->Experience, levels[1]->Experience);
        // The top level has no following row, so the last threshold serves as NextLevelExperience
        // and as the lower bound, and twice that threshold is the exclusive upper bound. If the
        // last row held 1000, the draw would lie in 1000..1999.
        auto top = service_->GetExperienceData(true, count);
        EXPECT_EQ(top->NextLevelExperience, levels.back()->Experience);
        EXPECT_GE(top->Experience, levels.back()->Experience);
        EXPECT_LT(top->Experience, 2 * levels.back()->Experience);
        EXPECT_EQ(top->PreviousLevelExperience, 0);
    }
    // This compares pointers: for the player, repeated calls must return the same object rather
    // than a fresh one as drawn for bots.
    EXPECT_EQ(service_->GetExperienceData(false, 1), service_->GetExperienceData(false, 1));
}

TEST_F(ServerDataConstructorTest, ADefaultUpgradeNamedTwiceIsAddedOnce) {
    Build();
    std::string upgrade;
    for (const auto& [id, defs] : items_->Definitions()) {
        auto group = defs->Get<shared::ItemGroupDef>();
        auto name = defs->Get<shared::ItemNameDef>();
        // rfind with position 0 can match just at the start, so this is a prefix test on the group
        // path. Rows without a group or a name are passed over.
        if (group && name && group->Group.ValueOr(std::string()).rfind("Sets/Upgrade", 0) == 0) {
            upgrade = name->Name.ValueOr(std::string());
            break;
        }
    }
    ASSERT_FALSE(upgrade.empty());
    // Every named item that has no config yet gets one listing the upgrade twice, so whichever
    // items the bot draws, the duplicate is likely to be met. Adding after Build works because the
    // service holds the same configs object.
    for (const auto& [id, defs] : items_->Definitions()) {
        auto name = defs->Get<shared::ItemNameDef>();
        // Skipping names that already have a config also means that two definitions sharing a name
        // add one config between them.
        if (!name || configs_->GetItemConfigs(name->Name.ValueOr(std::string()))) continue;
        auto config = std::make_shared<ItemDefaultUpgradesConfig>();
        config->Upgrades = {upgrade, upgrade};
        configs_->Add(
            name->Name.ValueOr(std::string()),
            std::make_shared<ItemConfigsContainer>(std::vector<std::shared_ptr<ItemConfigBase>>{config}));
    }
    auto inventory = service_->GetBotInventory(5).Inventory;
    int copies = 0;
    // The built item's DefIdData is matched against the name read from ItemNameDef, not against
    // the key of the definitions map.
    for (const auto& item : inventory->Items())
        if (auto id = item->GetData<shared::protocol::DefIdData>(); id && id->Id == upgrade) ++copies;
    // Exactly one: 0 would mean that the configs were not applied at all, and 2 or more that the
    // repetition was not filtered out.
    EXPECT_EQ(copies, 1);
}

TEST_F(ServerDataConstructorTest, EquippedSetIsTheDefaultSelectedOneOrZero) {
    Build();
    auto defs = std::make_shared<shared::protocol::ItemDefinitionData>();
    auto group = Row<shared::ItemGroupDef>("hero_1");
    group->Group = "Equipment/Char/Char";
    auto equipment = Row<shared::ItemEquipmentDef>("hero_1");
    // The three parts 100, 0 and 5 have to come out as 105 below, whereas an armor of 2.5 followed
    // by two zeros stays 2.5.
    equipment->Hp = std::make_shared<shared::ComplexValue>(100.0f, 0.0f, 5.0f);
    equipment->Armor = std::make_shared<shared::ComplexValue>(2.5f, 0.0f, 0.0f);
    equipment->GrenadesCapacity = std::make_shared<shared::ComplexValue>(2.0f, 0.0f, 0.0f);
    equipment->AidKitsCapacity = std::make_shared<shared::ComplexValue>(3.0f, 0.0f, 0.0f);
    defs->Defs = shared::protocol::ItemDefinitionData::DefList{Row<shared::protocol::ItemDef>("hero_1"),
                                                               group, equipment};
    // The hero's id 7 is the link: the equipment set made below refers to the hero by this number
    // alone, so changing one without the other leaves the set pointing at nothing.
    auto hero = std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(7),
        std::make_shared<shared::protocol::WrappedDefinitionsData>(defs)});
    // Builds set 5, which wears hero 7. The DefaultSelectedData component is added just for the
    // selected variant, so its absence is what the other variant tests.
    auto set = [](bool selected) {
        shared::protocol::CompositeData::DataList datas{
            std::make_shared<shared::protocol::IdIntData>(5),
            std::make_shared<shared::protocol::EquipmentData>(
                1, rt::List<std::shared_ptr<shared::protocol::ItemEquip>>{
                       std::make_shared<shared::protocol::ItemEquip>(
                           std::make_shared<shared::protocol::IdIntData>(7),
                           shared::protocol::ItemEquip::SlotMap{}, true)})};
        if (selected) datas.push_back(std::make_shared<shared::protocol::DefaultSelectedData>(true));
        return std::make_shared<shared::protocol::Item>(datas);
    };
    for (bool selected : {false, true}) {
        shared::protocol::Inventory inventory(shared::protocol::Inventory::ItemList{set(selected), hero});
        auto maps = service_->GetComplexEquipmentMapData(inventory);
        // An unselected set does not become the equipped one, and the id falls back to 0. Its
        // entry is still computed, which is why key 5 is read in both passes.
        EXPECT_EQ(maps.MaxHealth->EquippedSetId, selected ? 5 : 0);
        EXPECT_FLOAT_EQ(maps.MaxHealth->Map->at(5)->MaxHealth, 105.0f);
        EXPECT_FLOAT_EQ(maps.MaxHealth->Map->at(5)->MaxArmor, 2.5f);
        // The capacities are given as floats, 2.0 and 3.0, and arrive as whole numbers.
        EXPECT_EQ(maps.Consumables->Map->at(5)->GrenadeCapacity, 2);
        EXPECT_EQ(maps.Consumables->Map->at(5)->FakCapacity, 3);
    }
}

TEST_F(ServerDataConstructorTest, EveryLevelOfTheSampleGameGetsABotInventory) {
    Build();
    // The count is pinned because the signal fired at the end covers a fixed range of levels; a
    // sample table of another size would no longer match it.
    ASSERT_EQ(service_->LevelCount(), 50);
    for (int level = 1; level <= service_->LevelCount(); ++level) {
        SCOPED_TRACE(level);
        auto inventory = service_->GetBotInventory(level).Inventory;
        // The character a bot wears is the one of its own level.
        bool wearsItsLevel = false;
        // The soldier is found by definition id and its LevelData compared with the requested
        // level. If no soldier with a level is present, the flag stays false and the check fails.
        for (const auto& item : inventory->Items())
            if (auto id = item->GetData<shared::protocol::DefIdData>(); id && id->Id == "CHAR_SOLDIER")
                if (auto data = item->GetData<shared::protocol::LevelData>())
                    wearsItsLevel = data->Level == level;
        EXPECT_TRUE(wearsItsLevel);
    }
    // The developer check walks levels 1 to 50.
    EXPECT_NO_THROW(bus_->FireSignal(TestBotEquipSignal{}));
}

TEST_F(ServerDataConstructorTest, OfflineListPutsThePlayerAndTheEvenBotsInTeamOne) {
    Build();
    // The factor passed in belongs to the player and is shared by the bots on the player's side.
    const auto clients = OfflineMatchDataConstructorTask::MakeClientList(*service_, 0.5f);
    ASSERT_EQ(clients.size(), 10u);
    EXPECT_EQ(clients[0]->DriverType, shared::protocol::DriverType::User);
    EXPECT_EQ(clients[0]->ClientId, logic_->PlayerId().ToString());
    EXPECT_EQ(clients[0]->UnitDatas->front()->UnitId->Id, "UNIT_" + logic_->PlayerId().ToString());
    // Bots are split by index: 2, 4, 6 and 8 join the player in team 1 and take 0.5, while 1, 3,
    // 5, 7 and 9 form team 0 and keep 1. That makes five clients on each side.
    for (int i = 1; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(clients[i]->DriverType, shared::protocol::DriverType::Bot);
        EXPECT_EQ(clients[i]->TeamIndex, i % 2 == 0 ? 1 : 0);
        EXPECT_FLOAT_EQ(clients[i]->FirstExperienceFactor, i % 2 == 0 ? 0.5f : 1.0f);
        // Bots in the offline list are all level 1, whatever the player's own level is.
        EXPECT_EQ(clients[i]->Experience->Level, 1);
        EXPECT_EQ(clients[i]->ClientId.ValueOr(std::string()).size(), 36u);
        // The unit id is derived from the client id, so the two must agree for each bot just as
        // they do for the player above.
        EXPECT_EQ(clients[i]->UnitDatas->front()->UnitId->Id,
                  "UNIT_BOT_" + clients[i]->ClientId.ValueOr(std::string()));
    }
    EXPECT_EQ(clients[0]->TeamIndex, 1);
}

// The player's first-battles factor as the first-experience service gives it.
class FixedFirstExperience final : public rt::Object, public IFirstExperienceFactorProvider {
    FOX_INLINE_CLASS(FixedFirstExperience, "Tests.Matchnet.FixedFirstExperience", rt::Object,
                     IFirstExperienceFactorProvider)
public:
    explicit FixedFirstExperience(float factor) : factor_(factor) {}
    float GetFirstExperienceFactor() override { return factor_; }

private:
    float factor_;
};

TEST_F(ServerDataConstructorTest, TutorialTaskRegistersAnOfflineMasterMatchOnTheLab) {
    Build();
    // The task gets the service from the container, whereas Build merely injects into it, so it
    // has to be registered here as well.
    container().RegisterInstance(service_);
    // The container is registered in itself through a weak pointer. A shared one would make the
    // container own itself and never be freed.
    container().RegisterCustom<core::Container>(
        [weak = std::weak_ptr<core::Container>(container_)] { return weak.lock(); });
    // Without the first-experience service the player counts as experienced.
    for (const auto& provider :
         {std::shared_ptr<FixedFirstExperience>(), std::make_shared<FixedFirstExperience>(0.25f)}) {
        // The expected factor follows from the provider: a null one stands for a missing service
        // and gives 1, the other gives its own 0.25.
        const float factor = provider ? 0.25f : 1.0f;
        SCOPED_TRACE(factor);
        // The second pass registers over the first, so the same container serves both cases.
        container().RegisterInstance<IFirstExperienceFactorProvider>(provider);
        auto task = std::make_shared<TutorialMatchDataConstructorTask>();
        container().BuildUp(task);
        bool done = false;
        // The callback must be attached before Run, because the task finishes within that call and
        // done is checked directly afterwards.
        task->OnComplete.Add([&](core::Task&) { done = true; });
        task->Run();
        ASSERT_TRUE(done);
        auto match = container().Resolve<matchnet::match::MatchData>();
        // Resolving must yield the match made in this pass; a leftover from the previous pass
        // would be a different object.
        ASSERT_EQ(match, task->RegisteredMatchData());
        EXPECT_EQ(match->GameMapIndex, 4);
        EXPECT_EQ(match->GameModeIndex, 2);
        auto client = container().Resolve<matchmaker::ClientMatchData>();
        ASSERT_TRUE(client);
        EXPECT_TRUE(client->MasterClient);
        EXPECT_TRUE(client->OfflineMode);
        // The local player is identified by the id of the first client, so the player has to stay
        // at the front of the list.
        EXPECT_EQ(client->LocalPlayer, match->ClientsData->front()->ClientId.ValueOr(std::string()));
        // The player's team-mates take its factor; the other team, all bots, stays at 1.
        for (const auto& c : *match->ClientsData)
            EXPECT_FLOAT_EQ(c->FirstExperienceFactor, c->TeamIndex == 1 ? factor : 1.0f);
    }
}

}  // namespace
}  // namespace fox::matchnet
