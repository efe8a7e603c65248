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

// What `foxglove` prints of each battle it plays: the stages as they come (match started, each kill,
// match ended) and, once the battle is left, one summary line: mode, map, duration, winner, score,
// the local player's kills, deaths and assists, frames and frame times.
class HeadlessMatchReport {
public:
    using Print = std::function<void(const std::string& line)>;

    explicit HeadlessMatchReport(Print print) : _Print(std::move(print)) {}
    ~HeadlessMatchReport();
    HeadlessMatchReport(const HeadlessMatchReport&) = delete;
    HeadlessMatchReport& operator=(const HeadlessMatchReport&) = delete;

    // Once a frame, with the seconds since the run began and the work of the last frame in seconds.
    void Update(double now, double frameSeconds);
    // Battles left after their end, each with its summary printed.
    int MatchesEnded() const { return matchesEnded_; }

    // The summary's median and maximum; both 0 without frames.
    static std::pair<double, double> MedianAndMax(std::vector<double> frames);

private:
    struct Battle {
        std::weak_ptr<core::GameContainer> container;
        std::shared_ptr<core::SignalBus> bus;
        std::string mode, map;
        std::int32_t localUnit = -1;
        std::vector<double> frames;
        double clock = 0, started = -1, ended = -1;
        std::optional<std::int32_t> winner;
        std::string reason;
        std::map<std::int32_t, std::int32_t> points;
        std::int32_t kills = 0, deaths = 0, assists = 0;
    };

    void Attach(const std::shared_ptr<core::GameContainer>& container);
    void Leave();
    template <class T>
    void OnSnapshot(const T& snapshot);

    Print _Print;
    std::unique_ptr<Battle> _Battle;
    int matchesEnded_ = 0;
};

}  // namespace fox::battle
