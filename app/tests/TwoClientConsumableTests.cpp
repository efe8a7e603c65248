#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/TwoClientMatch.h"
#include "battle/aim/selection/SelectionViews.h"
#include "battle/common/state-machines/IBattleUIButtonState.h"
#include "battle/consumables/ConsumableContextService.h"
#include "battle/consumables/ConsumableDataGroups.h"
#include "battle/consumables/HealConsumableController.h"
#include "battle/consumables/HealViews.h"
#include "battle/movement/views/HealBattleUIView.h"
#include "core/components/VolumeLiquidRenderer.h"
#include "core/contexts/GameContext.h"
#include "core/di/GameContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "shared-logic/data/HealData.h"

// A first-aid kit between two clients: announced by its owner, broadcast and confirmed by the host,
// counted once, held in the owner's hands on both clients with its liquid emptied by the heal, its button
// through activating and cool-down; a use the host knows to be out of kits
// shows nowhere and does not stay pending.
namespace fox::app::testing {
namespace {

using ConsumableTest = TwoClientMatchTest;

TEST_P(ConsumableTest, AKitIsConfirmedByTheHostAndOneBeyondTheCountIsRefused) {
    ASSERT_TRUE(RunUntil([this] { return BothReady(); }, 120)) << progress_;
    const std::int32_t a = watches_[0].localUnit, b = watches_[1].localUnit;
    const float full = HealthOn(0, a);
    ASSERT_GT(full, 0.0f);

    // A's kit, as A's client holds it: the test's match has room for one.
    std::shared_ptr<battle::consumables::ConsumableDataGroup> group;
    {
        run_->Activate(0);
        auto battle = core::ContainerHolder::Container()->Resolve<core::GameContainer>();
        group =
            battle->Resolve<core::GameContext>()->GetDataGroupById<battle::consumables::ConsumableDataGroup>(
                a);
        run_->Activate(0);
    }
    ASSERT_TRUE(group);
    const std::int32_t kit = ItemOf(0, a, "AIDKIT_SMALL");
    ASSERT_GE(kit, 0);
    auto controller = std::dynamic_pointer_cast<battle::consumables::HealConsumableController>(
        Consumables(0)->ControllerOf(a, kit));
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->GamePlayData()->CurrentCount, 1);
    // A's kit button on A's HUD, and the states it shows frame by frame.
    run_->Activate(0);
    auto* button = engine::Object::FindObjectOfType<battle::movement::HealBattleUIView>(true);
    ASSERT_NE(button, nullptr);
    // The canvas's copy keeps the authored bar, icon and press feedback.
    ASSERT_TRUE(button->_CoolDawnImage && button->_IcoCanvasGroup && button->_TouchFeedbackController);
    auto* ammo =
        button->transform()->parent()->gameObject()->GetComponentInChildren<battle::aim::AmmoView>(true);
    ASSERT_TRUE(ammo && ammo->CurrentCount);
    std::vector<std::string> shown;
    auto note = [&] {
        const auto& state = button->CurrentState();
        const std::string name = state ? std::string(state->GetType().Name()) : "none";
        if (shown.empty() || shown.back() != name) shown.push_back(name);
    };
    EXPECT_TRUE(RunUntil([&] { return note(), button->Inited(); }, 2));
    auto request = [&] { RequestUse(0, a, kit); };
    auto used = [&](int i) { return std::count(watches_[i].uses.begin(), watches_[i].uses.end(), kit); };
    // B's shots until A has lost health (a kit on full health is refused at home), then nobody fires
    // and A's health settles on both clients.
    auto hurtA = [&] {
        const float now = HealthOn(0, a);
        StageDuel(b);
        EXPECT_TRUE(RunUntil([&] { return HealthOn(0, a) < now - 1.0f && HealthOn(1, a) < now - 1.0f; }, 20))
            << progress_;
        StageDuel(-1);
        RunFor(1.0);
        EXPECT_FALSE(DeadOn(0, a));
    };

