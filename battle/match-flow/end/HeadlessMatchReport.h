#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/di/GameContainer.h"
#include "core/signals/SignalBus.h"

namespace fox::battle {

class TimeUiContextService;

// What `foxglove` prints of each battle it plays: the stages as they come (match started, the local
// unit's kills and deaths, match ended), a progress line every 30 s of match time (time left, score,
// kills so far, and the captures of each team in control points) and, once the battle is left, one
// summary line: mode, map, match time and the wall time it took (the speed reached), winner, score,
// each team's captures, the local unit's kills, deaths, assists, hits and walk, frames and frame times.
class HeadlessMatchReport {
public:
    using Print = std::function<void(const std::string& line)>;

    static constexpr double kProgressEverySeconds = 30.0;

    // A unit's part in a match, as the last snapshot gave it.
    struct UnitResult {
        std::int32_t team = 0;
        std::int32_t kills = 0, deaths = 0, assists = 0;
    };
    // One match as the summary line gives it.
    struct Summary {
        std::string mode, map;
        double matchSeconds = 0, wallSeconds = 0;
        std::optional<std::int32_t> winner;
        // By team index, every team of the match.
        std::map<std::int32_t, std::int32_t> points, captures;
        std::int32_t localUnit = -1;
        // The local unit's shots that hurt an enemy, and the metres it walked.
        std::int32_t hits = 0;
        float walked = 0;
        // By unit id, the local unit's included.
        std::map<std::int32_t, UnitResult> units;
        const UnitResult* Local() const {
            auto it = units.find(localUnit);
            return it == units.end() ? nullptr : &it->second;
        }
    };

    explicit HeadlessMatchReport(Print print) : _Print(std::move(print)) {}
    ~HeadlessMatchReport();
    HeadlessMatchReport(const HeadlessMatchReport&) = delete;
    HeadlessMatchReport& operator=(const HeadlessMatchReport&) = delete;

    // Once a frame, with the seconds of the run's clock since it began, the wall seconds since then
    // (the same in a real-time run) and the work of the last frame in wall seconds.
    void Update(double now, double wall, double frameSeconds);
    // Battles left after their end, each with its summary printed.
    int MatchesEnded() const { return matchesEnded_; }
    // Those battles' summaries, in order.
    const std::vector<Summary>& Matches() const { return matches_; }

    // The summary's median and maximum; both 0 without frames.
    static std::pair<double, double> MedianAndMax(std::vector<double> frames);

private:
    struct Battle {
        std::weak_ptr<core::GameContainer> container;
        std::shared_ptr<core::SignalBus> bus;
        std::weak_ptr<TimeUiContextService> timer;
        Summary summary;
        bool points = false;
        std::vector<double> frames;
        double clock = 0, wall = 0, started = -1, ended = -1, wallStarted = 0, wallEnded = 0;
        double nextProgress = kProgressEverySeconds;
        std::string reason;
        std::int32_t kills = 0;
        // Each point's owner as the last capture signal said.
        std::map<std::int32_t, std::optional<std::int32_t>> owners;
    };

    void Attach(const std::shared_ptr<core::GameContainer>& container);
    void Leave();
    void Progress();
    template <class T>
    void OnSnapshot(const T& snapshot);
    std::string LocalName(std::int32_t unit) const;

    Print _Print;
    std::unique_ptr<Battle> _Battle;
    int matchesEnded_ = 0;
    std::vector<Summary> matches_;
};

}  // namespace fox::battle
