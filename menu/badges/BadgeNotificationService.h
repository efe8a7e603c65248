#pragma once

#include <memory>
#include <vector>

#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/storage/IStorage.h"
#include "engine/core/Ref.h"
#include "menu/badges/BadgeNotificationsServiceBase.h"
#include "menu/badges/ItemBadgeController.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::menu::badges {

// The arsenal's badge counter for the whole run, loaded with the back-end services once the
// inventory is known: it hands the signals of what was granted, clicked or viewed to its badge
// controller, and is the one counter every badge widget registers with.
class BadgeNotificationService final : public core::CoreContextService, public BadgeNotificationsServiceBase {
    FOX_CLASS(BadgeNotificationService, "Nimbus.BadgeNotifications.BadgeNotificationService",
              core::CoreContextService)
    FOX_DEPENDENCIES(BadgeNotificationService, FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_Storage),
                     FOX_DEPENDENCY(_FrameEventProvider))
public:
    BadgeNotificationService() = default;
    ~BadgeNotificationService() override;

    void Load() override;
    void Unload() override;

    ItemBadgeController* Controller() const {
        return _SignalListeners.empty() ? nullptr : _SignalListeners.front().get();
    }

private:
    template <class TSignal>
    void SubscribeUpdate();
    void CreateControllers();
    void ReleaseWidgets();

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<core::IStorage> _Storage;
    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    std::vector<std::shared_ptr<ItemBadgeController>> _SignalListeners;
};

}  // namespace fox::menu::badges
