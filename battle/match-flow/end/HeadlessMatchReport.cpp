/*
 * Follows battles from the outside and prints their start, progress, fights and result as text
 * lines. Update drives it once per frame: it notices when the game container changes, closes the
 * old battle through Leave and opens the new one through Attach. In between, bus signals and mode
 * snapshots fill the battle's summary, stamped with the clock of the latest Update. A finished
 * battle ends as a summary line and an entry in the list of matches; one left early gets only a
 * short line.
 */
#include "battle/match-flow/end/HeadlessMatchReport.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "battle/common/signals/ControlPointSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/HeadlessPlay.h"
#include "battle/match-flow/timers/TimeUiContextService.h"
#include "core/di/ContainerHolder.h"
#include "core/scenes/SceneType.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/GameStartedSignal.h"
#include "match-network/state/ModeSnapshotSubscriptions.h"

namespace fox::battle {

namespace {

std::string ModeName(std::uint8_t mode) {
    switch (mode) {
        case matchnet::match::GameModeIds::TeamDeathmatch: return "team deathmatch";
        case matchnet::match::GameModeIds::PointCapture: return "control points";
        default: return "mode " + std::to_string(mode);
    }
}

std::string Fixed(double value, int decimals) {
    char text[32];
    // The text is cut at 31 characters plus the terminator, so a huge value cannot overrun the
    // buffer. Fixed(12.34, 1) gives "12.3".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "a:b" of the values by team, in team order.
std::string ByTeam(const std::map<std::int32_t, std::int32_t>& values) {
    // Values 12 for team 1 and 9 for team 2 give "12:9". The team numbers are not printed, and an
    // empty map gives "-".
    std::string text;
    for (const auto& [team, value] : values) text += (text.empty() ? "" : ":") + std::to_string(value);
    return text.empty() ? "-" : text;
}

}  // namespace

HeadlessMatchReport::~HeadlessMatchReport() {
    // The handlers capture this object, so they must be off the bus before it goes.
    if (_Battle && _Battle->bus) _Battle->bus->UnSubscribeFromAll(this);
}

// Takes a copy because nth_element reorders it. For an even count the upper of the two middle
// values is returned: 4, 1, 3, 2 has its middle at index 2, which gives median 3 and maximum 4.
std::pair<double, double> HeadlessMatchReport::MedianAndMax(std::vector<double> frames) {
    if (frames.empty()) return {0.0, 0.0};
    const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::nth_element(frames.begin(), middle, frames.end());
    return {*middle, *std::max_element(frames.begin(), frames.end())};
}

void HeadlessMatchReport::Update(double now, double wall, double frameSeconds) {
    std::shared_ptr<core::GameContainer> container;
    if (core::ContainerHolder::Exists()) {
        auto root = core::ContainerHolder::Container();
        if (root->IsRegistred<core::GameContainer>()) container = root->Resolve<core::GameContainer>();
    }
    // The old battle is closed before the new one is attached, as both use the same member and
    // unsubscribing goes by this object.
    if (_Battle && _Battle->container.lock() != container) Leave();
    if (!_Battle && container) Attach(container);
    if (!_Battle) return;
    // Signal handlers have no time argument, so they read these two values and their times are
    // exact only to the last Update.
    _Battle->clock = now;
    _Battle->wall = wall;
    _Battle->frames.push_back(frameSeconds);
    // The timer service can be registered later than the battle is attached, so it is looked up
    // again until it is found, and again if it expires.
    if (_Battle->timer.expired() && container->IsRegistred<TimeUiContextService>())
        _Battle->timer = container->Resolve<TimeUiContextService>();
    // Negative times mean that the event has not happened yet, so progress lines appear only
    // between start and end. After a long gap the threshold still moves one interval at a time,
    // and the missed lines follow on the next updates.
    if (_Battle->started >= 0 && _Battle->ended < 0 && now - _Battle->started >= _Battle->nextProgress) {
        Progress();
        _Battle->nextProgress += kProgressEverySeconds;
    }
}

std::string HeadlessMatchReport::LocalName(std::int32_t unit) const {
    return (unit == _Battle->summary.localUnit ? "the local unit " : "unit ") + std::to_string(unit);
}

void HeadlessMatchReport::Attach(const std::shared_ptr<core::GameContainer>& container) {
    auto root = core::ContainerHolder::Container();
    // Returning here leaves _Battle empty, so the next Update tries again.
    if (!root->IsRegistred<matchnet::match::MatchData>() || !root->IsRegistred<core::SignalBus>()) return;
    auto match = root->Resolve<matchnet::match::MatchData>();
    auto battle = std::make_unique<Battle>();
    battle->container = container;
    battle->bus = root->Resolve<core::SignalBus>();
    Summary& summary = battle->summary;
    summary.mode = ModeName(match->GameModeIndex);
    summary.map = core::SceneTypes::Name(static_cast<core::SceneType>(match->GameMapIndex));
    battle->points = match->GameModeIndex == matchnet::match::GameModeIds::PointCapture;
    battle->frames.reserve(60 * 600);
    std::string local;
    if (root->IsRegistred<matchnet::matchmaker::ClientMatchData>())
        local = root->Resolve<matchnet::matchmaker::ClientMatchData>()->LocalPlayer;
    if (match->ClientsData)
        for (size_t i = 0; i < match->ClientsData->size(); ++i) {
            const auto& client = (*match->ClientsData)[i];
            if (!client) continue;
            // A client's unit id is its index times the maximum units per client: if that maximum
            // were 10, client 2 would get unit 20. Empty client slots are skipped but still
            // counted, so later ids do not shift.
            const auto unit =
                static_cast<std::int32_t>(i) * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
            summary.units[unit].team = client->TeamIndex;
            // Starting at zero makes a team appear in the score before its first snapshot, as
            // "0:0" instead of "-" for two teams.
            summary.points[client->TeamIndex] = 0;
            summary.captures[client->TeamIndex] = 0;
            if (client->ClientId && *client->ClientId == local) summary.localUnit = unit;
        }
    // Must come before the subscriptions, because the handlers use _Battle without checking it.
    _Battle = std::move(battle);

    auto& bus = *_Battle->bus;
    bus.Subscribe<matchnet::GameStartedSignal>(
        [this](const std::shared_ptr<matchnet::GameStartedSignal>&) {
            // Only the first start signal sets the times; a repeated one would shorten the
            // measured match.
            if (_Battle->started >= 0) return;
            _Battle->started = _Battle->clock;
            _Battle->wallStarted = _Battle->wall;
            const Summary& s = _Battle->summary;
            const UnitResult* own = s.Local();
            _Print("match started: " + s.mode + " on " + s.map +
                   (own ? ", the local unit " + std::to_string(s.localUnit) + " in team " +
                              std::to_string(own->team)
                        : std::string()));
        },
        this);
    // The local unit's fights; the others' show in the progress lines.
    bus.Subscribe<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            if (!s.ReceiverId) return;
            // Kills are counted for the whole match, but a line is printed only if the local unit
            // killed or died. A death without a killer adds no kill.
            if (s.KillerId) ++_Battle->kills;
            const std::int32_t local = _Battle->summary.localUnit;
            const bool killer = s.KillerId && s.KillerId->Id == local;
            if (s.ReceiverId->Id != local && !killer) return;
            const std::string victim = LocalName(s.ReceiverId->Id);
            _Print(s.KillerId ? "kill: " + LocalName(s.KillerId->Id) + " killed " + victim
                              : victim + " died");
        },
        this);
    bus.Subscribe<matchnet::protocol::ApplyDamageSignal>(
        [this](const std::shared_ptr<matchnet::protocol::ApplyDamageSignal>& s) {
            Summary& summary = _Battle->summary;
            if (!s || !s->DamageAuthor || s->DamageAuthor->Id != summary.localUnit || !s->DamageDatas) return;
            // Counts damage entries, not signals, and leaves out damage to oneself: one signal
            // with entries for two other units and the local one adds 2 hits.
            for (const auto& damage : *s->DamageDatas)
                if (damage && damage->Receiver && damage->Receiver->Id != summary.localUnit) ++summary.hits;
        },
        this);
    // A point counts as taken when its owner changes to a team; a defended point that stays its
    // owner's is no new capture.
    bus.Subscribe<modes::PointCapturedSignal>(
        [this](const modes::PointCapturedSignal& s) {
            auto& owner = _Battle->owners[s.Index];
            // A point going from neutral to team 1, back to neutral and to team 1 again counts as
            // two captures; losing it to neutral counts as none. Changes after the end still
            // update the owner but not the count.
            if (s.newOwner && owner != s.newOwner && _Battle->ended < 0)
                ++_Battle->summary.captures[*s.newOwner];
            owner = s.newOwner;
        },
        this);
    bus.Subscribe<HeadlessWalksSignal>(
        [this](const HeadlessWalksSignal& s) { _Battle->summary.walked = s.LocalUnit; }, this);
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal& s) {
            // The first end signal decides the winner and the times. A missing winner is reported
            // as a draw.
            if (_Battle->ended >= 0) return;
            _Battle->ended = _Battle->clock;
            _Battle->wallEnded = _Battle->wall;
            _Battle->summary.winner = s.WinnerTeamIndex;
            _Battle->reason = s.EndReason ? matchnet::protocol::ToString(*s.EndReason) : "";
            _Print("match ended: " +
                   (s.WinnerTeamIndex ? "team " + std::to_string(*s.WinnerTeamIndex) + " won"
                                      : std::string("draw")) +
                   (_Battle->reason.empty() ? "" : " (" + _Battle->reason + ")"));
        },
        this);
    // The handler is generic, so OnSnapshot is compiled for the type of each mode snapshot it is
    // given.
    matchnet::SubscribeToModeSnapshots(bus, this, [this](const auto& s) {
        if (s && s->Snapshot) OnSnapshot(*s->Snapshot);
    });
}

