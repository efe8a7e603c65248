/*
 * Steps a match of two clients frame by frame and records what each of them sees, for tests to
 * wait on and compare. SetUp prepares the content folder and builds run_; each Frame then places
 * the staged units, steps the game, lets Attach subscribe a client's watch to its signals and lets
 * WatchIndicators poll its HUD. Tests wait through RunUntil and ask about single units through
 * helpers built on GroupOn. The active client is shared state: Activate decides whose container
 * the holder returns, so code activates before it resolves, and the unit helpers go back to client
 * 0 afterwards.
 */
#include "app/tests/TwoClientMatch.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

#include "battle/bots/brain/BotControlDataGroup.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/utils/FloatExtensions.h"
#include "battle/consumables/ConsumableContextService.h"
#include "battle/consumables/ConsumableDataGroups.h"
#include "battle/hud/death/GamePlayUiDeathPanelService.h"
#include "battle/hud/feedback/ApplyDamageFeedbackContextService.h"
#include "battle/hud/feedback/ReceiveDamageFeedbackContextService.h"
#include "battle/hud/feedback/ReceiveDamageFeedbackUIContextService.h"
#include "battle/hud/notifications/AchievementContextService.h"
#include "core/contexts/GameContext.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/time/ManualClock.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/model/DamageReceiverDataGroup.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/FeedBackSignal.h"
#include "match-network/protocol/signals/ImmortalityTimerStartSignal.h"
#include "match-network/protocol/signals/RefuseDamageSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/units/DamageableHealthState.h"
#include "match-network/state/GameStartedSignal.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "runtime/Json.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/InventorySharedData.h"

namespace fox::app::testing {

namespace fs = std::filesystem;

// A missing id becomes -1, which cannot be mistaken for a player because unit numbering starts at
// 0.
std::int32_t UnitOf(const std::shared_ptr<shared::protocol::IdIntData>& id) {
    return id ? id->Id : -1;
}

std::string RoomName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Enet" : "InProcess";
}

namespace {

// Replaces `from` on the first line of `file` that holds `line` (a page's records are one a line).
void Replace(const fs::path& file, const std::string& line, const std::string& from, const std::string& to) {
    // The inner block closes the reader before the same file is opened again for truncation.
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The search for the old text starts where the marker was found, not at the start of the row,
    // so the marker has to stand before the text it qualifies. "Name": "EQUIPMENT_BOX" works only
    // because "Amount" follows it on that row.
    const auto row = text.find(line);
    ASSERT_NE(row, std::string::npos) << line << " in " << file;
    // On a last row without a line break this is npos, and the bound below still holds for any
    // match.
    const auto end = text.find('\n', row);
    const auto at = text.find(from, row);
    // A failed assertion leaves this helper only: the file stays untouched and the failure is
    // recorded, but the caller carries on.
    ASSERT_TRUE(at != std::string::npos && at < end) << from << " on " << line;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << text;
}

// The bots' own actions (kits, grenades, reloads, crouching) are left out of these cases: a hurt unit
// that a bot drives (the players' own, in headless play) would use its kit before the test asks.
void DropBotActions(const fs::path& file) {
    nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
    // A std::function captured by reference lets the lambda call itself, which it could not do by
    // an auto name. It has to outlive the walk, as it does here.
    std::function<void(nlohmann::json&)> drop = [&drop](nlohmann::json& node) {
        if (node.is_object()) {
            // The key is erased before the children are walked, so the object is not changed while
            // it is being iterated. Erasing a key that is absent does nothing.
            node.erase("BotActionDatas");
            for (auto& item : node.items()) drop(item.value());
        } else if (node.is_array()) {
            for (auto& item : node) drop(item);
        }
    };
    drop(json);
    // Indented output puts each key on its own row, so later edits of this file cannot count on
    // one record a line as Replace does.
    std::ofstream(file, std::ios::trunc) << json.dump(2);
}

// Open ground of the team deathmatch map, away from its walls and both teams' spawns.
constexpr float kDuelZ = 22.0f;

}  // namespace

