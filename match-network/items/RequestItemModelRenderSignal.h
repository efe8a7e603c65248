#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "runtime/Object.h"

namespace fox::matchnet {

enum class ItemRenderType : std::int32_t { Small = 0, Medium = 1, Big = 2, Switch = 3 };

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
