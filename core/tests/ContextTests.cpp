#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/contexts/Context.h"
#include "core/contexts/ContextService.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/CoreContextService.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/IInitializible.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/MatchMakingContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/Container.h"
#include "core/di/MenuContainer.h"
#include "core/signals/SignalBus.h"

namespace fox::core {
namespace {

std::vector<std::string> g_events;

struct RecordingLogger : rt::Object, ILogger {
    FOX_INLINE_CLASS(RecordingLogger, "Test.Contexts.RecordingLogger", rt::Object, ILogger)
public:
    void Log(std::string_view m) override { lines.emplace_back(m); }
    void LogError(std::string_view m) override { lines.emplace_back(m); }
    void LogWarning(std::string_view m) override { lines.emplace_back(m); }
    std::vector<std::string> lines;
};

struct PingSignal {
    FOX_INLINE_STRUCT(PingSignal, "Test.Contexts.PingSignal")
};

class PingService : public CoreContextService, public IInitializible {
    FOX_INLINE_CLASS(PingService, "Test.Contexts.PingService", CoreContextService, IInitializible)
public:
    void Initialize() override { g_events.push_back(Name() + " initialize"); }
    void PreLoad() override {
        g_events.push_back(Name() + " preload");
        _SignalBus->Subscribe<PingSignal>([this](const PingSignal&) { g_events.push_back(Name() + " ping"); },
                                          this);
    }
    void Load() override { g_events.push_back(Name() + " load"); }
    void Unload() override { g_events.push_back(Name() + " unload"); }

    std::string Name() const { return GetType().Name(); }
    const std::shared_ptr<CoreContext>& OwnContext() const { return _Context; }
};

class PongService : public PingService {
    FOX_INLINE_CLASS(PongService, "Test.Contexts.PongService", PingService)
};

class SceneService : public ContextService<MainMenuContext> {
    FOX_INLINE_CLASS(SceneService, "Test.Contexts.SceneService", ContextService<MainMenuContext>)
public:
    void Load() override { g_events.emplace_back("scene load"); }
    void Unload() override { g_events.emplace_back("scene unload"); }
    bool HasGlobalBus() const { return _SignalBus != nullptr; }
    const std::shared_ptr<MainMenuContext>& OwnContext() const { return _Context; }
};

class ContextTest : public ::testing::Test {
protected:
    ContextTest() {
        g_events.clear();
        global->RegisterInstance<ILogger>(logger).RegisterSingleton<SignalBus>();
        bus = global->Resolve<SignalBus>();
        core = ServiceInitializationExtensions::RegisterAndLoadNewService<CoreContext>(*global);
    }
    ~ContextTest() override {
        if (!core_unloaded) core->UnloadService();  // the context owns its services until it unloads
    }

