/*
 * Pairs visible marker providers with widgets from a component pool. The marker service offers its
 * providers to the canvas, which subscribes to the visibility event of those it accepts; one that
 * becomes visible is assigned an idle widget of the type it asks for, or a new one from the pool.
 * Setup waits for the first offer, and destruction undoes the subscriptions and the container
 * registration.
 */
#include "core/ui/battle/MarkerCanvas.h"

#include <algorithm>

#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "core/ui/battle/MarkerService.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

void MarkerCanvas::Awake() {
    ContainerHolder::Container()->RegisterInstance<MarkerCanvas>(ShareEngineObject<MarkerCanvas>(this),
                                                                 GetType().FullName());
    // A canvas on a panel wakes when the panel is first shown, which may be after the service's load.
    if (auto service = MarkerService::Current()) service->RegisterCanvas(this);
}

void MarkerCanvas::OnDestroy() {
    if (auto service = _MarkerService.lock()) service->UnregisterCanvas(this);
    // The callbacks capture this canvas, so a living provider must not keep one after the canvas
    // is gone. A destroyed provider has taken its event with it.
    for (auto& [provider, link] : _MarkerProviders)
        if (provider) provider->OnVisibilityChanged.Remove(link);
    _MarkerProviders.clear();
    if (!ContainerHolder::Exists()) return;
    auto global = ContainerHolder::Container();
    const std::string name = GetType().FullName();
    // Another canvas of the same class may have taken over the name since, so the entry is removed
    // just when it is still this one.
    if (global->IsRegistred(rt::TypeOf<MarkerCanvas>(), name) &&
        global->Resolve(rt::TypeOf<MarkerCanvas>(), name).get() == static_cast<const rt::Object*>(this))
        global->Unregister(rt::TypeOf<MarkerCanvas>(), name);
}

void MarkerCanvas::TryRegisterProviders(const std::vector<engine::Ref<MarkerProvider>>& providers) {
    // Offering may change the service's list (a provider enabled by a new widget): walk a copy.
    const std::vector<engine::Ref<MarkerProvider>> copy(providers.begin(), providers.end());
    for (const auto& provider : copy)
        if (provider) TryRegisterProvider(provider.get());
}

void MarkerCanvas::TryRegisterProvider(MarkerProvider* provider) {
    // Done at the first offer and not in Awake, because a canvas can wake before the service is
    // loaded. The service's pool comes first; the global container's is the fallback.
    if (!_Inited) {
        _MarkerService = MarkerService::Current();
        if (auto service = _MarkerService.lock()) _ComponentPool = service->ComponentPool();
        if (!_ComponentPool && ContainerHolder::Container()->IsRegistred<UnityComponentPoolContainer>())
            _ComponentPool = ContainerHolder::Container()->Resolve<UnityComponentPoolContainer>();
        _CameraData = engine::Ref<engine::Camera>(engine::Camera::main());
        AwakeAction();
        _Inited = true;
    }
    if (!provider || !CheckCompatibility(provider) || Shows(provider)) return;
    std::erase_if(_MarkerProviders, [](const auto& entry) { return !entry.first; });
    _MarkerProviders.emplace_back(
        engine::Ref<MarkerProvider>(provider),
        provider->OnVisibilityChanged.Add([this](MarkerProvider* p) { RefreshProvider(p); }));
    // The event fires just on a change, so a provider that is already visible would otherwise go
    // without a widget until it hid and showed again.
    RefreshProvider(provider);
}

bool MarkerCanvas::Shows(const MarkerProvider* provider) const {
    return std::any_of(_MarkerProviders.begin(), _MarkerProviders.end(),
                       [provider](const auto& entry) { return entry.first.get() == provider; });
}

void MarkerCanvas::UnregisterProvider(MarkerProvider* provider) {
    std::erase_if(_MarkerProviders, [provider](auto& entry) {
        if (entry.first.get() != provider) return false;
        provider->OnVisibilityChanged.Remove(entry.second);
        return true;
    });
}

void MarkerCanvas::RefreshProvider(MarkerProvider* provider) {
    // Hiding raises the same event but ends here, as it needs no widget.
    if (!provider || !provider->Visible()) return;
    if (MarkerWidget* widget = GetMarker(provider)) widget->AssignProvider(provider);
}

MarkerWidget* MarkerCanvas::GetMarker(MarkerProvider* provider) {
    const rt::Type& type = provider->RequiredMarkerType();
    // An inactive widget counts as idle. The type must match exactly, so a widget of a derived
    // class is not handed out for its base.
    for (const auto& widget : _MarkerWidgets)
        if (widget && !widget->gameObject()->activeSelf() && &widget->GetType() == &type) return widget.get();
    return CreateMarker(provider);
}

MarkerWidget* MarkerCanvas::CreateMarker(MarkerProvider* provider) {
    if (!_ComponentPool) return nullptr;
    auto* widget = dynamic_cast<MarkerWidget*>(_ComponentPool->Pop(provider->RequiredMarkerType(), {}, true));
    if (!widget) return nullptr;
    widget->SetupCamera(_CameraData.get());
    engine::Transform* t = widget->transform();
    // Attached without keeping its world pose, then scale and rotation are reset, since a pooled
    // widget may bring along other values.
    t->SetParent(GetContainerForMarker(widget, provider), false);
    t->set_localScale({1, 1, 1});
    t->set_localRotation(engine::Quaternion::identity);
    _MarkerWidgets.emplace_back(widget);
    return widget;
}

}  // namespace fox::core

FOX_TYPE(fox::core::MarkerCanvas)
