#include <CLI/CLI.hpp>

#include <cstdio>

#include "runtime/Object.h"

int main(int argc, char** argv) {
    CLI::App app{"foxglove: the headless game client"};
    bool version = false;
    app.add_flag("--version", version, "Print the version and exit");
    CLI11_PARSE(app, argc, argv);

    std::printf("foxglove %s\n", FOX_VERSION);
    if (version) return 0;
    std::printf("runtime: %zu registered types\n", fox::rt::Type::All().size());
    return 0;
}
