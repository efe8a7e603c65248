/*
 * Drives the experience service through signals and the engine's scheduled work, then compares the
 * mirrored client data and the order of the signals heard. Each test decides when to load the
 * service, so one of them can give the profile experience beforehand. The last test looks the
 * service up among the startup entries instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/goals/ExperienceCoreContextService.h"
#include "menu/goals/ExperienceSignals.h"
#include "menu/startup/MenuStartupEntries.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::menu::testing {
namespace experience_service_tests {

// The experience service over the sample game's rules (levels at 0, 100, 250, 450 ... experience) and
// the real rules router, the client data built before it.
class ExperienceCoreContextServiceTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        UseItems();
        data = LoadService()->ClientData();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        // Both listeners are in place before any test loads the service, so a signal fired during
        // the load is noted too.
        bus->Subscribe<UpdateExpSignal>([this](const UpdateExpSignal&) { heard.push_back("update"); }, this);
        bus->Subscribe<LevelUpSignal>(
            [this](const LevelUpSignal& s) { heard.push_back("level " + std::to_string(s.Level)); }, this);
    }
    // The listeners capture this fixture, so they must leave the bus before it is destroyed.
    void TearDown() override { bus->UnSubscribeFromAll(this); }
    void Load() {
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<ExperienceCoreContextService>(
            container());
    }
    // Runs the scheduled work after the signal, so callers can compare figures straight away.
    void Gain(std::int32_t experience) {
        bus->FireSignal(AddExperienceSignal{experience});
        game->engine.OnExecuteScheduled().Invoke();
    }
    shared::protocol::ExperienceData& Exp() { return *data->ExperienceData; }

    std::shared_ptr<matchnet::ClientContextDataGroup> data;
    std::vector<std::string> heard;
};

TEST_F(ExperienceCoreContextServiceTest, AtLoadTheFiguresAreAnnouncedOnceAndNoLevelUp) {
    // A profile already past level 2 before the service comes.
    game->Send(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
        rt::Nullable<std::string>("EXPERIENCE"), 120));
    // Carries out the item change while no service exists, so 120 is already the standing at load.
    game->engine.OnExecuteScheduled().Invoke();
    Load();
    // Comparing the whole list also proves that no level-up was heard.
    EXPECT_EQ(heard, std::vector<std::string>{"update"});
    EXPECT_EQ(Exp().Experience, 120);
    EXPECT_EQ(Exp().Level, 2);
    EXPECT_EQ(Exp().PreviousLevelExperience, 100);
    EXPECT_EQ(Exp().NextLevelExperience, 250);
}

TEST_F(ExperienceCoreContextServiceTest, GainsAreMirroredAndALevelUpNamesTheLastLevel) {
    Load();
    // Drops what the load announced, leaving only the signals of the gains.
    heard.clear();
    Gain(40);
    EXPECT_EQ(heard, std::vector<std::string>{"update"});
    EXPECT_EQ(Exp().Experience, 40);
    EXPECT_EQ(Exp().Level, 1);
    // Across levels 2 and 3 at once: one level-up, with level 3.
    Gain(260);
    // The list was not cleared between the gains: the first update belongs to 40, the rest to 260.
    // The total of 300 passes 100 and 250 but not 450, hence level 3.
    EXPECT_EQ(heard, (std::vector<std::string>{"update", "update", "level 3"}));
    EXPECT_EQ(Exp().Experience, 300);
    EXPECT_EQ(Exp().Level, 3);
    EXPECT_EQ(Exp().PreviousLevelExperience, 250);
    EXPECT_EQ(Exp().NextLevelExperience, 450);
    auto module = game->engine.GetModule<shared::ExperienceModule>();
    EXPECT_EQ(module->Experience(), 300);
}

TEST_F(ExperienceCoreContextServiceTest, TheBackEndListLoadsTheService) {
    const auto entries = startup::Entries();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [](const auto& e) { return e.first == "ExperienceCoreContextService"; });
    // The entry is dereferenced next, which the end iterator does not allow.
    ASSERT_NE(entry, entries.end());
    EXPECT_NE(entry->second(), nullptr);
}

}  // namespace experience_service_tests
}  // namespace fox::menu::testing
