#pragma once

#include <cstdint>
#include <memory>

#include "match-network/items/ItemRenderType.h"
#include "runtime/Object.h"

namespace fox::engine {
class Texture2D;
}

namespace fox::matchnet {

// A rendered item picture: the image with the item's hash, its kind and the format version it was made
// with. One object is shared by the icon cache and every widget that received it.
class RenderResult final : public rt::Object {
    FOX_CLASS(RenderResult, "RenderResult", rt::Object)
public:
    RenderResult(std::shared_ptr<engine::Texture2D> texture, std::int32_t id, ItemRenderType renderType,
                 std::int32_t version)
        : Texture(std::move(texture)), Id(id), RenderType(renderType), Version(version) {}

    std::shared_ptr<engine::Texture2D> Texture;
    std::int32_t Id = 0;
    ItemRenderType RenderType = ItemRenderType::Small;
    std::int32_t Version = 0;
};

}  // namespace fox::matchnet
