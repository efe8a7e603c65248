#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/resources/IResourceCacheProvider.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "match-network/protocol/caching/CacheProvider.h"
#include "runtime/Format.h"
#include "shared-logic/base/EnumNames.h"

namespace fox::services::resources {

// A key as the cache's texts show it: a text as it is, an enumeration member by its name, a number in
// decimal.
template <class TKey>
std::string ResourceCacheKeyText(const TKey& key) {
    if constexpr (std::is_same_v<TKey, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<TKey>) {
        if constexpr (shared::NamedEnum<TKey>)
            if (const auto name = shared::EnumName(key); !name.empty()) return std::string(name);
        return std::to_string(static_cast<std::int64_t>(key));
    } else {
        return std::to_string(key);
    }
}

// Every asset of TAsset in one resource folder, loaded in one step and kept by the key each asset
// gives (RestoreKey, from the asset and its place in the folder). The keys keep the folder's order.
// A load that meets a key twice, or an asset it cannot key, keeps nothing and fails with the key or
// the asset named.
template <class TKey, class TAsset>
class ResourceCacheProvider : public matchnet::protocol::CacheProvider<TKey, engine::Ref<TAsset>>,
                              public core::IResourceCacheProvider {
public:
    explicit ResourceCacheProvider(std::string path) : Path(std::move(path)) {}

    // Loads the folder first; a key the folder did not give, or whose asset was destroyed, fails
    // (std::out_of_range).
    virtual TAsset* Get(const TKey& key) {
        if (!_Loaded) Load();
        const auto found = this->Cache.find(key);
        if (found == this->Cache.end() || !found->second)
            throw std::out_of_range(rt::Format("There is no key <b> {0} </b> in <b> {1} </b>",
                                               ResourceCacheKeyText(key), CacheName()));
        return found->second.get();
    }
    bool Loaded() const override { return _Loaded; }
    void Load() override {
        if (_Loaded) return;
        const std::vector<TAsset*> assets = engine::Resources::LoadAll<TAsset>(Path);
        try {
            for (std::size_t i = 0; i < assets.size(); ++i) {
                TKey key = RestoreKey(*assets[i], static_cast<std::int32_t>(i));
                if (this->Cache.contains(key))
                    throw std::invalid_argument(
                        rt::Format("An asset with the key {0} is already in {1} ({2})",
                                   ResourceCacheKeyText(key), CacheName(), Path));
                this->Cache.emplace(key, engine::Ref<TAsset>(assets[i]));
                _Keys.push_back(std::move(key));
            }
        } catch (...) {
            Unload();
            throw;
        }
        _Loaded = true;
    }
    void Unload() override {
        this->Cache.clear();
        _Keys.clear();
        _Loaded = false;
    }
    std::vector<std::string> GetLoadedKeys() override {
        if (!_Loaded) Load();
        std::vector<std::string> keys;
        keys.reserve(_Keys.size());
        for (const TKey& key : _Keys) keys.push_back(ResourceCacheKeyText(key));
        return keys;
    }
    std::vector<engine::Object*> GetLoadedObjects() override {
        std::vector<engine::Object*> objects;
        for (TAsset* asset : GetLoadedElements()) objects.push_back(asset);
        return objects;
    }
    // The assets in key order (a destroyed one as null).
    std::vector<TAsset*> GetLoadedElements() {
        if (!_Loaded) Load();
        std::vector<TAsset*> assets;
        assets.reserve(_Keys.size());
        for (const TKey& key : _Keys) assets.push_back(this->Cache.at(key).get());
        return assets;
    }
    // Only what is held now: it does not load.
    bool ContainsKey(const TKey& key) const { return this->Cache.contains(key); }

    const std::string Path;

protected:
    virtual TKey RestoreKey(const TAsset& asset, std::int32_t index) const = 0;
    virtual const char* CacheName() const = 0;
    // The cache fills whole folders, never one key on a miss.
    engine::Ref<TAsset> ExtractFromCache(const TKey&) override {
        throw std::logic_error("ResourceCacheProvider fills no single key");
    }

private:
    bool _Loaded = false;
    std::vector<TKey> _Keys;
};

// Keyed by the enumeration member named as the asset (the exact spelling).
template <shared::NamedEnum TEnum, class TAsset>
class EnumCache final : public ResourceCacheProvider<TEnum, TAsset> {
public:
    using ResourceCacheProvider<TEnum, TAsset>::ResourceCacheProvider;

protected:
    TEnum RestoreKey(const TAsset& asset, std::int32_t) const override {
        for (const auto& [name, value] : shared::EnumNames<TEnum>::Values)
            if (name == asset.name()) return value;
        throw std::invalid_argument(rt::Format(
            "EnumCache {0}: the asset {1} names no member of the enumeration", this->Path, asset.name()));
    }
    const char* CacheName() const override { return "EnumCache"; }
};

// Keyed by the asset's name.
template <class TAsset>
class NameResourceCache final : public ResourceCacheProvider<std::string, TAsset> {
public:
    using ResourceCacheProvider<std::string, TAsset>::ResourceCacheProvider;

protected:
    std::string RestoreKey(const TAsset& asset, std::int32_t) const override { return asset.name(); }
    const char* CacheName() const override { return "NameResourceCache"; }
};

// The folder's sprites by their place in it, from 0; also looked up by an enumeration's number.
class SpriteSheetCache final : public ResourceCacheProvider<std::int32_t, engine::Sprite> {
public:
    using ResourceCacheProvider<std::int32_t, engine::Sprite>::ResourceCacheProvider;
    using ResourceCacheProvider<std::int32_t, engine::Sprite>::Get;

    template <class TEnum>
    requires std::is_enum_v<TEnum> engine::Sprite* Get(TEnum value) {
        return Get(static_cast<std::int32_t>(value));
    }

protected:
    std::int32_t RestoreKey(const engine::Sprite&, std::int32_t index) const override { return index; }
    const char* CacheName() const override { return "SpriteSheetCache"; }
};

}  // namespace fox::services::resources
