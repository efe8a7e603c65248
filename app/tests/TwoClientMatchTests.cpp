#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/TempFolder.h"
#include "battle/damage/DamageSignals.h"
#include "battle/match-flow/signals/BattleSignals.h"
#include "battle/network/InterpretedSignals.h"
#include "battle/weapons/WeaponRequestSignals.h"
#include "battle/weapons/selection/SelectionSignals.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/time/ManualClock.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ImmortalityTimerStartSignal.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/units/DamageableHealthState.h"
#include "match-network/state/GameStartedSignal.h"
#include "peers/room/match/MatchHostPlugin.h"

// Two battle clients in one match, each with its own engine, container and profile, on the embedded
// peers and one stepped clock: what one client's unit does reaches the host and the other client.
namespace fox::app {
namespace {

namespace fs = std::filesystem;

using fox::app::testing::TempFolder;

// What one client's battle bus showed, in order where the order matters.
struct BattleWatch {
    std::shared_ptr<core::SignalBus> bus;
    std::weak_ptr<core::GameContainer> battle;
    std::int32_t localUnit = -1;
    bool started = false;
    // Source units of the shots this client was told of, and of those it drew.
    std::vector<std::int32_t> shots, drawn;
    // "death", "live", "resurrect" of a unit, and "protected" (the local unit's countdown).
    std::vector<std::pair<std::string, std::int32_t>> events;
    std::vector<std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>> choices;
    std::vector<std::int32_t> weaponsApplied, weaponsDrawn;
    // Items of the consumable uses the host broadcast.
    std::vector<std::int32_t> uses;

    int Count(const std::string& what, std::int32_t unit) const {
        return static_cast<int>(std::count(events.begin(), events.end(), std::make_pair(what, unit)));
    }
};

// An inventory id no unit of the sample holds.
constexpr std::int32_t kNoItem = 777;

std::int32_t UnitOf(const std::shared_ptr<shared::protocol::IdIntData>& id) {
    return id ? id->Id : -1;
}

class TwoClientMatchTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        const fs::path content = folder_.path() / "content";
        // Long enough for deaths and revivals; a test ends as soon as it has seen them.
        WriteContentWithMatchLength(content, 60);
        fs::create_directories(folder_.path() / "data");
        SteppedGame::Options options;
        options.content = content.string();
        options.data = (folder_.path() / "data").string();
        options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
        // Both clients and eight bots: the bots hunt the players, so fights start within seconds.
        options.players = 10;
        options.clients = 2;
        options.enet = GetParam();
        options.print = [this](bool error, const std::string& line) {
            progress_ += (error ? "[error] " : "[info] ") + line + "\n";
        };
        run_ = std::make_unique<SteppedGame>(options);
    }

    void TearDown() override {
        for (int i = 0; i < run_->clients(); ++i) {
            run_->Activate(i);
            if (watches_[i].bus) watches_[i].bus->UnSubscribeFromAll(&watches_[i]);
        }
        run_.reset();
    }

    // Hooks a client's battle bus once its battle is loaded.
    void Attach(int client) {
        BattleWatch& w = watches_[client];
        run_->Activate(client);
        auto root = core::ContainerHolder::Container();
        if (!root->IsRegistred<core::GameContainer>()) return;
        auto battle = root->Resolve<core::GameContainer>();
        if (w.bus && w.battle.lock() == battle) return;
        if (!root->IsRegistred<matchnet::match::MatchData>() || !root->IsRegistred<core::SignalBus>() ||
            !root->IsRegistred<matchnet::matchmaker::ClientMatchData>())
            return;
        w.battle = battle;
        w.bus = root->Resolve<core::SignalBus>();
        auto match = root->Resolve<matchnet::match::MatchData>();
        const auto local = root->Resolve<matchnet::matchmaker::ClientMatchData>()->LocalPlayer;
        for (std::size_t i = 0; match->ClientsData && i < match->ClientsData->size(); ++i) {
            const auto& data = (*match->ClientsData)[i];
            if (data && data->ClientId && *data->ClientId == local)
                w.localUnit =
                    static_cast<std::int32_t>(i) * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
        }
        auto& bus = *w.bus;
        bus.Subscribe<matchnet::GameStartedSignal>(
            [&w](const std::shared_ptr<matchnet::GameStartedSignal>&) { w.started = true; }, &w);
        bus.Subscribe<matchnet::protocol::ShootNetworkSignal>(
            [&w](const std::shared_ptr<matchnet::protocol::ShootNetworkSignal>& s) {
                w.shots.push_back(UnitOf(s->sourceId));
            },
            &w);
        bus.Subscribe<battle::network::GunshotVfxSignal>(
            [&w](const battle::network::GunshotVfxSignal& s) { w.drawn.push_back(UnitOf(s.ShootSourceId)); },
            &w);
        bus.Subscribe<battle::DeathLocalSignal>(
            [&w](const battle::DeathLocalSignal& s) { w.events.emplace_back("death", UnitOf(s.ReceiverId)); },
            &w);
        bus.Subscribe<battle::LiveLocalSignal>(
            [&w](const battle::LiveLocalSignal& s) { w.events.emplace_back("live", UnitOf(s.Id)); }, &w);
        bus.Subscribe<battle::ResurrectSignal>(
            [&w](const battle::ResurrectSignal& s) { w.events.emplace_back("resurrect", UnitOf(s.Id)); }, &w);
        bus.Subscribe<matchnet::protocol::ImmortalityTimerStartSignal>(
            [&w](const std::shared_ptr<matchnet::protocol::ImmortalityTimerStartSignal>& s) {
                if (s->ImmortalityTimeMs > 0) w.events.emplace_back("protected", w.localUnit);
            },
            &w);
        bus.Subscribe<matchnet::protocol::SelectWeaponNetworkSignal>(
            [&w](const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& s) {
                w.choices.push_back(s);
            },
            &w);
        bus.Subscribe<battle::weapons::UpdateActiveWeaponSignal>(
            [&w](const battle::weapons::UpdateActiveWeaponSignal& s) {
                w.weaponsApplied.push_back(UnitOf(s.Data));
            },
            &w);
        bus.Subscribe<battle::weapons::DrawWeaponSignal>(
            [&w](const battle::weapons::DrawWeaponSignal& s) { w.weaponsDrawn.push_back(UnitOf(s.Data)); },
            &w);
        bus.Subscribe<matchnet::protocol::ActivateConsumableNetworkSignal>(
            [&w](const std::shared_ptr<matchnet::protocol::ActivateConsumableNetworkSignal>& s) {
                w.uses.push_back(s->Descriptor ? UnitOf(s->Descriptor->ItemId) : -1);
            },
            &w);
    }

