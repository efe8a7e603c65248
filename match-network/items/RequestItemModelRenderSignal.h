#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "match-network/items/ItemRenderType.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// Asks the item renderer for a picture of a model built from the construct data; the response gets
// the rendered image, or null.
template <class T>
struct RequestItemModelRenderSignal {
    FOX_INLINE_STRUCT(RequestItemModelRenderSignal, "RequestItemModelRenderSignal`1")
    T ConstructData;
    std::function<void(engine::Object*)> ResponseAction;
    ItemRenderType Type = ItemRenderType::Small;
};

}  // namespace fox::matchnet
