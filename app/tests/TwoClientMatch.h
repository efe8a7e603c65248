#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/TempFolder.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/ui/battle/ApplyDamageResultFeedBackView.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::core {
class GameContainer;
class SignalBus;
}  // namespace fox::core
namespace fox::battle::ai {
class BotControlDataGroup;
}
namespace fox::battle::consumables {
class ConsumableContextService;
}

// Two battle clients in one match, each with its own engine, container and profile, on the embedded
// peers and one stepped clock: what one client's unit does reaches the host and the other client.
namespace fox::app::testing {

// What one client's battle bus showed, in order where the order matters.
struct BattleWatch {
    std::shared_ptr<core::SignalBus> bus;
    std::weak_ptr<core::GameContainer> battle;
    std::int32_t localUnit = -1;
    bool started = false;
    // Source units of the shots this client was told of, and of those it drew.
    std::vector<std::int32_t> shots, drawn;
    // "death", "live", "resurrect" of a unit, "ragdoll" (its weapon colliders on at a death),
    // "protected" (the local unit's countdown).
    std::vector<std::pair<std::string, std::int32_t>> events;
    std::vector<std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>> choices;
    std::vector<std::int32_t> weaponsApplied, weaponsDrawn;
    // Units whose equipment set this client applied.
    std::vector<std::int32_t> setsApplied;
    // Items of the consumable uses the host broadcast.
    std::vector<std::int32_t> uses;
    // Receivers of the damage records the host sent back refused.
    std::vector<std::int32_t> refusedDamage;
    // The damage records this client heard of (its own units' sent back to it), copied.
    struct Sent {
        std::int32_t author = -1, receiver = -1, source = -1, equipment = 0;
        float amount = 0, distance = 0, armorMod = 0, criticalMod = 0;
    };
    std::vector<Sent> damageSent;
    // Damage results this client's local unit caused (non-empty feedback signals).
    int damagingFeedbacks = 0;
    // The length of each unit's push at its death, as this client had it.
    std::map<std::int32_t, float> pushAtDeath;
    // The direction indicators the local unit's hits showed here, frame by frame: the most hit holders
    // at once, and 'A' for each armour arrow, 'B' for each body arrow, in the frames' order.
    std::size_t hitHolders = 0;
    std::string arrows;
    std::size_t armourArrows = 0, bodyArrows = 0;
    // The local player's achievements as this client republished them, and the banners it started.
    std::vector<std::string> achievements;
    std::size_t banners = 0;
    const void* lastBanner = nullptr;
    // The local player's own overlays frame by frame: 'a' for each armour flash, 'b' for each body
    // flash; whether its health bar's low-health warning showed.
    std::string overlay;
    int armourFlashes = 0, bodyFlashes = 0;
    bool lowHpPulsed = false;
    // The death panel's hiding of the control point markers, now and ever.
    bool hideCPMarker = false, hideCPMarkerSeen = false;

    int Count(const std::string& what, std::int32_t unit) const {
        return static_cast<int>(std::count(events.begin(), events.end(), std::make_pair(what, unit)));
    }
};

std::int32_t UnitOf(const std::shared_ptr<shared::protocol::IdIntData>& id);

class TwoClientMatchTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The test's copy of the sample content, before the peers start.
    virtual void EditContent(const std::filesystem::path&) {}

    // Hooks a client's battle bus once its battle is loaded.
    void Attach(int client);
    // Notes what the client's direction indicators showed in the last frame.
    void WatchIndicators(int client);
    // One frame of both clients (the duel staged first), then what the host shows of their units.
    void Frame();

    // Frames until `done` holds or `seconds` of clock time have passed; whether it holds.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    bool BothStarted() const;
    // Both started and both players' units built on both clients.
    bool BothReady();

    // A unit's data as `client` has it (null before it is built there).
    std::shared_ptr<battle::ai::BotControlDataGroup> Unit(int client, std::int32_t unit);
    std::shared_ptr<battle::consumables::ConsumableContextService> Consumables(int client);
    // The inventory id of `unit`'s item of that definition ("AIDKIT_SMALL") as `client` holds it; -1 for
    // none.
    std::int32_t ItemOf(int client, std::int32_t unit, const std::string& definition);
    // `client` asks for a use of its unit's item, as its item widget would.
    void RequestUse(int client, std::int32_t unit, std::int32_t item);
    // A unit's health as `client` shows it (its equipped maximum plus what it gained and lost), and
    // whether it shows the unit dead.
    float HealthOn(int client, std::int32_t unit);
    bool DeadOn(int client, std::int32_t unit);
    // How many hit markers of that kind `client` played.
    int MarkersOn(int client, core::HitFeedbackType type);

    // From now on the two players' units stand `gap` metres apart (6 unless given) on open ground,
    // facing each other, put back there before every frame while alive; only `shooter` fires (every bot
    // holds its fire). -1: nobody.
    void StageDuel(std::int32_t shooter, float gap = 6.0f) {
        staged_ = true;
        shooter_ = shooter;
        gap_ = gap;
    }

    // Sends a network signal from `client` as its message sender would.
    template <class T>
    void SendFrom(int client, const std::shared_ptr<T>& signal) {
        run_->Activate(client);
        core::ContainerHolder::Container()->Resolve<matchnet::IMessageSender>()->SendNetworkSignal(signal);
        run_->Activate(0);
    }
    bool Enet() const { return GetParam(); }
    // The progress lines and both clients' consoles (the definitions pages left out), for failures.
    std::string Logs() const;

    TempFolder folder_;
    std::string progress_;
    std::unique_ptr<SteppedGame> run_;
    BattleWatch watches_[2];
    // The in-process host lowered a unit's health.
    bool hostDamaged_ = false;

private:
    void Stage();
    // A unit's data group of that kind as `client` has it (null before it is built there).
    template <class Group>
    std::shared_ptr<Group> GroupOn(int client, std::int32_t unit);

    bool staged_ = false;
    std::int32_t shooter_ = -1;
    float gap_ = 6.0f;
};

std::string RoomName(const ::testing::TestParamInfo<bool>& info);

}  // namespace fox::app::testing
