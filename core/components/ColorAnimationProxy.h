#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Lets an animation clip, which animates plain fields, drive a material colour: copies
// _animatedColor into the colour property of one of the object's own materials every frame.
class ColorAnimationProxy final : public engine::MonoBehaviour {
    FOX_CLASS(ColorAnimationProxy, "CorvidLib.Utils.ColorAnimationProxy", engine::MonoBehaviour)
public:
    engine::Color _animatedColor{1, 1, 1, 1};
    std::string _colorShaderId = "_Color";
    int _materialIdx = 0;

    void Awake() override;
    void Update() override;

    const std::shared_ptr<engine::Material>& material() const { return _material; }

private:
    engine::Ref<engine::Renderer> _renderer;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace fox::core
