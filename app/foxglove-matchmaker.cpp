/*
 * Reads the match settings from the command line, loads the bots' key and items, then runs the
 * matchmaker server until a stop signal. The order matters: the settings must be complete before
 * Start takes them, and the signals must be blocked before it so that sigwait can receive them.
 * Bad content or a failed start ends the run with exit code 1.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "match-network/protocol/loadout/ContentLoadout.h"
#include "peers/link/MatchmakerKeyFile.h"
#include "peers/matchmaker/MatchmakerServer.h"

// The development matchmaker on a loopback TCP port. Serves until SIGINT or SIGTERM.
int main(int argc, char** argv) {
    CLI::App app{"foxglove-matchmaker: the development matchmaker"};
    int port = 0;
    fox::peers::matchmaker::MatchmakerServerSettings settings;
    // The option is bound to a plain int of milliseconds that starts at the setting's own default,
    // so leaving --bot-wait-ms out changes nothing when it is written back after parsing.
    int botWaitMs = static_cast<int>(settings.BotFillWait.count());
    app.add_option("--port", port, "Loopback TCP port (0: any free port)")->check(CLI::Range(0, 65535));
    app.add_option("--players", settings.PlayersPerMatch, "Players per match")->check(CLI::Range(1, 64));
    app.add_option("--teams", settings.Teams, "Teams per match")->check(CLI::Range(1, 16));
    app.add_option("--bot-wait-ms", botWaitMs, "Wait before bots fill a match")
        ->check(CLI::Range(0, 3600000));
    std::string content = FOX_CONTENT_DIR;
    app.add_option("--content", content,
                   "The game content folder: the bots' items are built from its definitions and signed for "
                   "the match host with the private half of the matchmaker key (FOXGLOVE_MATCHMAKER_KEY, "
                   "else the content's Config/MatchmakerKey.json); without a key the bots come without items")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    settings.BotFillWait = std::chrono::milliseconds(botWaitMs);
    try {
        settings.BotKey = fox::peers::link::MatchmakerKeyFile::ReadSigningKey(content);
        // The bots' items are loaded only when there is a key to sign them with; otherwise
        // BotLoadouts keeps its default.
        if (settings.BotKey) settings.BotLoadouts = fox::matchnet::loadout::ContentLoadout::Load(content);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "foxglove-matchmaker: %s\n", e.what());
        return 1;
    }

    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // Threads started from here on inherit the mask, so SIGINT or SIGTERM stays pending for
    // sigwait and does not kill the process.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    std::string error;
    auto server =
        fox::peers::matchmaker::MatchmakerServer::Start(static_cast<std::uint16_t>(port), settings, error);
    if (!server) {
        std::fprintf(stderr, "foxglove-matchmaker: %s\n", error.c_str());
        return 1;
    }
    std::printf("foxglove-matchmaker listening on 127.0.0.1:%u\n", static_cast<unsigned>(server->Port()));
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stops, &signal);
    server->Stop();
    return 0;
}
