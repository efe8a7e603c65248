#pragma once

#include <memory>
#include <vector>

#include "core/effects/VisualEffect.h"
#include "engine/scene/GameObject.h"
#include "services/resources/ResourceCacheContainer.h"
#include "services/resources/ResourceCacheProvider.h"

namespace fox::services::resources {

// The program's resource caches, made by Load; nothing at start-up makes them.
class ResourceCaches final : public ResourceCacheContainer {
public:
    // A new container in Instance, its caches made and those to load at once loaded.
    static void Load();
    static std::shared_ptr<ResourceCaches> Instance;

    std::shared_ptr<NameResourceCache<engine::GameObject>> Test1;
    std::shared_ptr<NameResourceCache<core::VisualEffect>> Test2;

protected:
    const std::vector<Row>& Rows() const override;
};

}  // namespace fox::services::resources
