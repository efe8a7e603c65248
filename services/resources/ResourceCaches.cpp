/*
 * Holds the program-wide cache container and its table. Load replaces Instance with a new
 * container and then runs Init on it, which walks the rows below and loads both, as each is marked
 * true.
 */
#include "services/resources/ResourceCaches.h"

namespace fox::services::resources {

std::shared_ptr<ResourceCaches> ResourceCaches::Instance;

void ResourceCaches::Load() {
    auto caches = std::make_shared<ResourceCaches>();
    Instance = caches;
    caches->Init();
}

const std::vector<ResourceCacheContainer::Row>& ResourceCaches::Rows() const {
    static const std::vector<Row> rows{
        MakeRow<ResourceCaches, &ResourceCaches::Test1>("Test1", "Prefabs/Effects", true),
        MakeRow<ResourceCaches, &ResourceCaches::Test2>("Test2", "Prefabs/Effects", true),
    };
    return rows;
}

}  // namespace fox::services::resources
