/*
 * Resolves names to sprites, building its name map on the first GetSprite call. A name found
 * nowhere is logged as an error on each such call and answered with the default sprite.
 */
#include "ui/textures/SpritesDatabase.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Debug.h"
#include "runtime/Format.h"

namespace fox::ui {

namespace {
std::string SpriteNameToLower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

// A sprite named "Icon" gets the keys "Icon" and "icon". Later entries overwrite earlier ones with
// the same key, so list order decides clashes.
void SpritesDatabase::Init() {
    for (const auto& sprite : Sprites) {
        if (!sprite) continue;
        const std::string& name = sprite->name();
        _spritesDict[name] = sprite;
        std::string lower = SpriteNameToLower(name);
        if (lower != name) _spritesDict[std::move(lower)] = sprite;
    }
    _initDone = true;
}

engine::Sprite* SpritesDatabase::GetSprite(const std::string& n) {
    if (!_initDone) Init();
    for (const auto& atlas : _atlases) {
        if (!atlas) continue;
        if (engine::Sprite* sprite = atlas->GetSprite(n)) return sprite;
    }
    if (const auto it = _spritesDict.find(n); it != _spritesDict.end() && it->second) return it->second.get();
    // The name asked for is lowered too, so "ICON" reaches a sprite named "Icon" through its
    // "icon" key.
    if (const auto it = _spritesDict.find(SpriteNameToLower(n)); it != _spritesDict.end() && it->second) {
        return it->second.get();
    }
    engine::Debug::LogError(rt::Format("Can't find sprite with name: '{0}'", n));
    return _defaultSprite.get();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::SpritesDatabase)
