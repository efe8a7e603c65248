#pragma once

#include <memory>
#include <string>
#include <utility>

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/death/DeathViewControllers.h"
#include "battle/common/ui/ViewController.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "battle/consumables/ConsumableDataGroups.h"
#include "core/logging/ILogger.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/ui/MonoContainer.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "shared-logic/data/CompositeData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"

namespace fox::battle::consumables {

// A consumable's view work for one person view (first or third) of its unit: the item's template, loaded
// once from its prefab path, and the unit's item root of that person view where the item is held.
template <class TActivationData>
class PersonViewConsumableController : public ViewController {
public:
    PersonViewConsumableController(std::shared_ptr<ConsumableDataGroup> authorDataGroup,
                                   core::MonoContainer<core::View>* viewContainer,
                                   std::shared_ptr<core::SignalBus> signalBus,
                                   std::shared_ptr<shared::protocol::WrappedDefinitionsData> definitionsData,
                                   std::shared_ptr<core::ILogger> logger,
                                   std::shared_ptr<core::IResourceLoaderService> resourceLoaderService)
        : AuthorDataGroup(std::move(authorDataGroup)),
          viewContainer(viewContainer),
          SignalBus(std::move(signalBus)),
          DefinitionsData(std::move(definitionsData)),
          Logger(std::move(logger)),
          _ResourceLoaderService(std::move(resourceLoaderService)) {
        auto prefab = DefinitionsData ? DefinitionsData->Get<shared::ItemPrefabDef>() : nullptr;
        const std::string path = prefab ? prefab->PrefabPath.ValueOr(std::string()) : std::string();
        engine::GameObject* object = nullptr;
        if (!path.empty())
            object = _ResourceLoaderService
                         ? _ResourceLoaderService->template LoadResource<engine::GameObject>(path)
                         : engine::Resources::Load<engine::GameObject>(path);
        if (object) Resource = engine::Ref<core::View>(object->template GetComponent<core::View>());
    }

    virtual shared::protocol::PersonType PersonType() const = 0;
    // The run-time type of the item root this view holds the item under.
    virtual const rt::Type& RootType() const = 0;
    virtual std::shared_ptr<shared::protocol::CompositeData> ActivateConsumable(
        const std::shared_ptr<TActivationData>& activationData) = 0;

    // The first item root of the container of this person type and of exactly the root type. Found on
    // first use: the derived view's type decides both, which a base constructor cannot ask.
    weapons::ItemRootView* Root() {
        if (!rootLooked_ && viewContainer) {
            rootLooked_ = true;
            for (weapons::ItemRootView* view : viewContainer->template GetViews<weapons::ItemRootView>())
                if (view && view->PersonType() == PersonType() && &view->GetType() == &RootType()) {
                    root_ = engine::Ref<weapons::ItemRootView>(view);
                    break;
                }
        }
        return root_.get();
    }

    std::shared_ptr<ConsumableDataGroup> AuthorDataGroup;
    engine::Ref<core::MonoContainer<core::View>> viewContainer;
    // The item's template (its view component); none when its prefab path loads nothing.
    engine::Ref<core::View> Resource;
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> DefinitionsData;
    std::shared_ptr<core::ILogger> Logger;

protected:
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;

private:
    engine::Ref<weapons::ItemRootView> root_;
    bool rootLooked_ = false;
};

}  // namespace fox::battle::consumables
