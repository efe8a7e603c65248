#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "menu/rewards/ShopReward.h"
#include "runtime/Object.h"
#include "shared-logic/records/ShopItem.h"
#include "shared-logic/rewards/IReward.h"
#include "shared-logic/rewards/IRewardItem.h"

namespace fox::menu {

// How a shop card is paid: in a game currency through the wallet, or through the store.
enum class BuyStrategy : std::int32_t { Default = 0, InApp = 1 };

// Opens the offer panel for an offer (by its definition id).
struct OpenOfferSignal {
    FOX_STRUCT(OpenOfferSignal, "Menu.Features.Shop.OpenOfferSignal")
    std::string OfferId;
};

// Lets go of the offer the menu holds open, so that the one asked for next is shown.
struct ForceReleaseCurrentOfferSignal {
    FOX_STRUCT(ForceReleaseCurrentOfferSignal, "Menu.Features.Shop.ForceReleaseCurrentOfferSignal")
};

// A lobby offer widget was tapped.
struct OfferWidgetClickSignal {
    FOX_STRUCT(OfferWidgetClickSignal, "Menu.Features.Shop.OfferWidgetClickSignal")
    std::shared_ptr<shared::ShopItem> OfferShopItem;
};

// How a splash of an offer ended.
enum class SplashOfferAction : std::int32_t { Close = 0, Buy = 1 };

// A splash of an offer was closed or accepted.
struct SplashOfferShownSignal {
    FOX_STRUCT(SplashOfferShownSignal, "Menu.Features.Shop.SplashOfferShownSignal")
    std::string OfferId;
    SplashOfferAction ResultAction = SplashOfferAction::Close;
};

}  // namespace fox::menu
