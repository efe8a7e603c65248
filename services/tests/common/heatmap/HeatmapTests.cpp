/*
 * Follows heat map data from the bytes of one record up to the report files of a whole match. The
 * first tests compare serialized records, the next ones submit records to a system with a fixed
 * clock and look at the files it writes on a stop. The collector tests run the service in an
 * engine: they press keys, fire match signals, change unit data, step time and read the reports
 * back. Every fixture works in a temporary folder of its own. Developer mode and the launched flag
 * are static, so the collector fixture sets them before each test and resets them after it.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/units/data/UnitDataGroups.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/construction/UnitContextData.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "core/signals/listeners/DataListeningContextService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/input/InputState.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "services/common/heatmap/HeatmapDataCollectorContextService.h"
#include "services/common/heatmap/HeatmapSerialization.h"
#include "services/common/heatmap/HeatmapSystem.h"
#include "services/tests/common/heatmap/HeatmapReportReader.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::services::heatmap::testing {
namespace {

namespace hm = matchnet::protocol::HeatMap;

// Owns a fresh temporary folder for as long as it lives and removes it with all its content at the
// end.
class HeatmapFolder {
public:
    HeatmapFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fox-heatmap-XXXXXX").string();
        // Replaces the X's in the string's own buffer, so afterwards the pattern holds the name of
        // the folder that was made.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~HeatmapFolder() {
        // The overload with an error code doesn't throw on a failed removal, which would end the
        // program if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder at its end while the other object still uses it.
    HeatmapFolder(const HeatmapFolder&) = delete;
    HeatmapFolder& operator=(const HeatmapFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Lists the file names in sorted order, because a directory is read in no fixed order. A folder
// that doesn't exist gives an empty list instead of the iterator's exception, so a test can ask
// before anything was saved.
std::vector<std::string> ReportNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Takes the month as 1 to 12 and stores it as 0 to 11, as std::tm wants it. The year is fixed at
// 127, which is 2027; it plays no part in a report's name.
std::tm LocalTime(int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = 127;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(HeatmapRecords, EachRecordIsAnObjectStreamOfItsOwn) {
    const HeatmapBytes bytes = SerializeHeatmapRecord(hm::SimpleHeatmapData({1.0f, 0.0f, -2.5f}, 1));
    const HeatmapBytes expected = {0x00, 1,    0,   0,   0,   0xff, 0xff, 0xff, 0xff, 1,    0,   0,
                                   0,    0,    0,   0,   0,  // header, root 1
                                   0x0c, 2,    0,   0,   0,   7,    'H',  'e',  'a',  't',  'M', 'a',
                                   'p',  // library 2
                                   0x05, 1,    0,   0,   0,   25,   'H',  'e',  'a',  't',  'M', 'a',
                                   'p',  '.',  'S', 'i', 'm', 'p',  'l',  'e',  'H',  'e',  'a', 't',
                                   'm',  'a',  'p', 'D', 'a', 't',  'a',  2,    0,    0,    0,   8,
                                   'P',  'o',  's', 'i', 't', 'i',  'o',  'n',  4,    'T',  'e', 'a',
                                   'm',  7,    0,   11,  2,   2,    0,    0,    0,  // members and types
                                   0x09, 3,    0,   0,   0,   1,  // position by reference, team
                                   0x0f, 3,    0,   0,   0,   3,    0,    0,    0,    11,   0,   0,
                                   0x80, 0x3f, 0,   0,   0,   0,    0,    0,    0x20, 0xc0,  // the floats
                                   0x0b};
    EXPECT_EQ(bytes, expected);

    const HeatmapBytes death = SerializeHeatmapRecord(hm::DeathHeatmapData({1.0f, 0.0f, -2.5f}, 1));
    const std::string text(death.begin(), death.end());
    EXPECT_NE(text.find("HeatMap.DeathHeatmapData"), std::string::npos);
    // Both records hold the same position and team, so the class name is all that can change the
    // size.
    EXPECT_EQ(death.size(), bytes.size() - 1);  // the one letter shorter name
    // A record without a position still reads: a null in its place.
    const HeatmapBytes bare = SerializeHeatmapRecord(hm::SimpleHeatmapData());
    // Without a position the 5 bytes of the reference go, and so do the 22 of the array it points
    // to: 10 before the floats and 12 for three of them. The null takes 1 byte.
    EXPECT_EQ(bare.size(), bytes.size() - 5 - 22 + 1);
    EXPECT_EQ(bare.back(), 0x0b);
}

class HeatmapSystemTest : public ::testing::Test {
protected:
    // Ends with a slash because the tests put a file name straight after it. The folder itself is
    // not made here, so they can see when a save makes it.
    std::string Path() const { return (folder.path() / "HeatmapReports").string() + "/"; }
    std::shared_ptr<BasicHeatmapSystem> MakeSystem() {
        storage = std::make_shared<SimpleHeatmapStorage>(Path());
        // The clock reads the fixture's time at each call and holds a bare this, so a system must
        // not outlive its fixture.
        return std::make_shared<BasicHeatmapSystem>(storage, [this] { return now; });
    }
    HeatmapFolder folder;
    // The time stands still unless a test changes it, so all reports of a test fall into the same
    // second.
    std::tm now = LocalTime(1, 5, 9, 7, 3);
    std::shared_ptr<SimpleHeatmapStorage> storage;
};

// The name is month-day==hour.minute.second. The month is counted from 0 in std::tm and from 1 in
// the name, which the first and the last month of the year check: 0 gives 1 and 11 gives 12.
TEST_F(HeatmapSystemTest, ReportsAreNamedByTheLocalTimeWithoutLeadingZeros) {
    struct Case {
        std::tm time;
        const char* name;
    };
    const Case cases[] = {{LocalTime(1, 5, 9, 7, 3), "1-5==9.7.3"},
                          {LocalTime(12, 31, 23, 59, 59), "12-31==23.59.59"},
                          {LocalTime(3, 10, 0, 0, 0), "3-10==0.0.0"}};
    for (const Case& c : cases) EXPECT_EQ(BasicHeatmapSystem::ReportName(c.time), c.name);
}

TEST_F(HeatmapSystemTest, AStopWritesWhatCameSinceTheLastIntoAFolderOfItsOwnNeverOverAnother) {
    auto system = MakeSystem();
    auto controller = system->CreateController(nullptr);
    ASSERT_EQ(controller->Key()->KeyId().size(), 36u);
    const hm::SimpleHeatmapData a({1, 2, 3}, 0);
    const hm::DeathHeatmapData b({4, 5, 6}, 1);
    const hm::SimpleHeatmapData c({7, 8, 9}, 1);
    controller->SubmitData(
        {std::make_shared<hm::SimpleHeatmapData>(a), std::make_shared<hm::DeathHeatmapData>(b)});
    // A stop writes what is pending and empties it; the controller goes on working and can be
    // stopped again.
    controller->Stop();  // the folder is made
    ASSERT_EQ(ReportNames(Path()), std::vector<std::string>{"1-5==9.7.3.olo"});
    EXPECT_EQ(ReadReport(Path() + "1-5==9.7.3.olo"),
              (std::vector<HeatmapBytes>{SerializeHeatmapRecord(a), SerializeHeatmapRecord(b)}));

    controller->Stop();  // nothing new: no file
    EXPECT_EQ(ReportNames(Path()).size(), 1u);

    controller->SubmitData({std::make_shared<hm::SimpleHeatmapData>(c)});
    // The clock hasn't moved, so the name is taken and the new file gets _2, the one after it _3.
    // Sorting puts the plain name first, because a dot comes before an underscore.
    controller->Stop();  // the same second: a name of its own, only the later record
    controller->SubmitData({std::make_shared<hm::SimpleHeatmapData>(c)});
    controller->Stop();
    EXPECT_EQ(ReportNames(Path()),
              (std::vector<std::string>{"1-5==9.7.3.olo", "1-5==9.7.3_2.olo", "1-5==9.7.3_3.olo"}));
    EXPECT_EQ(ReadReport(Path() + "1-5==9.7.3_2.olo"), std::vector<HeatmapBytes>{SerializeHeatmapRecord(c)});
    // The first report still has its two records, so the later stops neither overwrote it nor
    // added to it.
    EXPECT_EQ(ReadReport(Path() + "1-5==9.7.3.olo").size(), 2u);
}

TEST_F(HeatmapSystemTest, KeysKeepTheirRecordsApartAndAnUnwritableFolderOnlyLogs) {
    auto system = MakeSystem();
    auto first = system->CreateController(nullptr);
    auto second = system->CreateController(nullptr);
    EXPECT_NE(first->Key()->KeyId(), second->Key()->KeyId());
    first->SubmitData({std::make_shared<hm::SimpleHeatmapData>(std::vector<float>{1, 1, 1}, 0)});
    EXPECT_EQ(system->PendingCount(*first->Key()), 1u);
    EXPECT_EQ(system->PendingCount(*second->Key()), 0u);
    // Nothing is pending under the second key, so its stop writes no file and leaves the first
    // key's record where it is.
    second->Stop();
    EXPECT_TRUE(ReportNames(Path()).empty());

    // A file where the folder should be: the save gives up, the caller goes on.
    std::ofstream(folder.path() / "Blocked") << "x";
    auto blocked = std::make_shared<SimpleHeatmapStorage>((folder.path() / "Blocked").string() + "/");
    // The path leads through a plain file, so no folder can be made there. The failure shows in
    // the empty name of the last written file, not in an exception.
    EXPECT_NO_THROW(blocked->Write({HeatmapBytes{1}}, "r"));
    EXPECT_TRUE(blocked->LastWrittenFile().empty());
}

// A unit of the battle with what the heat map reads of it.
struct HeatmapUnit {
    HeatmapUnit(std::int32_t id, std::uint8_t team, float x) {
        // The position is read through a function at the moment of a sample, so a change to the
        // member reaches the collector without a new signal.
        transform->Position = [this] { return position; };
        position = {x, 0, 0};
        // The unit's data shares the transform and death objects with the members below. That is
        // how a test kills a unit the collector already knows: it sets IsDead through its own
        // pointer.
        data = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id), transform, death,
            std::make_shared<shared::protocol::TeamData>(
                team, shared::protocol::Provider<bool()>([] { return true; }))});
    }
    // The function in the transform holds this, so a copy would go on reading the position of the
    // unit it was copied from.
    HeatmapUnit(const HeatmapUnit&) = delete;
    HeatmapUnit& operator=(const HeatmapUnit&) = delete;

    std::array<float, 3> position{};
    std::shared_ptr<battle::TransformData> transform = std::make_shared<battle::TransformData>();
    std::shared_ptr<shared::protocol::DeathData> death = std::make_shared<shared::protocol::DeathData>();
    std::shared_ptr<shared::protocol::UnitData> data;
};

class HeatmapCollectorTest : public core::testing::CoreEngineTest {
protected:
    // Builds the world the collector loads into, in order: the data path, the static flags, then
    // the registered services, and the collector last, because it can be given no more than what
    // the container has by then.
    HeatmapCollectorTest() {
        engine().application().SetPersistentDataPath(folder.path().string());
        backend::DeveloperMode::SetEnabled(true);
        // Static and therefore left over from the test before: a flag still on would start the
        // collection without a key press.
        HeatmapDataCollectorContextService::SetLaunched(false);
        battle::RegisterUnitDataGroups();
        auto* executor = engine::GameObject::Create("Executor")->AddComponent<core::CoroutineExecutor>();
        container().RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject<core::ICoroutineExecutor>(executor));
        auto* events = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance<core::UnityEventProvider>(core::ShareEngineObject(events));
        container().RegisterInstance<core::SignalBus>(bus);
        container().RegisterInstance<core::GameContext>(context);
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<core::DataListeningContextService>(
            container());
        collector = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            HeatmapDataCollectorContextService>(container());
    }
    ~HeatmapCollectorTest() override {
        // A test may already have unloaded the context and dropped it. The unload can still write
        // a report, which works because the folder is a member and outlives this body.
        if (context) context->UnloadService();
        backend::DeveloperMode::SetEnabled(false);
        HeatmapDataCollectorContextService::SetLaunched(false);
    }

    // Puts the unit into the context but fires no signal, so a unit added after the start also
    // needs Created.
    void Add(const HeatmapUnit& unit) {
        context->AddData({std::make_shared<battle::UnitContextData>(unit.data)});
    }
    void Created(const HeatmapUnit& unit) {
        bus->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(unit.data));
    }
    // Holds the key for one frame and lets it go for another, so a press takes 0.02 s of simulated
    // time.
    void Press(engine::KeyCode key) {
        engine::InputState::Of(engine()).PressKey(key);
        step().Step(0.01);
        engine::InputState::Of(engine()).ReleaseKey(key);
        step().Step(0.01);
    }
    void StartMatch() { bus->FireSignal(std::make_shared<matchnet::GameStartedSignal>()); }
    // The end's signal and the rest of its frame: the save waits for the frame's end.
    void EndMatch() {
        bus->FireSignal(matchnet::protocol::EndGameSignal());
        step().Step(0.01);
    }
    std::filesystem::path Reports() const { return folder.path() / "HeatmapReports"; }
    std::vector<HeatmapBytes> Records(const std::string& file) { return ReadReport(Reports() / file); }

    HeatmapFolder folder;
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context = std::make_shared<core::GameContext>();
    std::shared_ptr<HeatmapDataCollectorContextService> collector;
};

TEST_F(HeatmapCollectorTest, KeypadOneBeforeTheMatchOnlySwitchesOnAndTheMatchCollectsUntilItsEnd) {
    HeatmapUnit a(1, 0, 1.0f), b(2, 1, 2.0f);
    Add(a);
    Add(b);
    Press(engine::KeyCode::Keypad1);
    EXPECT_TRUE(HeatmapDataCollectorContextService::IsLaunched());
    // Being switched on is not enough: the agents come with the start of the match.
    EXPECT_EQ(collector->PositionAgentCount(), 0u);

    StartMatch();
    EXPECT_EQ(collector->PositionAgentCount(), 2u);
    EXPECT_EQ(collector->DeathListenerCount(), 2u);
    step().RunFor(1.0, 0.01);  // 6 samples of each, every 0.15 s
    // The flag stays set for the next 6 s and many polls, so a listener has to record the change
    // and not the state.
    b.death->IsDead = true;
    step().RunFor(6.0, 0.01);  // lying dead for seconds: one death
    EndMatch();

    ASSERT_EQ(ReportNames(Reports()).size(), 1u);
    const auto records = Records(ReportNames(Reports()).front());
    const auto deaths = std::count_if(records.begin(), records.end(), IsDeathRecord);
    EXPECT_EQ(deaths, 1);
    // Two units sampled every 0.15 s for 7 s, and a last sample each at the save.
    // (A wait of 0.15 s ends on the first frame past it: 0.16 s at these frames.)
    const auto positions = records.size() - 1;
    // In whole numbers 700 / 16 is 43 and 700 / 15 is 46, so the two units together give between
    // 86 and 94 records. The lower bound also shows that a dead unit is still sampled: without the
    // later samples of b the sum would stay well below it.
    EXPECT_GE(positions, 2u * (7 * 100 / 16));
    EXPECT_LE(positions, 2u * (7 * 100 / 15 + 1));
    // Unit a was added first, so its sample at x = 1 for team 0 opens the report.
    EXPECT_EQ(records.front(), SerializeHeatmapRecord(hm::SimpleHeatmapData({1, 0, 0}, 0)));
    EXPECT_TRUE(HeatmapDataCollectorContextService::IsLaunched());  // on for the next battle
}

TEST_F(HeatmapCollectorTest, KeypadOneDuringAMatchStartsAtOnceAndZeroWritesAndSwitchesOff) {
    HeatmapUnit a(1, 0, 1.0f);
    Add(a);
    StartMatch();
    // The service follows the match even while it is switched off; otherwise a key pressed later
    // could not start at once.
    EXPECT_TRUE(collector->MatchInProgress());
    EXPECT_EQ(collector->PositionAgentCount(), 0u);
    Press(engine::KeyCode::Keypad1);
    EXPECT_EQ(collector->PositionAgentCount(), 1u);
    step().RunFor(0.5, 0.01);
    Press(engine::KeyCode::Keypad0);
    EXPECT_FALSE(HeatmapDataCollectorContextService::IsLaunched());
    ASSERT_EQ(ReportNames(Reports()).size(), 1u);
    const auto first = Records(ReportNames(Reports()).front()).size();
    // Three waits of 0.16 s fit into 0.52 s, which makes four records with the one at the save;
    // the fifth leaves room for one more sample.
    EXPECT_TRUE(first == 4u || first == 5u) << first;  // 0.52 s of samples and the last

    // Switched on again in the same match: the new collection samples too.
    Press(engine::KeyCode::Keypad1);
    step().RunFor(0.5, 0.01);
    Press(engine::KeyCode::Keypad0);
    const auto names = ReportNames(Reports());
    ASSERT_EQ(names.size(), 2u);
    // The save alone adds one sample, so more than one record shows that the waits ran again.
    EXPECT_GT(Records(names.back()).size(), 1u);
}

TEST_F(HeatmapCollectorTest, OutsideDeveloperModeTheKeysDoNothing) {
    // The mode goes off after the collector was loaded, so the service has to look at it when a
    // key is pressed and not just once at its start.
    backend::DeveloperMode::SetEnabled(false);
    HeatmapUnit a(1, 0, 1.0f);
    Add(a);
    StartMatch();
    Press(engine::KeyCode::Keypad1);
    EXPECT_FALSE(HeatmapDataCollectorContextService::IsLaunched());
    EXPECT_EQ(collector->PositionAgentCount(), 0u);
    // Switched on by hand, so that the key for zero has something to switch off and its silence
    // can be seen.
    HeatmapDataCollectorContextService::SetLaunched(true);
    Press(engine::KeyCode::Keypad0);
    EXPECT_TRUE(HeatmapDataCollectorContextService::IsLaunched());
}

TEST_F(HeatmapCollectorTest, ALateUnitGetsItsAgentsOnceAndARevivedUnitDiesAgain) {
    HeatmapUnit a(1, 0, 1.0f), late(7, 1, 5.0f);
    Add(a);
    Press(engine::KeyCode::Keypad1);
    StartMatch();
    Add(late);
    Created(late);
    // Repeated signals, and one for a unit known since the start, must add nothing: a second
    // listener would count each death twice.
    Created(late);
    Created(a);
    EXPECT_EQ(collector->PositionAgentCount(), 2u);
    EXPECT_EQ(collector->DeathListenerCount(), 2u);

    // Revived after a tenth of a second and killed again a second later.
    late.death->IsDead = true;
    step().RunFor(0.1, 0.01);
    // The revival has to be noticed while the unit lives, or the next death would look like the
    // first one going on.
    late.death->IsDead = false;
    step().RunFor(1.0, 0.01);
    late.death->IsDead = true;
    step().RunFor(1.0, 0.01);
    EndMatch();
    const auto records = Records(ReportNames(Reports()).front());
    const HeatmapBytes death = SerializeHeatmapRecord(hm::DeathHeatmapData({5, 0, 0}, 1));
    // The unit hasn't moved, so both deaths serialize to the same bytes, and counting equal
    // records gives exactly two.
    EXPECT_EQ(std::count(records.begin(), records.end(), death), 2);
}

// The end of the match and its last death arrive in one frame, the death read after the end's signal
// and before any listener polls.
TEST_F(HeatmapCollectorTest, TheMatchsLastDeathIsInItsReportAndNothingIsWrittenAfterIt) {
    HeatmapUnit a(1, 0, 1.0f);
    Add(a);
    Press(engine::KeyCode::Keypad1);
    StartMatch();
    step().RunFor(0.5, 0.01);
    // Fired without a step: the save waits for the end of the frame, and the death set next still
    // falls before it.
    bus->FireSignal(matchnet::protocol::EndGameSignal());
    a.death->IsDead = true;
    step().RunFor(1.0, 0.01);
    EXPECT_EQ(ReportNames(Reports()).size(), 1u);
    // A revival and a second death after the end would bring a second death record if a listener
    // were still polling.
    a.death->IsDead = false;
    step().RunFor(1.0, 0.01);
    a.death->IsDead = true;
    step().RunFor(1.0, 0.01);
    // Switching off writes whatever is pending. There is still one file afterwards, so nothing was
    // collected after the end.
    Press(engine::KeyCode::Keypad0);
    const auto names = ReportNames(Reports());
    ASSERT_EQ(names.size(), 1u);
    const auto records = Records(names.front());
    EXPECT_EQ(std::count_if(records.begin(), records.end(), IsDeathRecord), 1);
}

TEST_F(HeatmapCollectorTest, TheSceneUnloadSavesWhatIsLeftAndEndsTheListeners) {
    HeatmapUnit a(1, 0, 1.0f);
    Add(a);
    Press(engine::KeyCode::Keypad1);
    StartMatch();
    step().RunFor(0.5, 0.01);
    context->UnloadService();
    // Dropped here so that the fixture's destructor doesn't unload the same context a second time.
    context.reset();
    ASSERT_EQ(ReportNames(Reports()).size(), 1u);
    const auto written = Records(ReportNames(Reports()).front()).size();
    // The count is that of a run of about 0.5 s: three full waits and the sample at the save, or
    // one more.
    EXPECT_TRUE(written == 4u || written == 5u) << written;
    a.death->IsDead = true;
    step().RunFor(1.0, 0.01);  // no listener is left to hear it
    // The same single file after the death: the unload ended the listeners as well as saving the
    // data.
    EXPECT_EQ(ReportNames(Reports()).size(), 1u);
}

}  // namespace
}  // namespace fox::services::heatmap::testing
