#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/resources/IResourceCacheProvider.h"

namespace fox::services::resources {

// A class whose members are resource caches, declared in one table that Init walks: each row makes its
// member's cache over its folder, and loads it when the row says so.
class ResourceCacheContainer {
public:
    struct Row {
        std::string Property;
        std::string Path;
        bool LoadOnInit = false;
        // Makes the member's cache over the folder and sets it; null when the member is no cache.
        std::function<core::IResourceCacheProvider*(ResourceCacheContainer&, const std::string&)> Make;
    };

    virtual ~ResourceCacheContainer() = default;

    // Every row in order; a member that is no cache fails (std::invalid_argument) naming it.
    void Init();

    // The row of the member `Member` (a std::shared_ptr of the cache) of TContainer.
    template <class TContainer, auto Member>
    static Row MakeRow(std::string property, std::string path, bool loadOnInit) {
        return Row{
            std::move(property), std::move(path), loadOnInit,
            [](ResourceCacheContainer& owner, const std::string& folder) -> core::IResourceCacheProvider* {
                auto& field = static_cast<TContainer&>(owner).*Member;
                using Cache = typename std::remove_reference_t<decltype(field)>::element_type;
                field = std::make_shared<Cache>(folder);
                if constexpr (std::is_base_of_v<core::IResourceCacheProvider, Cache>)
                    return field.get();
                else
                    return nullptr;
            }};
    }

protected:
    virtual const std::vector<Row>& Rows() const = 0;
};

}  // namespace fox::services::resources
