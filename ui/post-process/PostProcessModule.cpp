/*
 * Creates a module's material on demand and runs its image step only when there is one.
 */
#include "ui/post-process/PostProcessModule.h"

#include "core/logging/ConsoleLog.h"
#include "engine/render/Shader.h"

namespace fox::ui {

void PostProcessModule::Initialize() {
    // With a missing shader the material stays null, so each later call looks for it again.
    if (!_Dirty && RenderMaterial) return;
    _Dirty = false;
    const std::string name = ShaderName();
    engine::Shader* shader = engine::Shader::Find(name);
    if (!shader) {
        // Drops any earlier material, so a failed rebuild doesn't go on drawing with it.
        RenderMaterial.reset();
        core::ConsoleLog::LogError("PostProcessModule: no shader <b>" + name + "</b>");
        return;
    }
    RenderMaterial = std::make_shared<engine::Material>(*shader);
    InitMaterial();
}

void PostProcessModule::ProcessImage(engine::RenderTexture* destination,
                                     const std::vector<engine::RenderTexture*>& sources) {
    Initialize();
    if (RenderMaterial) OnProcessImage(destination, sources);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::PostProcessModule)
