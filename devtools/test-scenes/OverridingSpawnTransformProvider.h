/*
 * Keeps one transform reference, moved in at construction, for others to read directly.
 */
#pragma once

#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"

namespace fox::devtools {

// A fixed spawn point for test scenes.
class OverridingSpawnTransformProvider final : public rt::Object {
    FOX_CLASS(OverridingSpawnTransformProvider, "Common.Core.Tests.OverridingSpawnTransformProvider",
              rt::Object)
public:
    explicit OverridingSpawnTransformProvider(engine::Ref<engine::Transform> spawnTransform)
        : SpawnTransform(std::move(spawnTransform)) {}

    // Public and not const, so a holder can point it at another transform after construction
    // without building a new provider.
    engine::Ref<engine::Transform> SpawnTransform;
};

}  // namespace fox::devtools
