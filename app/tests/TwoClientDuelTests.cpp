#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/TwoClientMatch.h"
#include "battle/bots/brain/BotControlDataGroup.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/time/ManualClock.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/DamageData.h"
#include "match-network/protocol/units/DamageableHealthState.h"
#include "peers/room/match/MatchHostPlugin.h"

// One player's unit shoots the other's: the shot is drawn on the other client, the host takes the
// damage and passes it on to the victim's, refuses what is tampered with, kills, and the victim comes
// back protected.
namespace fox::app::testing {
namespace {

using DuelTest = TwoClientMatchTest;

TEST_P(DuelTest, AShootsBWhomTheHostHurtsKillsAndRevivesProtected) {
    ASSERT_TRUE(RunUntil([this] { return BothReady(); }, 120)) << progress_;
    const std::int32_t a = watches_[0].localUnit, b = watches_[1].localUnit;
    ASSERT_NE(a, b);
    const float full = HealthOn(1, b);
    ASSERT_GT(full, 0.0f);

    // Facing each other on open ground, A fires and B holds its fire: B draws A's shots and loses
    // health on the host and on both clients. B's spawn protection may still run at first.
    StageDuel(a);
    auto drew = [&](int i, std::int32_t unit) {
        const auto& d = watches_[i].drawn;
        return std::find(d.begin(), d.end(), unit) != d.end();
    };
    auto hurtOnHost = [&] {
        const auto* h = run_->host() ? run_->host()->Health(b) : nullptr;
        return h && h->CurrentHealth() < h->MaxHealth;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            return drew(1, a) && HealthOn(0, b) < full && HealthOn(1, b) < full && (Enet() || hurtOnHost());
        },
        15))
        << progress_;

    // A copy of A's last hit on B with a hundred times the amount: refused, back to A, and B lives.
    StageDuel(-1);
    RunFor(0.5);
    const auto& sent = watches_[0].damageSent;
    auto hit = std::find_if(sent.rbegin(), sent.rend(),
                            [&](const BattleWatch::Sent& s) { return s.author == a && s.receiver == b; });
    ASSERT_NE(hit, sent.rend());
    const float before = HealthOn(1, b);
    const std::int32_t refusedBefore = Enet() ? 0 : run_->host()->Refused();
    const auto refusedToA = watches_[0].refusedDamage.size();
    auto tampered = std::make_shared<matchnet::protocol::ApplyDamageSignal>(
        std::make_shared<shared::protocol::IdIntData>(a),
        std::make_shared<shared::protocol::IdIntData>(hit->source),
        std::make_shared<shared::protocol::EquipmentIdData>(hit->equipment),
        std::vector<std::shared_ptr<matchnet::protocol::DamageData>>{
            std::make_shared<matchnet::protocol::DamageData>(std::make_shared<shared::protocol::IdIntData>(b),
                                                             hit->amount * 100.0f, hit->distance,
                                                             hit->armorMod, hit->criticalMod)});
    SendFrom(0, tampered);
    EXPECT_TRUE(RunUntil([&] { return watches_[0].refusedDamage.size() > refusedToA; }, 2));
    EXPECT_NE(std::find(watches_[0].refusedDamage.begin() + static_cast<std::ptrdiff_t>(refusedToA),
                        watches_[0].refusedDamage.end(), b),
              watches_[0].refusedDamage.end());
    if (!Enet()) {
        EXPECT_GT(run_->host()->Refused(), refusedBefore);
        EXPECT_TRUE(run_->log(0).Contains("a damage amount of") ||
                    run_->log(1).Contains("a damage amount of"));
    }
    RunFor(0.5);
    EXPECT_FALSE(DeadOn(0, b));
    EXPECT_FALSE(DeadOn(1, b));
    EXPECT_EQ(HealthOn(1, b), before);

