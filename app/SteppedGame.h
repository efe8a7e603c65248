#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"

namespace fox::engine {
class CaptureLogSink;
class ManualClock;
class ManualStepper;
}  // namespace fox::engine
namespace fox::peers::matchhost {
class MatchHostPlugin;
}
namespace fox::peers::room {
class InProcessRoomNetwork;
}

namespace fox::app {

// A copy of the sample game's content in `folder` whose matches last `seconds`.
void WriteContentWithMatchLength(const std::filesystem::path& folder, int seconds);
// The matches of the content in `folder` last `seconds`.
void SetMatchLength(const std::filesystem::path& folder, int seconds);

// The client (or several) and every peer in this process, on a clock that moves only by frames: the
// embedded back-end, log server and matchmaker and an in-process room server with the match host on
// the same clock. For tests and benchmarks of whole matches.
class SteppedGame {
public:
    struct Options {
        std::string content;
        std::string data;
        int matches = 1;
        // The mode the matchmaker gives a search for any mode; unset, it picks.
        std::optional<std::uint8_t> mode;
        // The map the matchmaker gives a match whose players all list it; unset, it draws.
        std::optional<std::uint8_t> map;
        // Units of the match, both teams; the places no client takes are bots'.
        int players = kPlayersPerMatch;
        PrintProgress print;
        // Clients of one match, each with its own engine, container, device and profile (client i > 0
        // keeps its data in "<data>/client<i>"); each client's unit is driven as a bot. With more
        // than one, the matchmaker (on the stepped clock) waits `botFillMs` before bots fill a match,
        // so that the clients, which search within a few frames of each other, meet in one.
        int clients = 1;
        int botFillMs = 2000;
        // Each client after the first starts its search only once the one before it has been in its
        // battle: with botFillMs 0 every client gets a match, and a room, of its own.
        bool staggerSearches = false;
        // The room server: in-process, or the ENet one on loopback in its own thread; both on the
        // stepped clock.
        bool enet = false;
        // With the ENet room server the clock keeps pace with the wall clock, this many times faster,
        // so that the datagrams' real travel times stay small against the frames.
        double speed = 1;
        // The bundle server's address; empty: an embedded one.
        std::string bundles;
        // How many of its latest requests the embedded back-end keeps (peers().backend()->received()).
        std::size_t backendRequestsKept = 0;
        // Developer mode for the first client and the back-end, and the first client's console lines
        // (HeadlessGame::Options).
        bool developer = false;
        std::vector<std::string> console;
        // The new player's initial tutorial first (its point-capture battle is then the first match);
        // off, each client starts in the menu and plays the matchmaker's modes from the first match.
        bool initialTutorial = false;
        std::function<void(const std::string&)> consolePrint;
    };

    explicit SteppedGame(const Options& options);
    ~SteppedGame();
    SteppedGame(const SteppedGame&) = delete;
    SteppedGame& operator=(const SteppedGame&) = delete;

    // The first client; Activate(client) before anything that reads the process's current client.
    HeadlessGame& game(int client = 0) { return *clients_[client].game; }
    int clients() const { return static_cast<int>(clients_.size()); }
    // Makes `client` the process's current one (rt::ClientContext, its engine) and returns it.
    HeadlessGame& Activate(int client);
    EmbeddedPeers& peers() { return *peers_; }
    // The in-process room network; null with `enet`.
    peers::room::InProcessRoomNetwork& network() { return *network_; }
    engine::ManualClock& clock() { return *clock_; }
    // The match host of the last room the in-process server made (null before one, and with `enet`);
    // it lives as long as its room.
    peers::matchhost::MatchHostPlugin* host() { return host_; }
    // Everything a client's console printed.
    engine::CaptureLogSink& log(int client = 0) { return *clients_[client].log; }
    // The first client's engine on the clock.
    engine::ManualStepper& stepper() { return *step_; }

    // One frame of `seconds` of clock time: the peers' answers so far, the room server's timers, each
    // client's frame after its HeadlessGame::Update; false once every client's run is over.
    bool Frame(double seconds = 1.0 / 30.0);
    // From now on the client plays no more (no search, no button pressed) and its run counts as
    // over; its frames still run.
    void StopPlaying(int client) { clients_[client].done = true; }
    // Frames until the run is over or `limitSeconds` of clock time have passed; whether it is over.
    bool RunUntilDone(double limitSeconds);
    // Frames until every command has left or `limitSeconds` have passed; whether none is left.
    bool SendPendingCommands(double limitSeconds);
    // Ends the client's game and starts it again over its data folder, as a player restarts the app;
    // the peers keep running. The new game plays the matches the options ask for.
    HeadlessGame& Restart(int client);

private:
    struct Client {
        std::unique_ptr<HeadlessGame> game;
        std::shared_ptr<engine::CaptureLogSink> log;
        bool done = false;
        // The work of its last frame, as the report's frame times count it.
        double lastFrameSeconds = 0;
        bool wasInBattle = false;
    };
    bool AllDone() const;
    // Whether every client has its battle loaded (each one made current in turn).
    bool AllInBattle();
    Client MakeClient(int i);

    Options options_;
    std::shared_ptr<engine::ManualClock> clock_;
    // The clock in milliseconds for the matchmaker's threads.
    std::shared_ptr<std::atomic<std::int64_t>> clockMs_ = std::make_shared<std::atomic<std::int64_t>>(0);
    std::unique_ptr<peers::room::InProcessRoomNetwork> network_;
    std::unique_ptr<EmbeddedPeers> peers_;
    std::vector<Client> clients_;
    peers::matchhost::MatchHostPlugin* host_ = nullptr;
    // Wall time since the run began, for the match report's speed.
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    // Over ENet the clock keeps pace with the wall clock from here.
    std::optional<std::chrono::steady_clock::time_point> wallStart_;
    double speed_ = 1;
    std::unique_ptr<engine::ManualStepper> step_;
};

}  // namespace fox::app
