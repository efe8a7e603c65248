#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/construction/UnitModelConstructor.h"
#include "battle/common/weapons/ItemModelConstructors.h"
#include "battle/construction/RendererEncapsulator.h"
#include "core/di/DependencyTable.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "menu/arsenal/models/OfferPreviewSettings.h"
#include "menu/arsenal/models/PreviewContextService.h"
#include "menu/arsenal/models/PreviewModelFitting.h"
#include "menu/arsenal/models/PreviewPoints.h"
#include "menu/arsenal/screen/ArsenalOverrideSettings.h"
#include "menu/shop/OfferItemSelectedSignal.h"
#include "ui/background/InvokeBuffer.h"

namespace fox::menu {

// The shop offer's selected item on the offer turntable: a weapon (or any item with a model) built and
// fitted as the arsenal's, a body part on a doll that wears the player's parts, all but the offered
// kind painted in the doll material.
class OfferItemModelPreviewContextService final : public PreviewContextService<OfferPreviewPoint> {
    FOX_CLASS(OfferItemModelPreviewContextService, "MainMenu.Preview.OfferItemModelPreviewContextService",
              PreviewContextService<OfferPreviewPoint>)
    FOX_DEPENDENCIES(OfferItemModelPreviewContextService, FOX_DEPENDENCY(_BattlePreWarmService))

public:
    void Load() override;
    void Unload() override;

    std::vector<const rt::Type*> PreviewedStates() const override;
    std::vector<const rt::Type*> RotationClampStates() const override { return {}; }

protected:
    void SetupSignalBus() override;
    void SetupCallbacks() override {}

private:
    void OnObjectUpdated(const OfferItemSelectedSignal* trigger);
    void Build(const std::shared_ptr<shared::protocol::Item>& item);
    void OnItemDelivered(std::int32_t request, core::ViewsContainer* view,
                         const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data);
    void OnDollDelivered(std::int32_t request, core::ViewsContainer* root, const std::string& group);
    void OnFailed(std::int32_t request, const std::string& itemName, const std::string& message);
    void DressDoll(core::ViewsContainer& root, const std::string& group) const;
    void Arrived();
    // False for the newest request's delivery, which becomes the shown one.
    bool Stale(std::int32_t request);

    std::shared_ptr<matchnet::BattlePreWarmService> _BattlePreWarmService;

    std::unique_ptr<battle::RendererEncapsulator> _Encapsulator;
    std::unique_ptr<ui::InvokeBuffer> _InvokeBuffer;
    std::unique_ptr<battle::weapons::StandardItemModelConstructor> _StandardItemConstructor;
    std::unique_ptr<battle::UnitModelConstructor> _ModelConstructor;
    std::shared_ptr<ArsenalOverrideSettings> _OverrideSettings;
    std::shared_ptr<OfferPreviewSettings> _OfferSettings;
    PreviewRequests _Requests;
    std::shared_ptr<shared::protocol::Item> _RequestedItem;
    std::shared_ptr<shared::protocol::Item> _ShownItem;
};

}  // namespace fox::menu
