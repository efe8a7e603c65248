#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/common/navigation/MapNavigationBaker.h"
#include "battle/common/navigation/NodeRecords.h"
#include "match-network/protocol/maps/MapLayout.h"

// Bakes the bots' navigation files of every map in the content folder: "Nodes/<scene>NodeData" and
// "Nodes/<scene>EditorInterestPointData". With --check it writes nothing and fails when a file
// differs from what the map gives.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using fox::battle::Nodes::AINodeEditorStrings;
    using fox::battle::Nodes::MapNavigationBaker;
    CLI::App app{"foxglove-mapbake: the bots' navigation files from the maps"};
    std::string content = FOX_CONTENT_DIR;
    app.add_option("--content", content, "The game content folder")->check(CLI::ExistingDirectory);
    bool check = false;
    app.add_flag("--check", check, "Only compare the files with what the maps give");
    CLI11_PARSE(app, argc, argv);

    const fs::path maps = fs::path(content) / "maps";
    const fs::path out = fs::path(content) / "Nodes";
    std::vector<std::string> scenes;
    for (const auto& entry : fs::directory_iterator(maps))
        if (entry.is_directory()) scenes.push_back(entry.path().filename().string());
    std::sort(scenes.begin(), scenes.end());
    if (!check) fs::create_directories(out);
    int stale = 0;
    for (const auto& scene : scenes) {
        fox::matchnet::match::MapLayout layout;
        try {
            layout = fox::matchnet::match::MapLayout::Read(maps.string(), scene);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "foxglove-mapbake: %s\n", e.what());
            return 1;
        }
        const std::pair<std::string, std::vector<std::uint8_t>> files[] = {
            {scene + AINodeEditorStrings::NODE_DATA, MapNavigationBaker::NodeDataBytes(layout)},
            {scene + AINodeEditorStrings::EDITOR_INTEREST_POINT_DATA,
             MapNavigationBaker::InterestPointBytes(layout)}};
        for (const auto& [name, bytes] : files) {
            const fs::path path = out / (name + ".bytes");
            if (check) {
                std::ifstream in(path, std::ios::binary);
                const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)),
                                                    std::istreambuf_iterator<char>());
                if (old != bytes) {
                    std::printf("%s is not current\n", path.string().c_str());
                    ++stale;
                }
                continue;
            }
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            if (!file) {
                std::fprintf(stderr, "foxglove-mapbake: cannot write %s\n", path.string().c_str());
                return 1;
            }
            std::printf("%s: %zu bytes\n", path.string().c_str(), bytes.size());
        }
    }
    return stale == 0 ? 0 : 1;
}
