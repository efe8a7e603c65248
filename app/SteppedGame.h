#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/HeadlessGame.h"

namespace fox::engine {
class CaptureLogSink;
class ManualClock;
class ManualStepper;
}  // namespace fox::engine
namespace fox::peers::room {
class InProcessRoomNetwork;
}

namespace fox::app {

// A copy of the sample game's content in `folder` whose matches last `seconds`.
void WriteContentWithMatchLength(const std::filesystem::path& folder, int seconds);

// The client and every peer in this process, on a clock that moves only by frames: the embedded
// back-end, log server and matchmaker (bots fill a match at once) and an in-process room server with
// the match host on the same clock. For tests and benchmarks of whole matches.
class SteppedGame {
public:
    struct Options {
        std::string content;
        std::string data;
        int matches = 1;
        // The mode the matchmaker gives a search for any mode; unset, it picks.
        std::optional<std::uint8_t> mode;
        // Units of the match, both teams; the player's team-mates and enemies are bots.
        int players = kPlayersPerMatch;
        PrintProgress print;
    };

    explicit SteppedGame(const Options& options);
    ~SteppedGame();
    SteppedGame(const SteppedGame&) = delete;
    SteppedGame& operator=(const SteppedGame&) = delete;

    HeadlessGame& game() { return *game_; }
    EmbeddedPeers& peers() { return *peers_; }
    peers::room::InProcessRoomNetwork& network() { return *network_; }
    engine::ManualClock& clock() { return *clock_; }
    // Everything the client's console printed.
    engine::CaptureLogSink& log() { return *log_; }
    engine::ManualStepper& stepper() { return *step_; }

    // One frame of `seconds` of clock time: the peers' answers so far, the room server's timers, the
    // client's frame after HeadlessGame::Update; false once that says the run is over.
    bool Frame(double seconds = 1.0 / 30.0);
    // Frames until the run is over or `limitSeconds` of clock time have passed; whether it is over.
    bool RunUntilDone(double limitSeconds);
    // Frames until every command has left or `limitSeconds` have passed; whether none is left.
    bool SendPendingCommands(double limitSeconds);

private:
    std::shared_ptr<engine::ManualClock> clock_;
    std::unique_ptr<peers::room::InProcessRoomNetwork> network_;
    std::unique_ptr<EmbeddedPeers> peers_;
    std::unique_ptr<HeadlessGame> game_;
    std::shared_ptr<engine::CaptureLogSink> log_;
    std::unique_ptr<engine::ManualStepper> step_;
    bool done_ = false;
    // The work of the last frame, as the report's frame times count it.
    double lastFrameSeconds_ = 0;
};

}  // namespace fox::app
