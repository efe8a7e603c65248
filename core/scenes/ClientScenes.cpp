#include "core/scenes/ClientScenes.h"

#include "core/scenes/SceneType.h"

namespace fox::core {

void ClientScenes::Register(engine::SceneSystem& scenes, const engine::SceneBuilder& startScene) {
    for (int i = 0; i < SceneTypes::Count; ++i) {
        auto type = static_cast<SceneType>(i);
        engine::SceneBuilder builder = [](engine::Scene) {};
        if (type == SceneType::Loading && startScene) builder = startScene;
        scenes.Register("Scenes/" + SceneTypes::Name(type), std::move(builder));
    }
}

}  // namespace fox::core
