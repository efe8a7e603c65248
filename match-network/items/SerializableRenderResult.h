#pragma once

#include <cstdint>
#include <memory>

#include "match-network/items/ItemRenderType.h"
#include "match-network/items/RenderResult.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// The stored form of one rendered item picture (one file of the item-icon cache): the image as PNG.
class SerializableRenderResult : public rt::Object {
    FOX_CLASS(SerializableRenderResult, "SerializableRenderResult", rt::Object)
public:
    // The texture PNG-encoded (null without a texture), the other members copied.
    static std::shared_ptr<SerializableRenderResult> Build(const RenderResult& result);

    rt::Nullable<rt::Bytes> Texture;
    std::int32_t Id = 0;
    ItemRenderType RenderType = ItemRenderType::Small;
    std::int32_t Version = 0;
    FOX_RECORD(SerializableRenderResult, FOX_KEY(0, Texture), FOX_KEY(1, Id), FOX_KEY(2, RenderType),
               FOX_KEY(3, Version))
};

}  // namespace fox::matchnet
