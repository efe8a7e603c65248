#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "backend/signing/MessageCoder.h"
#include "peers/backend/BackendPeer.h"

// The development back-end on a loopback port. Serves until SIGINT or SIGTERM.
int main(int argc, char** argv) {
    CLI::App app{"foxglove-backend: the development back-end peer"};
    int port = 0;
    std::string data;
    app.add_option("--port", port, "Loopback port to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--data", data, "Folder for the peer's files");
    CLI11_PARSE(app, argc, argv);

    // Wait for the stop signals on this thread; the server's threads inherit the mask.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try {
        // The signing key: FOXGLOVE_AUTH_KEY when set, else the development default.
        fox::backend::MessageCoder::Configure(nullptr);
        fox::peers::BackendPeer::Options options;
        options.port = port;
        options.dataDir = data;
        fox::peers::BackendPeer peer(options);
        peer.Start();
        std::printf("foxglove-backend listening on %s\n", peer.baseUrl().c_str());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stops, &signal);
        peer.Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "foxglove-backend: %s\n", e.what());
        return 1;
    }
    return 0;
}
