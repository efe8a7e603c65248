#pragma once

#include <string>
#include <vector>

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Free-text tags of a scene object, besides the engine's single tag. Registered with TagRegistry
// when the component is made and removed when it is destroyed; later changes to Tags are not seen.
class Tag final : public engine::MonoBehaviour {
    FOX_CLASS(Tag, "CorvidLib.Utils.Tag", engine::MonoBehaviour)
public:
    std::vector<std::string> Tags;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace fox::core
