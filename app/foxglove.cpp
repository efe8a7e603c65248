// The headless client: the start scene's initializer runs the start-up lists against the back-end
// and the log server (embedded peers on loopback unless addresses are given), then the client runs
// on the engine's real-time loop (or --speed times faster) until --seconds, a signal or the last
// match asked for.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/FramePictures.h"
#include "app/HeadlessGame.h"
#include "app/HudPictures.h"
#include "core/di/Container.h"
#include "core/startup/InitializerBase.h"
#include "devtools/console/HeadlessConsole.h"
#include "engine/core/Engine.h"
#include "engine/time/PacedClock.h"
#include "engine/time/PacedRunner.h"
#include "engine/time/RealTimeRunner.h"
#include "engine/time/SystemClock.h"
#include "platform/room/EnetRoomLink.h"
#include "platform/room/IRoomClient.h"
#include "platform/store/ScriptedStore.h"

namespace {

using namespace fox;

// Set by the signal handler and polled by the main loop's condition. The handler does no more than
// this store, since printing or stopping the game there would not be signal-safe.
std::atomic<bool> g_stop{false};

void OnSignal(int) {
    g_stop = true;
}

// Shared by the embedded peers and the game. The flush after each line lets a reader of a pipe
// follow the progress as it happens.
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
    app.add_option("--seconds", seconds, "Run this long in wall-clock time, then exit (0: until a signal)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--backend", backendUrl,
                   "The back-end's API address (default: an embedded back-end peer)");
    app.add_option("--log-server", logServerUrl,
                   "The log server's address (default: an embedded log server peer)");
    // The option's handle is kept because --speed excludes it further down.
    auto* roomOption =
        app.add_option("--room", room, "The room server as HOST:PORT (default: an embedded room server)");
    std::string matchmaker;
    app.add_option("--matchmaker", matchmaker,
                   "The matchmaker as HOST:PORT (default: an embedded matchmaker)");
    std::string bundles;
    app.add_option("--bundles", bundles,
                   "The bundle server's base address (default: an embedded bundle server peer)");
    std::string analytics;
    app.add_option("--analytics", analytics,
                   "The analytics peer's base address (default: an embedded analytics peer)");
    bool play = false;
    app.add_flag("--play", play,
                 "Once the menu is loaded, search for a match as the battle button does, play it to its "
                 "end and search again");
    int matches = 0;
    app.add_option("--matches", matches, "Play this many matches (as --play), then exit")
        ->check(CLI::PositiveNumber);
    double speed = 1;
    app.add_option("--speed", speed,
                   "Run the client and the embedded room server and matchmaker this many times faster "
                   "than real time, with the same frame step, as far as the machine allows (default 1; not "
                   "with --room, "
                   "whose server keeps the wall clock)")
        ->check(CLI::PositiveNumber)
        ->excludes(roomOption);
    app.add_option("--content", content, "The game content folder")->check(CLI::ExistingDirectory);
    app.add_option("--data", data, "The persistent data folder (default: the environment's)");
    std::string audioLog;
    app.add_option("--audio-log", audioLog, "Write one line per sound started to this file");
    bool developer = false;
    app.add_flag("--dev", developer,
                 "Developer mode: stored on in the data folder's game settings, and the embedded back-end "
                 "and room server accept developer commands");
    bool noTutorial = false;
    app.add_flag("--no-tutorial", noTutorial,
                 "Start in the menu even when a new player's first battle (the initial tutorial) is due");
    std::vector<std::string> console;
    // Without allow_extra_args(false) a vector option would take several arguments in a row; here
    // each --console takes one line and is repeated for more.
    app.add_option("--console", console,
                   "A developer console line, run as typed once the menu is loaded (\"battle: LINE\" once a "
                   "battle has loaded, \"battle+N: LINE\" N seconds later); repeatable")
        ->allow_extra_args(false);
    std::string hudPng;
    app.add_option("--hud-png", hudPng,
                   "While a battle runs, write DIR/hud-<seconds>.png of the battle screen every 10 s");
    std::string framesDir;
    app.add_option("--frames", framesDir,
                   "While a battle runs, render its main camera at 480 x 270 once a second to "
                   "DIR/<match>-<second>.png");
    std::string consoleFile;
    app.add_option("--console-file", consoleFile, "Developer console lines from a file, one a line")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    // --matches alone is enough to play. PositiveNumber refuses 0, so a count of 0 means the
    // option was not given.
    if (matches > 0) play = true;
    if (!consoleFile.empty()) {
        try {
            // Lines from the file are added after the --console lines, whatever order the two
            // options had on the command line.
            for (std::string& line : devtools::HeadlessConsole::ReadFile(consoleFile))
                console.push_back(std::move(line));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "foxglove: %s\n", e.what());
            return 2;
        }
    }

    std::printf("foxglove %s\n", FOX_VERSION);
    // The version line heads each run; with --version the run ends here, before a signal handler,
    // peer or game exists.
    if (version) return 0;
    // Installed before the peers start, so a signal during the start-up sets the flag and the main
    // loop ends at its first check.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Faster than real time the client, the embedded room server and the matchmaker share one clock
    // that moves by frames; the back-end and every date keep the wall clock.
    std::shared_ptr<engine::PacedClock> paced = speed != 1 ? std::make_shared<engine::PacedClock>() : nullptr;
    // Declared outside both try blocks so that the peers outlive the game that uses them and can
    // be stopped after either outcome.
    std::unique_ptr<app::EmbeddedPeers> peers;
    try {
        app::EmbeddedPeers::Options options;
        options.content = content;
        // The braces fill the fields by position. All six are strings, so a swapped pair would
        // compile and send a peer the wrong address.
        options.given = {backendUrl, logServerUrl, room, matchmaker, bundles, analytics};
        options.print = PrintProgress;
        options.developer = developer;
        if (paced) {
            // Each lambda holds its own shared_ptr copy, which keeps the clock alive for as long
            // as a peer keeps the lambda. Both read the one clock the runner moves, so that room
            // and match times keep pace with the client.
            options.roomClock = [paced] { return paced->Milliseconds(); };
            options.matchmakerClock = [paced] { return std::chrono::milliseconds(paced->Milliseconds()); };
        }
        peers = std::make_unique<app::EmbeddedPeers>(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "foxglove: cannot start the embedded peers: %s\n", e.what());
        // Exit code 2 stands for exceptions and an unreadable console file; 1 is for a run that
        // started but did not reach what was asked.
        return 2;
    }

    int exitCode = 0;
    try {
        app::HeadlessGame::Options options;
        options.content = content;
        options.data = data;
        // One branch is converted by hand because shared_ptrs to two different clock classes give
        // the conditional no common type.
        options.clock =
            paced ? std::shared_ptr<engine::IClock>(paced) : std::make_shared<engine::SystemClock>();
        if (paced) {
            // The room link reads the server's clock against the client's own.
            options.container = std::make_shared<core::Container>();
            options.container->RegisterInstance<platform::room::IRoomClient>(
                std::shared_ptr<platform::room::IRoomClient>(
                    platform::room::MakeEnetRoomClient([paced] { return paced->Milliseconds(); })));
        }
        options.peers = peers->addresses();
        options.store = peers->store();
        options.adverts = peers->adverts();
        options.matches = matches;
        options.play = play;
        options.print = PrintProgress;
        options.audioLog = audioLog;
        options.developer = developer;
        options.initialTutorial = !noTutorial;
        options.console = console;
        options.consolePrint = [](const std::string& line) {
            std::printf("[console] %s\n", line.c_str());
            std::fflush(stdout);
        };
        app::HeadlessGame game(options);

        const auto started = std::chrono::steady_clock::now();
        // Wall-clock seconds since the game was created, whatever the speed. --seconds and the two
        // grace periods below are measured with it.
        auto elapsed = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
        engine::RealTimeRunner realTime(game.engine());
        std::unique_ptr<engine::PacedRunner> pacedRunner;
        if (paced) pacedRunner = std::make_unique<engine::PacedRunner>(game.engine(), *paced, speed);
        // Both runners sit behind one call, so the main loop and the two later waits go through
        // the same clock and speed. The waits need it too, since the engine must keep running
        // frames for anything to be sent.
        auto runWhile = [&](const std::function<bool()>& more) {
            if (pacedRunner)
                pacedRunner->RunWhile(more);
            else
                realTime.RunWhile(more);
        };
        // Game time is counted from here on the engine's clock, apart from elapsed(). At --speed 4
        // with --seconds 10 the loop ends after 10 wall-clock seconds, when the game clock has
        // moved about 40 seconds if the machine keeps up.
        const double clockStart = game.engine().clock().MonotonicSeconds();
        std::unique_ptr<app::HudPictures> pictures;
        if (!hudPng.empty()) pictures = std::make_unique<app::HudPictures>(hudPng);
        std::unique_ptr<app::FramePictures> frames;
        if (!framesDir.empty()) frames = std::make_unique<app::FramePictures>(framesDir);
        // Runs once a frame. The game is updated before the pictures are taken, so they show the
        // state after the update, and the last frame is still pictured because the result is only
        // returned afterwards.
        runWhile([&] {
            const double frame = pacedRunner ? pacedRunner->lastFrameSeconds() : realTime.lastFrameSeconds();
            const bool more =
                game.Update(game.engine().clock().MonotonicSeconds() - clockStart, frame, elapsed());
            if (pictures) pictures->Frame(game.engine().clock().MonotonicSeconds() - clockStart);
            if (frames) frames->Frame(game.engine().clock().MonotonicSeconds() - clockStart);
            // Ends on whichever comes first: the game wanting no more, a signal, or the time
            // limit. With --seconds 0 the limit does not apply.
            return more && !g_stop && (seconds <= 0 || elapsed() < seconds);
        });

        const core::StartUpOutcome& outcome = game.outcome();
        // Three outcomes are told apart: a start-up that failed, one still unfinished when the
        // loop ended, and a complete one. Only the last goes on to send commands and count
        // matches.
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
                // The wait ends as soon as nothing is pending, or after 5 wall-clock seconds.
                // Commands still unsent then bring a warning but leave the exit code alone.
                const double until = elapsed() + 5.0;
                runWhile([&] { return game.HasPendingCommands() && elapsed() < until; });
                if (game.HasPendingCommands()) std::printf("[warn] commands left unsent in the local log\n");
            }
            std::printf("[info] stopped after %.1f s%s\n", elapsed(),
                        game.LastLoaded().empty() ? "" : ", in the last scene loaded");
            // With --matches 3 and a time limit that ends the run after two, this prints "2 of 3
            // matches played" and the exit code is 1. A run stopped by a signal is not counted as
            // a failure.
            if (matches > 0 && !game.PlayedAll() && !g_stop) {
                std::fprintf(stderr, "foxglove: %d of %d matches played within %.1f s\n", game.MatchesEnded(),
                             matches, elapsed());
                exitCode = 1;
            }
        }
        // What the analytics peer has not taken yet gets a few more seconds; a peer that is down
        // costs the run nothing.
        if (game.AnalyticsWaiting() > 0) {
            // This also runs after a failed or incomplete start-up, so events from such a run get
            // their chance as well. It does not change the exit code.
            const double until = elapsed() + 3.0;
            runWhile([&] { return game.AnalyticsWaiting() > 0 && elapsed() < until; });
        }
        std::printf("analytics: %llu events delivered\n",
                    static_cast<unsigned long long>(game.AnalyticsDelivered()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "foxglove: %s\n", e.what());
        // Replaces a code set earlier in the block, so an exception during the final waits also
        // gives 2.
        exitCode = 2;
    }
    // The game and its runners are local to the try block and already destroyed here, also after
    // an exception, so no client is left using the peers when they stop.
    peers->Stop();
    return exitCode;
}
