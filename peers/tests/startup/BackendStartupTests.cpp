/*
 * Runs the client's start-up tasks against a back-end peer and a log server peer on loopback, then
 * checks what the container holds and how the started services behave. StartUp joins the base
 * tasks and the back-end tasks into one list and Run queues it; the queue's callbacks fill in an
 * Outcome while Pump steps the frames that the transfers need. A test that wants a failure changes
 * a content file or a peer route before it calls StartUp. The container, the copied content folder
 * and several process-wide statics are shared state, which the destructor takes down in a fixed
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/commands/CommandProcessor.h"
#include "backend/commands/SharedLogicCommand.h"
#include "backend/definitions/DefinitionsProviderService.h"
#include "backend/events/BackendEventProcessor.h"
#include "backend/log/ServerLog.h"
#include "backend/log/ServerLogSink.h"
#include "backend/login/LoginService.h"
#include "backend/requests/RequestQueue.h"
#include "backend/save/StorageInitializer.h"
#include "backend/services/DropCurrencyLocalSignal.h"
#include "backend/services/InventoryListenerService.h"
#include "backend/services/SharedTimeContextService.h"
#include "backend/startup/BackendStartupEntries.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "backend/time/SharedTime.h"
#include "cmake/TestPaths.h"
#include "core/contexts/CoreContext.h"
#include "core/data/IDataProvider.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/frame/UpdateProvider.h"
#include "core/localization/ILocalization.h"
#include "core/localization/LocalizationData.h"
#include "core/localization/LocalizationService.h"
#include "core/localization/LocalizationSettings.h"
#include "core/logging/UnityLogger.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/TasksExtensions.h"
#include "core/tasks/generic/BaseServiceInitializationTask.h"
#include "core/tasks/generic/BaseUnityServiceInitializationTask.h"
#include "core/tasks/generic/ContainerInitializationTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebRequests.h"
#include "peers/backend/BackendPeer.h"
#include "peers/logserver/LogServerPeer.h"
#include "runtime/DescribeException.h"
#include "runtime/Json.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/IGameDefinitions.h"
#include "shared-logic/definitions/LocalizationDefContainer.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::peers::testing {
namespace {

// The start-up under test and the back-end it reaches, by their own names.
using namespace backend;
using namespace backend::startup;

namespace fs = std::filesystem;
using core::Task;

// The game logger's plain lines, which the engine's logger drops.
class RecordingLogger : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(RecordingLogger, "Tests.Startup.RecordingLogger", rt::Object, core::ILogger)
public:
    // Static because the start-up task builds the logger from its type, which leaves the test no
    // instance to ask. The lines therefore outlast a test, and whoever uses them clears them
    // before and after.
    static inline std::vector<std::string> lines;
    void Log(std::string_view message) override { lines.emplace_back(message); }
    void LogError(std::string_view message) override { lines.emplace_back(message); }
    void LogWarning(std::string_view message) override { lines.emplace_back(message); }
    // Matches whole lines only; a line with more text around the words does not count.
    static bool Has(const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// The client's start-up against the back-end peer and the log server peer on loopback, on the
// manual clock: the content is the sample game's, with a configuration naming the two peers.
class BackendStartupTest : public core::testing::CoreEngineTest {
protected:
    // PeerOptions is static, so it can run here before the fixture's other members are built. Both
    // peers are started before WriteConfig, which puts their base URLs into the configuration.
    BackendStartupTest() : peer(PeerOptions()) {
        peer.Start();
        logs.Start();
        // Works on a copy, since WriteConfig and some tests change or remove content files and the
        // source tree must stay as it is.
        fs::copy(fs::path(FOX_SOURCE_DIR) / "content", content(), fs::copy_options::recursive);
        WriteConfig();
        engine().resources().set_root(content());
        engine().application().SetPersistentDataPath(folder / "data");
        fs::create_directories(folder / "data");
        // Some tests resolve types that were never registered and expect null, such as
        // ISharedLogic after a failed start-up.
        container().IgnoreResolveErrors = true;
        // The initializer's own registration.
        container().RegisterInstance(std::make_shared<core::LocalizationSettings>());
        ServerLog::GameName = "Foxglove";
    }
    ~BackendStartupTest() override {
        // Lets go of the queues, and of the tasks they hold, before the services those tasks built
        // are taken down.
        queues.clear();
        // The core context lives as long as the process; here it ends with the test.
        if (auto context = container().Resolve<core::CoreContext>()) context->UnloadService();
        // The login service holds the container that holds it (harmless for the process's one
        // container, a leak for a test's).
        container().Unregister<LoginService>();
        // The sink, the game name and the storage are static state of the process; left as they
        // are, they would carry over into the next test.
        ServerLogSink::Set(nullptr);
        ServerLog::GameName = std::string(ServerLog::kUndefinedGameName);
        StorageInitializer::ReleaseStorage();
        // The engine first: it closes its kept-alive connections, which the peers would wait for.
        step_.reset();
        engine_.reset();
        logs.Stop();
        peer.Stop();
    }
    static peers::BackendPeer::Options PeerOptions() {
        peers::BackendPeer::Options options;
        // Reads the definitions from the source tree, not from the test's copy, so a test that
        // damages its own content leaves the back-end's definitions whole.
        options.definitionsDir = fs::path(FOX_SOURCE_DIR) / "content" / "definitions";
        return options;
    }
    fs::path content() const { return folder / "content"; }
    // Reads the file, sets the test's values and writes it back. The edit runs last and can
    // override any of them. A change has to be written before the start-up loads the
    // configuration.
    void WriteConfig(const std::function<void(nlohmann::json&)>& edit = {}) {
        const fs::path file = content() / "Prefabs" / "Singleton" / "Config.json";
        // The file is parsed to the end, and the temporary stream closed, before the same path is
        // opened for writing below, which empties it.
        nlohmann::json config = nlohmann::json::parse(std::ifstream(file));
        config["DynamicURL"] = peer.baseUrl();
        config["LogServerEnabled"] = true;
        config["LogServer"] = logs.baseUrl();
        // With a batch size of 1 a single command already fills a batch, so a test need not issue
        // more to see one sent.
        config["CommandsBatchSize"] = 1;
        config["CommandsSyncTimeout"] = 0.0;
        if (edit) edit(config);
        // The temporary stream is flushed and closed at the end of this statement, so a later load
        // sees the complete file.
        std::ofstream(file) << config.dump(2);
    }

    // Returns the task as its base type, so that different task types fit into one list. The
    // arguments are taken by value and handed on as copies.
    template <class T, class... A>
    static std::shared_ptr<Task> Make(A... args) {
        return std::make_shared<T>(args...);
    }
    // What the back-end tasks stand on, as the base list builds it.
    template <class Logger = core::UnityLogger>
    static std::vector<std::shared_ptr<Task>> BaseTasks() {
        // The tasks run in list order, so the container and the logger come before whatever is
        // built on them. A name that has no entry throws from at() instead of being skipped.
        auto entries = Named();
        return {
            Make<core::ContainerInitializationTask>(),
            Make<core::BaseServiceInitializationTask<core::ILogger, Logger>>(),
            Make<core::RegisterAndLoadServiceTask<core::CoreContext>>(),
            Make<core::BaseServiceInitializationTask<core::IResourceLoaderService,
                                                     core::ResourceLoaderService>>(),
            Make<core::BaseServiceInitializationTask<core::SignalBus>>(),
            entries.at("DefinitionsInitializationTask")(),
            entries.at("LocalizationInitializationTask")(),
            Make<core::BaseUnityServiceInitializationTask<core::UnityEventProvider>>(true, false),
            Make<core::BaseUnityServiceInitializationTask<core::ICoroutineExecutor, core::CoroutineExecutor>>(
                true, false),
            Make<core::BaseUnityServiceInitializationTask<core::UpdateProvider>>(true, true),
        };
    }
    static std::vector<std::shared_ptr<Task>> BackendTasks() {
        auto entries = Named();
        std::vector<std::shared_ptr<Task>> out;
        // The order of the names is the order of the run. The test with the unreadable profile
        // relies on it: when SharedLogicInitializationTask fails, the two services named after it
        // are never built.
        for (const char* name : {"BackendInitializationTask", "LoginTask", "SharedLogicInitializationTask",
                                 "SharedTimeContextService", "InventoryListenerService"})
            out.push_back(entries.at(name)());
        return out;
    }
    static std::map<std::string, TaskFactory> Named() {
        std::map<std::string, TaskFactory> out;
        // If a name occurs twice, the later factory replaces the earlier one.
        for (auto& [name, make] : Entries()) out[name] = make;
        return out;
    }

    // A non-empty failedTask marks a failure, and error then holds the exception's text. While
    // both completed and failedTask are unset, the start-up is still running.
    struct Outcome {
        bool completed = false;
        std::string failedTask;
        std::string error;
        bool done() const { return completed || !failedTask.empty(); }
    };
    // Both callbacks share the outcome by shared pointer, since they may fire in a later frame,
    // long after this call has returned. The queue is kept in queues until the destructor. An
    // exception that leaves RunTasksListAsQueue itself is not caught here and reaches the caller
    // of StartUp.
    std::shared_ptr<Outcome> Run(std::vector<std::shared_ptr<Task>> tasks) {
        auto outcome = std::make_shared<Outcome>();
        queues.push_back(core::TasksExtensions::RunTasksListAsQueue(
            tasks, [outcome] { outcome->completed = true; },
            [outcome](Task& task, const std::exception_ptr& e) {
                outcome->failedTask = task.GetType().Name();
                outcome->error = rt::DescribeException(e);
            }));
        return outcome;
    }
    template <class Logger = core::UnityLogger>
    std::shared_ptr<Outcome> StartUp() {
        auto tasks = BaseTasks<Logger>();
        for (auto& t : BackendTasks()) tasks.push_back(t);
        return Run(tasks);
    }
    // Frames until `done` holds; every frame first waits briefly for the transfers' sockets.
    bool Pump(const std::function<bool()>& done, int frames = 3000) {
        // Tests the condition before each frame and again after the last one. The default of 3000
        // frames is 100 s of stepped time; running out returns false, and the caller decides
        // whether that fails the test.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine().webRequests().Wait(10);
            step().Step(1.0 / 30.0);
        }
        return done();
    }

    // Declared first and so destroyed last of these members, after the queues and both peers.
    backend::testing::TempFolder folder;
    peers::BackendPeer peer;
    peers::LogServerPeer logs;
    std::vector<std::shared_ptr<core::TaskQueue>> queues;
};

TEST_F(BackendStartupTest, TheStartUpLogsInAndBuildsTheRulesOverTheBackEndsProfile) {
    auto outcome = StartUp();
    // Waits for done, not for completed, so that a failed start-up ends the wait at once and the
    // next line can print the task and its error.
    ASSERT_TRUE(Pump([&] { return outcome->done(); })) << "the start-up did not end";
    ASSERT_TRUE(outcome->completed) << outcome->failedTask << ": " << outcome->error;

    // Definitions: one provider for both, the tables by injection, the definitions for the updater.
    auto definitions = container().Resolve<core::IDataProvider<shared::Definitions>>();
    auto localizationDefs = container().Resolve<core::IDataProvider<shared::LocalizationDefContainer>>();
    ASSERT_NE(definitions, nullptr);
    // The two pointers have different interface types and may point at different parts of one
    // object, so both are brought to the common object type before they are compared.
    EXPECT_EQ(core::ToObject(definitions), core::ToObject(localizationDefs));
    EXPECT_EQ(core::ToObject(definitions), core::ToObject(container().Resolve<DefinitionsProviderService>()));
    EXPECT_EQ(std::dynamic_pointer_cast<shared::IGameDefinitions>(definitions->Data()),
              container().Resolve<shared::IGameDefinitions>());
    EXPECT_FALSE(definitions->Data()->ItemDefs->empty());
    // Compares pointers: the injected table must be the very list inside the loaded definitions,
    // not an equal copy.
    EXPECT_EQ(container().Resolve<shared::DefsList<shared::protocol::ItemDef>>(),
              definitions->Data()->ItemDefs);

    // Localization: the one LocalizationData singleton over the sample game's table.
    auto localization = container().Resolve<core::ILocalization>();
    ASSERT_NE(localization, nullptr);
    EXPECT_EQ(localization, container().Resolve<core::ILocalization>());
    // A null cast shows that the registered implementation is some other class than
    // LocalizationService.
    EXPECT_EQ(std::dynamic_pointer_cast<core::LocalizationService>(localization), nullptr);
    EXPECT_EQ(localization->Get("Items/CURRENCY_SOFT/Name"), "Credits");

    // Login: the back-end's profile, and the queue names the player.
    auto profile = container().Resolve<S::UserProfile>();
    ASSERT_NE(profile, nullptr);
    auto queue = container().Resolve<RequestQueue>();
    ASSERT_NE(queue, nullptr);
    // The queue itself must be the registered id provider, so that whoever asks for the player's
    // id gets the one the requests use.
    EXPECT_EQ(container().Resolve<IPlayerIdProvider>(), std::static_pointer_cast<IPlayerIdProvider>(queue));
    EXPECT_NE(queue->PlayerId(), rt::Guid());
    EXPECT_TRUE(log().Contains("Back end initialization task run!"));
    EXPECT_TRUE(log().Contains("init request completed"));

    // Rules: the game's engine over that profile and the loaded definitions.
    auto logic = container().Resolve<shared::ISharedLogic>();
    auto core = std::dynamic_pointer_cast<shared::SharedLogicCore>(logic);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Defs(), definitions->Data());
    // The rules go on counting from the profile's serial number; a count of their own would not
    // match the profile.
    EXPECT_EQ(logic->CommandSerialNumber(), profile->CommandSerialNumber);

    // The client services are loaded into the core context.
    auto time = container().Resolve<SharedTimeContextService>();
    ASSERT_NE(time, nullptr);
    // The service is registered once the task list has completed, but may need further frames
    // before it reports itself initialized.
    ASSERT_TRUE(Pump([&] { return time->IsInitialized(); }));
    EXPECT_NE(container().Resolve<InventoryListenerService>(), nullptr);
}

TEST_F(BackendStartupTest, ASpendAtTheBackEndReachesTheClientAsACurrencySignal) {
    auto outcome = StartUp();
    ASSERT_TRUE(Pump([&] { return outcome->done(); }));
    ASSERT_TRUE(outcome->completed) << outcome->failedTask << ": " << outcome->error;
    std::vector<DropCurrencyLocalSignal> drops;
    auto bus = container().Resolve<core::SignalBus>();
    // Only the address of this variable matters: it is the key under which the handler is
    // subscribed and later removed.
    int subscriber = 0;
    bus->Subscribe<DropCurrencyLocalSignal>([&](const DropCurrencyLocalSignal& s) { drops.push_back(s); },
                                            &subscriber);

    // Hands the signal straight to the router instead of running a rule. The change of -50 must
    // come out as a drop with Amount -50 for which IsAdd is false.
    SharedLogicCommand::SignalsRouterModule::ProcessSignal(
        std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("CURRENCY_SOFT"), -50));
    // No frame has run since the call, so a drop seen here would have been delivered at once.
    EXPECT_TRUE(drops.empty()) << "the relay waits for the delivery after the sync";
    auto batches = [&] {
        int n = 0;
        // The comparison adds 1 for each matching request and 0 for the others.
        for (const auto& r : peer.received()) n += r.method == "ProcessCommandsBatchRequest";
        return n;
    };
    // The local signal and the batch may arrive in different frames, so the wait covers both. The
    // size check after it then rules out a second drop.
    ASSERT_TRUE(Pump([&] { return !drops.empty() && batches() == 1; }));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].Id, "CURRENCY_SOFT");
    EXPECT_EQ(drops[0].Amount, -50);
    EXPECT_FALSE(drops[0].IsAdd());
    // The back-end replayed the batch and agreed on the state.
    auto queue = container().Resolve<RequestQueue>();
    // An empty queue shows that the requests are finished. Checked earlier, the processor might be
    // unblocked only because no answer had come yet.
    ASSERT_TRUE(Pump([&] { return queue->SequentialRequests().empty(); }));
    auto* processor = engine::Object::FindObjectOfType<CommandProcessor>();
    ASSERT_NE(processor, nullptr);
    EXPECT_FALSE(processor->BlockedUntilGameRestart);
    // The handler refers to the local drops, while the bus lives on into the fixture's teardown,
    // so it has to be removed before the test returns.
    bus->UnSubscribeFromAll(&subscriber);
}

TEST_F(BackendStartupTest, TheServerLogNamesTheLoggedInPlayer) {
    auto outcome = StartUp();
    ASSERT_TRUE(Pump([&] { return outcome->done(); }));
    ASSERT_TRUE(outcome->completed) << outcome->failedTask << ": " << outcome->error;
    // Logged only after the start-up has completed, when login has already given the queue its
    // player id.
    ServerLog::LogInfo("Startup", "started");
    ASSERT_TRUE(Pump([&] { return !logs.accepted(peers::LogServerPeer::kWriteLog).empty(); }));
    const auto body = nlohmann::json::parse(logs.accepted(peers::LogServerPeer::kWriteLog).at(0));
    const auto queue = container().Resolve<RequestQueue>();
    EXPECT_EQ(body["Messages"][0]["PlayerId"], queue->PlayerId().ToString());
}

TEST_F(BackendStartupTest, TheSharedClocksDesyncAndSyncAreOnlyLogged) {
    // Lines left by an earlier test would make the first check below fail.
    RecordingLogger::lines.clear();
    auto outcome = StartUp<RecordingLogger>();
    ASSERT_TRUE(Pump([&] { return outcome->done(); }));
    ASSERT_TRUE(outcome->completed) << outcome->failedTask << ": " << outcome->error;
    EXPECT_FALSE(RecordingLogger::Has("on desync"));
    engine().SetApplicationPaused(true);
    // Checked with no frame in between: the desync is logged during the pause call itself. The
    // sync after resuming may take several frames, so it is pumped for.
    EXPECT_TRUE(RecordingLogger::Has("on desync"));
    EXPECT_FALSE(RecordingLogger::Has("on sync"));
    engine().SetApplicationPaused(false);
    ASSERT_TRUE(Pump([&] { return RecordingLogger::Has("on sync"); }));
    // Nothing else happens on them: the start-up's services stay as they were.
    EXPECT_NE(container().Resolve<shared::ISharedLogic>(), nullptr);
    RecordingLogger::lines.clear();
}

TEST_F(BackendStartupTest, TheBackendEventProcessorObjectOutlivesSceneChanges) {
    auto outcome = StartUp();
    ASSERT_TRUE(Pump([&] { return outcome->done(); }));
    ASSERT_TRUE(outcome->completed) << outcome->failedTask << ": " << outcome->error;
    auto count = [] {
        int n = 0;
        // Counts only processors whose game object carries this name, so that a second object, or
        // a renamed one, would change the result.
        for (auto* p : engine::Object::FindObjectsOfType<BackendEventProcessor>(true))
            n += p->gameObject()->name() == "BackendEventProcessor";
        return n;
    };
    EXPECT_EQ(count(), 1);
    engine::SceneManager::CreateScene("Next");
    engine::SceneManager::LoadScene("Next");
    // Gives the scene change a few frames to take effect, so that an object bound to the old scene
    // would be gone before the second count.
    step().StepFrames(3);
    EXPECT_EQ(count(), 1);
    auto registered = container().Resolve<BackendEventProcessor>();
    ASSERT_NE(registered, nullptr);
    // Reading the name through the registered pointer shows that the container still leads to a
    // live object after the scene change.
    EXPECT_EQ(registered->gameObject()->name(), "BackendEventProcessor");
}

TEST_F(BackendStartupTest, AnUnreadableProfileStopsTheStartUpAtTheRules) {
    // The route is set before StartUp because login sends this request during the run. The reply
    // itself arrives, and its data is first found unreadable when the rules are built, which is
    // why that task fails and not LoginTask.
    peer.Route("InitRequest", [](const peers::PeerRequest&, peers::PeerReply& reply) {
        reply.data = rt::Bytes{0xc1, 0x00};
    });
    auto outcome = StartUp();
    ASSERT_TRUE(Pump([&] { return outcome->done(); }));
    EXPECT_FALSE(outcome->completed);
    EXPECT_EQ(outcome->failedTask, "SharedLogicInitializationTask");
    // The error text has to name the part that could not be read, not merely report a failure.
    EXPECT_NE(outcome->error.find("_UserProfile"), std::string::npos) << outcome->error;
    EXPECT_EQ(container().Resolve<shared::ISharedLogic>(), nullptr);
    // The services after it never ran.
    EXPECT_EQ(container().Resolve<SharedTimeContextService>(), nullptr);
}

TEST_F(BackendStartupTest, AMissingDefinitionsAssetThrowsOutOfTheStartUp) {
    fs::remove(content() / "Definitions" / "DefinitionsContainer.json");
    // The exception comes out of the StartUp call before any frame is pumped, so there is no
    // Outcome to look at.
    EXPECT_THROW(StartUp(), std::runtime_error);
    EXPECT_EQ(container().Resolve<core::IDataProvider<shared::Definitions>>(), nullptr);
}

TEST_F(BackendStartupTest, AnUnreadablePageMakesTheDefinitionsAssetUnreadable) {
    // The array and the object are never closed, so parsing fails at the end of the text. The
    // temporary stream closes with the statement, which puts the cut-off page on disk before the
    // start-up reads it.
    std::ofstream(content() / "definitions" / "ItemDef.json") << "[{\"Id\": 1";
    EXPECT_THROW(StartUp(), std::runtime_error);
    // The damaged file is the ItemDef page, yet the logged error names the container asset, which
    // cannot be read without it.
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "Resources: cannot read Definitions/DefinitionsContainer"));
}

}  // namespace
}  // namespace fox::peers::testing
