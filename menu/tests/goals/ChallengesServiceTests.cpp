/*
 * Drives the challenges service through signals on the bus and checks what reaches the shared
 * rules. A signal becomes a progress event in a handler, the service queues it, and a flush or the
 * end of a battle turns it into an AddProgress command. Running the engine's scheduled work then
 * brings the notices back to the service and the test. The fixture's helpers stand for those
 * steps, and those that read or flush the service need it loaded first. The last test leaves the
 * service out and runs the handlers against a recording sender.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/services/DropCurrencyLocalSignal.h"
#include "battle/common/signals/AchievementSignals.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/signals/EndGameSignals.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/logging/ScopedCaptureLog.h"
#include "menu/goals/ChallengeHandlers.h"
#include "menu/goals/ChallengeSignals.h"
#include "menu/goals/ChallengesService.h"
#include "menu/rewards/AdSignals.h"
#include "menu/startup/MenuStartupEntries.h"
#include "menu/tests/MenuRulesTest.h"
#include "shared-logic/modules/challenges/ChallengesModule.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/MatchStatistic.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"

namespace fox::menu::testing {
namespace challenges_service_tests {

using shared::ChallengeParameterType;
using shared::ChallengeType;

// The service over the sample game's challenges (challenge_2 Kill 15, challenge_6 Earn 1000
// CURRENCY_SOFT, challenge_8 Win 3, challenge_3 PlayOnMap "Hangar" 2, challenge_14 WinOnMap "Terminal"
// 3, challenge_9/15/17 KillWeapon "Rifle" 20 / "Sniper" 15 / "Shotgun" 3 by the largest event) and
// the real command processor.
class ChallengesServiceTest : public MenuRulesTest {
protected:
    // The service is not loaded here, so that a test can start challenges first and have Load find
    // them already in the profile. Both subscriptions name the fixture as owner, which lets
    // TearDown drop them in one call before the vectors they write to are gone.
    void SetUp() override {
        module = game->engine.GetModule<shared::ChallengesModule>();
        bus->Subscribe<battle::PrintDevConsoleSignal>(
            [this](const std::shared_ptr<battle::PrintDevConsoleSignal>& s) { printed.push_back(s->Data); },
            this);
        bus->Subscribe<ChallengeUpdatedSignal>(
            [this](const ChallengeUpdatedSignal& s) {
                // Id and progress joined, as in "challenge_6 60", so one comparison of the vector
                // checks the number of notices, their order and their values.
                updated.push_back(s.Id + " " + std::to_string(s.Progress));
            },
            this);
    }
    void TearDown() override { bus->UnSubscribeFromAll(this); }
    // Keeps the loaded service in the fixture, since Frame and Progress dereference it without a
    // null check.
    std::shared_ptr<ChallengesService> Load() {
        service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<ChallengesService>(container());
        return service;
    }
    // A failed assertion here returns from this helper alone; the calling test runs on. The
    // delivery is part of starting, because a loaded service learns of the new challenge through a
    // scheduled notice.
    void Start(const std::string& id) {
        ASSERT_TRUE(module->StartChallenge(id));
        Delivered();
    }
    void Delivered() { game->engine.OnExecuteScheduled().Invoke(); }
    // A frame: the queued events become commands, and the rules' notices arrive.
    void Frame() {
        // The flush comes first because the notices delivered next are those its commands cause.
        // In the other order they would wait for the following frame.
        service->FlushProgressEvents();
        Delivered();
    }
    // Gives -1 for a challenge that is not held or has a null state, which keeps that apart from a
    // held challenge at 0.
    std::int32_t Progress(const std::string& id) {
        const auto states = service->Challenges();
        const auto it = states.find(id);
        return it == states.end() || !it->second ? -1 : it->second->Progress;
    }
    // The amounts of the AddProgress commands buffered so far.
    std::vector<std::int32_t> Commands() const {
        // Reads the buffer without emptying it, so a later call returns the earlier amounts again.
        // Tests that look for new commands compare sizes.
        std::vector<std::int32_t> out;
        for (const auto& command : *processor->RAMBuffer().commandsList) {
            // Two layers of serialization: the command holds a container, and the container holds
            // an id with the data of the actual command. The id is checked before the inner data
            // is read, as that data has the AddProgress layout just for this id.
            auto envelope =
                shared::Serializer::Deserialize<S::CommandContainer>(*command->SerializedCommandData);
            if (envelope->CommandId != backend::SharedLogicCommand::ChallengesModule::AddProgressCode)
                continue;
            out.push_back(
                shared::Serializer::Deserialize<S::ChallengesModule_AddProgress>(*envelope->CommandData)
                    ->challengeEvent->Amount);
        }
        return out;
    }
    // Ends a battle without calling Frame: the statistic signal itself makes the service send what
    // it held back, and the delivery then updates the state.
    void Statistic(std::int32_t kills, std::int32_t assists, shared::MatchResult result) {
        auto statistic = std::make_shared<shared::MatchStatistic>();
        statistic->Kills = kills;
        statistic->Assists = assists;
        statistic->Result = result;
        auto signal = std::make_shared<shared::EndGamePlayerStatisticSharedLogicSignal>();
        signal->MatchStatistic = statistic;
        bus->FireSignal(signal);
        Delivered();
    }

    std::shared_ptr<shared::ChallengesModule> module;
    std::shared_ptr<ChallengesService> service;
    // One entry per print signal, however many lines its text has.
    std::vector<std::string> printed;
    std::vector<std::string> updated;
};

// Two console requests give two prints: with several challenges held, their lines are joined into
// a single text and not printed one by one.
TEST_F(ChallengesServiceTest, TheConsolePrintsNoneThenEachChallenge) {
    Load();
    bus->FireSignal(std::make_shared<battle::DevChallengeSignal>());
    Start("challenge_2");
    Start("challenge_8");
    bus->FireSignal(std::make_shared<battle::DevChallengeSignal>());
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], "Don't have challenges");
    EXPECT_EQ(printed[1],
              "challengeId: challenge_2 progress: 0 completed: False \n"
              "challengeId: challenge_8 progress: 0 completed: False \n");
}

// Three gains of 10, 20 and 30 stay three commands and are not merged into one of 60. Nothing is
// sent until the frame's flush.
TEST_F(ChallengesServiceTest, EventsOutsideABattleAreOneCommandEachOnTheNextFrameInOrder) {
    Load();
    Start("challenge_6");
    for (std::int32_t amount : {10, 20, 30})
        bus->FireSignal(backend::DropCurrencyLocalSignal{"CURRENCY_SOFT", amount});
    // Spending and what is no currency never count.
    bus->FireSignal(backend::DropCurrencyLocalSignal{"CURRENCY_SOFT", -5});
    bus->FireSignal(backend::DropCurrencyLocalSignal{"EXPERIENCE", 50});
    EXPECT_TRUE(Commands().empty());
    Frame();
    EXPECT_EQ(Commands(), (std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(Progress("challenge_6"), 60);
    // The rules' notices carry the state as it is once delivered.
    EXPECT_EQ(updated, (std::vector<std::string>(3, "challenge_6 60")));
    // A sum stops at its goal, completes, and the last of its type takes its handler away.
    bus->FireSignal(backend::DropCurrencyLocalSignal{"CURRENCY_SOFT", 5000});
    Frame();
    EXPECT_EQ(Progress("challenge_6"), 1000);
    EXPECT_EQ(service->HandlerOf(ChallengeType::Earn), nullptr);
}

// Comparing addresses shows that the handler is kept, not rebuilt, while another challenge of its
// type remains. Cancelling challenge_9 leaves challenge_15, so it stays; cancelling that too
// removes it.
TEST_F(ChallengesServiceTest, ChallengesOfATypeShareAHandlerUntilTheLastUnfinishedGoes) {
    Start("challenge_9");  // a profile that holds one already at start-up
    Load();
    const ChallengeHandler* first = service->HandlerOf(ChallengeType::KillWeapon);
    ASSERT_NE(first, nullptr);
    Start("challenge_15");
    EXPECT_EQ(service->HandlerOf(ChallengeType::KillWeapon), first);
    ASSERT_TRUE(module->CancelChallenge("challenge_9"));
    Delivered();
    EXPECT_EQ(service->HandlerOf(ChallengeType::KillWeapon), first);
    ASSERT_TRUE(module->CancelChallenge("challenge_15"));
    Delivered();
    EXPECT_EQ(service->HandlerOf(ChallengeType::KillWeapon), nullptr);
    // The type can come back after its handler went. The check is for presence alone, since a new
    // object's address says nothing.
    Start("challenge_15");
    EXPECT_NE(service->HandlerOf(ChallengeType::KillWeapon), nullptr);
}

TEST_F(ChallengesServiceTest, ATypeWithoutHandlerLeavesOnlyItsChallengeUncounted) {
    // Static storage keeps the shortened table alive beyond the service, whether or not the
    // service refers to it after UseHandlerTable.
    static const std::vector<ChallengeHandlerRow> withoutKill = [] {
        std::vector<ChallengeHandlerRow> rows;
        for (const auto& row : ChallengeHandlerTable())
            if (row.Type != ChallengeType::Kill) rows.push_back(row);
        return rows;
    }();
    Start("challenge_2");
    Start("challenge_6");
    // The capture has to be in place before Load, because the missing handler is reported while
    // Load goes through the challenges already started.
    core::ScopedCaptureLog log;
    // Built by hand in place of the fixture's Load, which offers no point between creation and
    // loading at which to swap the table.
    service = std::make_shared<ChallengesService>();
    service->UseHandlerTable(withoutKill);
    container().BuildUp(service);
    service->Load();
    EXPECT_TRUE(log->Contains("handler for challenge type Kill not implemented"));
    EXPECT_EQ(service->HandlerOf(ChallengeType::Kill), nullptr);
    EXPECT_NE(service->HandlerOf(ChallengeType::Earn), nullptr);
    // This service did not go through the registering helper, so the test unloads it itself.
    service->UnloadService();
}

TEST_F(ChallengesServiceTest, ABattlesEventsWaitForItsStatisticsAndStayWithinThem) {
    Load();
    for (const char* id : {"challenge_2", "challenge_9", "challenge_15", "challenge_17", "challenge_8",
                           "challenge_3", "challenge_14"})
        Start(id);
    // The order of these four signals matters: the host's count is used up in the order fired. Of
    // 5 kills the rifle takes 3 and the first shotgun event 2, which leaves none for the sniper.
    // Kill and KillWeapon are limited separately, so challenge_2 also reaches the full 5.
    bus->FireSignal(battle::KillStatisticSignal{3, "Rifle"});
    bus->FireSignal(battle::KillStatisticSignal{2, "Shotgun"});
    bus->FireSignal(battle::KillStatisticSignal{1, "Shotgun"});
    bus->FireSignal(battle::KillStatisticSignal{2, "Sniper"});
    bus->FireSignal(battle::PlayOnMapSignal{"Hangar", "TeamDeathmatch", false});
    // An ordinary frame passes in the middle of the battle, to show that a flush does not send
    // these events before the statistics arrive.
    Frame();
    EXPECT_TRUE(Commands().empty());
    // The host counted 5 of the 8 predicted kills, and the match was lost.
    Statistic(5, 0, shared::MatchResult::Lose);
    EXPECT_EQ(Progress("challenge_2"), 5);
    EXPECT_EQ(Progress("challenge_9"), 3);
    EXPECT_EQ(Progress("challenge_17"), 2);  // by the largest event: 2, not 2 + 1
    EXPECT_EQ(Progress("challenge_15"), 0);  // past what the host counted
    EXPECT_EQ(Progress("challenge_3"), 1);
    EXPECT_EQ(Progress("challenge_8"), 0);
    EXPECT_EQ(Progress("challenge_14"), 0);
    // Nothing is held over for the next battle.
    const std::size_t sent = Commands().size();
    Statistic(5, 0, shared::MatchResult::Win);
    EXPECT_EQ(Commands().size(), sent);
}

TEST_F(ChallengesServiceTest, AWonMatchAdvancesTheWinsOfItsMapOnly) {
    Load();
    Start("challenge_14");
    Start("challenge_8");
    bus->FireSignal(battle::PlayOnMapSignal{"Hangar", "PointCapture", true});
    // Zero kills do not hold back the win, as the host's kill count limits kill events and not
    // those of the played map.
    Statistic(0, 0, shared::MatchResult::Win);
    // challenge_14 asks for a win on "Terminal", so the one on "Hangar" passes it by, while
    // challenge_8 takes a win on either map.
    EXPECT_EQ(Progress("challenge_14"), 0);
    EXPECT_EQ(Progress("challenge_8"), 1);
    bus->FireSignal(battle::PlayOnMapSignal{"Terminal", "PointCapture", true});
    Statistic(0, 0, shared::MatchResult::Win);
    EXPECT_EQ(Progress("challenge_14"), 1);
}

TEST_F(ChallengesServiceTest, TheBackEndListLoadsTheServiceAfterTheRouter) {
    const auto entries = startup::Entries();
    // Gives the position of a name in the list, or the list's size when it is absent.
    const auto at = [&](const char* name) {
        return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == name; }) -
               entries.begin();
    };
    EXPECT_LT(at("SharedLogicSignalRouterContextService"), at("ChallengesService"));
    // The order check alone would pass if the challenges service were missing, since its position
    // would then be the list's size. This one proves that it is listed.
    EXPECT_LT(at("ChallengesService"), static_cast<std::ptrdiff_t>(entries.size()));
}

// Each handler on its own: what one signal makes of it.
struct SentEvents : IChallengeProgressEventSender {
    void SendProgressEvent(const std::shared_ptr<shared::ChallengeEvent>& e) override {
        // Writes type, amount and then the parameter values without their keys, as in "PlayOnMap 1
        // Hangar". An event with null parameters ends after the amount, as in "Kill 3".
        std::string text = std::string(shared::EnumName(e->ChallengeType)) + " " + std::to_string(e->Amount);
        if (!e->Parameters.IsNull())
            for (const auto& [type, value] : *e->Parameters) text += " " + value.ValueOr(std::string());
        events.push_back(text);
    }
    std::vector<std::string> events;
};

struct HandlerCase {
    const char* what;
    // Called twice per case, before and after the handlers are disposed, so it must fire the same
    // signals both times.
    std::function<void(core::SignalBus&)> fire;
    std::vector<std::string> events;  // over every type's handler, in type order
};

TEST(ChallengeHandlers, EachSignalGivesTheEventsOfItsTypes) {
    const std::vector<HandlerCase> cases{
        {"a lost match",
         [](core::SignalBus& b) {
             b.FireSignal(battle::PlayOnMapSignal{"Hangar", "PointCapture", false});
         },
         {"Play 1", "PlayOnMap 1 Hangar", "PlayMode 1 PointCapture"}},
        {"a won match",
         [](core::SignalBus& b) {
             b.FireSignal(battle::PlayOnMapSignal{"Hangar", "PointCapture", true});
         },
         {"Play 1", "PlayOnMap 1 Hangar", "PlayMode 1 PointCapture", "Win 1", "WinOnMap 1 Hangar",
          "WinMode 1 PointCapture"}},
        {"a grenade killing three",
         [](core::SignalBus& b) {
             // A triple kill is one event with amount 3, not three events. It gives no "Grenade"
             // event either; that type counts the BoomMaster achievement below.
             b.FireSignal(battle::KillStatisticSignal{3, "Grenade"});
         },
         {"Kill 3", "KillWeapon 3 Grenade"}},
        {"a health-only heal",
         [](core::SignalBus& b) {
             // The armour part is still sent with amount 0, unlike a spend, which gives no event
             // at all.
             b.FireSignal(battle::consumables::HealLocalSignal{40, 0});
         },
         {"Heal 40", "HealArmor 0 Armor", "HealHealth 40 Hp"}},
        {"a currency gain",
         [](core::SignalBus& b) {
             b.FireSignal(backend::DropCurrencyLocalSignal{"CURRENCY_HARD", 7});
         },
         {"Earn 7 CURRENCY_HARD"}},
        {"a spend",
         [](core::SignalBus& b) {
             b.FireSignal(backend::DropCurrencyLocalSignal{"CURRENCY_HARD", -7});
         },
         {}},
        {"another item",
         [](core::SignalBus& b) {
             b.FireSignal(backend::DropCurrencyLocalSignal{"EXPERIENCE", 7});
         },
         {}},
        {"a skipped advert",
         [](core::SignalBus& b) {
             // A skipped advert counts just as a finished one does; the failed one below gives
             // nothing.
             b.FireSignal(AdWatchedSignal{AdSource::Currency, AdShowResult::Skipped});
         },
         {"Ad 1"}},
        {"a finished advert",
         [](core::SignalBus& b) {
             b.FireSignal(AdWatchedSignal{AdSource::AdRewards, AdShowResult::Finished});
         },
         {"Ad 1"}},
        {"a failed advert",
         [](core::SignalBus& b) {
             b.FireSignal(AdWatchedSignal{AdSource::Currency, AdShowResult::Failed});
         },
         {}},
        {"an assist",
         [](core::SignalBus& b) { b.FireSignal(battle::hud::AchievementLocalSignal{"Assist"}); },
         {"Achieve 1 Assist", "Assist 1"}},
        {"a boom",
         [](core::SignalBus& b) { b.FireSignal(battle::hud::AchievementLocalSignal{"BoomMaster"}); },
         {"Achieve 1 BoomMaster", "Grenade 1"}},
        {"a capture",
         [](core::SignalBus& b) {
             b.FireSignal(battle::hud::AchievementLocalSignal{"CapturePointBackToCaptured"});
         },
         {"Achieve 1 CapturePointBackToCaptured", "Invader 1"}},
    };
    // The expected lists below cover the whole table in its order, so a row added or removed stops
    // the test here first.
    ASSERT_EQ(ChallengeHandlerTable().size(), 17u);
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh bus and recorder per case keep one case's events and handlers out of the next.
        // The recorder is declared before the handlers, so it is destroyed after them and outlives
        // their use of it as sender.
        auto bus = std::make_shared<core::SignalBus>();
        SentEvents sent;
        std::vector<std::unique_ptr<ChallengeHandler>> handlers;
        for (const ChallengeHandlerRow& row : ChallengeHandlerTable()) {
            auto def = std::make_shared<ChallengeDefinition>();
            // The definition gets a type but no goal or parameters, so the events checked come
            // from the signal's own values.
            def->ChallengeType = row.Type;
            handlers.push_back(row.Make(sent, def));
            // The bus is set before Setup, which is where the handler starts to listen.
            handlers.back()->SignalBus = bus;
            handlers.back()->Setup();
        }
        c.fire(*bus);
        EXPECT_EQ(sent.events, c.events);
        // Firing again after this must leave the list as it was; a handler still subscribed would
        // append its events a second time.
        for (auto& handler : handlers) handler->Dispose();
        c.fire(*bus);
        EXPECT_EQ(sent.events, c.events);  // disposed handlers hear nothing
    }
}

}  // namespace challenges_service_tests
}  // namespace fox::menu::testing
