// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/rewards/AdSignals.h"
#include "menu/rewards/LevelUpRewards.h"
#include "menu/rewards/PromoSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/RewardViews.h"
#include "menu/rewards/SetCurrencyCountSignal.h"
#include "menu/rewards/ShopReward.h"
#include "runtime/Object.h"

// One FOX_TYPE line goes with each class or struct that its header declares through FOX_CLASS or
// FOX_STRUCT. The line takes the C++ name, not the runtime name given in the header: ShopReward is
// listed as fox::menu::ShopReward, while its header names it "Menu.Features.AdRewards.ShopReward".
// A class with its own .cpp has the line there instead, as WalletService does, so moving a class
// means moving its line too.
FOX_TYPE(fox::menu::AddedItemsLevelUpRewards)
FOX_TYPE(fox::menu::AdWatchedSignal)
FOX_TYPE(fox::menu::AdWatchStepSignal)
FOX_TYPE(fox::menu::AdRewardReadySignal)
FOX_TYPE(fox::menu::AdRewardSelectedSignal)
FOX_TYPE(fox::menu::ShowAdRewardSignal)
FOX_TYPE(fox::menu::ShowCaseAdRewardSignal)
FOX_TYPE(fox::menu::CaseRewardInfoView)
FOX_TYPE(fox::menu::ILevelReward)
FOX_TYPE(fox::menu::LevelUpReward)
FOX_TYPE(fox::menu::LevelUpRewards)
FOX_TYPE(fox::menu::NewItemForUnlockSignal)
FOX_TYPE(fox::menu::NewItemsLevelUpRewards)
FOX_TYPE(fox::menu::NewUpgradeForUnlockSignal)
FOX_TYPE(fox::menu::PromocodeSignal)
FOX_TYPE(fox::menu::RewardBlurRawImageView)
FOX_TYPE(fox::menu::RewardChooseView)
FOX_TYPE(fox::menu::RewardContentView)
FOX_TYPE(fox::menu::RewardInfoContentView)
FOX_TYPE(fox::menu::RewardInfoView)
FOX_TYPE(fox::menu::RewardReadySignal)
FOX_TYPE(fox::menu::SelectRewardSignal)
FOX_TYPE(fox::menu::SetCurrencyCountSignal)
FOX_TYPE(fox::menu::ShopReward)
FOX_TYPE(fox::menu::ShopRewardItem)
FOX_TYPE(fox::menu::ShowAdSignal)