    std::shared_ptr<Container> global = std::make_shared<Container>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<SignalBus> bus;
    std::shared_ptr<CoreContext> core;
    bool core_unloaded = false;
};

TEST_F(ContextTest, AServiceIsRegisteredInjectedInitializedThenLoadedAndJoinsItsContext) {
    auto ping = ServiceInitializationExtensions::RegisterAndLoadNewService<PingService>(*global);
    EXPECT_EQ(global->Resolve<PingService>(), ping);
    EXPECT_EQ(ping->OwnContext(), core);
    EXPECT_EQ(core->ServiceCount(), 1u);
    EXPECT_EQ(g_events, (std::vector<std::string>{"PingService initialize", "PingService preload",
                                                  "PingService load"}));
}

TEST_F(ContextTest, UnloadingAnEmptyContextLogsNoServices) {
    core->UnloadService();
    core_unloaded = true;
    EXPECT_EQ(logger->lines, std::vector<std::string>{"Unloading context with <b>0</b> services! \n "});
}

TEST_F(ContextTest, AContextUnloadsItsServicesFirstInFirstOutAfterUnsubscribingThem) {
    auto ping = ServiceInitializationExtensions::RegisterAndLoadNewService<PingService>(*global);
    auto pong = ServiceInitializationExtensions::RegisterAndLoadNewService<PongService>(*global);
    bus->FireSignal(PingSignal{});
    g_events.clear();

    ServiceInitializationExtensions::UnregisterAndUnloadService(*global, core);
    core_unloaded = true;
    EXPECT_FALSE(global->IsRegistred<CoreContext>());
    EXPECT_EQ(g_events, (std::vector<std::string>{"PingService unload", "PongService unload"}));
    EXPECT_EQ(logger->lines.back(),
              "Unloading context with <b>2</b> services! \n PingService\nPongService\n");

    g_events.clear();
    bus->FireSignal(PingSignal{});  // subscribed in PreLoad, gone with the unload
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(bus->SubscriptionCount<PingSignal>(), 0u);
}

TEST_F(ContextTest, AServiceAddedTwiceIsUnloadedTwiceAndAMissingOneHasAnEmptyName) {
    auto ping = ServiceInitializationExtensions::RegisterAndLoadNewService<PingService>(*global);
    core->AddService(ping);
    core->AddService(nullptr);
    g_events.clear();
    core->UnloadService();
    core_unloaded = true;
    EXPECT_EQ(g_events, (std::vector<std::string>{"PingService unload", "PingService unload"}));
    EXPECT_EQ(logger->lines.back(),
              "Unloading context with <b>3</b> services! \n PingService\nPingService\n\n");
}

TEST_F(ContextTest, ASceneServiceGetsItsSceneContextAndTheGlobalServicesThroughTheParent) {
    auto scene_container = std::make_shared<MenuContainer>();
    scene_container->ParentContainer = global;
    auto scene =
        ServiceInitializationExtensions::RegisterAndLoadNewService<MainMenuContext>(*scene_container);
    auto service = ServiceInitializationExtensions::RegisterAndLoadNewService<SceneService>(*scene_container);
    EXPECT_EQ(service->OwnContext(), scene);
    EXPECT_TRUE(service->HasGlobalBus());
    EXPECT_FALSE(global->IsRegistred<SceneService>());

    ServiceInitializationExtensions::UnregisterAndUnloadService(*scene_container, scene);
    EXPECT_EQ(g_events, (std::vector<std::string>{"scene load", "scene unload"}));
}

TEST_F(ContextTest, AnUnloadErrorStopsTheServicesAfterIt) {
    class Failing : public CoreContextService {
    public:
        void Unload() override {
            if (!failed) {
                failed = true;  // once: the fixture unloads the context again at the end
                throw std::runtime_error("cannot unload");
            }
        }
        bool failed = false;
    };
    ServiceInitializationExtensions::RegisterAndLoadService(*global, std::make_shared<Failing>());
    ServiceInitializationExtensions::RegisterAndLoadNewService<PingService>(*global);
    g_events.clear();
    EXPECT_THROW(core->UnloadService(), std::runtime_error);
    EXPECT_TRUE(g_events.empty());
}

// A composite data record with one optional typed view.
struct HealthGroup : rt::Object {
    FOX_INLINE_CLASS(HealthGroup, "Test.Contexts.HealthGroup", rt::Object)
};

struct Record : rt::Object, ICompositeData {
    FOX_INLINE_CLASS(Record, "Test.Contexts.Record", rt::Object, ICompositeData)
public:
    Record(std::optional<int> id, bool has_health)
        : id(id), health(has_health ? std::make_shared<HealthGroup>() : nullptr) {}
    std::optional<int> GetDataId() const override { return id; }
    ObjectPtr GetDataGroup(const rt::Type& group) override {
        return group == rt::TypeOf<HealthGroup>() ? health : nullptr;
    }
    std::optional<int> id;
    std::shared_ptr<HealthGroup> health;
};

TEST(ContextDataTest, DataGroupsByIdAndByType) {
    Context ctx;
    EXPECT_TRUE(ctx.GetDataGroups<HealthGroup>().empty());
    EXPECT_THROW(ctx.GetDataGroup<HealthGroup>(), std::logic_error);

    auto no_health = std::make_shared<Record>(1, false);
    auto first = std::make_shared<Record>(2, true);
    auto second = std::make_shared<Record>(2, true);
    auto anonymous = std::make_shared<Record>(std::nullopt, true);
    ctx.AddData({no_health, first, anonymous, second});

    EXPECT_EQ(ctx.GetDataGroupById<HealthGroup>(7), nullptr);
    EXPECT_EQ(ctx.GetDataGroupById<HealthGroup>(1), nullptr);
    EXPECT_EQ(ctx.GetDataGroupById<HealthGroup>(2), first->health);
    EXPECT_EQ(ctx.GetDataGroup<HealthGroup>(), first->health);
    EXPECT_EQ(ctx.GetDataGroups<HealthGroup>(),
              (std::vector<std::shared_ptr<HealthGroup>>{first->health, anonymous->health, second->health}));

    ctx.RemoveData(2);  // every record with the id
    EXPECT_EQ(ctx.DataCount(), 2u);
    EXPECT_EQ(ctx.GetDataGroupById<HealthGroup>(2), nullptr);
}

}  // namespace
}  // namespace fox::core
