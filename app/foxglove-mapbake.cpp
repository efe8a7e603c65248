/*
 * Bakes files from the map folders under the content folder, either navigation files or, with
 * --minimap, minimap files. Main collects the scene names from the folder names, sorts them and
 * takes one of the two paths. Both paths hand their bytes to PutBakedFile, which writes them, or
 * under --check compares them with the file on disk and raises a shared stale count. The exit code
 * is 1 when a map cannot be read, a file cannot be written or the stale count is above zero.
 */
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
#include "battle/match-flow/spawn/MapSceneBuilder.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/settings/FGSettingsService.h"
#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "rendering/baking/MinimapBaker.h"

namespace {

namespace fs = std::filesystem;

// Writes a baked file, or with `check` compares it with the one there; false when it cannot be
// written, and a stale file counted.
bool PutBakedFile(const fs::path& path, const std::vector<std::uint8_t>& bytes, bool check, int& stale) {
    // Nothing on disk is touched in this branch. A missing file reads as an empty vector, so it
    // counts as stale whenever the bake gives at least one byte.
    if (check) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
        if (old != bytes) {
            std::printf("%s is not current\n", path.string().c_str());
            ++stale;
        }
        // A mismatch still returns true so that the caller goes on and one run names each stale
        // file, not just the first; the count decides the exit code at the end.
        return true;
    }
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open puts the stream in its fail state and turns the write into a no-op, so that
    // case ends up here too.
    if (!file) {
        std::fprintf(stderr, "foxglove-mapbake: cannot write %s\n", path.string().c_str());
        return false;
    }
    std::printf("%s: %zu bytes\n", path.string().c_str(), bytes.size());
    return true;
}

// The minimap pictures and configuration of every map whose look asks for a minimap bake.
int BakeMinimaps(const fs::path& content, const std::vector<std::string>& scenes, bool check) {
    auto clock = std::make_shared<fox::engine::ManualClock>();
    fox::engine::Engine::Options options;
    options.clock = clock;
    options.contentRoot = content;
    options.consoleToSpdlog = false;
    fox::engine::Engine engine(options);
    engine.MakeCurrent();
    // The scene settings follow the user settings' level: the defaults here.
    auto container = std::make_shared<fox::core::Container>();
    // The settings are registered and the container made current before the first map is built,
    // because building a scene looks them up.
    container->RegisterInstance(fox::core::FGSettingsService::Defaults());
    fox::core::ContainerHolder::SetContainer(container);
    const std::string maps = (content / "maps").string();
    int stale = 0;
    // The first map that fails to build ends the run, and files of the maps sorted before it have
    // already been written by then.
    for (const auto& scene : scenes) {
        fox::battle::MapScene built;
        try {
            built = fox::battle::MapSceneBuilder::Build(fox::matchnet::match::MapLayout::Read(maps, scene),
                                                        fox::battle::MapLook::Read(maps, scene));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "foxglove-mapbake: %s: %s\n", scene.c_str(), e.what());
            return 1;
        }
        auto* settings = built.Root->GetComponentInChildren<fox::ui::MinimapSettings>(true);
        // A map without minimap settings gives no files and is no error; its scene is still
        // destroyed below.
        if (settings)
            for (const auto& file : fox::rendering::MinimapBaker::Bake(scene, *settings))
                if (!PutBakedFile(content / file.Path, file.Bytes, check, stale)) return 1;
        // Each map's scene goes before the next one is built, so the engine holds one map at a
        // time.
        fox::engine::Object::DestroyImmediate(built.Root.get());
    }
    fox::core::ContainerHolder::SetContainer(nullptr);
    // Only the check branch of PutBakedFile raises the count, so a writing run that gets this far
    // returns 0.
    return stale == 0 ? 0 : 1;
}

}  // namespace

// Bakes the bots' navigation files of every map in the content folder: "Nodes/<scene>NodeData" and
// "Nodes/<scene>EditorInterestPointData"; with --minimap the minimap pictures and configurations of
// the maps whose look has minimap layers instead ("SceneData/<scene>/"). With --check it writes
// nothing and fails when a file differs from what the map gives.
int main(int argc, char** argv) {
    using fox::battle::Nodes::AINodeEditorStrings;
    using fox::battle::Nodes::MapNavigationBaker;
    CLI::App app{"foxglove-mapbake: the bots' navigation files and the minimaps from the maps"};
    std::string content = FOX_CONTENT_DIR;
    app.add_option("--content", content, "The game content folder")->check(CLI::ExistingDirectory);
    bool check = false;
    app.add_flag("--check", check, "Only compare the files with what the maps give");
    bool minimap = false;
    app.add_flag("--minimap", minimap, "Bake the minimap pictures and configurations instead");
    CLI11_PARSE(app, argc, argv);

    const fs::path maps = fs::path(content) / "maps";
    const fs::path out = fs::path(content) / "Nodes";
    std::vector<std::string> scenes;
    // Each direct subfolder of maps is one scene, named after the folder; loose files are passed
    // over.
    for (const auto& entry : fs::directory_iterator(maps))
        if (entry.is_directory()) scenes.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no specified order; sorting keeps the order of work and
    // output the same between runs.
    std::sort(scenes.begin(), scenes.end());
    if (minimap) return BakeMinimaps(content, scenes, check);
    // Skipped under --check, which must leave the content folder as it was.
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
        // Both files of a map are baked in memory before the first is compared or written. The
        // names here lack the .bytes ending, which is added when the path is put together below.
        const std::pair<std::string, std::vector<std::uint8_t>> files[] = {
            {scene + AINodeEditorStrings::NODE_DATA, MapNavigationBaker::NodeDataBytes(layout)},
            {scene + AINodeEditorStrings::EDITOR_INTEREST_POINT_DATA,
             MapNavigationBaker::InterestPointBytes(layout)}};
        for (const auto& [name, bytes] : files)
            if (!PutBakedFile(out / (name + ".bytes"), bytes, check, stale)) return 1;
    }
    return stale == 0 ? 0 : 1;
}
