#pragma once

#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace fox::engine {

class Material;

// Something drawn: its box in its own space (what a mesh would give) and its materials. Headless
// nothing is drawn; visibility tests read `bounds`, colour code reads the materials.
class Renderer : public Component {
    FOX_CLASS(Renderer, "Engine.Renderer", Component)
public:
    Renderer() = default;
    // A copy shares the original's materials and makes its own copies when asked, like any other.
    Renderer(const Renderer& other)
        : Component(other),
          enabled_(other.enabled_),
          local_bounds_(other.local_bounds_),
          materials_(other.materials_) {}

    bool enabled() const { return enabled_; }
    void set_enabled(bool value) { enabled_ = value; }

    // The box in the object's own space; a unit cube at the origin by default.
    const Bounds& localBounds() const { return local_bounds_; }
    void set_localBounds(const Bounds& b) { local_bounds_ = b; }
    // The world-space box around the transformed local box.
    Bounds bounds() const;

    // The materials as assigned, possibly shared with other renderers.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    // This renderer's own copies: the first call replaces every shared material with a copy of it,
    // so changing them affects this renderer alone.
    const std::vector<std::shared_ptr<Material>>& materials();
    std::shared_ptr<Material> material();

private:
    bool enabled_ = true;
    bool own_materials_ = false;
    Bounds local_bounds_{Vector3(0, 0, 0), Vector3(1, 1, 1)};
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace fox::engine
