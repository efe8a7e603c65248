/*
 * Checks how a player id decides the A/B test group, from the shared rule up to the service that
 * applies it to the local player. The kIds table drives the shared rule directly and then the
 * service, so both are held to the same answers. The fixture puts its own preferences and
 * application in the global slots, and its Load method builds a fresh service for one id, one
 * forced group and one build kind. The last test runs the task that supplies the settings, first
 * without the asset and then with the one in the source tree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/requests/RequestQueue.h"
#include "backend/services/ABTestSettings.h"
#include "backend/services/ABTestSettingsProviderTask.h"
#include "backend/services/ABTestingService.h"
#include "cmake/TestPaths.h"
#include "core/di/ContainerHolder.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/app/Application.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/tests/settings/SettingsTestFolder.h"
#include "runtime/Guid.h"
#include "shared-logic/base/AbTesting.h"

namespace fox::backend {
namespace {

// Ids whose first text group ends in 00 or 0e are in the experiment group, 01 or ff in the control
// group, whatever the other digits.
const struct {
    const char* id;
    bool experiment;
} kIds[] = {
    {"1234ab00-ffff-4fff-bfff-ffffffffffff", true},  {"0000000e-1111-4111-9111-111111111111", true},
    {"ffffff00-0000-0000-0000-000000000000", true},  {"00000001-0000-0000-0000-000000000000", false},
    {"abcdefff-0000-4000-8000-000000000000", false}, {"7777ff01-2222-4222-a222-222222222222", false},
};

// An even lowest byte means the experiment group: 0x0e is 14, so true, and 0xff is 255, so false.
// The Guid overload and the byte overload must agree for each id, and an array of three bytes is
// refused with an exception.
TEST(AbTesting, TheGroupIsTheParityOfTheLowestByteOfTheFirstGroup) {
    for (const auto& c : kIds) {
        const rt::Guid id = rt::Guid::Parse(c.id);
        EXPECT_EQ(shared::AbTesting::IsInExperimentGroup(id), c.experiment) << c.id;
        const auto bytes = id.ToByteArray();
        EXPECT_EQ(shared::AbTesting::IsInExperimentGroup(bytes), c.experiment) << c.id;
    }
    const std::uint8_t shortId[3] = {0, 1, 2};
    EXPECT_THROW(shared::AbTesting::IsInExperimentGroup(shortId), std::invalid_argument);
}

class ABTestingServiceTest : public core::testing::CoreEngineTest {
protected:
    ABTestingServiceTest() {
        engine::PlayerPrefs::SetCurrent(&prefs_);
        engine::Application::SetCurrent(&app_);
    }
    // The global slots hold plain pointers to members, so they are cleared here, before the
    // members themselves are destroyed.
    ~ABTestingServiceTest() override {
        engine::Application::SetCurrent(nullptr);
        engine::PlayerPrefs::SetCurrent(nullptr);
    }

    // The debug flag, the player id and the settings must all be in place before the service
    // loads. Tests call this several times on one container, so each new queue and settings object
    // has to take the place of the one registered before it.
    std::shared_ptr<ABTestingService> Load(const char* playerId, TestGroup force, bool developer) {
        app_.SetIsDebugBuild(developer);
        auto queue = std::make_shared<RequestQueue>();
        queue->PlayerId(rt::Guid::Parse(playerId));
        container().RegisterInstance(queue);
        auto settings = std::make_shared<ABTestSettings>();
        settings->ForceGroup = force;
        container().RegisterInstance(settings);
        auto service = std::make_shared<ABTestingService>();
        container().BuildUp(service);
        service->Load();
        return service;
    }

    // Declared before prefs_, which takes its path while being constructed.
    engine::testing::TestFolder folder_;
    engine::PlayerPrefs prefs_{folder_.path(), [](std::string) {}};
    engine::Application app_;
};

TEST_F(ABTestingServiceTest, TheLocalPlayersGroupIsTheSharedRulesOneAndIsLoggedOnce) {
    for (const auto& c : kIds) {
        SCOPED_TRACE(c.id);
        // The log grows over the whole loop, so the count is taken anew for each id and the load
        // must add exactly one line.
        const std::size_t before = log().Lines().size();
        EXPECT_EQ(Load(c.id, TestGroup::None, false)->IsInExperimentGroup(), c.experiment);
        const auto lines = log().Lines();
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_NE(lines.back().find(std::string("<b>ABTEST</b>: IsInExperimentGroup = <color=red>") +
                                    (c.experiment ? "True" : "False") + "</color>"),
                  std::string::npos)
            << lines.back();
    }
}

// GroupA stands for the control group and GroupB for the experiment group. Each is forced on an id
// of the opposite group, so an ignored setting and an applied one give different results.
TEST_F(ABTestingServiceTest, OnlyADeveloperBuildForcesTheGroup) {
    const char* experiment = kIds[0].id;
    const char* control = kIds[3].id;
    EXPECT_TRUE(Load(experiment, TestGroup::GroupA, false)->IsInExperimentGroup());
    EXPECT_FALSE(Load(control, TestGroup::GroupB, false)->IsInExperimentGroup());
    EXPECT_FALSE(Load(experiment, TestGroup::GroupA, true)->IsInExperimentGroup());
    EXPECT_TRUE(Load(control, TestGroup::GroupB, true)->IsInExperimentGroup());
    EXPECT_TRUE(Load(experiment, TestGroup::None, true)->IsInExperimentGroup());
    EXPECT_TRUE(log().Contains("IsInExperimentGroup = <color=red>False</color>"));
}

TEST_F(ABTestingServiceTest, TheSettingsComeFromTheSampleAssetAndWithoutOneForceNothing) {
    auto run = [&] {
        auto task = std::make_shared<ABTestSettingsProviderTask>();
        container().BuildUp(task);
        task->Run();
        return container().Resolve<ABTestSettings>();
    };
    auto missing = run();  // the fixtures have no such asset
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->ForceGroup, TestGroup::None);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Config/ABTestSettings"));

    // The first run already left a warning, so the second is measured against this count.
    const std::size_t warnings = log().Count(engine::LogType::Warning);
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    auto shipped = run();
    ASSERT_TRUE(shipped);
    // A different object shows that the second run registered settings of its own and did not
    // leave the earlier ones in place.
    EXPECT_NE(shipped, missing);
    EXPECT_EQ(shipped->ForceGroup, TestGroup::None);
    EXPECT_EQ(log().Count(engine::LogType::Warning), warnings);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace fox::backend
