/*
 * Finds assets by normalized path and remembers them in one cache, whose keys start with a letter
 * for the kind of asset. A load tries a registered prefab first, then a JSON data asset, then a
 * text asset, moving on when a step yields nothing of the wanted type. Asynchronous requests wait
 * in a queue and go through the same Load when ProcessRequests runs. The world owns the loaded
 * objects; an entry whose Ref gives null counts as not loaded, and the asset is made again.
 */
#include "engine/resources/ResourceStore.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/GameObject.h"

namespace fox::engine {

namespace fs = std::filesystem;

namespace {

// The limit is inclusive: a file of exactly 67,108,864 bytes is still read.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;
// The order is a priority: with both a.json and a.txt present, "a" means a.json. "json" must stay
// first, because FindFile with jsonOnly looks at the first entry alone.
constexpr const char* kTextExtensions[] = {"json", "txt", "bytes", "csv", "tsv", "xml",
                                           "yaml", "yml", "html",  "htm", "fnt", "md"};

std::string LastSegment(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Leaves `out` untouched on failure. The last resize trims it to the bytes really read, in case
// the file shrank after its size was taken.
bool ReadWhole(const fs::path& file, std::string& out) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec || size > kMaxFileBytes) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.resize(static_cast<size_t>(size));
    in.read(out.data(), static_cast<std::streamsize>(size));
    out.resize(static_cast<size_t>(in.gcount()));
    return true;
}

// Expects the extension without its dot and compares case-sensitively.
bool IsTextExtension(const std::string& ext) {
    for (const char* e : kTextExtensions) {
        if (ext == e) return true;
    }
    return false;
}

}  // namespace

ResourceStore::ResourceStore(Engine& engine) : engine_(engine), root_("content") {}

// Strips slashes at both ends, then checks segment by segment: "/Ui/Hud/" gives "Ui/Hud", while
// "Ui//Hud" and "Ui/../Hud" give an empty string.
std::string ResourceStore::Normalize(std::string_view path) {
    std::string out;
    size_t i = 0;
    while (i < path.size() && path[i] == '/') ++i;  // resource paths are relative to the root
    size_t end = path.size();
    while (end > i && path[end - 1] == '/') --end;
    std::string_view rest = path.substr(i, end - i);
    while (!rest.empty()) {
        size_t cut = rest.find('/');
        std::string_view seg = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        if (seg.empty() || seg == "." || seg == "..") return {};
        for (char c : seg) {
            // On Windows a backslash separates folders and a colon can name a drive, so either
            // could lead out of the root.
            if (c == '\0' || c == '\\' || c == ':') return {};
        }
        if (!out.empty()) out.push_back('/');
        out.append(seg);
    }
    return out;
}

// An unusable path or empty builder is ignored. Registering a path again replaces its builder, but
// a template already built stays cached.
void ResourceStore::RegisterPrefab(std::string_view path, PrefabBuilder builder) {
    std::string p = Normalize(path);
    if (p.empty() || !builder) return;
    prefabs_[p] = std::move(builder);
}

bool ResourceStore::HasPrefab(std::string_view path) const {
    return prefabs_.count(Normalize(path)) > 0;
}

Object* ResourceStore::Load(std::string_view path, const rt::Type& type) {
    std::string p = Normalize(path);
    if (p.empty()) return nullptr;
    // A prefab that cannot supply the type does not end the search; a file at the same path still
    // may.
    if (prefabs_.count(p)) {
        if (Object* o = LoadPrefab(p, type)) return o;
    }
    return LoadFile(p, type);
}

