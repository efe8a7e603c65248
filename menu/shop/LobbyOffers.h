#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/SharedTimeContextService.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/localization/ILocalization.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/TuningFields.h"
#include "core/ui/ViewsContainer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match-network/items/ItemsService.h"
#include "menu/shop/OfferSettings.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/records/ShopItem.h"
#include "shared-logic/records/ShopTabType.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/views/EffectViews.h"
#include "ui/views/StandardTextView.h"

namespace fox::shared {
class ShopModule;
}

namespace fox::menu {

struct OfferLabelData {
    std::string Id;
    std::string Key;
    FOX_TUNING(OfferLabelData, FOX_TUNING_FIELD(Id), FOX_TUNING_FIELD(Key))
};

// The lobby strip's settings: the widgets appear `AnimationDelay` seconds apart.
class LobbyOffersLabelsKeysSettings final : public core::Settings {
    FOX_CLASS(LobbyOffersLabelsKeysSettings, "Gameplay.Features.Settings.LobbyOffersLabelsKeysSettings",
              core::Settings)
public:
    std::vector<OfferLabelData> Keys;
    float AnimationDelay = 1.5f;
    FOX_TUNING_ASSET(LobbyOffersLabelsKeysSettings, FOX_TUNING_FIELD(Keys), FOX_TUNING_FIELD(AnimationDelay))
};

// A picture of a lobby widget that serves the items of the listed groups (none: any other item).
struct MaskedImage {
    std::vector<std::string> Groups;
    engine::Ref<engine::Image> Image;
};

// One offer of the lobby strip: its picture, name, bonus, item count and countdown.
class OffersWidgetView final : public core::ViewsContainer {
    FOX_CLASS(OffersWidgetView, "OffersWidgetView", core::ViewsContainer)
public:
    static constexpr const char* kNamePrefix = "MainMenu/Lobby/Offer/ItemVisualName/";
    static constexpr const char* kBonusPrefix = "MainMenu/Lobby/Offer/SaleType/";
    static constexpr const char* kPlayTrigger = "Play";

    engine::Ref<engine::Animator> _Animator;
    engine::Ref<ui::StandardTextView> _RuntimeLocalizedNameText;
    engine::Ref<ui::StandardTextView> _RuntimeLocalizedBonusText;
    engine::Ref<ui::StandardTextView> _ItemsCount;
    std::vector<MaskedImage> _MaskedImages;
    bool _HasMaskedImages = true;
    engine::Ref<engine::Button> _Button;
    engine::Ref<ui::StandardTextView> _TimerTextView;
    ui::OfferWidgetStyleDataView stylesDataView;

    // The texts' keys are localized with `localization` (the keys themselves without one).
    void Init(const ui::OfferLobbyWidgetStyleData* style, const std::string& itemGroup,
              const std::string& nameKey, const std::string& bonusKey, const std::string& bonusSuffix,
              std::int32_t itemCount, std::function<void()> clickAction, core::ILocalization* localization);
    void SetSprite(engine::Sprite* sprite, const std::string& itemGroup);
    void SetTimer(const std::string& text);
    engine::Animator* Animator() const { return _Animator.get(); }

    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

// The lobby panel's strip of offer widgets, made from its template; the newest stands first.
class LobbyOffersWidgetView final : public core::View {
    FOX_CLASS(LobbyOffersWidgetView, "LobbyOffersWidgetView", core::View)
public:
    engine::Ref<engine::Transform> _ContentTransform;
    engine::Ref<OffersWidgetView> _WidgetTemplate;
    std::vector<engine::Ref<OffersWidgetView>> _ActualWidgetViews;

    void Clear();
    void Add(OffersWidgetView* widget);
    engine::Transform* ContentTransform() const { return _ContentTransform.get(); }
    OffersWidgetView* WidgetTemplate() const { return _WidgetTemplate.get(); }

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

// Fills the lobby's offer strip from the rules' offers: one widget per offer in the offers tab's
// order, each counting down to its offer's expiry and opening the offer when tapped.
class LobbyOffersUiService final : public core::MenuContextService {
    FOX_CLASS(LobbyOffersUiService, "Menu.Features.Shop.LobbyOffersUiService", core::MenuContextService)
    FOX_DEPENDENCIES(LobbyOffersUiService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(SettingsGameService), FOX_DEPENDENCY(_RoutineExecutor),
                     FOX_DEPENDENCY(_SharedTimeContextService), FOX_DEPENDENCY(_ItemsService),
                     FOX_DEPENDENCY(_LocalizationService), FOX_DEPENDENCY(_OfferPrioritySettings))
public:
    // The palette's colour of a countdown's leading zero units.
    static constexpr engine::Color kTimerZero{1.0f, 1.0f, 1.0f, 0.35f};

    ~LobbyOffersUiService() override;
    void Load() override;
    void Unload() override;

    std::size_t Timers() const { return _OfferTimers.size(); }

private:
    void OnShopUpdated(shared::ShopTabType tab);
    void StopTimers();
    void Process();
    engine::Coroutine OfferTimer(engine::Ref<OffersWidgetView> widget, rt::DateTime expiry);
    engine::Coroutine PlayLater(engine::Ref<OffersWidgetView> widget, float delay);
    std::string TimeLeft(const rt::DateTime& expiry);

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<core::SettingsGameService> SettingsGameService;
    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    std::shared_ptr<backend::SharedTimeContextService> _SharedTimeContextService;
    std::shared_ptr<matchnet::ItemsService> _ItemsService;
    std::shared_ptr<core::ILocalization> _LocalizationService;

    std::shared_ptr<shared::ShopModule> _ShopModule;
    engine::Ref<LobbyOffersWidgetView> _View;
    std::shared_ptr<LobbyOffersLabelsKeysSettings> _Settings;
    // Injected where a scene gives it; else the game settings' at load.
    std::shared_ptr<OfferPrioritySettings> _OfferPrioritySettings;
    std::vector<engine::CoroutineHandle> _OfferTimers;
    std::vector<engine::CoroutineHandle> _Plays;
    rt::ScopedSubscription _shopUpdated;
};

// The lobby's strip under `parent` with its widget template.
LobbyOffersWidgetView* AddLobbyOffersStrip(engine::GameObject& parent);

}  // namespace fox::menu