    // One frame of both clients, then what the host shows of their units.
    void Frame() {
        run_->Frame();
        for (int i = 0; i < run_->clients(); ++i) Attach(i);
        run_->Activate(0);
        auto* host = run_->host();
        if (!host || host->Ended()) return;
        for (std::int32_t unit = 0; unit < 10 * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
             unit += matchnet::match::MatchDataIdConverter::MaxUnitsPerClient) {
            const auto* health = host->Health(unit);
            if (health && health->CurrentHealth() < health->MaxHealth) hostDamaged_ = true;
        }
    }

    // Frames until `done` holds or `seconds` of clock time have passed; whether it holds.
    template <class Done>
    bool RunUntil(Done done, double seconds) {
        const double until = run_->clock().MonotonicSeconds() + seconds;
        while (!done() && run_->clock().MonotonicSeconds() < until) Frame();
        return done();
    }

    bool BothStarted() const {
        return watches_[0].started && watches_[1].started && watches_[0].localUnit >= 0 &&
               watches_[1].localUnit >= 0;
    }

    TempFolder folder_;
    std::string progress_;
    std::unique_ptr<SteppedGame> run_;
    BattleWatch watches_[2];
    // The in-process host lowered a unit's health.
    bool hostDamaged_ = false;
};

TEST_P(TwoClientMatchTest, TheirUnitsShootKillAndReviveThroughTheHost) {
    ASSERT_TRUE(RunUntil([this] { return BothStarted(); }, 120)) << progress_;
    const std::int32_t a = watches_[0].localUnit, b = watches_[1].localUnit;
    ASSERT_NE(a, b);

    // A's choice of its next weapon goes to the host, which sends it to both clients; both apply it.
    run_->Activate(0);
    watches_[0].bus->FireSignal(
        battle::weapons::SwitchWeaponRequestSignal{false, std::make_shared<shared::protocol::IdIntData>(a)});
    auto chosenBy = [](const BattleWatch& w, std::int32_t unit) {
        return std::count_if(w.choices.begin(), w.choices.end(),
                             [unit](const auto& s) { return UnitOf(s->UnitId) == unit; });
    };
    EXPECT_TRUE(RunUntil([&] { return chosenBy(watches_[0], a) > 0 && chosenBy(watches_[1], a) > 0; }, 5));
    EXPECT_NE(std::find(watches_[0].weaponsApplied.begin(), watches_[0].weaponsApplied.end(), a),
              watches_[0].weaponsApplied.end());
    EXPECT_NE(std::find(watches_[1].weaponsApplied.begin(), watches_[1].weaponsApplied.end(), a),
              watches_[1].weaponsApplied.end());

    // A choice outside the unit's set is refused by the host: nobody hears of it.
    const auto& accepted = watches_[1].choices.back();
    const std::int32_t refusedBefore = GetParam() ? 0 : run_->host()->Refused();
    auto outside = std::make_shared<matchnet::protocol::SelectWeaponNetworkSignal>(
        std::make_shared<shared::protocol::IdIntData>(a), accepted->EquipmentId, 99,
        accepted->SelectedWeaponId, 9999);
    run_->Activate(0);
    core::ContainerHolder::Container()->Resolve<matchnet::IMessageSender>()->SendNetworkSignal(outside);
    RunUntil([] { return false; }, 1);
    if (!GetParam()) {
        EXPECT_GT(run_->host()->Refused(), refusedBefore);
    }
    for (const BattleWatch& w : watches_) {
        for (const auto& s : w.choices) {
            EXPECT_NE(s->SelectedWeaponId, 99);
        }
    }
    // Had it reached B, B would have ignored it, with an error.
    const auto applied = watches_[1].weaponsApplied.size();
    run_->Activate(1);
    watches_[1].bus->FireSignal(outside);
    EXPECT_EQ(watches_[1].weaponsApplied.size(), applied);
    EXPECT_TRUE(run_->log(1).Contains("Cant select weapon 99 of unit " + std::to_string(a)));

    // A use of a consumable A holds none of is refused by the host: no client shows it.
    const std::int32_t refusedBeforeUse = GetParam() ? 0 : run_->host()->Refused();
    run_->Activate(0);
    core::ContainerHolder::Container()->Resolve<matchnet::IMessageSender>()->SendNetworkSignal(
        std::make_shared<matchnet::protocol::ActivateConsumableNetworkSignal>(
            std::make_shared<matchnet::match::UnitItemDescriptor>(
                std::make_shared<shared::protocol::IdIntData>(a),
                std::make_shared<shared::protocol::IdIntData>(kNoItem)),
            nullptr, 0));
    RunUntil([] { return false; }, 1);
    if (!GetParam()) {
        EXPECT_GT(run_->host()->Refused(), refusedBeforeUse);
    }
    for (const BattleWatch& w : watches_) {
        EXPECT_EQ(std::count(w.uses.begin(), w.uses.end(), kNoItem), 0);
    }

    // Over ENet the room server keeps wall time, which the stepped clients wait for: a fight long
    // enough for deaths would take minutes there.
    if (GetParam()) return;

    // Auto-shoot: the units fire at each other, the host takes the damage and kills, and every client
    // hears of each death once and of the revival after it: alive again, then resurrected.
    auto heardDeaths = [&](int i) {
        const auto& e = watches_[i].events;
        return std::count_if(e.begin(), e.end(), [](const auto& x) { return x.first == "death"; });
    };
    // Each client draws the shots of units other than its own (the other client's among them when
    // the two meet, which a match does not always bring).
    auto drewOthers = [&](int i) {
        const BattleWatch& w = watches_[i];
        return std::any_of(w.drawn.begin(), w.drawn.end(),
                           [&w](std::int32_t unit) { return unit != w.localUnit; });
    };
    ASSERT_TRUE(RunUntil(
        [&] { return heardDeaths(0) >= 1 && heardDeaths(1) >= 1 && drewOthers(0) && drewOthers(1); }, 90))
        << progress_;
    if (!GetParam()) {
        EXPECT_TRUE(hostDamaged_);
    }
    auto story = [&](int i) {
        std::vector<std::pair<std::string, std::int32_t>> deaths;
        for (const auto& e : watches_[i].events)
            if (e.first != "protected") deaths.push_back(e);
        return deaths;
    };
    const auto first = story(0), second = story(1);
    const std::size_t common = std::min(first.size(), second.size());
    EXPECT_TRUE(
        std::equal(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(common), second.begin()));
    for (std::size_t i = 0; i < common; ++i) {
        if (first[i].first != "death") continue;
        const auto live = std::find(first.begin() + static_cast<std::ptrdiff_t>(i), first.end(),
                                    std::make_pair(std::string("live"), first[i].second));
        if (live == first.end()) continue;  // not back yet
        EXPECT_NE(std::find(live, first.end(), std::make_pair(std::string("resurrect"), first[i].second)),
                  first.end())
            << "unit " << first[i].second;
    }
}

// The switch ends on both clients with the weapon drawn.
TEST_P(TwoClientMatchTest, AWeaponSwitchEndsWithTheWeaponDrawnOnBothClients) {
    ASSERT_TRUE(RunUntil([this] { return BothStarted(); }, 120)) << progress_;
    const std::int32_t a = watches_[0].localUnit;
    run_->Activate(0);
    watches_[0].bus->FireSignal(
        battle::weapons::SwitchWeaponRequestSignal{false, std::make_shared<shared::protocol::IdIntData>(a)});
    auto drawn = [a](const BattleWatch& w) {
        return std::find(w.weaponsDrawn.begin(), w.weaponsDrawn.end(), a) != w.weaponsDrawn.end();
    };
    EXPECT_TRUE(RunUntil([&] { return drawn(watches_[0]) && drawn(watches_[1]); }, 5));
}

INSTANTIATE_TEST_SUITE_P(Rooms, TwoClientMatchTest, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? std::string("Enet") : std::string("InProcess");
});

}  // namespace
}  // namespace fox::app