Object* ResourceStore::LoadPrefab(const std::string& path, const rt::Type& type) {
    // True for GameObject and its bases, so asking for Object gives the root itself. Component
    // types and interfaces are looked up on the root instead.
    const bool wantsObject = type.IsAssignableFrom(rt::TypeOf<GameObject>());
    const bool wantsComponent = type.IsInterface() || rt::TypeOf<Component>().IsAssignableFrom(type);
    // Leaving here keeps a request for, say, a TextAsset from building the template for nothing.
    if (!wantsObject && !wantsComponent) return nullptr;
    const std::string key = "P" + path;
    GameObject* root = nullptr;
    if (auto it = cache_.find(key); it != cache_.end()) root = dynamic_cast<GameObject*>(it->second.get());
    if (!root) {
        World& world = engine_.world();
        // Each BeginPrefabBuild needs its EndPrefabBuild, on the throwing path too. A builder that
        // throws has its half-built tree destroyed and not cached, so the next load runs it again.
        world.BeginPrefabBuild();
        root = world.CreateGameObject(LastSegment(path), nullptr);
        try {
            prefabs_.at(path)(*root);
        } catch (...) {
            world.EndPrefabBuild();
            engine_.console().LogException(std::current_exception(), nullptr, "prefab builder " + path);
            world.DestroyImmediate(root);
            return nullptr;
        }
        world.EndPrefabBuild();
        // Cached before the component lookup, so a type the root lacks does not cause a rebuild
        // next time.
        cache_[key] = Ref<Object>(root);
    }
    if (wantsObject) return root;
    return root->GetComponent(type);
}

fs::path ResourceStore::FindFile(const std::string& path, bool jsonOnly) const {
    std::error_code ec;
    for (const char* ext : kTextExtensions) {
        // The extension is appended, not replaced, so a dot in the name survives: "v1.2" looks for
        // "v1.2.json".
        fs::path f = root_ / (path + "." + ext);
        if (fs::is_regular_file(f, ec)) return f;
        if (jsonOnly) break;
    }
    return {};
}

Object* ResourceStore::LoadFile(const std::string& path, const rt::Type& type) {
    const rt::Type& so = rt::TypeOf<ScriptableObject>();
    const bool textOk = type.IsAssignableFrom(rt::TypeOf<TextAsset>());
    // Accepts data asset classes, their bases and interfaces. Object passes this test and textOk,
    // so a JSON file that names no class falls through and loads as text.
    const bool dataOk = so.IsAssignableFrom(type) || type.IsAssignableFrom(so) || type.IsInterface();
    if (dataOk && &type != &rt::TypeOf<TextAsset>()) {
        fs::path json = FindFile(path, true);
        if (!json.empty()) {
            if (Object* o = LoadData(path, json, type)) return o;
        }
    }
    if (!textOk) return nullptr;
    fs::path file = FindFile(path, false);
    return file.empty() ? nullptr : LoadText(path, file);
}

Object* ResourceStore::LoadData(const std::string& path, const fs::path& file, const rt::Type& type) {
    const std::string key = "D" + path;
    if (auto it = cache_.find(key); it != cache_.end()) {
        // A cached asset of another type answers null instead of being read again, which keeps one
        // data object per path.
        if (Object* cached = it->second.get())
            return type.IsAssignableFrom(cached->GetType()) ? cached : nullptr;
    }
    std::string text;
    if (!ReadWhole(file, text)) {
        engine_.console().Log(LogType::Error, "Resources: cannot read " + path);
        return nullptr;
    }
    const rt::Type& so = rt::TypeOf<ScriptableObject>();
    // Only a constructible data asset class can stand in for a missing "$type"; a request for
    // Object or an interface needs the file to name its class.
    const rt::Type* fallback = so.IsAssignableFrom(type) && type.HasFactory() ? &type : nullptr;
    std::string error;
    ScriptableObject* adopted =
        ScriptableObject::FromJson(text, LastSegment(path), fallback, path, engine_, error);
    if (!adopted) {
        if (!error.empty()) engine_.console().Log(LogType::Error, "Resources: " + error);
        return nullptr;  // plain JSON: a text asset at most
    }
    // Stored even when the type check below fails, so a later load with the fitting type gets this
    // same object.
    cache_[key] = Ref<Object>(adopted);
    return type.IsAssignableFrom(adopted->GetType()) ? adopted : nullptr;
}

