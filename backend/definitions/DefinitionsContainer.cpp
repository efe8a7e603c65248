/*
 * Loads the game definitions and the localization table from resource folders when the asset is
 * read. ReadJson resolves both folder names and hands them to LoadPages, which fills new
 * containers and moves them into the members once both have loaded. The definitions may come from
 * a process-wide copy left by UseParsed instead of from the pages, so UseParsed must run before
 * the asset loads to have an effect on it.
 */
#include "backend/definitions/DefinitionsContainer.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/resources/ResourceStore.h"
#include "runtime/Json.h"
#include "shared-logic/definitions/DefinitionsLoader.h"

namespace fox::backend {
namespace {

std::string Folder(const nlohmann::json& data, const char* key) {
    const std::string raw =
        data.contains(key) ? data.at(key).get<std::string>() : DefinitionsContainer::kDefaultFolder;
    // The asset may only name folders inside the resources.
    std::string folder = engine::ResourceStore::Normalize(raw);
    // An empty name must stop here: joined to the root it would stand for the resources root
    // itself, and the pages would be looked for there.
    if (folder.empty())
        throw std::runtime_error(std::string(key) + " is no resource folder: \"" + raw + "\"");
    return folder;
}

// The set UseParsed gave, and the folder it was read from.
struct Parsed {
    std::filesystem::path folder;
    std::unique_ptr<shared::Definitions> definitions;
};

Parsed& TheParsed() {
    static Parsed parsed;
    return parsed;
}

// Compares the folders as file system entries, so two spellings of one folder match. A folder that
// does not exist ends in null rather than an exception, because the error goes to `ec`. The
// pointer is good until the next UseParsed.
const shared::Definitions* ParsedFrom(const std::filesystem::path& folder) {
    const Parsed& parsed = TheParsed();
    std::error_code ec;
    if (!parsed.definitions || !std::filesystem::equivalent(parsed.folder, folder, ec)) return nullptr;
    return parsed.definitions.get();
}

void Load(shared::DefinitionsPages& target, const std::filesystem::path& folder) {
    // An absent folder would read as a game without data.
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("no definitions folder " + folder.string());
    const shared::DefinitionsLoadResult result = shared::DefinitionsLoader::LoadFolder(target, folder);
    if (result.Loaded) return;
    std::string text = "definitions pages refused in " + folder.string();
    for (const std::string& error : result.Errors) text += "; " + error;
    throw std::runtime_error(text);
}

}  // namespace

void DefinitionsContainer::ReadJson(const nlohmann::json& data) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) throw std::runtime_error("no engine to read the definitions pages from");
    LoadPages(engine->resources().root(), Folder(data, "DefinitionsFolder"),
              Folder(data, "LocalizationFolder"));
}

void DefinitionsContainer::LoadPages(const std::filesystem::path& root, const std::string& definitionsFolder,
                                     const std::string& localizationFolder) {
    auto definitions = std::make_shared<shared::Definitions>();
    auto localization = std::make_shared<shared::LocalizationDefContainer>();
    if (const shared::Definitions* parsed = ParsedFrom(root / definitionsFolder)) {
        shared::DefinitionsLoader::CopyDefinitions(*parsed, *definitions);
    } else {
        Load(*definitions, root / definitionsFolder);
    }
    Load(*localization, root / localizationFolder);
    // Nothing above has touched the members, so a throw leaves the previous pair in place. Whoever
    // still holds the old pointers keeps the old objects.
    _Definitions = std::move(definitions);
    _localizationDefContainer = std::move(localization);
}

void DefinitionsContainer::UseParsed(const std::filesystem::path& folder, const shared::Definitions* parsed) {
    Parsed& kept = TheParsed();
    // Dropped before the new copy is made: if copying throws, no set is kept, rather than the old
    // one.
    kept.definitions.reset();
    if (!parsed) return;
    auto copy = std::make_unique<shared::Definitions>();
    shared::DefinitionsLoader::CopyDefinitions(*parsed, *copy);
    kept.folder = folder;
    kept.definitions = std::move(copy);
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::DefinitionsContainer)