// The order matters: the content is written, then patched, and only then is the game built from
// the finished folder.
void TwoClientMatchTest::SetUp() {
    const fs::path content = folder_.path() / "content";
    // Long enough for deaths and revivals; a test ends as soon as it has seen them.
    WriteContentWithMatchLength(content, 60);
    // A second equipment set for every new profile, and room for one first-aid kit in a match, so
    // that a set can be switched and a kit run out within one test.
    Replace(content / "definitions" / "DefaultItemDef.json", R"("Name": "EQUIPMENT_BOX")", R"("Amount": 0)",
            R"("Amount": 1)");
    Replace(content / "definitions" / "ItemEquipmentDef.json", R"("Id": "CHAR_SOLDIER_1")",
            R"("AidKitsCapacity": {"BaseValue": 2.0)", R"("AidKitsCapacity": {"BaseValue": 0.0)");
    DropBotActions(content / "Config" / "AISettings.json");
    // This runs after the common patches, so a test's own edits apply on top of them and can
    // override them.
    EditContent(content);
    fs::create_directories(folder_.path() / "data");
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder_.path() / "data").string();
    options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
    // Both clients and eight bots.
    options.players = 10;
    options.clients = 2;
    options.enet = GetParam();
    // The callback holds this fixture and appends to progress_, which Logs puts first in its text.
    // The fixture therefore has to outlive run_.
    options.print = [this](bool error, const std::string& line) {
        progress_ += (error ? "[error] " : "[info] ") + line + "\n";
    };
    run_ = std::make_unique<SteppedGame>(options);
}

// Subscriptions are dropped while the game still exists, because the handlers refer to watches_.
// The watch's address is the owner key given to each Subscribe call in Attach, so one call per
// client removes them all.
void TwoClientMatchTest::TearDown() {
    for (int i = 0; i < run_->clients(); ++i) {
        run_->Activate(i);
        if (watches_[i].bus) watches_[i].bus->UnSubscribeFromAll(&watches_[i]);
    }
    run_.reset();
}

