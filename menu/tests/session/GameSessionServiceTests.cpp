/*
 * Checks when a game session begins and what is announced about it. The fixture fixes the clock
 * and the player id and collects the start signals, so a loaded service can be compared with exact
 * values. Pausing and resuming are simulated by invoking the frame provider's pause event
 * directly, with the clock advanced by hand in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <vector>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "menu/session/GameSessionService.h"
#include "menu/session/StartSessionStatusEventSignal.h"
#include "menu/startup/MenuStartupEntries.h"
#include "runtime/DateTime.h"

namespace fox::menu::testing {
namespace {

class FixedPlayer final : public rt::Object, public backend::IPlayerIdProvider {
    FOX_INLINE_CLASS(FixedPlayer, "Tests.FixedPlayer", rt::Object, backend::IPlayerIdProvider)
public:
    // A constant id lets the announcement be compared with the same text written out in the test.
    rt::Guid PlayerId() override { return rt::Guid::Parse("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"); }
};

class GameSessionServiceTest : public core::testing::CoreEngineTest {
protected:
    GameSessionServiceTest() {
        container().IgnoreResolveErrors = true;
        // Set before Load, because the service takes its start date from this clock while loading.
        clock().SetUtcNowTicks(rt::DateTime(2024, 3, 10, 12, 0, 0, rt::DateTimeKind::Utc).Ticks());
        container().RegisterInstance(bus);
        container().RegisterInstance<backend::IPlayerIdProvider>(std::make_shared<FixedPlayer>());
        provider = engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
        // Subscribed before Load, since the first session is announced during loading and a later
        // subscriber would miss it.
        links_ += bus->SubscribeScoped<StartSessionStatusEventSignal>(
            [this](const std::shared_ptr<StartSessionStatusEventSignal>& s) { starts.push_back(s); }, this);
    }

    std::shared_ptr<GameSessionService> Load() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<GameSessionService>(
            container());
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    core::UnityEventProvider* provider = nullptr;
    std::vector<std::shared_ptr<StartSessionStatusEventSignal>> starts;
    // Declared after the list it fills, so the subscription is released before that list is
    // destroyed.
    rt::ScopedSubscriptions links_;
};

TEST_F(GameSessionServiceTest, TheFirstSessionIsAnnouncedWithItsIdPlayerAndStart) {
    auto service = Load();
    ASSERT_EQ(starts.size(), 1u);
    // The id differs between runs, so its form is checked, lowercase hex in groups of 8-4-4-4-12,
    // and then its equality with the service's own id.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(*starts[0]->GameSessionId, form)) << *starts[0]->GameSessionId;
    EXPECT_EQ(*starts[0]->GameSessionId, service->SessionGuid().ToString());
    EXPECT_EQ(*starts[0]->PlayerId, "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
    EXPECT_EQ(*starts[0]->Date, service->StartSessionDate().ToString());
    EXPECT_EQ(service->StartSessionDate(), rt::DateTime(2024, 3, 10, 12, 0, 0, rt::DateTimeKind::Utc));
}

TEST_F(GameSessionServiceTest, PausingKeepsTheSessionAndResumingStartsAQuietNewOne) {
    auto service = Load();
    const rt::Guid first = service->SessionGuid();
    clock().Advance(60.0);
    // True means pausing. A minute has passed, yet both the id and the 12:00 start must stay.
    provider->OnAppPause().Invoke(true);
    EXPECT_EQ(service->SessionGuid(), first);
    EXPECT_EQ(service->StartSessionDate(), rt::DateTime(2024, 3, 10, 12, 0, 0, rt::DateTimeKind::Utc));

    clock().Advance(60.0);
    provider->OnAppPause().Invoke(false);
    EXPECT_NE(service->SessionGuid(), first);
    // Two advances of 60 s from 12:00 make 12:02, so the new session starts at the resume and not
    // at the pause.
    EXPECT_EQ(service->StartSessionDate(), rt::DateTime(2024, 3, 10, 12, 2, 0, rt::DateTimeKind::Utc));
    // Still the one signal from Load: the session begun by resuming is not announced.
    EXPECT_EQ(starts.size(), 1u);
}

TEST(GameSessionEntryTest, TheMenuEntriesBindTheGlobalSessionService) {
    bool found = false;
    // Only the names are compared; the factories are not run, so this needs no container or
    // fixture.
    for (const auto& [name, factory] : startup::Entries()) found = found || name == "GameSessionService";
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace fox::menu::testing
