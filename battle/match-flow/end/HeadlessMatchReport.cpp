#include "battle/match-flow/end/HeadlessMatchReport.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "battle/damage/DamageSignals.h"
#include "core/di/ContainerHolder.h"
#include "core/scenes/SceneType.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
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

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", s);
    return text;
}

std::string Millis(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", s * 1000.0);
    return text;
}

}  // namespace

HeadlessMatchReport::~HeadlessMatchReport() {
    if (_Battle && _Battle->bus) _Battle->bus->UnSubscribeFromAll(this);
}

std::pair<double, double> HeadlessMatchReport::MedianAndMax(std::vector<double> frames) {
    if (frames.empty()) return {0.0, 0.0};
    const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::nth_element(frames.begin(), middle, frames.end());
    return {*middle, *std::max_element(frames.begin(), frames.end())};
}

void HeadlessMatchReport::Update(double now, double frameSeconds) {
    std::shared_ptr<core::GameContainer> container;
    if (core::ContainerHolder::Exists()) {
        auto root = core::ContainerHolder::Container();
        if (root->IsRegistred<core::GameContainer>()) container = root->Resolve<core::GameContainer>();
    }
    if (_Battle && _Battle->container.lock() != container) Leave();
    if (!_Battle && container) Attach(container);
    if (!_Battle) return;
    _Battle->clock = now;
    _Battle->frames.push_back(frameSeconds);
}

void HeadlessMatchReport::Attach(const std::shared_ptr<core::GameContainer>& container) {
    auto root = core::ContainerHolder::Container();
    if (!root->IsRegistred<matchnet::match::MatchData>() || !root->IsRegistred<core::SignalBus>()) return;
    auto match = root->Resolve<matchnet::match::MatchData>();
    auto battle = std::make_unique<Battle>();
    battle->container = container;
    battle->bus = root->Resolve<core::SignalBus>();
    battle->mode = ModeName(match->GameModeIndex);
    battle->map = core::SceneTypes::Name(static_cast<core::SceneType>(match->GameMapIndex));
    battle->frames.reserve(60 * 600);
    std::string local;
    if (root->IsRegistred<matchnet::matchmaker::ClientMatchData>())
        local = root->Resolve<matchnet::matchmaker::ClientMatchData>()->LocalPlayer;
    if (match->ClientsData)
        for (size_t i = 0; i < match->ClientsData->size(); ++i) {
            const auto& client = (*match->ClientsData)[i];
            if (client && client->ClientId && *client->ClientId == local)
                battle->localUnit =
                    static_cast<std::int32_t>(i) * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
        }
    _Battle = std::move(battle);

    auto& bus = *_Battle->bus;
    bus.Subscribe<matchnet::GameStartedSignal>(
        [this](const std::shared_ptr<matchnet::GameStartedSignal>&) {
            if (_Battle->started >= 0) return;
            _Battle->started = _Battle->clock;
            _Print("match started: " + _Battle->mode + " on " + _Battle->map);
        },
        this);
    bus.Subscribe<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            if (!s.ReceiverId) return;
            const std::string victim = "unit " + std::to_string(s.ReceiverId->Id);
            _Print(s.KillerId ? "kill: unit " + std::to_string(s.KillerId->Id) + " killed " + victim
                              : victim + " died");
        },
        this);
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal& s) {
            if (_Battle->ended >= 0) return;
            _Battle->ended = _Battle->clock;
            _Battle->winner = s.WinnerTeamIndex;
            _Battle->reason = s.EndReason ? matchnet::protocol::ToString(*s.EndReason) : "";
            _Print("match ended: " +
                   (s.WinnerTeamIndex ? "team " + std::to_string(*s.WinnerTeamIndex) + " won"
                                      : std::string("draw")) +
                   (_Battle->reason.empty() ? "" : " (" + _Battle->reason + ")"));
        },
        this);
    matchnet::SubscribeToModeSnapshots(bus, this, [this](const auto& s) {
        if (s && s->Snapshot) OnSnapshot(*s->Snapshot);
    });
}

template <class T>
void HeadlessMatchReport::OnSnapshot(const T& snapshot) {
    // As the score bars: a team deathmatch is scored by the teams' kills.
    constexpr bool kills = std::is_same_v<T, matchnet::protocol::TeamDeathMatchModeSnapshot>;
    if (snapshot.TeamPointsSnapshots)
        for (const auto& team : *snapshot.TeamPointsSnapshots) {
            if (!team || !team->Id) continue;
            const auto& score = kills ? team->Kills : team->Points;
            if (score) _Battle->points[*team->Id] = *score;
        }
    if (snapshot.StatisticsSnapshot)
        for (const auto& unit : *snapshot.StatisticsSnapshot)
            if (unit && unit->Id && unit->Id->Id == _Battle->localUnit) {
                _Battle->kills = unit->Kills.value_or(0);
                _Battle->deaths = unit->Deaths.value_or(0);
                _Battle->assists = unit->Assists.value_or(0);
            }
}

void HeadlessMatchReport::Leave() {
    std::unique_ptr<Battle> battle = std::move(_Battle);
    if (battle->bus) battle->bus->UnSubscribeFromAll(this);
    if (battle->ended < 0) {
        _Print("left the battle before its end");
        return;
    }
    ++matchesEnded_;
    std::string score;
    for (const auto& [team, points] : battle->points)
        score += (score.empty() ? "" : ":") + std::to_string(points);
    const auto [median, max] = MedianAndMax(battle->frames);
    const double duration = battle->ended - (battle->started >= 0 ? battle->started : 0.0);
    _Print("match " + std::to_string(matchesEnded_) + ": " + battle->mode + " on " + battle->map + ", " +
           Seconds(duration) + " s, " +
           (battle->winner ? "winner team " + std::to_string(*battle->winner) : std::string("draw")) +
           ", score " + (score.empty() ? "-" : score) + ", kills " + std::to_string(battle->kills) +
           ", deaths " + std::to_string(battle->deaths) + ", assists " + std::to_string(battle->assists) +
           ", " + std::to_string(battle->frames.size()) + " frames, frame median " + Millis(median) +
           " ms, max " + Millis(max) + " ms");
}

}  // namespace fox::battle
