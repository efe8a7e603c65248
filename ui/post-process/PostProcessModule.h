#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "runtime/Object.h"

namespace fox::ui {

// The base of the full-screen image modules: the module's material is made from the shader named
// by ShaderName on first use (again when marked dirty or gone), then its image step runs.
class PostProcessModule : public rt::Object {
    FOX_CLASS(PostProcessModule, "PostProcessModule", rt::Object)
public:
    std::shared_ptr<engine::Material> RenderMaterial;

    virtual std::string ShaderName() const = 0;
    virtual void InitMaterial() {}
    virtual void OnProcessImage(engine::RenderTexture* destination,
                                const std::vector<engine::RenderTexture*>& sources) = 0;
    virtual void CleanUp() {}

    // A shader missing from the content is logged and leaves the module without a material.
    void Initialize();
    // Nothing is drawn without a material.
    void ProcessImage(engine::RenderTexture* destination, const std::vector<engine::RenderTexture*>& sources);

protected:
    bool _Dirty = true;
};

}  // namespace fox::ui
