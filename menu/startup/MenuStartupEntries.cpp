#include "menu/startup/MenuStartupEntries.h"

#include <memory>

#include "battle/startup/GameServiceEntry.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/Container.h"
#include "core/di/MenuContainer.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericLoadUITask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "core/tasks/generic/RegisterServiceAsTask.h"
#include "menu/arsenal/context/ArsenalContextService.h"
#include "menu/arsenal/models/OfferItemModelPreviewContextService.h"
#include "menu/arsenal/models/StandardItemModelPreviewContextService.h"
#include "menu/arsenal/models/UnitPreviewContextService.h"
#include "menu/arsenal/screen/ClientContextDataContextService.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/badges/BadgeNotificationService.h"
#include "menu/cases/CaseService.h"
#include "menu/cases/MenuCaseService.h"
#include "menu/goals/ChallengesService.h"
#include "menu/goals/ContractService.h"
#include "menu/goals/ExperienceCoreContextService.h"
#include "menu/goals/KeysMenuContextService.h"
#include "menu/goals/LeagueGlobalContextService.h"
#include "menu/goals/LeaguesMenuContextService.h"
#include "menu/modes/GameModeSelectContextService.h"
#include "menu/modes/ToBattleContextService.h"
#include "menu/notifications/NotificationAggregatorService.h"
#include "menu/purchases/IAPService.h"
#include "menu/purchases/IAPShopService.h"
#include "menu/purchases/ICurrencyCodesProvider.h"
#include "menu/rewards/AdRewardsService.h"
#include "menu/rewards/AdRewardsUiService.h"
#include "menu/rewards/AdsService.h"
#include "menu/rewards/CurrencyAdsService.h"
#include "menu/rewards/LevelUpRewardService.h"
#include "menu/rewards/PromocodeService.h"
#include "menu/rewards/RewardChooseService.h"
#include "menu/rewards/RewardService.h"
#include "menu/rewards/WalletService.h"
#include "menu/scene/AccountInfoService.h"
#include "menu/scene/AvatarContextService.h"
#include "menu/scene/FirstExperienceService.h"
#include "menu/scene/GameHUDCustomizationMenuService.h"
#include "menu/scene/LevelMenuContextService.h"
#include "menu/scene/MainMenuContextCameraService.h"
#include "menu/scene/NickNameContextService.h"
#include "menu/scene/SceneSelectService.h"
#include "menu/scene/TenderContextService.h"
#include "menu/scene/UserProfileService.h"
#include "menu/services/EndDayTimerService.h"
#include "menu/session/GameSessionService.h"
#include "menu/shop/ConsumableBuyService.h"
#include "menu/shop/LobbyOffers.h"
#include "menu/shop/OfferService.h"
#include "menu/shop/ShopService.h"
#include "menu/shop/SplashScreenService.h"
#include "menu/startup/SetMenuUIDefaultStateTask.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu::startup {