void HeadlessMatchReport::Progress() {
    const Battle& b = *_Battle;
    std::string left;
    // A negative remaining time is shown as 0, and without a timer service this part of the line
    // is left out.
    if (auto timer = b.timer.lock()) left = std::to_string(std::max(timer->CurrentTime, 0)) + " s left, ";
    _Print("match " + std::to_string(matchesEnded_ + 1) + " at " + Fixed(b.clock - b.started, 0) +
           " s: " + left + "score " + ByTeam(b.summary.points) + ", kills " + std::to_string(b.kills) +
           (b.points ? ", captures " + ByTeam(b.summary.captures) : std::string()));
}

template <class T>
void HeadlessMatchReport::OnSnapshot(const T& snapshot) {
    Summary& summary = _Battle->summary;
    // As the score bars: a team deathmatch is scored by the teams' kills.
    constexpr bool kills = std::is_same_v<T, matchnet::protocol::TeamDeathMatchModeSnapshot>;
    if (snapshot.TeamPointsSnapshots)
        for (const auto& team : *snapshot.TeamPointsSnapshots) {
            if (!team || !team->Id) continue;
            const auto& score = kills ? team->Kills : team->Points;
            // A score missing from the snapshot keeps its last value, whereas the missing unit
            // statistics below are set to 0.
            if (score) summary.points[*team->Id] = *score;
        }
    if (snapshot.StatisticsSnapshot)
        for (const auto& unit : *snapshot.StatisticsSnapshot) {
            if (!unit || !unit->Id) continue;
            // Creates the entry for a unit that Attach did not list, so its statistics are kept
            // too.
            UnitResult& result = summary.units[unit->Id->Id];
            result.kills = unit->Kills.value_or(0);
            result.deaths = unit->Deaths.value_or(0);
            result.assists = unit->Assists.value_or(0);
        }
}

