/*
 * Follows the match configs from the sample JSON library to the room properties sent for a match.
 * The fixture builds a container with the sample rules and items; LoadConfigs then registers a
 * library, injects a ClientConfigsService and loads it, which picks a config set by the player's
 * finished battles and registers its records in the container. GameServerNetworkService finally
 * writes those records, after the match data, as keyed LZ4 MessagePack values. The tests rely on
 * the sample content under the source folder, so changing that content can change the expected
 * numbers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/di/Container.h"
#include "core/logging/ScopedCaptureLog.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/configs/ClientConfigVersionsLibrary.h"
#include "match-network/configs/ClientConfigsService.h"
#include "match-network/connection/GameServerNetworkService.h"
#include "match-network/items/ItemsService.h"
#include "match-network/protocol/configs/ItemConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Json.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/DefinitionsLoader.h"
#include "shared-logic/definitions/IClientConfigDef.h"
#include "shared-logic/definitions/INetworkDef.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/records/ProgressionModuleState.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::matchnet {
namespace {

using platform::LZ4MessagePackSerializer;

// Parses the file anew on each call, so a test may erase or overwrite parts of its own copy
// without touching another test's.
nlohmann::json SampleLibraryJson() {
    std::ifstream in(std::string(FOX_SOURCE_DIR) + "/content/Config/ClientConfigVersionsLibrary.json");
    return nlohmann::json::parse(in);
}

// Returns a separate library each time, because some tests remove entries from it.
std::shared_ptr<ClientConfigVersionsLibrary> SampleLibrary() {
    auto library = std::make_shared<ClientConfigVersionsLibrary>();
    library->ReadJson(SampleLibraryJson());
    return library;
}

// The sample game's definitions and rules, shared by the tests: loading them is slow.
const std::shared_ptr<shared::Definitions>& SampleDefinitions() {
    // A function-local static is initialized once, on first use. If loading fails, the expectation
    // is therefore reported only in the test that came first, while later tests get the same
    // definitions object without a new message.
    static const std::shared_ptr<shared::Definitions> definitions = [] {
        auto defs = std::make_shared<shared::Definitions>();
        const auto result = shared::DefinitionsLoader::LoadFolder(
            *defs, std::string(FOX_SOURCE_DIR) + "/content/definitions");
        EXPECT_TRUE(result.Loaded);
        return defs;
    }();
    return definitions;
}

// A record that no room-property key names.
class UnkeyedConfig : public rt::Object, public matchnet::match::IConfig {
    FOX_INLINE_CLASS(UnkeyedConfig, "Tests.UnkeyedConfig", rt::Object, matchnet::match::IConfig)
};

class MatchConfigsTest : public ::testing::Test {
protected:
    // The members with default initializers are ready before this body runs. The rules must be
    // registered and the items loaded from their ItemsModule before any test builds a service that
    // depends on them.
    MatchConfigsTest()
        : rules_(std::make_shared<shared::SharedLogicCore>(shared::test::RulesTestEngine::NewProfile(),
                                                           SampleDefinitions())) {
        // Weakly, as the start-up does: the container must not own itself.
        container_->RegisterCustom<core::Container>(
            [weak = std::weak_ptr<core::Container>(container_)] { return weak.lock(); });
        container_->RegisterInstance<shared::ISharedLogic>(rules_);
        // The item definitions come through the items service, as in a real match-making scene.
        items_->Load(rules_->GetModule<shared::ItemsModule>());
        container_->RegisterInstance(items_);
    }

    // The service holds the container: a registration of it would keep both alive.
    ~MatchConfigsTest() override { container_->Unregister<ClientConfigsService>(); }

    // Sets the finished-battle count that selects the config set. The changed record goes back to
    // the module in serialized form, and the last check confirms that the module's own total
    // follows. A failed ASSERT leaves this helper only, not the test that called it.
    void SetBattlesFinished(std::int32_t battles) {
        auto progression = rules_->GetModule<shared::ProgressionModule>();
        auto state = std::static_pointer_cast<shared::ProgressionModuleState>(progression->RawState());
        state->TotalBattlesFinished = battles;
        progression->SerializedState(shared::Serializer::Serialize(state));
        ASSERT_EQ(progression->BattleTotal(), battles);
    }

    // The order matters: the library has to be in the container before BuildUp injects the
    // service, and Load needs those dependencies. The service itself is not registered; a test
    // that needs it resolved by others does that afterwards.
    std::shared_ptr<ClientConfigsService> LoadConfigs(std::shared_ptr<ClientConfigVersionsLibrary> library) {
        container_->RegisterInstance<ClientConfigVersionsLibrary>(std::move(library));
        auto service = std::make_shared<ClientConfigsService>();
        container_->BuildUp(service);
        service->Load();
        return service;
    }

    std::shared_ptr<core::Container> container_ = std::make_shared<core::Container>();
    std::shared_ptr<shared::SharedLogicCore> rules_;
    std::shared_ptr<ItemsService> items_ = std::make_shared<ItemsService>();
};

// Battle is the finished-battle count an entry is meant for, and -1 marks the default set. The
// remaining checks show that nested records, the equation and the points rows are really read from
// the JSON.
TEST_F(MatchConfigsTest, TheSampleLibraryHasTheDefaultSetAndOneForTheFirstBattle) {
    const auto library = SampleLibrary();
    ASSERT_EQ(library->ConfigsForBattles.size(), 2u);
    EXPECT_EQ(library->ConfigsForBattles[0].Battle, -1);
    EXPECT_EQ(library->ConfigsForBattles[1].Battle, 0);
    const ClientConfigVersion& first = library->ConfigsForBattles[1].version;
    EXPECT_EQ(first.TimeConfig->GameDurationInSeconds, 180);
    ASSERT_TRUE(first.ControlPointsConfig->Equation);
    EXPECT_EQ(first.ControlPointsConfig->CapturedPointsToFullCapture, 5);
    EXPECT_FLOAT_EQ(first.ControlPointsConfig->Equation->A1, 55.6f);
    const auto points = first.PointsValuesConfig();
    // A default-built version has 32 rows; finding 5 here shows that the JSON rows replace the
    // defaults and are not added to them.
    EXPECT_EQ(points->Dictionary->size(), 5u);
    EXPECT_EQ((*points->Dictionary)[shared::protocol::PointType::FirstBlood].Value, 30);
}

// Reading is strict: neither an absent record nor one of the wrong JSON type falls back to the
// built-in defaults.
TEST_F(MatchConfigsTest, ALibraryWithAMissingRecordIsRefused) {
    nlohmann::json json = SampleLibraryJson();
    json["ConfigsForBattles"][0]["version"].erase("SpawnConfig");
    auto library = std::make_shared<ClientConfigVersionsLibrary>();
    EXPECT_THROW(library->ReadJson(json), std::runtime_error);
    // Starts again from the intact sample, so the second failure can come only from the text put
    // in place of the TimeConfig object.
    json = SampleLibraryJson();
    json["ConfigsForBattles"][0]["version"]["TimeConfig"] = "five minutes";
    EXPECT_THROW(library->ReadJson(json), std::runtime_error);
}

TEST_F(MatchConfigsTest, ABattleCountWithItsOwnEntryGetsItsSetAnyOtherTheDefault) {
    struct Case {
        std::int32_t battles;
        std::int32_t duration;
    };
    // A count of 0 finds its own entry and gets 180 seconds. Counts 1 and 57 have no entry and
    // fall to the -1 set with 300.
    for (const Case& c : std::vector<Case>{{0, 180}, {1, 300}, {57, 300}}) {
        SetBattlesFinished(c.battles);
        auto service = LoadConfigs(SampleLibrary());
        EXPECT_EQ(container_->Resolve<matchnet::match::TimeConfig>()->GameDurationInSeconds, c.duration)
            << c.battles;
        EXPECT_EQ(service->Configs().size(), 10u);
        // Takes this round's configs out of the container before the next round registers its own.
        service->Unload();
    }
}

TEST_F(MatchConfigsTest, WithoutAnEntryForTheCountNorADefaultLoadingFailsNamingTheCount) {
    SetBattlesFinished(4);
    auto library = SampleLibrary();
    // What is left is the entry for battle 0, which must not be used for a count of 4.
    library->ConfigsForBattles.erase(library->ConfigsForBattles.begin());  // the -1 entry
    // A try block is used because the message matters too: it has to name the count that found no
    // set.
    try {
        LoadConfigs(library);
        FAIL() << "loaded without a matching set";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("battle 4"), std::string::npos) << e.what();
    }
}

// Unload must undo every registration of Load, otherwise records of one match could still be
// resolved in the next. Resolving an unregistered type gives null here, which is what the checks
// look for.
TEST_F(MatchConfigsTest, UnloadUnregistersEveryConfigAndEmptiesTheList) {
    auto service = LoadConfigs(SampleLibrary());
    EXPECT_NE(container_->Resolve<matchnet::match::TenderConfig>(), nullptr);
    service->Unload();
    EXPECT_TRUE(service->Configs().empty());
    EXPECT_EQ(container_->Resolve<matchnet::match::TenderConfig>(), nullptr);
    EXPECT_EQ(container_->Resolve<matchnet::match::TimeConfig>(), nullptr);
    EXPECT_EQ(container_->Resolve<matchnet::match::ItemConfig>(), nullptr);
    EXPECT_EQ(container_->Resolve<matchnet::match::AchievementProcessorsConfigsLibrary>(), nullptr);

    // The next match registers afresh, once.
    service->Load();
    // Still ten, not twenty: the list was emptied, so a second Load does not pile up on the first.
    EXPECT_EQ(service->Configs().size(), 10u);
}

// Works out the expected content independently from the wrapped item definitions, then compares it
// with the map in both directions.
TEST_F(MatchConfigsTest, TheItemConfigHoldsOnlyNetworkDefinitionsOfItemsWithAClientConfigDefinition) {
    auto service = LoadConfigs(SampleLibrary());
    const matchnet::match::ItemConfig::DefinitionsMap map = service->GetClientDefinitionsConfig();
    std::size_t expected = 0;
    for (const auto& [id, wrapped] : items_->WrappedDefinitions()) {
        const auto& data = wrapped->Definitions;
        const bool configured = data->Get<shared::protocol::IClientConfigDef>() != nullptr;
        expected += configured ? 1 : 0;
        auto key = data->Get<shared::protocol::ItemDef>();
        const auto found = map.find(key);
        // Presence must match exactly: an item with a client config definition has an entry, and
        // one without it has none.
        ASSERT_EQ(found != map.end(), configured) << id;
        if (!configured) continue;
        // An entry with an empty list would pass the loop below without a single check, so it is
        // ruled out first.
        ASSERT_FALSE(found->second->Defs->empty()) << id;
        for (const auto& def : *found->second->Defs)
            EXPECT_NE(dynamic_cast<const shared::protocol::INetworkDef*>(def.get()), nullptr) << id;
    }
    // Guards against a sample without such items, where all the checks above would pass on an
    // empty map.
    EXPECT_GT(expected, 0u) << "the sample game has consumables with battle configs";
    // Equal counts rule out extra entries whose key belongs to no known item.
    EXPECT_EQ(map.size(), expected);

    // Without the items service the rules' own tables are not read: the map stays empty.
    container_->Unregister<ItemsService>();
    // A new service is built after the removal, since the earlier one was injected while the items
    // service was still registered.
    auto alone = std::make_shared<ClientConfigsService>();
    container_->BuildUp(alone);
    EXPECT_TRUE(alone->GetClientDefinitionsConfig().empty());
}

TEST_F(MatchConfigsTest, RoomPropertiesHoldTheMatchThenEveryConfigEachDecodingToItsRecord) {
    auto service = LoadConfigs(SampleLibrary());
    auto network = std::make_shared<GameServerNetworkService>();
    // The config service must be registered before the network service is built up, because the
    // room properties are made from its configs.
    container_->RegisterInstance(service);
    container_->BuildUp(network);
    auto match = std::make_shared<matchnet::match::MatchData>();
    match->GameMapIndex = 3;
    match->BattleId = std::string("battle-7");

    // Capturing has to begin before the call whose log line is checked.
    core::ScopedCaptureLog log;
    const platform::room::RoomProperties properties = network->CreateRoomProperties(match);
    EXPECT_TRUE(log->Contains("<b><color=yellow>Create room properties.</color></b>"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : properties) keys.push_back(key);
    // Compares the order as well as the names: the match data comes first, followed by the ten
    // configs.
    EXPECT_EQ(keys, (std::vector<std::string>{"MatchData", "ControlPoints", "Time", "TenderConfig", "Points",
                                              "Health", "Spawn", "AI", "PointsValues", "Item",
                                              "AchievementProcessorsConfig"}));

    // Each value is decoded on its own with the type its key stands for, which would fail or give
    // other numbers if two values were swapped.
    auto back = LZ4MessagePackSerializer::Deserialize<matchnet::match::MatchData>(properties.at("MatchData"));
    EXPECT_EQ(back->GameMapIndex, 3);
    EXPECT_EQ(*back->BattleId, "battle-7");
    EXPECT_EQ(LZ4MessagePackSerializer::Deserialize<matchnet::match::TimeConfig>(properties.at("Time"))
                  ->GameDurationInSeconds,
              container_->Resolve<matchnet::match::TimeConfig>()->GameDurationInSeconds);
    auto item = LZ4MessagePackSerializer::Deserialize<matchnet::match::ItemConfig>(properties.at("Item"));
    // Only the number of entries is compared here; their content is covered by the item config
    // test.
    EXPECT_EQ(item->ItemNetworkDefinitions->size(), service->GetClientDefinitionsConfig().size());
    auto values = LZ4MessagePackSerializer::Deserialize<matchnet::match::PointsValuesConfig>(
        properties.at("PointsValues"));
    EXPECT_EQ(values->Dictionary->size(), 5u);
    // The record itself, not the config union's [key, record] pair.
    EXPECT_EQ(properties.at("Time"),
              LZ4MessagePackSerializer::Serialize(container_->Resolve<matchnet::match::TimeConfig>()));
}

TEST_F(MatchConfigsTest, AConfigWithoutAKeyIsLeftOutWithAnError) {
    auto service = LoadConfigs(SampleLibrary());
    // Adds an eleventh config to the ten loaded ones, with a type that has no room-property key.
    service->RegisterConfig(std::make_shared<UnkeyedConfig>());
    auto network = std::make_shared<GameServerNetworkService>();
    container_->RegisterInstance(service);
    container_->BuildUp(network);

    core::ScopedCaptureLog log;
    const auto properties = network->CreateRoomProperties(std::make_shared<matchnet::match::MatchData>());
    // Eleven is the match data plus the ten keyed configs: the extra one is skipped, and the rest
    // are still written.
    EXPECT_EQ(properties.size(), 11u);
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error,
                      "Key not found for type Tests.UnkeyedConfig, add attribute ConfigKeyAttribute to "
                      "your config class"));
}

}  // namespace
}  // namespace fox::matchnet
