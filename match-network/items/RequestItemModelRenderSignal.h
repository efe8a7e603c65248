#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "match-network/items/ItemRenderType.h"
#include "match-network/items/RenderResult.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// Asks the item renderer for a picture of a model built from the construct data; the response gets
// the rendered image once, or null when it could not be made.
template <class T>
struct RequestItemModelRenderSignal {
    FOX_INLINE_STRUCT(RequestItemModelRenderSignal, "RequestItemModelRenderSignal`1")
    T ConstructData;
    std::function<void(const std::shared_ptr<RenderResult>&)> ResponseAction;
    ItemRenderType Type = ItemRenderType::Small;
};

}  // namespace fox::matchnet
