/*
 * Parses the command line, then does one of two jobs: with the pack subcommand it builds bundles
 * into a folder, lists the files written and exits, otherwise it serves a bundle folder. For
 * serving, the stop signals are blocked first, then the peer starts, and main sleeps in sigwait
 * until one of them arrives and stops the peer. A failed pack or start prints its reason to
 * standard error and gives exit code 1.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "peers/bundles/BundleServerPeer.h"
#include "services/assets/BundlePacker.h"

// The bundle server on a loopback port (serves until SIGINT or SIGTERM), and the packer of its bundles.
int main(int argc, char** argv) {
    CLI::App app{"foxglove-bundles: the development bundle server and its packer"};
    int port = 0;
    std::string root = FOX_CONTENT_DIR "/bundles";
    app.add_option("--port", port, "Loopback TCP port (0: any free port)")->check(CLI::Range(0, 65535));
    app.add_option("--root", root, "The bundle folder served (<root>/<version>/<file>)")
        ->check(CLI::ExistingDirectory);
    auto* pack = app.add_subcommand("pack", "Build the bundles of SRC (its Bundles.json) into OUT");
    std::string source;
    std::string out;
    std::string streamingAssets;
    pack->add_option("SRC", source, "The bundle sources")->required()->check(CLI::ExistingDirectory);
    pack->add_option("OUT", out, "The bundle folder to write")->required();
    pack->add_option("--streaming-assets", streamingAssets,
                     "Where the shipped bundles are copied (default: OUT/../StreamingAssets)");
    CLI11_PARSE(app, argc, argv);

    if (*pack) {
        const std::filesystem::path outDir(out);
        // With OUT given as build/bundles and no --streaming-assets this is build/StreamingAssets,
        // a sibling of the output folder.
        const std::filesystem::path shipped = streamingAssets.empty()
                                                  ? outDir.parent_path() / "StreamingAssets"
                                                  : std::filesystem::path(streamingAssets);
        std::vector<std::filesystem::path> written;
        std::string error;
        if (!fox::services::assets::BundlePacker::Pack(source, outDir, shipped, written, error)) {
            std::fprintf(stderr, "foxglove-bundles: %s\n", error.c_str());
            return 1;
        }
        for (const auto& file : written) std::printf("wrote %s\n", file.string().c_str());
        return 0;
    }

    // Blocked before Start because new threads inherit the mask: a thread with these signals
    // unblocked could take their default action and end the process before Stop runs.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    fox::peers::BundleServerPeer::Options options;
    options.port = port;
    options.root = root;
    options.keptRequests = 0;
    fox::peers::BundleServerPeer peer(options);
    try {
        peer.Start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "foxglove-bundles: %s\n", e.what());
        return 1;
    }
    std::printf("foxglove-bundles listening on %s\n", peer.baseUrl().c_str());
    // Piped output is block-buffered, so without the flush a reader would not learn the address,
    // or the port chosen for --port 0, while sigwait blocks.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stops, &signal);
    peer.Stop();
    return 0;
}
