/*
 * Holds the product list as tuning data nested in three levels: the provider's Products, the items
 * in it, and in an item its ids per store. The FOX_TUNING lines name the fields, so a field added
 * here has to be named there too if it is to be tuned.
 */
#pragma once

#include <string>
#include <vector>

#include "core/settings/TuningFields.h"
#include "engine/resources/ScriptableObject.h"
#include "platform/store/IStorePurchasing.h"

namespace fox::menu::purchases {

// A product's id in one store.
struct ProductCatalogStoreId {
    std::string Id;
    std::string Store;
    FOX_TUNING(ProductCatalogStoreId, FOX_TUNING_FIELD(Id), FOX_TUNING_FIELD(Store))
};

struct ProductCatalogItem {
    std::string Id;
    // A newly made item counts as Consumable until its Type is set, so other kinds have to state
    // theirs.
    platform::store::ProductType Type = platform::store::ProductType::Consumable;
    std::vector<ProductCatalogStoreId> StoreIds;
    FOX_TUNING(ProductCatalogItem, FOX_TUNING_FIELD(Id), FOX_TUNING_FIELD(Type), FOX_TUNING_FIELD(StoreIds))
};

// The store products the build sells: the asset "Config/IAPProductCatalog".
class ProductCatalogProvider final : public engine::ScriptableObject {
    FOX_CLASS(ProductCatalogProvider, "Nimbus.Iap.ProductCatalogProvider", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/IAPProductCatalog";

    std::vector<ProductCatalogItem> Products;
    FOX_TUNING_ASSET(ProductCatalogProvider, FOX_TUNING_FIELD(Products))
};

}  // namespace fox::menu::purchases
