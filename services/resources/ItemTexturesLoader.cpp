/*
 * Swaps the first material of an item model's renderers for a shared copy, then asks over the
 * signal bus for the textures configured for the original material and sets them on that copy.
 * OnValidate collects the renderers and their distinct source materials; Awake and Request work
 * from those lists. Awake has to install the copies before it calls Request, because an answer
 * writes to whatever material the renderer carries at that moment. Each texture set also queues an
 * undo step, and OnDestroy runs the queue.
 */
#include "services/resources/ItemTexturesLoader.h"

#include <algorithm>

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/scene/GameObject.h"
#include "runtime/Format.h"
#include "services/assets/AssetRequestSignals.h"

namespace fox::services::resources {

using core::ConsoleLog;

// Shared by every loader: the services and the material copies, which live as long as the app.
struct ItemTexturesLoader::Shared {
    // Weak, so that this static does not keep the container alive; Awake compares it with the
    // current container to see whether the services below are still the right ones.
    std::weak_ptr<core::Container> container;
    std::shared_ptr<core::MaterialTexturesMapSettings> _Settings;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<assets::AssetBundleService> _AssetBundleService;
    // Source material to its shared copy; the source is held so that its address names it for good.
    std::map<const engine::Material*,
             std::pair<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>>>
        _Cache;
};

namespace {

template <class T>
std::shared_ptr<T> RegisteredIn(core::Container* container) {
    // A null container or an unregistered type gives null, so callers test the pointer instead of
    // handling a failed Resolve.
    return container && container->IsRegistred<T>() ? container->Resolve<T>() : nullptr;
}

}  // namespace

ItemTexturesLoader::Shared& ItemTexturesLoader::Class() {
    static Shared shared;
    return shared;
}

// Rebuilds both lists from scratch. Two renderers sharing one material give two entries in
// _Renderers but one in RendererMapMaterial; a renderer without a material is listed only in
// _Renderers, and Awake skips it.
void ItemTexturesLoader::OnValidate() {
    RendererMapMaterial.clear();
    _Renderers.clear();
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        _Renderers.emplace_back(renderer);
        const std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
        if (!material) continue;
        const bool known = std::any_of(RendererMapMaterial.begin(), RendererMapMaterial.end(),
                                       [&](const auto& pair) { return pair.Material == material; });
        if (!known) RendererMapMaterial.push_back({material, engine::Ref<engine::Renderer>(renderer)});
    }
}

// Installs the shared copies, refreshes the services if the container changed, then sends the
// requests. RendererMapMaterial keeps pointing at the source materials, which is what Request
// needs to match the settings.
void ItemTexturesLoader::Awake() {
    // Instantiate's copy shares its template's flag: each instance answers for its own arrivals.
    alive_ = std::make_shared<const bool>(true);
    Shared& shared = Class();
    for (const auto& ref : _Renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer || !renderer->sharedMaterial()) continue;
        const std::shared_ptr<engine::Material> source = renderer->sharedMaterial();
        auto found = shared._Cache.find(source.get());
        if (found == shared._Cache.end()) {
            // Made once per source material; later loaders find this copy and so show textures
            // that have already arrived.
            auto copy = std::make_shared<engine::Material>(*source);
            found = shared._Cache.emplace(source.get(), std::make_pair(source, copy)).first;
        }
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
        // Only slot 0 is replaced, the one sharedMaterial() stands for here; the other slots keep
        // their materials.
        materials[0] = found->second.second;
        renderer->set_sharedMaterials(std::move(materials));
    }
    // Resolved once per global container (a test's engine brings its own).
    const std::shared_ptr<core::Container> container = core::ContainerHolder::Container();
    // While the settings are missing, each Awake looks again, so services bound later are picked
    // up by the next model.
    if (!shared._Settings || shared.container.lock() != container) {
        shared.container = container;
        // A model shown where the services are not bound (a tool's engine) keeps its built-in textures.
        shared._Settings = RegisteredIn<core::MaterialTexturesMapSettings>(container.get());
        shared._ResourceLoaderService = RegisteredIn<core::IResourceLoaderService>(container.get());
        shared._SignalBus = RegisteredIn<core::SignalBus>(container.get());
        shared._AssetBundleService = RegisteredIn<assets::AssetBundleService>(container.get());
    }
    Request();
}

