#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/libraries/LibraryMeta.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "runtime/Json.h"

namespace fox::core {

// The libraries of one family: their metas, read once, and the libraries loaded so far by name
// (a failed load is kept and not retried). One instance per family for the whole process.
template <class TLibrary, class TSelf>
class BaseLibraries {
public:
    static TSelf& Instance() {
        std::unique_ptr<TSelf>& instance = Slot();
        if (!instance) {
            instance.reset(new TSelf());
            instance->LoadMetas();
        }
        return *instance;
    }
    // Forgets the instance, so that the next use reads the metas of the current resources again.
    static void ResetInstance() { Slot().reset(); }

    virtual ~BaseLibraries() = default;

    const std::vector<LibraryMeta>& LibraryMetas() const { return libraryMetas_; }
    bool IsLoaded(std::string_view name) const { return libraries_.find(name) != libraries_.end(); }

    TLibrary* LoadLibrary(const std::string& name) {
        auto it = libraries_.find(name);
        if (it == libraries_.end())
            it = libraries_
                     .emplace(name,
                              engine::Ref<TLibrary>(engine::Resources::Load<TLibrary>(Path() + "/" + name)))
                     .first;
        return it->second.get();
    }

    // The library whose meta lists the id, the first such meta in load order.
    TLibrary* LoadLibraryBy(std::string_view id) {
        for (const LibraryMeta& meta : libraryMetas_) {
            if (std::find(meta.Ids.begin(), meta.Ids.end(), id) != meta.Ids.end())
                return LoadLibrary(meta.Name);
        }
        engine::Debug::LogError("Meta was not found");
        return nullptr;
    }

    // The resource-relative folder of the family.
    virtual std::string Path() const = 0;

protected:
    BaseLibraries() = default;

private:
    static std::unique_ptr<TSelf>& Slot() {
        static std::unique_ptr<TSelf> instance;
        return instance;
    }

    // A meta that is no valid JSON raises here, as the family cannot be used without it.
    void LoadMetas() {
        for (engine::TextAsset* text : engine::Resources::LoadAll<engine::TextAsset>(Path() + "/Meta")) {
            const nlohmann::json j = nlohmann::json::parse(text->text());
            LibraryMeta meta;
            meta.Name = j.at("Name").get<std::string>();
            meta.Ids = j.at("Ids").get<std::vector<std::string>>();
            libraryMetas_.push_back(std::move(meta));
        }
    }

    std::vector<LibraryMeta> libraryMetas_;
    std::map<std::string, engine::Ref<TLibrary>, std::less<>> libraries_;
};

}  // namespace fox::core
