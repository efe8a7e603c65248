#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/SharedTimeContextService.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/CoreContextService.h"
#include "core/contexts/MenuContextService.h"
#include "core/data/IDataProvider.h"
#include "core/di/DependencyTable.h"
#include "core/frame/UnityEventProvider.h"
#include "core/localization/ILocalization.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/items/ItemsService.h"
#include "menu/shop/OfferPanelParts.h"
#include "menu/shop/OfferPanelProcessors.h"
#include "menu/shop/ShopSignals.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/records/AbilityDef.h"
#include "shared-logic/records/ShopTabType.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::shared {
class ShopModule;
class InventoryModule;
}  // namespace fox::shared

namespace fox::menu {

// The offers already popped up by themselves in this run of the game; nothing is stored.
class OfferGlobalService final : public core::CoreContextService {
    FOX_CLASS(OfferGlobalService, "Menu.Features.Shop.OfferGlobalService", core::CoreContextService)
public:
    void AddViewedOffer(const std::string& offerId);
    bool OfferIsViewed(const std::string& offerId) const;
    // The offers whose splash was shown in this run, in the order shown.
    void AddViewedSplash(const std::string& offerId);
    bool SplashIsViewed(const std::string& offerId) const;

private:
    std::vector<std::string> _ViewedOffers;
    std::vector<std::string> _ViewedSplashScreens;
};

// Opens the offer panel for one offer (from the offers tab, the lobby strip, the splash screen, or
// by itself for the head of the offers list once a run), builds it through the panel processors,
// tears it down on leaving and buys the offer.
class OfferService final : public core::MenuContextService {
    FOX_CLASS(OfferService, "Menu.Features.Shop.OfferService", core::MenuContextService)
    FOX_DEPENDENCIES(OfferService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_ItemsService), FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_ClientData), FOX_DEPENDENCY(_FrameEventProvider),
                     FOX_DEPENDENCY(_SharedTimeContextService), FOX_DEPENDENCY(_LocalizationService),
                     FOX_DEPENDENCY(_SettingsGameService), FOX_DEPENDENCY(_CoreContext),
                     FOX_DEPENDENCY(_DefinitionsProvider), FOX_DEPENDENCY(_OfferGlobalService))
public:
    OfferService();
    ~OfferService() override;

    void Load() override;
    void Unload() override;

    const std::string& CurrentOffer() const { return _CurrentOffer; }
    bool Waiting() const { return static_cast<bool>(_OpenOfferAction); }
    const std::vector<std::unique_ptr<IOfferPanelInitProcessor>>& Processors() const {
        return _AllProcessors;
    }

private:
    void OnOpenOfferSignal(const OpenOfferSignal& signal);
    void ReleaseWaiting();
    void OnShopUpdated(shared::ShopTabType tab);
    void Init(const std::string& offerId);
    void Buy(const std::shared_ptr<OfferPanelDefDataGroup>& group);
    void Bought(const std::shared_ptr<OfferPanelDefDataGroup>& group, const std::vector<OfferReward>& items);

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<matchnet::ItemsService> _ItemsService;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    std::shared_ptr<backend::SharedTimeContextService> _SharedTimeContextService;
    std::shared_ptr<core::ILocalization> _LocalizationService;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<core::CoreContext> _CoreContext;
    // The rules' definitions, for the ability list.
    std::shared_ptr<core::IDataProvider<shared::Definitions>> _DefinitionsProvider;
    std::shared_ptr<OfferGlobalService> _OfferGlobalService;
    std::vector<std::shared_ptr<shared::AbilityDef>> _AbilityDefs;

    engine::Ref<ui::OfferPanel> _OfferPanel;
    std::shared_ptr<shared::ShopModule> _ShopModule;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    std::unique_ptr<OfferSmallItemViewInitProcess> _SmallItemViewInitProcess;
    std::unique_ptr<OfferMediumItemViewInitProcess> _OfferMediumItemViewInitProcess;
    std::vector<std::unique_ptr<IOfferPanelInitProcessor>> _AllProcessors;
    std::string _CurrentOffer;
    // The theme objects made in this menu scene, by offer id.
    OfferThemeInitProcessor::ThemeObjects _CachedThemeObjects;
    std::function<void()> _OpenOfferAction;
    // Store answers that come after the service is gone write nothing.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
    rt::ScopedSubscription _shopUpdated;
};

}  // namespace fox::menu
