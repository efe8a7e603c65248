#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace fox::engine {

// A packed set of sprites asked for by name. The atlas owns its sprites.
class SpriteAtlas final : public Object {
    FOX_CLASS(SpriteAtlas, "Engine.U2D.SpriteAtlas", Object)
public:
    // Takes the sprite; a later sprite of a name already held is not reached by GetSprite.
    Sprite* Add(std::unique_ptr<Sprite> sprite);
    // The sprite of exactly this name, else null.
    Sprite* GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

private:
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace fox::engine
