#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

// Something the interface draws (image, text): headless only its tint and material are kept.
class Graphic : public Behaviour {
    FOX_CLASS(Graphic, "Engine.UI.Graphic", Behaviour)
public:
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    // Whether pointer events may hit it.
    bool raycastTarget() const { return raycast_target_; }
    void set_raycastTarget(bool value) { raycast_target_ = value; }

    // What it draws with: the one assigned, else the interface's shared default material.
    std::shared_ptr<Material> material() const { return material_ ? material_ : defaultGraphicMaterial(); }
    void set_material(std::shared_ptr<Material> value) { material_ = std::move(value); }
    static const std::shared_ptr<Material>& defaultGraphicMaterial() {
        static const std::shared_ptr<Material> standard = std::make_shared<Material>("UI/Default");
        return standard;
    }

private:
    Color color_{1, 1, 1, 1};
    std::shared_ptr<Material> material_;
    bool raycast_target_ = true;
};

}  // namespace fox::engine