void HeadlessMatchReport::Leave() {
    // Moving the battle out first leaves _Battle empty on both return paths, which lets Update
    // attach to the next one. The caller must make sure there is a battle.
    std::unique_ptr<Battle> battle = std::move(_Battle);
    if (battle->bus) battle->bus->UnSubscribeFromAll(this);
    // A battle without an end signal is neither numbered nor added to the matches.
    if (battle->ended < 0) {
        _Print("left the battle before its end");
        return;
    }
    ++matchesEnded_;
    Summary& s = battle->summary;
    // If no start signal came, both durations are counted from zero.
    const double started = battle->started >= 0 ? battle->started : 0.0;
    s.matchSeconds = battle->ended - started;
    s.wallSeconds = battle->wallEnded - (battle->started >= 0 ? battle->wallStarted : 0.0);
    // A local unit without an entry is reported with default results.
    const UnitResult own = s.Local() ? *s.Local() : UnitResult{};
    const auto [median, max] = MedianAndMax(battle->frames);
    // Match seconds per real second: 600 s played in 60 s is a speed of 10.0. A zero wall time
    // gives 0 instead of a division by zero.
    const double speed = s.wallSeconds > 0 ? s.matchSeconds / s.wallSeconds : 0.0;
    _Print("match " + std::to_string(matchesEnded_) + ": " + s.mode + " on " + s.map + ", " +
           Fixed(s.matchSeconds, 1) + " s in " + Fixed(s.wallSeconds, 1) + " s (speed " + Fixed(speed, 1) +
           "x), " + (s.winner ? "winner team " + std::to_string(*s.winner) : std::string("draw")) +
           ", score " + ByTeam(s.points) + ", captures " + ByTeam(s.captures) + ", kills " +
           std::to_string(own.kills) + ", deaths " + std::to_string(own.deaths) + ", assists " +
           std::to_string(own.assists) + ", hits " + std::to_string(s.hits) + ", walked " +
           std::to_string(static_cast<int>(s.walked)) + " m, " + std::to_string(battle->frames.size()) +
           " frames, frame median " + Fixed(median * 1000.0, 2) + " ms, max " + Fixed(max * 1000.0, 2) +
           " ms");
    // The summary is moved away, so this has to stay after the line that prints from it.
    matches_.push_back(std::move(s));
}

}  // namespace fox::battle
