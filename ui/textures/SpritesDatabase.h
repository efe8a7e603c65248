#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace fox::ui {

// Sprites by name: from the atlases first, then from the loose list (by the exact name, then by its
// lower-case form), else the default sprite.
class SpritesDatabase : public engine::MonoBehaviour {
    FOX_CLASS(SpritesDatabase, "CorvidLib.UI.SpritesDatabase", engine::MonoBehaviour)
public:
    engine::Ref<engine::Sprite> _defaultSprite;
    std::vector<engine::Ref<engine::SpriteAtlas>> _atlases;
    std::vector<engine::Ref<engine::Sprite>> Sprites;

    // Null only when the name is found nowhere and there is no default sprite.
    engine::Sprite* GetSprite(const std::string& n);

private:
    void Init();

    // Built on the first lookup and never refreshed.
    std::map<std::string, engine::Ref<engine::Sprite>> _spritesDict;
    bool _initDone = false;
};

}  // namespace fox::ui
