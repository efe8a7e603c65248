#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/di/Container.h"
#include "core/resources/MaterialTextures.h"
#include "core/signals/SignalBus.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectRemap.h"
#include "services/assets/AssetBundleService.h"

namespace fox::services::resources {

// A source material and a renderer of the model that uses it.
struct OriginMaterialToRenderer {
    std::shared_ptr<engine::Material> Material;
    engine::Ref<engine::Renderer> Renderer;
};

// On an item model: gives its materials the textures that arrive in bundles. The materials are
// replaced by copies that every loader shares (one per source material), so the app's materials stay
// untouched while every model with a material shows the loaded textures; destroying a loader puts
// back what its arrivals replaced.
class ItemTexturesLoader final : public core::View {
    FOX_CLASS(ItemTexturesLoader, "ItemTexturesLoader", core::View)
public:
    bool _Debugable = false;
    std::vector<OriginMaterialToRenderer> RendererMapMaterial;
    std::vector<engine::Ref<engine::Renderer>> _Renderers;

    // Every requested texture has arrived (also before any request).
    bool IsOk() const { return _isOkAmount < 1; }

    void OnValidate() override;
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    struct Shared;
    static Shared& Class();
    void Request();
    void Arrived(const OriginMaterialToRenderer& pair, const core::TextureDescriptor& descriptor,
                 engine::Object* texture);

    std::int32_t _isOkAmount = 0;
    std::vector<std::function<void()>> _DisposeActions;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace fox::services::resources