Object* ResourceStore::LoadText(const std::string& path, const fs::path& file) {
    // Text has its own key letter, so one JSON file can be cached both as data and as text.
    const std::string key = "T" + path;
    if (auto it = cache_.find(key); it != cache_.end()) {
        if (Object* cached = it->second.get()) return cached;
    }
    std::string contents;
    if (!ReadWhole(file, contents)) {
        engine_.console().Log(LogType::Error, "Resources: cannot read " + path);
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>(std::move(contents));
    asset->set_name(LastSegment(path));
    Object* adopted = engine_.world().AdoptLoose(std::move(asset));
    cache_[key] = Ref<Object>(adopted);
    return adopted;
}

std::vector<Object*> ResourceStore::LoadAll(std::string_view folder, const rt::Type& type) {
    std::vector<Object*> out;
    std::string p = Normalize(folder);
    // Tells a request for the whole root from a refused path: "" and "/" go on with an empty `p`,
    // while "../x" returns nothing.
    if (p.empty() && !folder.empty() && folder.find_first_not_of('/') != std::string_view::npos) return out;
    std::error_code ec;
    fs::path dir = p.empty() ? root_ : root_ / p;
    if (fs::is_directory(dir, ec)) {
        // The set sorts the paths and merges files that differ only in extension: a.json and a.txt
        // both become "a", loaded once.
        std::set<std::string> paths;
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string ext = it->path().extension().string();
            if (ext.size() < 2 || !IsTextExtension(ext.substr(1))) continue;
            fs::path rel = fs::relative(it->path(), root_, ec);
            if (ec) continue;
            rel.replace_extension();
            paths.insert(rel.generic_string());
        }
        for (const std::string& rel : paths) {
            if (Object* o = Load(rel, type)) out.push_back(o);
        }
    } else if (!p.empty()) {
        // The path names no folder, so it is tried as a single asset. LoadFile is used rather than
        // Load because the loop below adds the prefab at this path.
        if (Object* o = LoadFile(p, type)) out.push_back(o);
    }
    for (const auto& [path, builder] : prefabs_) {
        // The added slash keeps the match to whole segments: "Ui" takes "Ui" and "Ui/Hud" but not
        // "UiOld/Hud".
        if (!p.empty() && path != p && path.rfind(p + "/", 0) != 0) continue;
        if (Object* o = LoadPrefab(path, type)) out.push_back(o);
    }
    return out;
}

std::shared_ptr<ResourceRequest> ResourceStore::LoadAsync(std::string_view path, const rt::Type& type) {
    auto request = std::make_shared<ResourceRequest>();
    // The path is copied because the caller's view may end before the load runs. The type is kept
    // by address and must outlive the request.
    requests_.push_back(Pending{std::string(path), &type, request});
    return request;
}

void ResourceStore::ProcessRequests() {
    std::vector<Pending> now;
    // Swapping the queue out first lets a load queue further requests without disturbing this
    // loop; they wait for the next call.
    now.swap(requests_);
    for (Pending& r : now) {
        try {
            r.request->set_asset(Load(r.path, *r.type));
            r.request->Complete();
        } catch (...) {
            // A throw is logged per request, so the remaining ones still run.
            engine_.console().LogException(std::current_exception(), nullptr,
                                           "Resources.LoadAsync " + r.path);
        }
    }
}

void ResourceStore::UnloadAsset(Object* asset) {
    if (!asset || asset->IsDestroyed()) return;
    if (dynamic_cast<GameObject*>(asset) || dynamic_cast<Component*>(asset)) {
        engine_.console().Log(
            LogType::Error,
            "UnloadAsset may only be used on individual assets and can not be used on GameObject's / "
            "Components / AssetBundles or GameManagers");
        return;
    }
    // Entries are dropped before the object is destroyed, while their handles can still be matched
    // by pointer.
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.get() == asset) {
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    engine_.world().DestroyImmediate(asset);
}

}  // namespace fox::engine
