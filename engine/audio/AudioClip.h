#pragma once

#include <string>

#include "engine/resources/ScriptableObject.h"

namespace fox::engine {

// Sound data as state: how long it plays and how many channels it has. Headless nothing is heard,
// so a clip is what a source plays for its length; loaded from a data asset or made in code.
class AudioClip final : public ScriptableObject {
    FOX_CLASS(AudioClip, "Engine.AudioClip", ScriptableObject)
public:
    static AudioClip* Create(std::string name, float length, int channels = 2);

    float length = 0.0f;
    int channels = 2;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::engine
