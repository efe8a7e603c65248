#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "backend/signing/SigningConfigFile.h"
#include "peers/backend/BackendPeer.h"
#include "peers/link/MatchReportKeyFile.h"

namespace {

// The public half of a key from its file (`what`: "store", "advert"): 64 hexadecimal digits, blanks
// around them allowed. An error names the file, never what it holds.
fox::peers::link::PeerVerifyKey ReadPublicKeyFile(const std::string& path, const std::string& what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the " + what + " key file " + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    try {
        return fox::peers::link::PeerVerifyKey::FromHex(
            first == std::string::npos ? std::string() : text.substr(first, last - first + 1));
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error("the " + what + " key file " + path + " cannot be used: " + e.what());
    }
}

}  // namespace

// The development back-end on a loopback port. Serves until SIGINT or SIGTERM.
int main(int argc, char** argv) {
    CLI::App app{"foxglove-backend: the development back-end peer"};
    int port = 0;
    std::string data;
    app.add_option("--port", port, "Loopback port to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535));
    std::string content = FOX_CONTENT_DIR;
    app.add_option("--data", data, "Folder for the peer's database (kept in memory when not given)");
    app.add_option("--content", content,
                   "Content folder: definitions/ pages, sharedConfig.json and Config/SigningConfig.json")
        ->capture_default_str();
    bool developer = false;
    app.add_flag("--dev", developer, "Developer mode: replay the commands only developer tools send");
    std::string storeKey;
    app.add_option(
        "--store-key", storeKey,
        "File with the public half of the store key (64 hexadecimal digits), which signs the store's"
        " receipts; without it no pack bought for real money is granted");
    std::string adsKey;
    app.add_option(
        "--ads-key", adsKey,
        "File with the public half of the advert key (64 hexadecimal digits), which signs the advert"
        " network's outcomes; without it no advert reward is granted");
    CLI11_PARSE(app, argc, argv);

    // Wait for the stop signals on this thread; the server's threads inherit the mask.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try {
        // The signing key: FOXGLOVE_AUTH_KEY when set, else the content's signing asset, else the
        // development default, as the client chooses it.
        fox::backend::SigningConfigFile::Apply(
            (std::filesystem::path(content) / "Config" / "SigningConfig.json").string());
        // The versions the client of this content is built at, so that the peer replays its batches
        // and offers none of its definitions as newer.
        fox::peers::BackendPeer::Options options = fox::peers::BackendPeer::ContentOptions(content);
        options.port = port;
        options.dataDir = data;
        options.receivedCount = 0;  // a record of requests is for tests
        options.developerMode = developer;
        // The match host's reports count only with its signature: the public half of the key.
        options.matchHostKey = fox::peers::link::MatchReportKeyFile::ReadVerifyKey(content);
        if (!options.matchHostKey)
            std::fprintf(
                stderr, "foxglove-backend: no match report key (%s or %s): match reports are refused\n",
                fox::peers::link::MatchReportKeyFile::Variable, fox::peers::link::MatchReportKeyFile::Asset);
        if (!storeKey.empty()) options.storeKey = ReadPublicKeyFile(storeKey, "store");
        if (!adsKey.empty()) options.adsKey = ReadPublicKeyFile(adsKey, "advert");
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