// Called after each step for each client. It does nothing until the client has a battle, and
// nothing again for a battle it has already subscribed to.
void TwoClientMatchTest::Attach(int client) {
    BattleWatch& w = watches_[client];
    run_->Activate(client);
    auto root = core::ContainerHolder::Container();
    if (!root->IsRegistred<core::GameContainer>()) return;
    auto battle = root->Resolve<core::GameContainer>();
    // The battle is held weakly, so the watch does not keep a finished one alive. A different
    // container counts as a new battle and goes on to the code below.
    if (w.bus && w.battle.lock() == battle) return;
    // Nothing is stored in the watch before these checks pass, so a client caught halfway through
    // joining is simply tried again after the next frame.
    if (!root->IsRegistred<matchnet::match::MatchData>() || !root->IsRegistred<core::SignalBus>() ||
        !root->IsRegistred<matchnet::matchmaker::ClientMatchData>())
        return;
    w.battle = battle;
    w.bus = root->Resolve<core::SignalBus>();
    auto match = root->Resolve<matchnet::match::MatchData>();
    const auto local = root->Resolve<matchnet::matchmaker::ClientMatchData>()->LocalPlayer;
    for (std::size_t i = 0; match->ClientsData && i < match->ClientsData->size(); ++i) {
        const auto& data = (*match->ClientsData)[i];
        // The player's place in the client list gives its unit: index 1 yields 1 *
        // MaxUnitsPerClient. Without a match localUnit keeps its value, and BothStarted stays
        // false while that is negative.
        if (data && data->ClientId && *data->ClientId == local)
            w.localUnit =
                static_cast<std::int32_t>(i) * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
    }
    // The handlers capture the watch by reference, which works because it is a member of the
    // fixture and TearDown unsubscribes them before the fixture goes.
    auto& bus = *w.bus;
    bus.Subscribe<matchnet::GameStartedSignal>(
        [&w](const std::shared_ptr<matchnet::GameStartedSignal>&) { w.started = true; }, &w);
    bus.Subscribe<matchnet::protocol::ShootNetworkSignal>(
        [&w](const std::shared_ptr<matchnet::protocol::ShootNetworkSignal>& s) {
            w.shots.push_back(UnitOf(s->sourceId));
        },
        &w);
    bus.Subscribe<battle::network::GunshotVfxSignal>(
        [&w](const battle::network::GunshotVfxSignal& s) { w.drawn.push_back(UnitOf(s.ShootSourceId)); }, &w);
    // A strong pointer in the handler would keep the battle container alive for as long as the bus
    // keeps the handler.
    std::weak_ptr<core::GameContainer> scope = battle;
    bus.Subscribe<battle::DeathLocalSignal>(
        [&w, scope](const battle::DeathLocalSignal& s) {
            // Recorded before the lookup, so a death counts even when the battle or the unit's
            // data group can no longer be found.
            w.events.emplace_back("death", UnitOf(s.ReceiverId));
            auto c = scope.lock();
            auto context =
                c && c->IsRegistred<core::GameContext>() ? c->Resolve<core::GameContext>() : nullptr;
            auto group = context ? context->GetDataGroupById<matchnet::protocol::DamageReceiverDataGroup>(
                                       UnitOf(s.ReceiverId))
                                 : nullptr;
            // The push is read while the death signal is being handled, and only its length is
            // kept. A later death of the same unit overwrites it.
            if (group && group->DamagePushData && group->DamagePushData->DirectionalForce)
                w.pushAtDeath[UnitOf(s.ReceiverId)] =
                    battle::FloatExtensions::ToVector3(*group->DamagePushData->DirectionalForce).magnitude();
        },
        &w);
    bus.Subscribe<matchnet::protocol::FeedBackSignal>(
        [&w](const std::shared_ptr<matchnet::protocol::FeedBackSignal>& s) {
            // Feedback on other units' hits, or with no result types, is not counted.
            if (s && UnitOf(s->DamageAuthor) == w.localUnit && s->ResultTypes && !s->ResultTypes->empty())
                ++w.damagingFeedbacks;
        },
        &w);
    bus.Subscribe<battle::hud::AchievementLocalSignal>(
        [&w](const battle::hud::AchievementLocalSignal& s) { w.achievements.push_back(s.AchievementType); },
        &w);
    bus.Subscribe<battle::LiveLocalSignal>(
        [&w](const battle::LiveLocalSignal& s) { w.events.emplace_back("live", UnitOf(s.Id)); }, &w);
    bus.Subscribe<battle::ResurrectSignal>(
        [&w](const battle::ResurrectSignal& s) { w.events.emplace_back("resurrect", UnitOf(s.Id)); }, &w);
    bus.Subscribe<battle::WeaponCollidersEnabledSignal>(
        [&w](const battle::WeaponCollidersEnabledSignal& s) {
            // Only switching the colliders on is logged as a ragdoll; switching them off leaves no
            // event.
            if (s.Enabled) w.events.emplace_back("ragdoll", UnitOf(s.Id));
        },
        &w);
    bus.Subscribe<matchnet::protocol::ImmortalityTimerStartSignal>(
        [&w](const std::shared_ptr<matchnet::protocol::ImmortalityTimerStartSignal>& s) {
            // The handler takes no unit from this signal and files the event under the client's
            // own unit. A time of zero or less starts no protection and is left out.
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
        [&w](const battle::weapons::DrawWeaponSignal& s) { w.weaponsDrawn.push_back(UnitOf(s.Data)); }, &w);
    bus.Subscribe<battle::weapons::EquipmentSelectedSignal>(
        [&w](const battle::weapons::EquipmentSelectedSignal& s) { w.setsApplied.push_back(UnitOf(s.Data)); },
        &w);
    bus.Subscribe<matchnet::protocol::ActivateConsumableNetworkSignal>(
        [&w](const std::shared_ptr<matchnet::protocol::ActivateConsumableNetworkSignal>& s) {
            // A use without a descriptor still adds an entry, so the length of the list equals the
            // number of signals received.
            w.uses.push_back(s->Descriptor ? UnitOf(s->Descriptor->ItemId) : -1);
        },
        &w);
    bus.Subscribe<matchnet::protocol::RefuseDamageSignal>(
        [&w](const std::shared_ptr<matchnet::protocol::RefuseDamageSignal>& s) {
            // One signal can refuse several hits, so there is one entry for each record, with -1
            // for a null one.
            if (s->DamageDatas)
                for (const auto& d : *s->DamageDatas) w.refusedDamage.push_back(d ? UnitOf(d->Receiver) : -1);
        },
        &w);
    bus.Subscribe<matchnet::protocol::ApplyDamageSignal>(
        [&w](const std::shared_ptr<matchnet::protocol::ApplyDamageSignal>& s) {
            if (!s->DamageDatas) return;
            // Copied now: the shooter writes its records again in place for its next shot.
            for (const auto& d : *s->DamageDatas) {
                if (!d) continue;
                BattleWatch::Sent sent;
                sent.author = UnitOf(s->DamageAuthor);
                sent.source = UnitOf(s->DamageSource);
                // Missing equipment is recorded as 0, unlike the other ids here, which fall back
                // to -1.
                sent.equipment = s->EquipmentIdData ? s->EquipmentIdData->Id : 0;
                sent.receiver = UnitOf(d->Receiver);
                sent.amount = d->Amount;
                sent.distance = d->Distance;
                sent.armorMod = d->ArmorMod;
                sent.criticalMod = d->CriticalMod;
                w.damageSent.push_back(sent);
            }
        },
        &w);
}

// Runs before every step while staging is on, so the two players are put back on their marks each
// frame whatever the last step did to them.
void TwoClientMatchTest::Stage() {
    if (!staged_) return;
    // The gap is split evenly around x = 0: a gap of 10 puts client 0 at -5 and client 1 at +5.
    const float side[2] = {-gap_ / 2, gap_ / 2};
    // Facing +x from the left, -x from the right (yaw about up, degrees).
    const float yaw[2] = {90.0f, 270.0f};
    for (int i = 0; i < 2; ++i) {
        if (!watches_[i].bus) continue;
        run_->Activate(i);
        auto root = core::ContainerHolder::Container();
        if (!root->IsRegistred<core::GameContainer>()) continue;
        auto battle = root->Resolve<core::GameContainer>();
        if (!battle->IsRegistred<core::GameContext>()) continue;
        auto context = battle->Resolve<core::GameContext>();
        for (const auto& unit : context->GetDataGroups<battle::ai::BotControlDataGroup>()) {
            // Each client moves only the units it controls itself, not its copies of the other
            // client's units.
            if (!unit->LocalData || !unit->LocalData->IsLocal()) continue;
            const std::int32_t id = UnitOf(unit->IdData);
            // Set ahead of the next check, so it reaches every local unit with bot data, not just
            // the player's: shooter_ may fire and the others may not.
            if (unit->BotData) unit->BotData->ShootAllowed = id == shooter_;
            if (id != watches_[i].localUnit || unit->IsDead()) continue;
            if (engine::Transform* t = unit->RootTransform())
                t->set_position(engine::Vector3(side[i], 0.0f, kDuelZ));
            // Moving the transform alone would leave the last movement input in place for the
            // coming step.
            if (unit->MoveData) unit->MoveData->Vector = shared::protocol::Vector(0, 0);
            if (unit->LookRotationData && unit->LookRotationData->GameCameraRotation) {
                // The camera is turned as well as the unit placed, so that the two players look at
                // each other along x, level with the ground.
                unit->LookRotationData->GameCameraRotation->SetHorizontalAngle(yaw[i]);
                unit->LookRotationData->GameCameraRotation->SetVerticalAngle(0.0f);
            }
        }
    }
    run_->Activate(0);
}

// One step of the whole test. Attach comes before WatchIndicators because the latter reads the
// battle that Attach stores. Stage skips a client without a bus, so a unit is first placed in the
// frame after its client was attached.
void TwoClientMatchTest::Frame() {
    Stage();
    run_->Frame();
    for (int i = 0; i < run_->clients(); ++i) {
        Attach(i);
        WatchIndicators(i);
    }
    run_->Activate(0);
    auto* host = run_->host();
    // Health is read only from a running match; before the host exists and after it has ended the
    // flag keeps its value.
    if (!host || host->Ended()) return;
    // Visits the first unit of each of the ten places, matching options.players: 0, one
    // MaxUnitsPerClient, and so on up to nine times it. Changing the player count means changing
    // this bound too.
    for (std::int32_t unit = 0; unit < 10 * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
         unit += matchnet::match::MatchDataIdConverter::MaxUnitsPerClient) {
        const auto* health = host->Health(unit);
        // The flag is never cleared here, so damage that is healed later still counts.
        if (health && health->CurrentHealth() < health->MaxHealth) hostDamaged_ = true;
    }
}

// Turns HUD state, which sends no signal to the watch, into a history by comparing it with what
// the previous frame left. Anything that appears and vanishes within one step is caught only where
// the HUD keeps a running count.
void TwoClientMatchTest::WatchIndicators(int client) {
    BattleWatch& w = watches_[client];
    auto battle = w.battle.lock();
    using Achievements = battle::hud::AchievementContextService;
    if (battle && battle->IsRegistred<Achievements>()) {
        const void* banner = battle->Resolve<Achievements>()->CurrentAchievement();
        // A banner counts when its pointer differs from the last frame's. Seeing none, X, X, none,
        // X gives 2: the second X is the same banner still up, and the gap makes the last one new.
        if (banner && banner != w.lastBanner) ++w.banners;
        w.lastBanner = banner;
    }
    using DeathPanel = battle::hud::GamePlayUiDeathPanelService;
    if (battle && battle->IsRegistred<DeathPanel>()) {
        const auto& user = battle->Resolve<DeathPanel>()->UserData();
        // This follows the current state and can go back to false; the flag below it stays true
        // once set.
        w.hideCPMarker = user && user->UIScaleData && user->UIScaleData->HideCPMarker;
        w.hideCPMarkerSeen = w.hideCPMarkerSeen || w.hideCPMarker;
    }
    using Screen = battle::hud::ReceiveDamageFeedbackUIContextService;
    if (battle && battle->IsRegistred<Screen>()) {
        const auto screen = battle->Resolve<Screen>();
        // Appends one letter for each flash since the last frame: armour going from 2 to 4 and
        // body from 1 to 2 adds "aab". Within one frame armour is always written first, so the
        // order of letters is meaningful only between frames. The counts must not go down, as the
        // difference becomes an unsigned length.
        w.overlay.append(static_cast<std::size_t>(screen->ArmorFlashes() - w.armourFlashes), 'a');
        w.overlay.append(static_cast<std::size_t>(screen->BodyFlashes() - w.bodyFlashes), 'b');
        w.armourFlashes = screen->ArmorFlashes();
        w.bodyFlashes = screen->BodyFlashes();
        // An active processor is not enough: its bar must have been visible in at least one polled
        // frame.
        if (const auto* low = screen->LowHpProcessor();
            low && low->IsActive() && low->BarView() && low->BarView()->Alpha() > 0.0f)
            w.lowHpPulsed = true;
    }
    using Feedback = battle::hud::ReceiveDamageFeedbackContextService;
    // Everything below needs this service, so a check that does not depend on it belongs above
    // this return.
    if (!battle || !battle->IsRegistred<Feedback>()) return;
    const auto feedback = battle->Resolve<Feedback>();
    // Keeps the highest number seen in any frame, since holders may be gone again by the time a
    // test looks.
    if (const auto* holders = feedback->HitHolders()) w.hitHolders = std::max(w.hitHolders, holders->Shown());
    if (const auto* armour = feedback->ArmorArrowController()) {
        // The same counting as for the overlay, kept in a separate string with capital letters.
        w.arrows.append(armour->Shown() - w.armourArrows, 'A');
        w.armourArrows = armour->Shown();
    }
    if (const auto* body = feedback->BodyArrowController()) {
        w.arrows.append(body->Shown() - w.bodyArrows, 'B');
        w.bodyArrows = body->Shown();
    }
}

// The limit is measured on the game's own clock, not on real time: a wait of 120 begun at 5 ends
// at 125. If the condition already holds, no frame is run. It is asked once more at the end, so a
// change made by the last frame counts, and the condition has to bear being evaluated twice in a
// row.
bool TwoClientMatchTest::RunUntil(const std::function<bool()>& done, double seconds) {
    const double until = run_->clock().MonotonicSeconds() + seconds;
    while (!done() && run_->clock().MonotonicSeconds() < until) Frame();
    return done();
}

// Both values come from Attach and its handlers, so this cannot turn true without frames being
// run. Unit 0 is a valid player, hence the comparison with >= 0.
bool TwoClientMatchTest::BothStarted() const {
    return watches_[0].started && watches_[1].started && watches_[0].localUnit >= 0 &&
           watches_[1].localUnit >= 0;
}

// Stricter than BothStarted: each client must also hold both players' units, which makes four
// lookups. Tests that read the other side's copy of a unit need this one.
bool TwoClientMatchTest::BothReady() {
    if (!BothStarted()) return false;
    for (int i = 0; i < 2; ++i)
        for (const BattleWatch& w : watches_)
            if (!Unit(i, w.localUnit)) return false;
    return true;
}

// Fetches a unit's data group as one client sees it. The result is null while that client has no
// battle or no game context, so callers check it before use. The shared pointer stays usable after
// the switch back to client 0.
template <class Group>
std::shared_ptr<Group> TwoClientMatchTest::GroupOn(int client, std::int32_t unit) {
    run_->Activate(client);
    auto root = core::ContainerHolder::Container();
    std::shared_ptr<Group> group;
    if (root->IsRegistred<core::GameContainer>()) {
        auto battle = root->Resolve<core::GameContainer>();
        if (battle->IsRegistred<core::GameContext>())
            group = battle->Resolve<core::GameContext>()->GetDataGroupById<Group>(unit);
    }
    // There is no early return above, so client 0 becomes active again whether or not a group was
    // found.
    run_->Activate(0);
    return group;
}

std::shared_ptr<battle::ai::BotControlDataGroup> TwoClientMatchTest::Unit(int client, std::int32_t unit) {
    return GroupOn<battle::ai::BotControlDataGroup>(client, unit);
}

// Follows the steps of GroupOn for a service that belongs to the whole battle rather than to a
// unit, and gives null until it is registered.
std::shared_ptr<battle::consumables::ConsumableContextService> TwoClientMatchTest::Consumables(int client) {
    run_->Activate(client);
    auto root = core::ContainerHolder::Container();
    std::shared_ptr<battle::consumables::ConsumableContextService> service;
    if (root->IsRegistred<core::GameContainer>()) {
        auto battle = root->Resolve<core::GameContainer>();
        if (battle->IsRegistred<battle::consumables::ConsumableContextService>())
            service = battle->Resolve<battle::consumables::ConsumableContextService>();
    }
    run_->Activate(0);
    return service;
}

// Finds the id an item has in the unit's inventory from its definition name, returning the first
// match. A missing group, inventory or item all give -1, so check the result before handing it to
// RequestUse.
std::int32_t TwoClientMatchTest::ItemOf(int client, std::int32_t unit, const std::string& definition) {
    auto group = GroupOn<battle::consumables::ConsumableDataGroup>(client, unit);
    if (!group || !group->InventorySharedData || !group->InventorySharedData->Inventory) return -1;
    for (const auto& item : group->InventorySharedData->Inventory->Items()) {
        auto def = item ? item->GetData<shared::protocol::DefIdData>() : nullptr;
        if (def && def->Id.ValueOr(std::string()) == definition) return item->Id()->Id;
    }
    return -1;
}

// Fires the request on the client's own bus, as a local activation, instead of sending the network
// signal itself. The bus is used without a check, so Attach must have succeeded for this client
// first; waiting for BothReady ensures that. Uses that go out appear in the watch's uses list.
void TwoClientMatchTest::RequestUse(int client, std::int32_t unit, std::int32_t item) {
    run_->Activate(client);
    watches_[client].bus->FireSignal(battle::consumables::ConsumableActivationRequestSignal{
        std::make_shared<matchnet::match::UnitItemDescriptor>(
            std::make_shared<shared::protocol::IdIntData>(unit),
            std::make_shared<shared::protocol::IdIntData>(item)),
        nullptr});
    run_->Activate(0);
}

float TwoClientMatchTest::HealthOn(int client, std::int32_t unit) {
    auto group = Unit(client, unit);
    if (!group || !group->HealthData) return -1.0f;
    // HealValue is an offset from full health: a maximum of 100 and a value of -30 give 70. The -1
    // above means unknown, not dead.
    return group->MaxHealth() + group->HealthData->HealValue();
}

// Joins the progress lines and each client's captured log for failure messages. It does not switch
// the active client, so it can be streamed into any assertion.
std::string TwoClientMatchTest::Logs() const {
    std::string all = progress_;
    for (int i = 0; i < run_->clients(); ++i) {
        all += "--- client " + std::to_string(i) + "\n";
        // The definition-loading lines are filtered out to keep the rest readable.
        for (const auto& line : run_->log(i).Lines())
            if (line.find("provided to defs") == std::string::npos) all += line + "\n";
    }
    return all;
}

// Uses the battle stored in the watch, so the active client stays as it is. A client without a
// battle gives 0, the same as one that has shown no marker of this type.
int TwoClientMatchTest::MarkersOn(int client, core::HitFeedbackType type) {
    auto battle = watches_[client].battle.lock();
    using Markers = battle::hud::ApplyDamageFeedbackContextService;
    return battle && battle->IsRegistred<Markers>() ? battle->Resolve<Markers>()->Shown(type) : 0;
}

// False also covers a unit this client does not have, so a false result alone does not prove that
// the unit is alive.
bool TwoClientMatchTest::DeadOn(int client, std::int32_t unit) {
    auto group = Unit(client, unit);
    return group && group->IsDead();
}

}  // namespace fox::app::testing
