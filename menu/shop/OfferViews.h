#pragma once

#include <memory>
#include <vector>

#include "core/signals/SignalBus.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "runtime/Object.h"

namespace fox::engine {
class Transform;
}
namespace fox::shared {
class ItemPackDef;
class ItemShopGroupDef;
}  // namespace fox::shared

namespace fox::menu {

// An offer view of the shop: fills itself for one pack.
class IOfferable {
    FOX_INTERFACE(IOfferable, "Menu.Features.Shop.IOfferable")
public:
    virtual void FillOffer(const matchnet::ClientContextDataGroup& clientData, core::SignalBus& signalBus,
                           const shared::ItemPackDef& packDef, const shared::ItemShopGroupDef& groupDef) = 0;
};

// The offer of a single item: a medium item card in its container, the pack's picture and label.
class OneItemOfferView final : public core::ViewsContainer, public IOfferable {
    FOX_CLASS(OneItemOfferView, "Menu.Features.Shop.OneItemOfferView", core::ViewsContainer, IOfferable)
public:
    engine::Ref<engine::Transform> ItemContainer;

    void FillOffer(const matchnet::ClientContextDataGroup& clientData, core::SignalBus& signalBus,
                   const shared::ItemPackDef& packDef, const shared::ItemShopGroupDef& groupDef) override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        remap(ItemContainer);
    }
};

// The offer of up to four items, one place per pack entry: a big card for the first, small ones after.
class FourItemOfferView final : public core::ViewsContainer, public IOfferable {
    FOX_CLASS(FourItemOfferView, "Menu.Features.Shop.FourItemOfferView", core::ViewsContainer, IOfferable)
public:
    std::vector<engine::Ref<engine::Transform>> _Containers;

    void FillOffer(const matchnet::ClientContextDataGroup& clientData, core::SignalBus& signalBus,
                   const shared::ItemPackDef& packDef, const shared::ItemShopGroupDef& groupDef) override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        for (auto& container : _Containers) remap(container);
    }
};

}  // namespace fox::menu
