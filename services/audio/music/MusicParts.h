#pragma once

#include <string>
#include <vector>

#include "core/scenes/SceneType.h"
#include "runtime/Object.h"

namespace fox::services::audio {

// Which parts a scene's loading asks for.
class BaseMusicPart : public rt::Object {
    FOX_CLASS(BaseMusicPart, "FG.Core.Audio.MusicParts.BaseMusicPart", rt::Object)
public:
    virtual bool Condition(core::SceneType sceneType) const = 0;
    virtual std::vector<std::string> Names() const = 0;
};

// The menu's theme.
class MenuSceneMusicPart final : public BaseMusicPart {
    FOX_CLASS(MenuSceneMusicPart, "FG.Core.Audio.MusicParts.MenuSceneMusicPart", BaseMusicPart)
public:
    bool Condition(core::SceneType sceneType) const override { return sceneType == core::SceneType::Menu; }
    std::vector<std::string> Names() const override { return {"MainTheme"}; }
};

// Asks the music for the part of this name.
struct PlayMusicPartSignal {
    FOX_STRUCT(PlayMusicPartSignal, "FG.Core.Audio.PlayMusicPartSignal")
    std::string Name;
};

}  // namespace fox::services::audio
