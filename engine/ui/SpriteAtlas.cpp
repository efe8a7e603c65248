#include "engine/ui/SpriteAtlas.h"

namespace fox::engine {

Sprite* SpriteAtlas::Add(std::unique_ptr<Sprite> sprite) {
    if (!sprite) return nullptr;
    sprites_.push_back(std::move(sprite));
    return sprites_.back().get();
}

Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& sprite : sprites_) {
        if (sprite->name() == name) return sprite.get();
    }
    return nullptr;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::SpriteAtlas)
