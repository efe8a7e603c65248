#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "menu/cases/CaseDefDataGroup.h"
#include "menu/rewards/WalletService.h"
#include "runtime/OrderedMap.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/ItemCaseCellGroupDef.h"
#include "shared-logic/definitions/records/ItemCaseDef.h"
#include "shared-logic/definitions/records/ItemCasePoolDef.h"
#include "shared-logic/records/ShopTabType.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/notifications/ItemsPoolData.h"

namespace fox::shared {
class CaseModule;
class CompleteCaseData;
class ChangeItemCountSharedLogicSignal;
class InventoryModule;
}  // namespace fox::shared

namespace fox::ui {
struct BuyShopCaseSignal;
}

namespace fox::menu {

// Sells and opens the player's cases. What a case holds is never decided here: the purchase adds the
// case through the wallet (its charge in the same batch), opening is the rules' command, and the
// drawn rewards come back from the rules' case module to be shown. Advert cases are bought on their
// own as soon as the watched adverts pay for one.
class CaseService final : public core::MenuContextService {
    FOX_CLASS(CaseService, "Menu.Features.Cases.CaseService", core::MenuContextService)
    FOX_DEPENDENCIES(CaseService, FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_WalletService))
public:
    static constexpr const char* kAdsCurrency = "CURRENCY_ADS";
    static constexpr const char* kAdGroup = "Ad";

    CaseService();
    ~CaseService() override;

    void Load() override;
    void Unload() override;

    // The case module's multiplier of the case now (1 for an unknown case, logged).
    float GetPriceMultiplier(const std::string& caseId);
    // When the group's cooldown ends, whole seconds since 1970 of the command clock; 0 without one.
    std::int64_t GetTimestamp(const std::string& group);
    // What buying the case charges now, floor(multiplier × cost): what a chest card and the preview
    // show. None for a case the service does not sell.
    std::optional<std::int32_t> GetPrice(const std::string& caseId);
    // What the preview lists: each item of the case's pools with its smallest and largest count.
    std::shared_ptr<ui::GlobalNotification::ItemsPoolData> PoolDataOf(const std::string& caseId);

    // Every item of the pools of the case's cells, in pool list order, with its smallest and largest
    // count.
    using Contents = rt::OrderedMap<std::string, ui::GlobalNotification::MinMaxCountContainer>;
    static Contents ContentsOf(const shared::ItemCaseDef& def,
                               const shared::DefsList<shared::ItemCaseCellGroupDef>* cells,
                               const shared::DefsList<shared::ItemCasePoolDef>* pools);

    const std::vector<std::shared_ptr<CaseDefDataGroup>>& CaseDefGroups() const { return _CaseDefGroups; }

    // The handlers of the signals the service hears.
    void BuyCase(const std::string& caseId);
    void OpenCase(const std::string& caseId);
    void TryBuyAdCases();

private:
    const CaseDefDataGroup* GroupOf(const std::string& caseId) const;
    void ShowPreview(const std::string& caseId, std::int32_t price, bool canPay);
    void Accept(const std::string& caseId, std::int32_t price, bool canPay);
    void OnItemCountChanged(const shared::ChangeItemCountSharedLogicSignal& signal);
    void OnCaseConstructed(const std::shared_ptr<shared::CompleteCaseData>& opened);
    void UpdateTab(shared::ShopTabType tab);
    std::weak_ptr<CaseService> Self();

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<WalletService> _WalletService;
    std::shared_ptr<shared::DefsList<shared::ItemCaseDef>> _ItemCaseDefs;
    std::shared_ptr<shared::DefsList<shared::ItemCaseCellGroupDef>> _CellDefs;
    std::shared_ptr<shared::DefsList<shared::ItemCasePoolDef>> _ItemCasePoolDefs;
    std::vector<std::shared_ptr<CaseDefDataGroup>> _CaseDefGroups;
    std::shared_ptr<shared::CaseModule> _CaseModule;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    rt::ScopedSubscriptions _moduleLinks;  // last: they end before what the handlers use
};

}  // namespace fox::menu
