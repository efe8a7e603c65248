#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "runtime/Object.h"

namespace fox::core {

// The scene's sky, registered in the global container by the scene's rendering set-up.
class SkyboxSettings final : public rt::Object {
    FOX_CLASS(SkyboxSettings, "SkyboxSettings", rt::Object)
public:
    std::shared_ptr<engine::Material> SkyboxMaterial;
};

}  // namespace fox::core
