#pragma once

#include <string>
#include <vector>

#include "engine/resources/ResourceStore.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "runtime/Json.h"

namespace fox::services::audio {

// The authored form of an effect template: a data asset that builds a standard effect (its own
// source) or a source group (a source for the shared 3D settings and one child effect per member)
// under a prefab root. The audio libraries name these templates by path.
class AudioEffectTemplate final : public engine::ScriptableObject {
    FOX_CLASS(AudioEffectTemplate, "FG.Core.Audio.AudioEffectTemplate", engine::ScriptableObject)
public:
    void ReadJson(const nlohmann::json& data) override { _Data = data; }
    void Build(engine::GameObject& root) const;

    // Registers a template for every asset of this class under the resources' "Audio/" folder, at the
    // asset's own path (where the audio libraries point).
    static void RegisterAll(engine::ResourceStore& resources);

    // The authored fields as read.
    nlohmann::json _Data;
};

}  // namespace fox::services::audio
