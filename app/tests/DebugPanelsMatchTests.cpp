#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/TwoClientMatch.h"
#include "backend/commands/DeveloperMode.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/weapons/DamageViews.h"
#include "core/di/GameContainer.h"
#include "core/signals/SignalBus.h"
#include "devtools/console/DragDebugPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/GUILayout.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "match-network/views/PhotonView.h"
#include "platform/room/IRoomClient.h"
#include "ui/panels/DebugStatsPanel.h"
#include "ui/signals/ClickSignals.h"

// The developer views of a played match over ENet: the statistics panel on both clients, and the
// network simulation window delaying what reaches its client.
namespace fox::app::testing {
namespace {

// Notes how old each view record of another client is when it is read here: the stepped clock now
// less the room clock it was written at. The two clocks differ by the writer's constant offset, so
// only differences of these ages count; this client's own estimate of the room clock, which its lag
// would disturb, plays no part.
class ViewAgeWatch final : public engine::MonoBehaviour, public platform::room::IRoomObserved {
    FOX_INLINE_CLASS(ViewAgeWatch, "Tests.ViewAgeWatch", engine::MonoBehaviour)
public:
    void OnSerializeView(platform::room::RoomStream& stream,
                         const platform::room::ViewMessageInfo& info) override {
        if (stream.IsReading() && nowMs) ages.push_back(static_cast<std::int64_t>(nowMs()) - info.Timestamp);
    }
    std::function<double()> nowMs;
    std::vector<std::int64_t> ages;
};

class DebugPanelsMatchTest : public TwoClientMatchTest {
protected:
    void TearDown() override {
        backend::DeveloperMode::SetEnabled(false);
        TwoClientMatchTest::TearDown();
    }

    std::shared_ptr<battle::GameUiService> UiOf(int client) {
        run_->Activate(client);
        auto root = core::ContainerHolder::Container();
        auto battle =
            root->IsRegistred<core::GameContainer>() ? root->Resolve<core::GameContainer>() : nullptr;
        return battle && battle->IsRegistred<battle::GameUiService>()
                   ? battle->Resolve<battle::GameUiService>()
                   : nullptr;
    }
    std::string StateOf(int client) {
        auto ui = UiOf(client);
        std::string out = ui && ui->CurrentState() ? ui->CurrentState()->GetType().Name() : "none";
        for (const auto& panel : ui ? ui->Panels() : std::vector<engine::Ref<core::Panel>>{})
            if (auto* stats = dynamic_cast<ui::DebugStatsPanel*>(panel.get()))
                out += stats->gameObject()->activeInHierarchy() ? " active" : " inactive";
        return out;
    }
    std::vector<std::string> StatsOf(int client) {
        std::vector<std::string> texts;
        auto ui = UiOf(client);
        if (!ui) return texts;
        for (const auto& panel : ui->Panels())
            if (auto* stats = dynamic_cast<ui::DebugStatsPanel*>(panel.get()))
                for (auto* text : stats->GetComponentsInChildren<engine::Text>(true))
                    texts.push_back(text->text());
        return texts;
    }
    // The watch on every view of the other client that `client` reads.
    ViewAgeWatch* WatchViews(int client) {
        run_->Activate(client);
        auto* watch = engine::GameObject::Create("ViewAgeWatch")->AddComponent<ViewAgeWatch>();
        watch->nowMs = [this] { return run_->clock().MonotonicSeconds() * 1000.0; };
        for (auto* view : engine::Object::FindObjectsOfType<matchnet::PhotonView>())
            if (view->OwnerActorNr() != 0 && !view->IsMine()) view->AddObserved(watch);
        return watch;
    }
    static std::int64_t Median(std::vector<std::int64_t> ages) {
        if (ages.empty()) return INT64_MIN;
        std::nth_element(ages.begin(), ages.begin() + static_cast<long>(ages.size() / 2), ages.end());
        return ages[ages.size() / 2];
    }
};

TEST_P(DebugPanelsMatchTest, StatsShowOneMasterAndTheWindowDelaysTheOtherClientsViews) {
    ASSERT_TRUE(RunUntil([this] { return BothReady(); }, 120)) << Logs();
    // What the game setting "DevGameStatEnabled" asks of the panel (its service is not built yet).
    for (int client = 0; client < 2; ++client)
        if (auto ui = UiOf(client))
            for (const auto& panel : ui->Panels())
                if (auto* stats = dynamic_cast<ui::DebugStatsPanel*>(panel.get()))
                    stats->SetPanelActive(true);
    RunFor(1);
    int masters = 0;
    for (int client = 0; client < 2; ++client) {
        const auto texts = StatsOf(client);
        ASSERT_FALSE(texts.empty()) << "client " << client;
        masters += static_cast<int>(std::count(texts.begin(), texts.end(), "IsMaster: True"));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Peer: Joined"), 1)
            << "client " << client << ": " << ::testing::PrintToString(texts) << " " << StateOf(client);
    }
    EXPECT_EQ(masters, 1) << "exactly one master client";

    // Client 1's views of client 0's units, first on the plain link.
    ViewAgeWatch* watch = WatchViews(1);
    RunFor(2);
    ASSERT_FALSE(watch->ages.empty()) << "client 1 reads client 0's views";
    const std::int64_t plain = Median(watch->ages);

    // The developer opens client 1's window, moves the ping slider to 150 and switches it on.
    backend::DeveloperMode::SetEnabled(true);
    run_->Activate(1);
    auto drags = engine::Object::FindObjectsOfType<devtools::DragDebugPanel>();
    ASSERT_EQ(drags.size(), 1u);
    engine::PointerEventData click;
    drags[0]->OnPointerClick(click);
    RunFor(0.2);
    run_->Activate(1);
    engine::GUILayout::MoveSlider(0, 150);
    engine::GUILayout::ClickToggle(0);
    // Long enough for the room clock to be measured again through the lagged link.
    RunFor(3);
    run_->Activate(1);
    auto room = core::ContainerHolder::Container()->Resolve<platform::room::IRoomClient>();
    EXPECT_TRUE(room->Settings().NetworkSimulationEnabled);
    EXPECT_EQ(room->Settings().IncomingLagMs, 150);
    EXPECT_EQ(room->Settings().OutgoingLagMs, 150);
    std::vector<std::string> labels;
    for (const auto& e : engine::GUILayout::LastPass())
        if (e.kind == engine::GUIElement::Kind::Label) labels.push_back(e.text);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Ping 300"), labels.end());

    watch->ages.clear();
    RunFor(2);
    ASSERT_FALSE(watch->ages.empty());
    const std::int64_t lagged = Median(watch->ages);
    EXPECT_GE(lagged, plain + 150) << "plain " << plain << " ms, lagged " << lagged << " ms";

    // The battle's physics switch hides the critical points of the units and shows them again.
    run_->Activate(0);
    const auto points = engine::Object::FindObjectsOfType<battle::weapons::CriticalPointView>().size();
    ASSERT_GT(points, 0u);
    watches_[0].bus->FireSignal(ui::SwitchPhysicsSignal{});
    EXPECT_TRUE(engine::Object::FindObjectsOfType<battle::weapons::CriticalPointView>().empty());
    watches_[0].bus->FireSignal(ui::SwitchPhysicsSignal{});
    EXPECT_EQ(engine::Object::FindObjectsOfType<battle::weapons::CriticalPointView>().size(), points);
}

INSTANTIATE_TEST_SUITE_P(Rooms, DebugPanelsMatchTest, ::testing::Values(true), RoomName);

}  // namespace
}  // namespace fox::app::testing
