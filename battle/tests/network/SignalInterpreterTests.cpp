/*
 * Checks how shots, melee hits and grenades arriving from the network become local signals, and in
 * which frame. The fixture loads the interpreter service and subscribes to the local signals; each
 * handler adds a line with the frame number and a detail of the signal. A test fires network
 * signals, steps some frames and compares the whole list, so order, timing and unwanted extras are
 * checked together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/signals/SmallViewSignals.h"
#include "battle/network/SignalInterpreterContextService.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "engine/scene/GameObject.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::network {
namespace {

std::shared_ptr<shared::protocol::IdIntData> Id(std::int32_t id) {
    return std::make_shared<shared::protocol::IdIntData>(id);
}

// The relayed records' list.
std::vector<std::shared_ptr<shared::protocol::HitData>> Hits(int n) {
    std::vector<std::shared_ptr<shared::protocol::HitData>> hits;
    for (int i = 0; i < n; ++i)
        hits.push_back(std::make_shared<shared::protocol::HitData>(
            std::vector<float>{0, 0, 1}, std::vector<float>{0, 0, -1}, std::uint8_t{1}, std::nullopt));
    return hits;
}

class SignalInterpreterTest : public testing::BattleServicesTest {
protected:
    SignalInterpreterTest() {
        auto* host = engine::GameObject::Create("Routines");
        // The executor is registered before the service is loaded, so that the service can find it
        // from its first moment. It lives on a scene object because it is added there as a
        // component.
        container().RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject(host->AddComponent<core::CoroutineExecutor>()));
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<SignalInterpreterContextService>(
            container());
        links_ += bus_->SubscribeScoped<GunshotVfxSignal>(
            [this](const GunshotVfxSignal& s) { Note("vfx " + std::to_string(s.HitData.size())); }, this);
        links_ += bus_->SubscribeScoped<movement::GunshotAimAssistantSignal>(
            [this](const movement::GunshotAimAssistantSignal& s) {
                Note("assist " + std::to_string(s.ShootSourceId));
            },
            this);
        links_ += bus_->SubscribeScoped<ShootAnimatorSignal>(
            [this](const ShootAnimatorSignal& s) { Note("animator " + std::to_string(s.Data->Id)); }, this);
        links_ += bus_->SubscribeScoped<MeleeVfxSignal>(
            [this](const MeleeVfxSignal& s) { Note("melee " + std::to_string(s.HitData.size())); }, this);
        links_ += bus_->SubscribeScoped<GrenadeHitVfxSignal>(
            [this](const GrenadeHitVfxSignal& s) { Note("grenade " + std::to_string(s.HitData.size())); },
            this);
        links_ += bus_->SubscribeScoped<consumables::CompleteConsumableActivation>(
            [this](const std::shared_ptr<consumables::CompleteConsumableActivation>& s) {
                Note("complete " + std::to_string(s->ActivatedConsumableId->Id));
            },
            this);
    }

    // The frame number goes in front, so a signal that comes a frame early or late changes the
    // recorded text.
    void Note(std::string what) { seen_.push_back(std::to_string(frame_) + ": " + std::move(what)); }
    void Frame() {
        // The number rises before the step, so whatever the step sends out carries the new frame.
        // Signals sent directly from a test's FireSignal before the first Frame are noted under 0.
        ++frame_;
        step().Step();
    }

    std::vector<std::string> seen_;
    int frame_ = 0;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(SignalInterpreterTest, AShotIsDrawnThenNoticedThenAnimatedOnThreeFrames) {
    // Steps the engine directly and not through Frame, so the shots below still count as frame 0.
    step().Step();
    bus_->FireSignal(std::make_shared<matchnet::protocol::ShootNetworkSignal>(Id(21), Hits(3)));
    // The second shot comes in the same frame as the first. Their stages must run side by side, in
    // firing order within each frame, and not one whole shot after the other.
    bus_->FireSignal(std::make_shared<matchnet::protocol::ShootNetworkSignal>(Id(10), Hits(1)));
    // The last notes are due in frame 2; frames 3 and 4 show that nothing is sent again.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(seen_, (std::vector<std::string>{"0: vfx 3", "0: vfx 1", "1: assist 21", "1: assist 10",
                                               "2: animator 21", "2: animator 10"}));
}

TEST_F(SignalInterpreterTest, MeleeAndGrenadesAreTranslatedAtOnce) {
    bus_->FireSignal(std::make_shared<matchnet::protocol::MeleeNetworkSignal>(Id(3), Hits(2)));
    bus_->FireSignal(std::make_shared<matchnet::protocol::GrenadeHitNetworkSignal>(Id(4), Hits(1)));
    bus_->FireSignal(std::make_shared<matchnet::protocol::GrenadeExplodeNetworkSignal>(Id(77)));
    // The notes are all expected under frame 0, and the two extra frames prove that no delayed
    // signal follows, unlike with a shot.
    Frame();
    Frame();
    EXPECT_EQ(seen_, (std::vector<std::string>{"0: melee 2", "0: grenade 1", "0: complete 77"}));
}

}  // namespace
}  // namespace fox::battle::network
