#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "backend/config/SharedConfig.h"

#include "backend/signing/MessageCoder.h"
#include "peers/backend/BackendPeer.h"

// The development back-end on a loopback port. Serves until SIGINT or SIGTERM.
int main(int argc, char** argv) {
    CLI::App app{"foxglove-backend: the development back-end peer"};
    int port = 0;
    std::string data;
    app.add_option("--port", port, "Loopback port to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535));
    std::string content = FOX_CONTENT_DIR;
    app.add_option("--data", data, "Folder for the peer's database (kept in memory when not given)");
    app.add_option("--content", content, "Content folder: definitions/ pages and sharedConfig.json")
        ->capture_default_str();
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
        options.receivedCount = 0;  // a record of requests is for tests
        options.definitionsDir = std::filesystem::path(content) / "definitions";
        // The definitions version the client is built with, so that it takes none of ours as newer.
        std::ifstream config(std::filesystem::path(content) / "sharedConfig.json", std::ios::binary);
        if (!config) throw std::runtime_error("cannot read " + content + "/sharedConfig.json");
        const std::string text((std::istreambuf_iterator<char>(config)), std::istreambuf_iterator<char>());
        options.definitionsVersion = static_cast<std::int32_t>(fox::backend::SharedConfig::FromJsonText(text)->DefinitionsVersion);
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