    // The kit in A's hands on each client, and its liquid as the heal animation empties it.
    struct Liquid {
        bool held = false;
        bool follows = true;
        float lowest = 1;
    } liquid[2];
    auto noteLiquid = [&] {
        for (int i = 0; i < 2; ++i) {
            run_->Activate(i);
            auto kitController = std::dynamic_pointer_cast<battle::consumables::HealConsumableController>(
                Consumables(i)->ControllerOf(a, ItemOf(i, a, "AIDKIT_SMALL")));
            battle::consumables::HealView* shown = kitController ? kitController->KitView() : nullptr;
            if (!shown) continue;
            // The sync that holds it, among the unit's.
            engine::GameObject* unitRoot = shown->transform()->root()->gameObject();
            for (auto* sync : unitRoot->GetComponentsInChildren<battle::consumables::HealToBoneSync>(true)) {
                if (sync->_Item.get() != shown || sync->LiquidRenderers().empty()) continue;
                liquid[i].held = liquid[i].held || shown->gameObject()->activeInHierarchy();
                const float level = sync->_Animator ? sync->_Animator->GetFloat("LiquidLevel") : 1.0f;
                for (const auto& renderer : sync->LiquidRenderers()) {
                    liquid[i].follows = liquid[i].follows && renderer && renderer->_Fill == level;
                    if (renderer) liquid[i].lowest = std::min(liquid[i].lowest, renderer->_Fill);
                }
            }
        }
        run_->Activate(0);
    };
    hurtA();
    RunUntil([&] { return note(), false; }, 0.1);
    const float hurt0 = HealthOn(0, a), hurt1 = HealthOn(1, a);
    request();
    ASSERT_TRUE(RunUntil([&] { return note(), noteLiquid(), used(0) == 1 && used(1) == 1; }, 5)) << progress_;
    EXPECT_TRUE(
        RunUntil([&] { return note(), noteLiquid(), HealthOn(0, a) > hurt0 && HealthOn(1, a) > hurt1; }, 5));
    RunUntil([&] { return note(), noteLiquid(), false; }, 1.0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(liquid[i].held) << "client " << i;
        EXPECT_TRUE(liquid[i].follows) << "client " << i;
        EXPECT_LT(liquid[i].lowest, 0.5f) << "client " << i;
    }
    // Every snapshot repeats the confirmation; the count falls once.
    EXPECT_EQ(controller->GamePlayData()->CurrentCount, 0);
    EXPECT_FALSE(controller->ActivationPending());
    if (!Enet()) {
        EXPECT_EQ(run_->host()->ConsumableCount(a, kit), 0);
    }

    // A client out of step with the host still counts a kit: its use goes out, the host refuses it,
    // nobody shows it, and the pending flags clear once the confirmation is overdue.
    EXPECT_TRUE(RunUntil([&] { return note(), controller->GamePlayData()->CoolDownRemaining <= 0.0f; }, 10));
    // The end animation, then nothing left to use; the count is the host's.
    EXPECT_TRUE(RunUntil(
        [&] {
            return note(), dynamic_cast<battle::NotAvailableState*>(button->CurrentState().get()) != nullptr;
        },
        3));
    EXPECT_EQ(shown, (std::vector<std::string>{"AvailableState", "ActivatingState", "CoolDawnState",
                                               "EndCoolDawnState", "NotAvailableState"}));
    EXPECT_EQ(ammo->CurrentCount->text(), "0");
    hurtA();
    const float before0 = HealthOn(0, a), before1 = HealthOn(1, a);
    const std::int32_t refusedBefore = Enet() ? 0 : run_->host()->Refused();
    controller->GamePlayData()->CurrentCount = 1;
    request();
    EXPECT_TRUE(controller->ActivationPending());
    EXPECT_TRUE(group->HealData && group->HealData->MedkitPending);
    RunFor(2.0);
    EXPECT_TRUE(controller->ActivationPending()) << "cleared before the confirmation was due";
    EXPECT_TRUE(RunUntil([&] { return !controller->ActivationPending(); }, 2));
    EXPECT_FALSE(group->HealData->MedkitPending);
    if (!Enet()) {
        EXPECT_GT(run_->host()->Refused(), refusedBefore);
    }
    EXPECT_EQ(used(0), 1);
    EXPECT_EQ(used(1), 1);
    EXPECT_LE(HealthOn(0, a), before0);
    EXPECT_LE(HealthOn(1, a), before1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ConsumableTest, ::testing::Values(false, true), RoomName);

}  // namespace
}  // namespace fox::app::testing
