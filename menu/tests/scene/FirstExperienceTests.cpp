/*
 * Tests two services for a player's early battles: one turns the number of finished battles into a
 * factor, the other turns a unit's factor into a damage modifier and, in the first battle, a
 * search request to the server. Both get their count through PlayBattles(), which sends
 * end-of-battle signals to the rules. A fixture puts settings, configs or a recording sender into
 * the container before a test calls Load(). Results are read as return values, log lines, signals
 * heard on the bus or entries kept by the sender.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/death/DeathDataGroup.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "engine/math/Random.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/configs/TenderConfig.h"
#include "match-network/protocol/signals/ApplyDamageModEffectSignal.h"
#include "match-network/protocol/signals/LookForAUnitSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "menu/scene/FirstExperienceService.h"
#include "menu/scene/FirstExperienceSettings.h"
#include "menu/scene/TenderContextService.h"
#include "menu/tests/MenuRulesTest.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/records/BattleEndData.h"
#include "shared-logic/records/MatchResult.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"

namespace fox::menu::testing {
namespace first_experience_tests {

// The battles the rules count: one end of battle each, as the client's router sends it.
class FirstExperienceRulesTest : public MenuRulesTest {
protected:
    // Sends a new signal on each pass, so the rules get separate battles. A count of zero or less
    // sends nothing, which lets callers pass a difference such as the wanted total minus
    // Battles().
    void PlayBattles(int count, shared::MatchResult result = shared::MatchResult::Win) {
        for (int i = 0; i < count; ++i) {
            auto end = std::make_shared<shared::EndBattleSharedLogicSignal>();
            end->BattleEndData = std::make_shared<shared::BattleEndData>();
            end->BattleEndData->MapIndex = 4;
            end->BattleEndData->ModeIndex = 2;
            end->BattleEndData->MatchResult = static_cast<std::int32_t>(result);
            game->Send(end);
        }
    }
    // Asks the rules' module instead of counting PlayBattles() calls, so a battle ended by Leave
    // does not show up here.
    std::int32_t Battles() { return game->engine.GetModule<shared::ProgressionModule>()->BattleTotal(); }
};

class FirstExperienceServiceTest : public FirstExperienceRulesTest {
protected:
    FirstExperienceServiceTest() {
        // The sample's curve: 0.1 at no battle, rising by 0.7 / 9 a battle to 0.8 at nine.
        const float slope = 0.7f / 9.0f;
        // The tangents at both keys equal the slope of the line between them, so the curve is
        // straight there: one battle gives 0.1 + 0.7 / 9, about 0.178.
        settings->FactorByBattleCountDistribution = engine::AnimationCurve(
            {engine::Keyframe(0, 0.1f, slope, slope), engine::Keyframe(9, 0.8f, slope, slope)});
        // The fixture keeps its own pointer to this object, so a test can still change the
        // settings before it calls Load().
        container().RegisterInstance(settings);
    }
    std::shared_ptr<FirstExperienceService> Load() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<FirstExperienceService>(
            container());
    }

    // The warnings about the settings so far.
    std::size_t SettingsWarnings() {
        // Looks for the settings' prefix, so warnings from other sources in the same test are not
        // counted.
        std::size_t n = 0;
        for (const auto& line : log().Lines(engine::LogType::Warning))
            n += line.find("FirstExperienceSettings: ") != std::string::npos;
        return n;
    }

    std::shared_ptr<FirstExperienceSettings> settings = std::make_shared<FirstExperienceSettings>();
};

TEST_F(FirstExperienceServiceTest, TheCurveGivesTheFactorUpToBattleAmountThenASeededDrawInTheRange) {
    auto service = Load();
    struct Case {
        int battles;  // in all, played before the factor is asked
        float factor;
    };
    const float slope = 0.7f / 9.0f;
    // Totals have to rise, because battles can be added but not taken away: the passes play 0, 1
    // and 8 battles.
    for (const Case c : {Case{0, 0.1f}, Case{1, 0.1f + slope}, Case{9, 0.8f}}) {
        PlayBattles(c.battles - Battles());
        ASSERT_EQ(Battles(), c.battles);
        EXPECT_NEAR(service->GetFirstExperienceFactor(), c.factor, 1e-4f) << c.battles << " battles";
    }
    // A battle left early is not finished: the curve still counts nine.
    PlayBattles(1, shared::MatchResult::Leave);
    EXPECT_NEAR(service->GetFirstExperienceFactor(), 0.8f, 1e-4f);

    // The tenth finished battle is the first past the curve's last key, so from here the factor
    // comes from the random range.
    PlayBattles(1);
    ASSERT_EQ(Battles(), 10);
    // The generator is shared state, so it is seeded right before the draws, and again below to
    // replay the sequence from its start.
    engine::Random::InitState(147);
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(service->GetFirstExperienceFactor());
    for (float f : draws) {
        EXPECT_GE(f, 0.8f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_NE(draws.front(), draws.back()) << "each call draws again";
    engine::Random::InitState(147);
    EXPECT_EQ(service->GetFirstExperienceFactor(), draws.front()) << "the same seed, the same draw";
    EXPECT_EQ(SettingsWarnings(), 0u);
}

TEST_F(FirstExperienceServiceTest, AReversedRangeIsDrawnSwappedAndAnEmptyCurveGivesZeroEachWithOneWarning) {
    settings->MinRandomRange = 0.9f;
    settings->MaxRandomRange = 0.2f;
    settings->FactorByBattleCountDistribution.ClearKeys();
    auto service = Load();
    EXPECT_EQ(service->GetFirstExperienceFactor(), 0.0f);
    EXPECT_EQ(service->GetFirstExperienceFactor(), 0.0f);
    EXPECT_EQ(SettingsWarnings(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "FactorByBattleCountDistribution has no keys"));

    // Ten battles leave the curve behind, so the calls below use the range given as 0.9 to 0.2 and
    // drawn as 0.2 to 0.9.
    PlayBattles(10);
    for (int i = 0; i < 10; ++i) {
        const float f = service->GetFirstExperienceFactor();
        EXPECT_GE(f, 0.2f);
        EXPECT_LE(f, 0.9f);
    }
    // One warning came from the curve and one from the range, although the range was used ten
    // times.
    EXPECT_EQ(SettingsWarnings(), 2u);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "MinRandomRange is above MaxRandomRange"));
}

// Sends nothing anywhere: keeps what the service would send.
class RecordingSender final : public rt::Object, public matchnet::IMessageSender {
    FOX_INLINE_CLASS(RecordingSender, "Tests.Menu.FirstExperience.RecordingSender", rt::Object,
                     matchnet::IMessageSender)
public:
    struct Sent {
        core::ObjectPtr signal;
        bool reliable = false;
        bool localSendBack = false;
    };
    // Flattens a call into one entry per signal, each with the flags of that call; an empty list
    // adds nothing. The type argument is not recorded.
    void SendNetworkSignals(bool reliable, bool localSendBack, const std::vector<core::ObjectPtr>& data,
                            const rt::Type&) override {
        for (const auto& signal : data) sent.push_back({signal, reliable, localSendBack});
    }
    std::vector<Sent> sent;
};

// The battle's tender service over the rules' battle count, a match's tender config and a recording
// sender; units are made as unit construction makes their death records.
class TenderTest : public FirstExperienceRulesTest {
protected:
    TenderTest() {
        battle::RegisterDeathDataGroups();
        // The start is above the end, so the modifier falls as the factor grows: 1.3 - 0.25 *
        // factor, for factors from 0 to 1.
        tender->DamageBuffFrom = 1.3f;
        tender->DamageBuffTo = 1.05f;
        container().RegisterInstance(tender);
        container().RegisterInstance(gameContext);
        container().RegisterInstance<matchnet::IMessageSender>(sender);
        links_ += bus->SubscribeScoped<matchnet::protocol::ApplyDamageModEffectSignal>(
            [this](const std::shared_ptr<matchnet::protocol::ApplyDamageModEffectSignal>& s) {
                buffs.push_back(s);
            },
            this);
    }
    // The bus handler captures this fixture and writes to buffs, so it is dropped first; the
    // context is then unloaded while the members still exist.
    ~TenderTest() override {
        links_.Reset();
        gameContext->UnloadService();
    }
    // The order of this call and PlayBattles() matters: a service loaded before the first battle
    // ends goes on treating it as the first, while one loaded after it starts with a total of 1.
    std::shared_ptr<TenderContextService> Load() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<TenderContextService>(
            container());
    }
    // Builds a unit from its id, its local flag and its factor, then announces it on the bus.
    // Tests read buffs and the sender's entries right after, so the service has to react before
    // FireSignal() returns.
    void Create(std::int32_t id, bool local, float factor) {
        auto unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id),
            std::make_shared<shared::protocol::CurrentClientData>(local),
            std::make_shared<battle::FirstExperienceUnitData>(factor)});
        bus->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(unit));
    }
    // Also checks that whatever was sent is a reliable search with an id and no local send-back.
    // EXPECT is used because gtest's ASSERT macros need a void function, so the null test is
    // repeated before the id is read.
    std::vector<std::int32_t> Searches() const {
        std::vector<std::int32_t> ids;
        for (const auto& s : sender->sent) {
            auto search = std::dynamic_pointer_cast<matchnet::protocol::LookForAUnitSignal>(s.signal);
            EXPECT_TRUE(search && search->IdIntData);
            EXPECT_TRUE(s.reliable);
            EXPECT_FALSE(s.localSendBack);
            if (search && search->IdIntData) ids.push_back(search->IdIntData->Id);
        }
        return ids;
    }

    std::shared_ptr<matchnet::match::TenderConfig> tender = std::make_shared<matchnet::match::TenderConfig>();
    std::shared_ptr<core::GameContext> gameContext = std::make_shared<core::GameContext>();
    std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
    std::vector<std::shared_ptr<matchnet::protocol::ApplyDamageModEffectSignal>> buffs;
    rt::ScopedSubscriptions links_;
};

TEST_F(TenderTest, TheLocalUnitGetsAnEndlessDamageModifierInterpolatedByItsFactor) {
    Load();
    struct Case {
        float factor;
        float modifier;
    };
    std::int32_t id = 0;
    // The last two factors lie outside 0 to 1 and are clamped: -1 acts as 0 and gives 1.3, 3 acts
    // as 1 and gives 1.05. Half way gives 1.3 - 0.125 = 1.175.
    for (const Case c :
         {Case{0.0f, 1.3f}, Case{1.0f, 1.05f}, Case{0.5f, 1.175f}, Case{-1.0f, 1.3f}, Case{3.0f, 1.05f}}) {
        buffs.clear();
        Create(++id, true, c.factor);
        ASSERT_EQ(buffs.size(), 1u) << c.factor;
        ASSERT_TRUE(buffs[0]->UserToBuff);
        EXPECT_EQ(buffs[0]->UserToBuff->Id, id);
        EXPECT_FLOAT_EQ(buffs[0]->UserDamageMod, c.modifier) << c.factor;
        EXPECT_EQ(buffs[0]->Duration, -1.0f);
        EXPECT_FALSE(buffs[0]->ToBotsOnly);
    }
    // Another player's unit, or a bot's, is none of this phone's business.
    buffs.clear();
    Create(20, false, 0.0f);
    EXPECT_TRUE(buffs.empty());
}

TEST_F(TenderTest, TheFirstBattleAsksTheServerOncePerCreationOfTheLocalUnit) {
    auto service = Load();
    EXPECT_EQ(service->TotalBattles(), 0);
    Create(10, true, 0.1f);
    Create(11, false, 0.1f);
    // The battle is counted while it runs: it stays the player's first.
    PlayBattles(1);
    // The same unit created again asks again, while unit 11, which is not local, adds neither a
    // search nor a modifier.
    Create(10, true, 0.1f);
    EXPECT_EQ(Searches(), (std::vector<std::int32_t>{10, 10}));
    EXPECT_EQ(buffs.size(), 2u);
}

TEST_F(TenderTest, ALaterBattleAsksNothingButStillBuffs) {
    // Played before Load(), so the service starts with one battle behind it and sends no search.
    PlayBattles(1);
    auto service = Load();
    EXPECT_EQ(service->TotalBattles(), 1);
    Create(10, true, 0.2f);
    EXPECT_TRUE(sender->sent.empty());
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_FLOAT_EQ(buffs[0]->UserDamageMod, 1.25f);
}

}  // namespace first_experience_tests
}  // namespace fox::menu::testing
