/*
 * Runs the advert rules against the sample game on a clock the tests set themselves, through the
 * timestamps of the commands. Three signals drive the module: initialisation, which turns the day
 * and drops ended claims, a watched advert, which offers rewards and starts a cooldown, and a
 * lobby claim, which starts a 22-hour run per chosen reward. Adverts records what the module
 * announces; the rest is read from its getters and its state. The day, the cooldowns and the
 * claims run separately, and several tests move one to show that the others stay.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/DateTime.h"
#include "shared-logic/modules/adreward/AdRewardModule.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/AdLobbyRewardSharedLogicSignal.h"
#include "shared-logic/signals/AdRewardSharedLogicSignal.h"
#include "shared-logic/signals/InitAdRewardSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

using Ids = std::vector<std::string>;
using Times = std::vector<int64_t>;

constexpr int64_t kDay = 86400;

// Times fall in one month, so a case needs no more than day and time of day.
rt::DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return rt::DateTime(2026, 3, day, hour, minute, second, rt::DateTimeKind::Utc);
}
// Ticks are 100 ns long, ten million to a second; the result counts seconds from the Unix epoch,
// the unit of the module's timestamps.
int64_t Seconds(const rt::DateTime& time) {
    return (time.Ticks() - rt::DateTime::UnixEpochTicks) / 10'000'000;
}

// The sample game's adverts: Lobby offers AD_LOBBY_CREDITS (3 a day), AD_LOBBY_KEYS (2), AD_LOBBY_SUPPLIES
// (2); Case offers AD_CASE_SUPPLY (5).
struct Adverts : test::InventoryTestGame {
    // The handlers hold this, so a game has to stay where it was built. They are added after the
    // engine exists, so announcements made during its construction are not recorded.
    Adverts() {
        module = engine.GetModule<AdRewardModule>();
        module->AdRewardAction->Subscribe([this](const Ids& ids) { offers.push_back(ids); });
        module->AdLobbyRewardAction->Subscribe([this] { events.push_back("claimed"); });
        module->AdRewardChanged->Subscribe([this] { events.push_back("changed"); });
    }
    void SendAt(const rt::DateTime& at, std::shared_ptr<ISharedLogicSignal> signal) {
        auto command = SignalCommand(engine.CommandSerialNumber() + 1, std::move(signal));
        // The module's idea of now comes from the command, so the time has to be set before
        // Process.
        command->Timestamp = at.Ticks();
        engine.Process(*command);
        // Runs what the command scheduled. If Process throws, this is skipped and the exception
        // reaches the test.
        engine.OnExecuteScheduled().Invoke();
    }
    void Init(const rt::DateTime& at) { SendAt(at, std::make_shared<InitAdRewardSharedLogicSignal>()); }
    void Watch(const rt::DateTime& at, const char* type) {
        SendAt(at, std::make_shared<AdRewardSharedLogicSignal>(type));
    }
    void Claim(const rt::DateTime& at, std::vector<rt::Nullable<std::string>> ids) {
        SendAt(at, std::make_shared<AdLobbyRewardSharedLogicSignal>(std::move(ids)));
    }
    // Reads the state anew at each call; a pointer kept from before a command may not show what
    // the command did.
    std::shared_ptr<AdRewardState> State() {
        return std::dynamic_pointer_cast<AdRewardState>(module->RawState());
    }
    // Puts a stored state in place, as a loaded profile would.
    void Store(const std::shared_ptr<AdRewardState>& state) {
        module->SerializedState(Serializer::Serialize(state));
    }

    std::shared_ptr<AdRewardModule> module;
    std::vector<Ids> offers;
    std::vector<std::string> events;
};

TEST(AdRewardModuleTest, TheFirstInitialisationStartsTheDayAtMidnightUtc) {
    Adverts game;
    EXPECT_EQ(game.module->CooldownDay(), 0);
    game.Init(At(10, 15, 30));
    // Initialised at 15:30, yet the stored day is 00:00 of that date, so a later check compares
    // dates and not spans of 24 hours. Before this the day is 0.
    EXPECT_EQ(game.module->CooldownDay(), Seconds(At(10, 0)));
    EXPECT_EQ(game.events, Ids{"changed"});
    EXPECT_TRUE(game.module->HaveTodayAds());
}

TEST(AdRewardModuleTest, TheDayCountTurnsOnlyAtANewDate) {
    // The second initialisation is tried one second before midnight, at midnight exactly and after
    // a gap of days. The first initialisation is at 09:00, so midnight comes after 15 hours and
    // still turns the day.
    struct Case {
        rt::DateTime second;
        bool reset;
        int64_t day;
    };
    const Case cases[] = {
        {At(10, 23, 59, 59), false, Seconds(At(10, 0))},
        {At(11, 0), true, Seconds(At(10, 0)) + kDay},
        // After two idle days the day is today's, not the day after the last one.
        {At(13, 8), true, Seconds(At(13, 0))},
    };
    for (const Case& c : cases) {
        Adverts game;
        game.Init(At(10, 9));
        game.Watch(At(10, 9, 5), "Lobby");
        game.Watch(At(10, 9, 15), "Case");
        game.Init(c.second);
        EXPECT_EQ(game.State()->Count, c.reset ? 0 : 2);
        EXPECT_EQ(game.module->CooldownDay(), c.day);
        // The cooldowns are no day count: they stay.
        EXPECT_EQ(game.module->GetCooldownTimestamps("Case"), Seconds(At(10, 9, 15)) + 300);
    }
}

TEST(AdRewardModuleTest, ANewDayClearsTheViewsPerReward) {
    Adverts game;
    auto state = std::make_shared<AdRewardState>();
    // The stored day is the 10th, so the initialisation on the 11th finds a new date.
    // AD_LOBBY_KEYS stands at its limit of 2, AD_LOBBY_CREDITS at 1 of 3.
    state->CooldownDay = Seconds(At(10, 0));
    (*state->RewardViewedInDay)["AD_LOBBY_KEYS"] = 2;
    (*state->RewardViewedInDay)["AD_LOBBY_CREDITS"] = 1;
    game.Store(state);
    // At its day limit a reward is no longer offered; below it, it is.
    game.Watch(At(10, 12), "Lobby");
    EXPECT_EQ(game.offers.back(), (Ids{"AD_LOBBY_CREDITS", "AD_LOBBY_SUPPLIES"}));
    game.Init(At(11, 1));
    EXPECT_TRUE(game.State()->RewardViewedInDay->empty());
    game.Watch(At(11, 2), "Lobby");
    EXPECT_EQ(game.offers.back(), (Ids{"AD_LOBBY_CREDITS", "AD_LOBBY_KEYS", "AD_LOBBY_SUPPLIES"}));
}

TEST(AdRewardModuleTest, AWatchedAdvertOffersItsTypesRewardsAndStartsTheCooldown) {
    Adverts game;
    game.Init(At(10, 9));
    game.Watch(At(10, 9, 1), "Case");
    EXPECT_EQ(game.offers, std::vector<Ids>{Ids{"AD_CASE_SUPPLY"}});
    EXPECT_EQ(game.module->GetCooldownTimestamps("Case"), Seconds(At(10, 9, 1)) + 300);
    // 0 means that no cooldown was ever started for the type; watching one type leaves the others
    // alone.
    EXPECT_EQ(game.module->GetCooldownTimestamps("Lobby"), 0);

    // A type no reward names: nothing offered, still counted and cooled down.
    game.Watch(At(10, 9, 2), "Banner");
    EXPECT_EQ(game.offers.back(), Ids{});
    EXPECT_EQ(game.module->GetCooldownTimestamps("Banner"), Seconds(At(10, 9, 2)) + 300);
    EXPECT_EQ(game.State()->Count, 2);
    // Types match exactly.
    game.Watch(At(10, 9, 3), "lobby");
    EXPECT_EQ(game.offers.back(), Ids{});
}

TEST(AdRewardModuleTest, SevenAdvertsUseUpTheDayButAnEighthIsStillRecorded) {
    Adverts game;
    game.Init(At(10, 9));
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(game.module->HaveTodayAds()) << i;
        // Six minutes apart, so the five-minute cooldown has run out before the next advert and
        // the day's count alone is tested.
        game.Watch(At(10, 10, i * 6), "Lobby");
    }
    EXPECT_FALSE(game.module->HaveTodayAds());
    // One minute after the seventh, at 10:36. The module doesn't refuse the advert: it counts it,
    // offers its rewards and starts the cooldown again from this time.
    game.Watch(At(10, 10, 37), "Lobby");  // inside the cooldown as well
    EXPECT_EQ(game.State()->Count, 8);
    EXPECT_EQ(game.module->GetCooldownTimestamps("Lobby"), Seconds(At(10, 10, 37)) + 300);
    EXPECT_EQ(game.offers.size(), 8u);
    game.Init(At(11, 0));
    EXPECT_TRUE(game.module->HaveTodayAds());
}

TEST(AdRewardModuleTest, LobbyClaimsRunFor22HoursAndGoAtTheFirstInitialisationAfter) {
    Adverts game;
    const rt::DateTime t = At(10, 9);
    game.Init(t);
    game.events.clear();
    // The same reward twice in one claim makes two entries with equal times; they are not merged.
    game.Claim(t, {"AD_LOBBY_KEYS", "AD_LOBBY_CREDITS", "AD_LOBBY_KEYS"});
    EXPECT_EQ(game.events, Ids{"claimed"});
    EXPECT_EQ(game.module->GetRemainingTime("AD_LOBBY_KEYS"), (Times{79200, 79200}));
    game.Claim(t.AddHours(1), {"AD_LOBBY_KEYS"});
    // Remaining time is measured from the latest command, so one hour on the first two show 79200
    // - 3600 = 75600 and the new one the full run.
    EXPECT_EQ(game.module->GetRemainingTime("AD_LOBBY_KEYS"), (Times{75600, 75600, 79200}));

    // Rewards come back in the order of the definitions, not of the claims, and one without claims
    // is listed with no times.
    EXPECT_EQ(game.module->GetAdRewardData("Lobby"),
              (std::vector<AdRewardData>{{"AD_LOBBY_CREDITS", {75600}},
                                         {"AD_LOBBY_KEYS", {75600, 75600, 79200}},
                                         {"AD_LOBBY_SUPPLIES", {}}}));
    EXPECT_EQ(game.module->GetAdRewardData("Case"), (std::vector<AdRewardData>{{"AD_CASE_SUPPLY", {}}}));
    EXPECT_TRUE(game.module->GetAdRewardData("Banner").empty());
    EXPECT_TRUE(game.module->GetRemainingTime("NO_SUCH_REWARD").empty());

    // A claim ending exactly now is over: the next initialisation drops it, and a reward left without
    // claims goes from the map.
    const rt::DateTime end = t.AddSeconds(79200);
    game.Init(end);
    // The third claim was made an hour later, so 3600 seconds of it are left.
    EXPECT_EQ(game.module->GetRemainingTime("AD_LOBBY_KEYS"), Times{3600});
    EXPECT_FALSE(game.State()->RewardClaimTime->ContainsKey("AD_LOBBY_CREDITS"));
    EXPECT_EQ(game.State()->Count, 0);
}

TEST(AdRewardModuleTest, AnInitialisationTheSameDayStillDropsEndedClaims) {
    Adverts game;
    // Starting 30 seconds after midnight lets the 22 hours end on the same date, so the claim is
    // dropped without a change of day; the count of 1 shows that no reset took place.
    game.Init(At(10, 0, 0, 30));
    game.Claim(At(10, 0, 0, 30), {"AD_LOBBY_SUPPLIES"});
    game.Watch(At(10, 22, 0, 30), "Case");
    // Watching an advert moves the time but removes nothing: an ended claim is shown with 0 until
    // the next initialisation.
    EXPECT_EQ(game.module->GetRemainingTime("AD_LOBBY_SUPPLIES"), Times{0});
    game.Init(At(10, 22, 0, 30));
    EXPECT_TRUE(game.State()->RewardClaimTime->empty());
    EXPECT_EQ(game.State()->Count, 1);
}

TEST(AdRewardModuleTest, AChoiceWithoutARewardIdFailsAndClaimsNothing) {
    Adverts game;
    game.Init(At(10, 9));
    game.events.clear();
    // The valid first id must not be claimed either: the command counts as a whole or not at all.
    EXPECT_THROW(game.Claim(At(10, 9), {"AD_LOBBY_KEYS", nullptr}), rt::NullReferenceException);
    // The throw skipped this call in SendAt; made here, it shows that the failed command left
    // nothing scheduled.
    game.engine.OnExecuteScheduled().Invoke();
    EXPECT_TRUE(game.events.empty());
    EXPECT_TRUE(game.State()->RewardClaimTime->empty());
}

}  // namespace
}  // namespace fox::shared
