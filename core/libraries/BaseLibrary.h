#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/libraries/LibraryMeta.h"
#include "engine/resources/ScriptableObject.h"
#include "runtime/Json.h"

namespace fox::core {

// The variants of one library entry.
template <class T>
struct BaseLibraryContainer {
    std::string Id;
    std::vector<T> Data;
};

// A named library asset of entries keyed by id.
class BaseLibrary : public engine::ScriptableObject {
    FOX_CLASS(BaseLibrary, "BaseLibrary", engine::ScriptableObject)
public:
    std::string Name() const { return name(); }
    // The authoring folder of the family's assets.
    virtual std::string Path() const = 0;
    virtual LibraryMeta GetMeta() const = 0;
};

template <class T>
class BaseLibraryOf : public BaseLibrary {
public:
    std::vector<BaseLibraryContainer<T>> Containers;

    // Entry id to its variants, built on first use; a later container of an id replaces an earlier one.
    const std::map<std::string, std::vector<T>, std::less<>>& CachedContainers() const {
        if (!cached_) {
            cached_.emplace();
            for (const auto& container : Containers) (*cached_)[container.Id] = container.Data;
        }
        return *cached_;
    }

    LibraryMeta GetMeta() const override {
        LibraryMeta meta{name(), {}};
        for (const auto& container : Containers) meta.Ids.push_back(container.Id);
        return meta;
    }

    void ReadJson(const nlohmann::json& data) override {
        Containers.clear();
        cached_.reset();
        for (const auto& entry : data.value("Containers", nlohmann::json::array())) {
            BaseLibraryContainer<T> container;
            container.Id = entry.value("Id", std::string());
            for (const auto& variant : entry.value("Data", nlohmann::json::array()))
                container.Data.push_back(T::FromJson(variant));
            Containers.push_back(std::move(container));
        }
    }

private:
    mutable std::optional<std::map<std::string, std::vector<T>, std::less<>>> cached_;
};

}  // namespace fox::core
