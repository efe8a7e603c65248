#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/pools/UnityComponentPoolContainer.h"
#include "core/ui/battle/MarkerProvider.h"
#include "core/ui/battle/MarkerWidget.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::core {

class MarkerService;

// An interface surface that hosts pooled marker widgets and decides which providers it shows. It
// stands in the global container under its concrete class's full name while it lives, and joins the
// battle's marker service when it wakes after the service's load.
class MarkerCanvas : public engine::MonoBehaviour {
    FOX_CLASS(MarkerCanvas, "Nimbus.MarkerSystem.MarkerCanvas", engine::MonoBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;

    void TryRegisterProviders(const std::vector<engine::Ref<MarkerProvider>>& providers);
    void TryRegisterProvider(MarkerProvider* provider);
    void UnregisterProvider(MarkerProvider* provider);

    virtual void AwakeAction() {}
    virtual bool CheckCompatibility(MarkerProvider*) { return true; }
    virtual engine::Transform* GetContainerForMarker(MarkerWidget*, MarkerProvider*) { return transform(); }

    const std::vector<engine::Ref<MarkerWidget>>& Widgets() const { return _MarkerWidgets; }
    bool Shows(const MarkerProvider* provider) const;

protected:
    MarkerCanvas() = default;

    std::weak_ptr<MarkerService> _MarkerService;
    std::shared_ptr<UnityComponentPoolContainer> _ComponentPool;
    engine::Ref<engine::Camera> _CameraData;
    bool _Inited = false;

private:
    void RefreshProvider(MarkerProvider* provider);
    MarkerWidget* GetMarker(MarkerProvider* provider);
    MarkerWidget* CreateMarker(MarkerProvider* provider);

    // The providers shown here, each with its visibility subscription (removed while it lives); held
    // by handle, so that a destroyed provider's address, reused, is not taken for it.
    std::vector<std::pair<engine::Ref<MarkerProvider>, rt::Subscription>> _MarkerProviders;
    std::vector<engine::Ref<MarkerWidget>> _MarkerWidgets;
};

}  // namespace fox::core