namespace {

constexpr const char* kMenuCanvas = "Prefabs/UI/Builds/MenuCanvas";

// The first-experience service, also as the factor the search and the offline matches ask for.
class FirstExperienceServiceTask final : public core::AutoCompletedTask {
    FOX_INLINE_CLASS(FirstExperienceServiceTask, "Menu.Startup.FirstExperienceServiceTask",
                     core::AutoCompletedTask)
    FOX_DEPENDENCIES(FirstExperienceServiceTask, FOX_DEPENDENCY(_Container))

protected:
    void AutoCompletedRun() override {
        if (!_Container) return;
        auto service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<FirstExperienceService>(
                *_Container);
        _Container->RegisterInstance<matchnet::IFirstExperienceFactorProvider>(service);
    }

private:
    std::shared_ptr<core::Container> _Container;
};

template <class S>
std::pair<std::string, backend::startup::TaskFactory> MenuServiceEntry(const char* name) {
    return {name, [] {
                return std::shared_ptr<core::Task>(
                    std::make_shared<core::RegisterAndLoadServiceTask<S, core::MenuContainer>>());
            }};
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        // The menu's canvas (kept across visits), its panels service and the arsenal.
        {"GenericLoadUITask of MenuContainer from Prefabs/UI/Builds/MenuCanvas",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::GenericLoadUITask<core::MenuContainer>>(kMenuCanvas));
         }},
        MenuServiceEntry<ui::MainMenuUiPanelsService>("MainMenuUiPanelsService"),
        // The battle button's way to matchmaking, and the lobby's game-mode selector.
        MenuServiceEntry<ToBattleContextService>("ToBattleContextService"),
        MenuServiceEntry<GameModeSelectContextService>("GameModeSelectContextService"),
        MenuServiceEntry<WalletService>("WalletService"),
        MenuServiceEntry<SceneSelectService>("SceneSelectService"),
        MenuServiceEntry<CaseService>("CaseService"),
        // The lobby's battle case widget, over the wallet and the case service.
        MenuServiceEntry<MenuCaseService>("MenuCaseService"),
        // Watched adverts into goods, then the advert rewards' flow that asks it to grant them.
        MenuServiceEntry<CurrencyAdsService>("CurrencyAdsService"),
        MenuServiceEntry<AdRewardsService>("AdRewardsService"),
        // The lobby's reward choice panel, then its button.
        MenuServiceEntry<RewardChooseService>("RewardChooseService"),
        MenuServiceEntry<AdRewardsUiService>("AdRewardsUiService"),
        MenuServiceEntry<ArsenalContextService>("ArsenalContextService"),
        // The model previews, in this order after the arsenal.
        MenuServiceEntry<StandardItemModelPreviewContextService>("StandardItemModelPreviewContextService"),
        MenuServiceEntry<OfferItemModelPreviewContextService>("OfferItemModelPreviewContextService"),
        MenuServiceEntry<UnitPreviewContextService>("UnitPreviewContextService"),
        MenuServiceEntry<MainMenuContextCameraService>("MainMenuContextCameraService"),
        MenuServiceEntry<ShopService>("ShopService"),
        MenuServiceEntry<LobbyOffersUiService>("LobbyOffersUiService"),
        MenuServiceEntry<OfferService>("OfferService"),
        MenuServiceEntry<SplashScreenService>("SplashScreenService"),
        // The reward screen hears a claim before the level-up rewards hand out the next level.
        MenuServiceEntry<RewardService>("RewardService"),
        MenuServiceEntry<LevelUpRewardService>("LevelUpRewardService"),
        MenuServiceEntry<ContractService>("ContractService"),
        // The lobby's profile: nickname, avatar, level; the leagues screen and the keys storage.
        MenuServiceEntry<NickNameContextService>("NickNameContextService"),
        MenuServiceEntry<AvatarContextService>("AvatarContextService"),
        MenuServiceEntry<LevelMenuContextService>("LevelMenuContextService"),
        MenuServiceEntry<LeaguesMenuContextService>("LeaguesMenuContextService"),
        MenuServiceEntry<KeysMenuContextService>("KeysMenuContextService"),
        MenuServiceEntry<UserProfileService>("UserProfileService"),
        // The battle interface's layout editor, opened from the settings panel.
        MenuServiceEntry<GameHUDCustomizationMenuService>("GameHUDCustomizationMenuService"),
        {"SetMenuUIDefaultStateTask of MenuContainer from Prefabs/UI/Builds/MenuCanvas",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<SetMenuUIDefaultStateTask<core::MenuContainer>>(kMenuCanvas));
         }},
        // Global services, loaded with the back-end services.
        {"ClientContextDataContextService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<ClientContextDataContextService>>());
         }},
        {"SharedLogicSignalRouterContextService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<SharedLogicSignalRouterContextService>>());
         }},
        // After the router: the battle's statistics are a command before their challenges' progress.
        {"ChallengesService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<ChallengesService>>());
         }},
        {"FirstExperienceService",
         [] { return std::shared_ptr<core::Task>(std::make_shared<FirstExperienceServiceTask>()); }},
        // The local player's damage modifier by its first-battles factor, in every battle.
        battle::startup::GameServiceEntry<TenderContextService>("TenderContextService"),
        {"AccountInfoService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<AccountInfoService>>());
         }},
        {"LeagueGlobalContextService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<LeagueGlobalContextService>>());
         }},
        {"ExperienceCoreContextService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<ExperienceCoreContextService>>());
         }},
        // Typed notification signals into requests for the global notification service.
        {"NotificationAggregatorService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<NotificationAggregatorService>>());
         }},
        // Shows the adverts the menu asks for, through the advert network bound before the start-up.
        {"AdsService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<AdsService>>());
         }},
        // Promo codes, checked and issued by the back-end.
        {"PromocodeService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<PromocodeService>>());
         }},
        // The consumable purchase window, opened in the menu only.
        {"ConsumableBuyService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<ConsumableBuyService>>());
         }},
        {"GameSessionService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<GameSessionService>>());
         }},
        // The store services, after the A/B testing service whose group picks the price test.
        {"CurrencyCodesProviderStub",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<purchases::CurrencyCodesProviderStub>>());
         }},
        {"also register CurrencyCodesProviderStub as ICurrencyCodesProvider",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterServiceAsTask<purchases::CurrencyCodesProviderStub,
                                                              purchases::ICurrencyCodesProvider>>());
         }},
        {"IAPService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<purchases::IAPService>>());
         }},
        {"IAPShopService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<purchases::IAPShopService>>());
         }},
        // The arsenal's badges, once the inventory is known.
        {"BadgeNotificationService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<badges::BadgeNotificationService>>());
         }},
        // The offers popped up in this run, kept across menu scenes.
        {"OfferGlobalService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<OfferGlobalService>>());
         }},
        {"EndDayTimerService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<
                     core::RegisterAndLoadServiceTask<EndDayTimerService, core::MenuContainer>>());
         }},
    };
}

}  // namespace fox::menu::startup
