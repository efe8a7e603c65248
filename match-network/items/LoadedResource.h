#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// A resource that a definition names by path, held in the definition's object field. The engine owns
// the resource, so this reads null once it is destroyed.
class LoadedResource final : public rt::Object {
    FOX_CLASS(LoadedResource, "LoadedResource", rt::Object)
public:
    explicit LoadedResource(engine::Object* resource) : Resource(resource) {}

    engine::Ref<engine::Object> Resource;
};

}  // namespace fox::matchnet
