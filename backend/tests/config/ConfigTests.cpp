/*
 * Checks where the client's Config gets its values: built-in defaults, a JSON text merged over
 * them, the shipped asset, and sharedConfig.json read on injection. Each test starts its own
 * engine on a chosen resources folder, so the folder alone decides whether the shared file is
 * found, broken or absent. Errors while loading that file are only logged, which is why the engine
 * comes with a captured console, whereas a bad text given to MergeWith throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/config/Config.h"
#include "cmake/TestPaths.h"
#include "core/di/Container.h"
#include "core/logging/EngineLogBridge.h"
#include "engine/core/Engine.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/resources/Resources.h"
#include "engine/time/ManualClock.h"

namespace fox::backend {
namespace {

// An engine whose resources root is the given folder, with a captured console that the log layer writes to.
struct ConfigEngine {
    // The engine has to exist before the sink is added, and the bridge comes last because it is
    // built on the engine. Log lines written before that point would not be captured.
    explicit ConfigEngine(const std::string& root) {
        engine::Engine::Options options;
        options.clock = std::make_shared<engine::ManualClock>();
        options.consoleToSpdlog = false;
        options.contentRoot = root;
        engine = std::make_unique<engine::Engine>(options);
        engine->console().AddSink(log);
        bridge = std::make_unique<core::ScopedEngineLog>(*engine);
    }
    // Members are destroyed in reverse order, so the bridge goes before the engine it refers to.
    // Keep this order when adding members.
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<core::ScopedEngineLog> bridge;
};

std::string Fixture(const std::string& name) {
    return std::string(FOX_TEST_FIXTURES) + "/config/" + name;
}

TEST(Config, DefaultsKeepAClientWithoutAssetOffline) {
    ConfigEngine e(Fixture("missing"));
    auto* config = engine::ScriptableObject::CreateInstance<Config>();
    EXPECT_TRUE(config->UseLocalState);
    EXPECT_FALSE(config->DebugWriteRequestsOnDisk);
    EXPECT_EQ(config->CommandsBatchSize, 1);
    EXPECT_EQ(config->CommandsSyncTimeout, 0.0f);
    EXPECT_EQ(config->DynamicURL, "http://127.0.0.1:50626/api");
    EXPECT_EQ(config->SharedConfig, nullptr);
    EXPECT_EQ(config->PhotonServerVersion, "pc_1.10.107dev");
    EXPECT_EQ(config->PhotonPluginVersion, "v0.29.4");
    ASSERT_EQ(config->PhotonServers.size(), 2u);
    EXPECT_EQ(config->PhotonServers[0].Name, "EU");
    EXPECT_EQ(config->PhotonServers[1].Name, "US");
    EXPECT_EQ(config->PhotonServers[1].Port, 5055);
    // A server's text form is its Uri alone; the port is not part of it.
    EXPECT_EQ(config->PhotonServers[1].ToString(), config->PhotonServers[1].Uri);
    EXPECT_TRUE(config->LogServer.empty());

    SharedConfig shared;
    EXPECT_EQ(shared.SaveVersion, 45);
    shared.SharedLogicCrc = 0x0000FFFF;
    shared.DefinitionsVersion = 0x00000101;
    // With these stamps the two bits set in 0x0101 are cleared from 0xFFFF, which leaves 0xFEFE.
    EXPECT_EQ(shared.Version(), 0x0000FEFE);
}

TEST(Config, InjectionLoadsTheSharedStamps) {
    ConfigEngine e(Fixture("good"));
    auto* config = engine::ScriptableObject::CreateInstance<Config>();
    core::Container container;
    // Injection through the container is what triggers the load; the tests below call OnInjected()
    // directly for the same effect.
    container.BuildUp(*config);
    ASSERT_NE(config->SharedConfig, nullptr);
    // The same numbers as in the defaults test, 65535 and 257, but read from the file, so the
    // version again comes to 0xFEFE.
    EXPECT_EQ(config->SharedConfig->SharedLogicCrc, 0xFFFFu);
    EXPECT_EQ(config->SharedConfig->DefinitionsVersion, 257u);
    EXPECT_EQ(config->SharedConfig->SaveVersion, 45);  // not in the text: the default
    EXPECT_EQ(config->SharedConfig->Version(), 0xFEFE);
    EXPECT_TRUE(e.log->Contains(engine::LogType::Log, "\"SharedLogicCrc\": 65535"));
}

// Each block has its own engine and log, so the error counted in the second cannot come from the
// first.
TEST(Config, MissingOrBrokenSharedConfigLeavesItEmpty) {
    {
        ConfigEngine e(Fixture("missing"));
        auto* config = engine::ScriptableObject::CreateInstance<Config>();
        config->OnInjected();
        EXPECT_EQ(config->SharedConfig, nullptr);
        EXPECT_EQ(e.log->Lines(engine::LogType::Error),
                  std::vector<std::string>{"sharedConfig.json not found in resources folder!"});
    }
    {
        ConfigEngine e(Fixture("bad"));
        auto* config = engine::ScriptableObject::CreateInstance<Config>();
        config->OnInjected();
        EXPECT_EQ(config->SharedConfig, nullptr);
        auto errors = e.log->Lines(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 matches only at the start of the line. The rest of the message is
        // the JSON library's own detail and is left open.
        EXPECT_EQ(errors[0].rfind("Can't parse sharedConfig.json [json.exception.parse_error", 0), 0u)
            << errors[0];
    }
}

// Named fields are replaced, and a list is replaced whole: the two default servers give way to
// one. The unknown member is ignored, and CommandsBatchSize, which is not named, stays 1.
TEST(Config, MergeWithFillsNamedFieldsOnly) {
    ConfigEngine e(Fixture("missing"));
    auto* config = engine::ScriptableObject::CreateInstance<Config>();
    config->MergeWith(
        R"({"UseLocalState": false, "DynamicURL": "http://127.0.0.1:9/api", "CommandsSyncTimeout": 2,
                         "PhotonServers": [{"Name": "Home", "Uri": "localhost", "Port": 1}], "Unknown": {"a": 1}})");
    EXPECT_FALSE(config->UseLocalState);
    EXPECT_EQ(config->DynamicURL, "http://127.0.0.1:9/api");
    EXPECT_EQ(config->CommandsSyncTimeout, 2.0f);
    ASSERT_EQ(config->PhotonServers.size(), 1u);
    EXPECT_EQ(config->PhotonServers[0].Uri, "localhost");
    EXPECT_EQ(config->CommandsBatchSize, 1);

    // A member of the wrong kind or out of range refuses the whole text.
    for (const char* bad : {R"({"UseLocalState": true, "CommandsBatchSize": "ten"})",
                            R"({"UseLocalState": true, "CommandsBatchSize": 4294967296})",
                            R"({"UseLocalState": true, "PhotonServers": [3]})", R"([1])", "{"}) {
        // 4294967296 is 2^32, which cut down to 32 bits would become 0, so it has to be refused
        // and not narrowed.
        EXPECT_ANY_THROW(config->MergeWith(bad)) << bad;
        // The first three texts put a valid UseLocalState before the bad member. It would read
        // true here if fields were written before the whole text had been checked.
        EXPECT_FALSE(config->UseLocalState) << bad;
        EXPECT_EQ(config->CommandsBatchSize, 1) << bad;
    }
}

TEST(Config, TheShippedAssetLoads) {
    ConfigEngine e(std::string(FOX_SOURCE_DIR) + "/content");
    // Loads the real asset from the content folder, so a change to that asset can fail this test
    // without any change in code.
    auto* config = engine::Resources::Load<Config>(Config::kResourcePath);
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->UseLocalState);
    // The local command log holds every applied command until the back-end accepts it: with it
    // off, the shipped client kept unsent commands in memory only.
    EXPECT_TRUE(config->EnableOfflineSharedLogic);
    EXPECT_FALSE(config->DynamicURL.empty());
    config->OnInjected();
    ASSERT_NE(config->SharedConfig, nullptr);
    // The sink was attached before the load, so this covers errors from reading the asset as well
    // as from the injection step.
    EXPECT_EQ(e.log->Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace fox::backend
