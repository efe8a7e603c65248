/*
 * Starts a room server on a UDP port, registers the match host in it and serves in the background
 * until a stop signal. The link for reporting matches is prepared first, so that a bad address or
 * key ends the run before the port is opened. The host is then started, given its match host and
 * only after that set running, while the main thread waits in sigwait.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "peers/http/HttpClient.h"
#include "peers/link/MatchReportKeyFile.h"
#include "peers/link/PeerLinkClient.h"
#include "peers/room/EnetRoomHost.h"
#include "peers/room/match/MatchHostPlugin.h"

// The development room server on a loopback UDP port. Serves until SIGINT or SIGTERM.
int main(int argc, char** argv) {
    CLI::App app{"foxglove-room: the development room server"};
    int port = 0;
    app.add_option("--port", port, "Loopback UDP port (0: any free port)")->check(CLI::Range(0, 65535));
    std::string content = FOX_CONTENT_DIR;
    app.add_option("--content", content, "The game content folder (the match host's maps)")
        ->check(CLI::ExistingDirectory);
    bool developer = false;
    app.add_flag("--developer", developer, "Developer mode: the plug-ins accept developer signals");
    std::string backend;
    app.add_option("--backend", backend,
                   "The back-end peer's API address (http://HOST:PORT/api) the match host reports each match "
                   "to, signed with the private half of the match report key (FOXGLOVE_MATCH_REPORT_KEY, "
                   "else the content's Config/MatchReportKey.json)");
    CLI11_PARSE(app, argc, argv);

    // Stays null without --backend, and also when --backend is given but no signing key is found;
    // the match host is registered with the null link in both cases.
    std::shared_ptr<fox::peers::link::PeerLinkClient> link;
    if (!backend.empty()) {
        fox::peers::http::HttpClient::Url url;
        if (!fox::peers::http::HttpClient::ParseUrl(backend, url)) {
            std::fprintf(stderr, "foxglove-room: --backend wants http://HOST:PORT/PATH\n");
            return 1;
        }
        try {
            if (auto key = fox::peers::link::MatchReportKeyFile::ReadSigningKey(content))
                link = std::make_shared<fox::peers::link::PeerLinkClient>(backend, *key);
        } catch (const std::invalid_argument& e) {
            std::fprintf(stderr, "foxglove-room: %s\n", e.what());
            return 1;
        }
    }

    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // Must come before the host starts threads, which inherit the mask; the signals then wait for
    // the sigwait below.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    fox::peers::room::RoomServerSettings settings;
    settings.Developer = developer;
    std::string error;
    auto host = fox::peers::room::EnetRoomHost::Start(static_cast<std::uint16_t>(port), settings, error);
    if (!host) {
        std::fprintf(stderr, "foxglove-room: %s\n", error.c_str());
        return 1;
    }
    // Registered before RunInBackground, so the match host is in place when the background serving
    // begins.
    host->WithServer([&content, &link](fox::peers::room::RoomServer& server) {
        fox::peers::matchhost::RegisterMatchHost(server, content, link);
        return 0;
    });
    host->RunInBackground();
    // The port is asked of the host because with --port 0 the number is known only after the
    // start.
    std::printf("foxglove-room listening on 127.0.0.1:%u\n", static_cast<unsigned>(host->Port()));
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stops, &signal);
    host->Stop();
    return 0;
}