// Sends one asset signal per texture descriptor of each distinct material. Without settings or a
// signal bus nothing is requested, the count stays as it was, and the model keeps its textures.
void ItemTexturesLoader::Request() {
    const Shared& shared = Class();
    if (!shared._Settings || !shared._SignalBus) return;
    std::vector<const engine::Material*> handled;
    for (const OriginMaterialToRenderer& pair : RendererMapMaterial) {
        if (!pair.Material) continue;
        if (std::find(handled.begin(), handled.end(), pair.Material.get()) != handled.end()) continue;
        handled.push_back(pair.Material.get());
        const auto& map = shared._Settings->Map.Map;
        // A low-quality variant "LOW_<name>" takes the entry of its full material.
        const auto entry =
            std::find_if(map.begin(), map.end(), [&](const core::MaterialTexturesMapData& data) {
                // A source named "LOW_Gun" matches the entry whose material is named "Gun". The
                // first matching entry in the map's order wins.
                return data.Material && (data.Material == pair.Material ||
                                         "LOW_" + data.Material->name() == pair.Material->name());
            });
        if (entry == map.end()) continue;
        // Raised for the whole entry before its first signal, so an answer delivered inside
        // FireSignal cannot bring the count to zero while the entry's other textures are still
        // unrequested. With three descriptors it goes to 3, and IsOk holds again after the third
        // arrival.
        _isOkAmount += static_cast<std::int32_t>(entry->TextureDescriptor.size());
        for (const core::TextureDescriptor& descriptor : entry->TextureDescriptor) {
            if (_Debugable)
                ConsoleLog::LogError(rt::Format("-=REQUEST=- {0} loaded! for: {1}  {2}",
                                                descriptor.TextureName, gameObject()->name(),
                                                gameObject()->GetInstanceID()));
            assets::GetAssetSignal request;
            std::string bundle = descriptor.TextureName;
            // Bundle names are asked for in lower case: "Gun_Diffuse" becomes "gun_diffuse". The
            // unsigned char parameter matters because tolower is undefined for negative values.
            std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            request.BundleName = std::move(bundle);
            request.CachingPriority = assets::CachingPriority::Medium;
            request.IsDebugable = _Debugable;
            // The pair and descriptor are captured by value since the answer may come after
            // Request has returned. The weak flag expires with the loader, which keeps a late
            // answer from using a dangling this.
            request.Callback = [this, alive = std::weak_ptr<const bool>(alive_), pair,
                                descriptor](engine::Object* texture) {
                if (alive.lock()) Arrived(pair, descriptor, texture);
            };
            shared._SignalBus->FireSignal(request);
        }
    }
}

void ItemTexturesLoader::Arrived(const OriginMaterialToRenderer& pair,
                                 const core::TextureDescriptor& descriptor, engine::Object* texture) {
    // Lowered before any early return, so a missing texture or a vanished renderer cannot leave
    // IsOk false for good.
    --_isOkAmount;
    if (!texture) return;  // counted: the built-in texture stays
    if (_Debugable)
        ConsoleLog::LogError(rt::Format("-=READY=- {0} loaded! for: {1} {2}", texture->name(),
                                        gameObject()->name(), gameObject()->GetInstanceID()));
    engine::Renderer* renderer = pair.Renderer.get();
    if (!renderer || !renderer->sharedMaterial()) return;
    // This is the shared copy, so setting the texture through one renderer shows it on every
    // renderer that uses the copy.
    const std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
    // Held as a Ref rather than a raw pointer, because the old texture may be destroyed before the
    // undo step runs.
    engine::Ref<engine::Object> previous(material->GetTexture(descriptor.MaterialProperty));
    material->SetTexture(descriptor.MaterialProperty, texture);
    // The renderer may go in the same destruction as this loader: its copy is put right all the same.
    _DisposeActions.push_back(
        [renderer = pair.Renderer, material, property = descriptor.MaterialProperty, previous] {
            engine::Renderer* r = renderer.get();
            // Prefers the material the renderer carries now and falls back to the captured copy
            // when the renderer or its material is gone.
            const std::shared_ptr<engine::Material> current =
                r && r->sharedMaterial() ? r->sharedMaterial() : material;
            current->SetTexture(property, previous.get());
        });
}

void ItemTexturesLoader::OnDestroy() {
    for (const auto& restore : _DisposeActions) restore();
    _DisposeActions.clear();
}

// Both lists hold renderer references and both need remapping: Awake walks _Renderers, while
// Arrived reaches its renderer through the pair. The materials are left as they are.
void ItemTexturesLoader::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& pair : RendererMapMaterial) remap(pair.Renderer);
    for (auto& renderer : _Renderers) remap(renderer);
}

}  // namespace fox::services::resources

FOX_TYPE(fox::services::resources::ItemTexturesLoader)
