// The headless client: the start scene's initializer runs the start-up lists against the back-end
// and the log server (embedded peers on loopback unless addresses are given), then the client runs
// on the engine's real-time loop until --seconds, a signal or the last match asked for.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/HeadlessGame.h"
#include "core/startup/InitializerBase.h"
#include "engine/core/Engine.h"
#include "engine/time/RealTimeRunner.h"
#include "engine/time/SystemClock.h"

namespace {

using namespace fox;

std::atomic<bool> g_stop{false};

void OnSignal(int) {
    g_stop = true;
}

void PrintProgress(bool error, const std::string& text) {
    std::printf("[%s] %s\n", error ? "error" : "info", text.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"foxglove: the headless game client"};
    bool version = false;
    double seconds = 0;
    std::string backendUrl;
    std::string logServerUrl;
    std::string room;
    std::string content = FOX_CONTENT_DIR;
    std::string data;
    app.add_flag("--version", version, "Print the version and exit");
    app.add_option("--seconds", seconds, "Run this long, then exit (0: until a signal)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--backend", backendUrl,
                   "The back-end's API address (default: an embedded back-end peer)");
    app.add_option("--log-server", logServerUrl,
                   "The log server's address (default: an embedded log server peer)");
    app.add_option("--room", room, "The room server as HOST:PORT (default: an embedded room server)");
    std::string matchmaker;
    app.add_option("--matchmaker", matchmaker,
                   "The matchmaker as HOST:PORT (default: an embedded matchmaker)");
    std::string bundles;
    app.add_option("--bundles", bundles,
                   "The bundle server's base address (default: an embedded bundle server peer)");
    bool play = false;
    app.add_flag("--play", play,
                 "Once the menu is loaded, search for a match as the battle button does, play it to its "
                 "end and search again");
    int matches = 0;
    app.add_option("--matches", matches, "Play this many matches (as --play), then exit")
        ->check(CLI::PositiveNumber);
    app.add_option("--content", content, "The game content folder")->check(CLI::ExistingDirectory);
    app.add_option("--data", data, "The persistent data folder (default: the environment's)");
    CLI11_PARSE(app, argc, argv);
    if (matches > 0) play = true;

    std::printf("foxglove %s\n", FOX_VERSION);
    if (version) return 0;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::unique_ptr<app::EmbeddedPeers> peers;
    try {
        app::EmbeddedPeers::Options options;
        options.content = content;
        options.given = {backendUrl, logServerUrl, room, matchmaker, bundles};
        options.print = PrintProgress;
        peers = std::make_unique<app::EmbeddedPeers>(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "foxglove: cannot start the embedded peers: %s\n", e.what());
        return 2;
    }

    int exitCode = 0;
    try {
        app::HeadlessGame::Options options;
        options.content = content;
        options.data = data;
        options.clock = std::make_shared<engine::SystemClock>();
        options.peers = peers->addresses();
        options.matches = matches;
        options.play = play;
        options.print = PrintProgress;
        app::HeadlessGame game(options);

        const auto started = std::chrono::steady_clock::now();
        auto elapsed = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
        engine::RealTimeRunner runner(game.engine());
        runner.RunWhile([&] {
            const bool more = game.Update(elapsed(), runner.lastFrameSeconds());
            return more && !g_stop && (seconds <= 0 || elapsed() < seconds);
        });

        const core::StartUpOutcome& outcome = game.outcome();
        if (outcome.IsFailed()) {
            std::fprintf(stderr, "foxglove: start-up failed: %s\n", outcome.error.c_str());
            exitCode = 1;
        } else if (!outcome.IsComplete()) {
            // A back-end that never answers keeps the login waiting; that is no success either.
            const std::string reason = game.IncompleteReason();
            std::fprintf(stderr, "foxglove: the start-up did not complete within %.1f s%s%s\n", elapsed(),
                         reason.empty() ? "" : ": ", reason.c_str());
            exitCode = 1;
        } else {
            // Send what the player did before leaving, for at most a few seconds.
            if (game.HasPendingCommands()) {
                std::printf("[info] syncing pending commands\n");
                game.SendCommandsAtOnce();
                const double until = elapsed() + 5.0;
                runner.RunWhile([&] { return game.HasPendingCommands() && elapsed() < until; });
                if (game.HasPendingCommands()) std::printf("[warn] commands left unsent in the local log\n");
            }
            std::printf("[info] stopped after %.1f s%s\n", elapsed(),
                        game.LastLoaded().empty() ? "" : ", in the last scene loaded");
            if (matches > 0 && !game.PlayedAll() && !g_stop) {
                std::fprintf(stderr, "foxglove: %d of %d matches played within %.1f s\n", game.MatchesEnded(),
                             matches, elapsed());
                exitCode = 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "foxglove: %s\n", e.what());
        exitCode = 2;
    }
    peers->Stop();
    return exitCode;
}