    // A shoots on until the host marks B dead: both clients hear of the death once and lay B down.
    StageDuel(a);
    ASSERT_TRUE(
        RunUntil([&] { return watches_[0].Count("death", b) > 0 && watches_[1].Count("death", b) > 0; }, 30))
        << progress_;
    StageDuel(-1);
    if (!Enet()) {
        EXPECT_EQ(run_->host()->StatisticsOf(b).deaths, 1);
    }
    for (const BattleWatch& w : watches_) {
        EXPECT_EQ(w.Count("death", b), 1);
        EXPECT_GE(w.Count("ragdoll", b), 1);
        EXPECT_EQ(w.Count("live", b), 0);
    }
    EXPECT_TRUE(DeadOn(0, b));
    EXPECT_TRUE(DeadOn(1, b));
    // The match's first kill: the host granted A first blood (and B, never hurt by another, nothing);
    // A's client showed a banner for each of its grants, B's none.
    ASSERT_TRUE(RunUntil(
        [&] {
            return watches_[0].banners >= watches_[0].achievements.size() &&
                   !watches_[0].achievements.empty();
        },
        3))
        << progress_;
    EXPECT_EQ(watches_[0].achievements, std::vector<std::string>{"FirstBlood"});
    EXPECT_EQ(watches_[0].banners, 1u);
    EXPECT_TRUE(watches_[1].achievements.empty());
    EXPECT_EQ(watches_[1].banners, 0u);
    // The shooter's client played one hit marker for each of its unit's damaging hits, the kill's a
    // kill marker; B fell with the push of the hits the shooter's client drew.
    int markers = 0;
    for (auto type : {core::HitFeedbackType::Hit, core::HitFeedbackType::Critical,
                      core::HitFeedbackType::ArmorBreak, core::HitFeedbackType::Kill})
        markers += MarkersOn(0, type);
    EXPECT_GT(watches_[0].damagingFeedbacks, 0);
    EXPECT_EQ(markers, watches_[0].damagingFeedbacks);
    EXPECT_GE(MarkersOn(0, core::HitFeedbackType::Kill), 1);
    EXPECT_GT(watches_[0].pushAtDeath[b], 0.0f);
    // B's own client heard of the hits the host took: a holder pointing at A, armour arrows while B's
    // armour lasted and body arrows once it was gone, and B fell with their push.
    const BattleWatch& victim = watches_[1];
    EXPECT_GE(victim.hitHolders, 1u);
    ASSERT_FALSE(victim.arrows.empty());
    EXPECT_EQ(victim.arrows.front(), 'A') << victim.arrows;
    const auto body = victim.arrows.find('B');
    EXPECT_NE(body, std::string::npos) << victim.arrows;
    EXPECT_EQ(victim.arrows.find('A', body), std::string::npos) << victim.arrows;
    EXPECT_TRUE(watches_[0].arrows.empty()) << watches_[0].arrows;
    // Its own screen: the armour overlay flashed, then the body's, each at most once a hit of more than
    // 3 points (one that breaks the armour may flash both), and the health bar's warning pulsed on the
    // way down; the shooter's screen never flashed.
    ASSERT_FALSE(victim.overlay.empty());
    EXPECT_EQ(victim.overlay.front(), 'a') << victim.overlay;
    const auto hitsOnB =
        std::count_if(victim.damageSent.begin(), victim.damageSent.end(),
                      [&](const BattleWatch::Sent& s) { return s.receiver == b && s.amount > 3.0f; });
    const auto bodyFlash = victim.overlay.find('b');
    EXPECT_NE(bodyFlash, std::string::npos) << victim.overlay;
    EXPECT_EQ(victim.overlay.find('a', bodyFlash), std::string::npos) << victim.overlay;
    for (char overlay : {'a', 'b'}) {
        EXPECT_LE(std::count(victim.overlay.begin(), victim.overlay.end(), overlay), hitsOnB)
            << victim.overlay;
    }
    EXPECT_TRUE(victim.lowHpPulsed);
    EXPECT_TRUE(watches_[0].overlay.empty()) << watches_[0].overlay;
    ASSERT_TRUE(victim.pushAtDeath.contains(b));
    EXPECT_GT(victim.pushAtDeath.at(b), 0.0f);

    // B's death panel hides the control point markers while it counts down; A's never does.
    ASSERT_TRUE(RunUntil([&] { return victim.hideCPMarker; }, 1)) << progress_;
    EXPECT_FALSE(watches_[0].hideCPMarkerSeen);

    // B's client asks for its spawn: the host spawns and protects it, B's client shows the
    // countdown, and both clients see B alive, then resurrected.
    // Each client's events count from its own sight of the death: on a real transport one client may
    // see B die, spawn and be protected before the other has heard of the death.
    std::size_t marks[2];
    for (int i = 0; i < 2; ++i) {
        const auto& e = watches_[i].events;
        marks[i] = static_cast<std::size_t>(
                       std::find(e.begin(), e.end(), std::make_pair(std::string("death"), b)) - e.begin()) +
                   1;
    }
    auto since = [&](int i, const std::string& what) {
        const auto& e = watches_[i].events;
        return std::count(e.begin() + static_cast<std::ptrdiff_t>(marks[i]), e.end(),
                          std::make_pair(what, b));
    };
    // The countdown travels apart from the spawn: on a real transport it may come a frame after it.
    ASSERT_TRUE(RunUntil(
        [&] { return since(0, "resurrect") > 0 && since(1, "resurrect") > 0 && since(1, "protected") > 0; },
        20))
        << progress_;
    EXPECT_EQ(since(1, "protected"), 1);
    EXPECT_EQ(since(0, "protected"), 0) << "the countdown is B's alone";
    for (int i = 0; i < 2; ++i) {
        const auto& e = watches_[i].events;
        const auto from = e.begin() + static_cast<std::ptrdiff_t>(marks[i]);
        const auto live = std::find(from, e.end(), std::make_pair(std::string("live"), b));
        const auto back = std::find(from, e.end(), std::make_pair(std::string("resurrect"), b));
        ASSERT_NE(live, e.end());
        EXPECT_LT(live, back);
        EXPECT_EQ(watches_[i].Count("death", b), 1);
        EXPECT_FALSE(DeadOn(i, b));
    }
    // Alive again, B's panel shows the markers again.
    EXPECT_TRUE(RunUntil([&] { return !victim.hideCPMarker; }, 1));
    if (!Enet()) {
        // Immortal while the protection runs: A's hits do B no harm.
        StageDuel(a);
        const auto hitsBefore = std::count_if(watches_[0].damageSent.begin(), watches_[0].damageSent.end(),
                                              [&](const auto& s) { return s.receiver == b; });
        RunFor(1.0);
        const auto hits = std::count_if(watches_[0].damageSent.begin(), watches_[0].damageSent.end(),
                                        [&](const auto& s) { return s.receiver == b; });
        EXPECT_GT(hits, hitsBefore);
        const auto* health = run_->host()->Health(b);
        ASSERT_NE(health, nullptr);
        EXPECT_EQ(health->CurrentHealth(), health->MaxHealth);
        EXPECT_FALSE(DeadOn(1, b));
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, DuelTest, ::testing::Values(false, true), RoomName);

}  // namespace
}  // namespace fox::app::testing
