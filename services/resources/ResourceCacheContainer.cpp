/*
 * Runs the table a derived class supplies through Rows: makes each cache in order, stops with an
 * exception at the first row that yields none, and loads those marked for it.
 */
#include "services/resources/ResourceCacheContainer.h"

#include <stdexcept>

namespace fox::services::resources {

void ResourceCacheContainer::Init() {
    for (const Row& row : Rows()) {
        core::IResourceCacheProvider* cache = row.Make ? row.Make(*this, row.Path) : nullptr;
        if (!cache)
            throw std::invalid_argument("ResourceCacheContainer: " + row.Property +
                                        " is no IResourceCacheProvider");
        if (row.LoadOnInit) cache->Load();
    }
}

}  // namespace fox::services::resources
