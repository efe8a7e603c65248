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
    // A module of the same settings for a copied camera, without a material yet; none when the
    // module cannot be copied.
    virtual std::shared_ptr<PostProcessModule> CloneModule() const { return nullptr; }

    // A shader missing from the content is logged and leaves the module without a material.
    void Initialize();
    // Nothing is drawn without a material.
    void ProcessImage(engine::RenderTexture* destination, const std::vector<engine::RenderTexture*>& sources);

protected:
    template <class T>
    static std::shared_ptr<PostProcessModule> CopyModule(const T& module) {
        auto copy = std::make_shared<T>(module);
        copy->RenderMaterial.reset();
        copy->_Dirty = true;
        return copy;
    }

    bool _Dirty = true;
};

}  // namespace fox::ui
