/*
 * Turns an in-memory picture into a separate record for storage: the texture is encoded into
 * bytes, the id, kind and version are copied, and the source stays unchanged.
 */
#include "match-network/items/SerializableRenderResult.h"

#include "engine/render/Texture2D.h"
#include "platform/codec/RecordCodec.h"

namespace fox::matchnet {

std::shared_ptr<SerializableRenderResult> SerializableRenderResult::Build(const RenderResult& result) {
    auto stored = std::make_shared<SerializableRenderResult>();
    if (result.Texture != nullptr) stored->Texture = result.Texture->EncodeToPNG();
    stored->Id = result.Id;
    stored->RenderType = result.RenderType;
    stored->Version = result.Version;
    return stored;
}

}  // namespace fox::matchnet

FOX_RECORD_CODEC(fox::matchnet::SerializableRenderResult)
