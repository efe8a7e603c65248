#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/TuningFields.h"
#include "core/ui/CanvasGroupView.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickedButtonSignalSource.h"
#include "ui/views/EffectViews.h"
#include "ui/views/ImageView.h"
#include "ui/views/StandardTextView.h"

namespace fox::menu {

// A case card of the menu; found by its type.
class ChestWidgetView final : public core::ViewsContainer {
    FOX_CLASS(ChestWidgetView, "Menu.Features.Shop.ChestWidgetView", core::ViewsContainer)
};

// One bubble of the reward choice panel; a marker.
class BubbleView final : public core::View {
    FOX_CLASS(BubbleView, "Menu.Features.Shop.BubbleView", core::View)
};

// The reward choice panel's bubbles, in their order.
class BubblesContainerView final : public core::View {
    FOX_CLASS(BubblesContainerView, "Menu.Features.Shop.BubblesContainerView", core::View)
public:
    std::vector<engine::Ref<BubbleView>> Bubbles;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        for (engine::Ref<BubbleView>& bubble : Bubbles) remap(bubble);
    }
};

// A count drawn over a row of zeros of its own width, as on a digital display.
class ZeroBackgroundTextView final : public core::View {
    FOX_CLASS(ZeroBackgroundTextView, "ZeroBackgroundTextView", core::View)
public:
    engine::Ref<engine::Text> _ZeroText;
    engine::Ref<engine::Text> _MainText;

    // One "0" per character of the text (bytes: counts are plain digits).
    void SetText(const std::string& text) {
        if (_MainText) _MainText->set_text(text);
        if (_ZeroText) _ZeroText->set_text(std::string(text.size(), '0'));
    }
    std::string Text() const { return _MainText ? _MainText->text() : std::string(); }

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(_ZeroText);
        remap(_MainText);
    }
};

// An offer card's bonus kind ("SALE", "BONUS") and its amount.
class BonusStandartTextView final : public ui::StandardTextView {
    FOX_CLASS(BonusStandartTextView, "BonusStandartTextView", ui::StandardTextView)
};
class BonusCountTextView final : public ui::StandardTextView {
    FOX_CLASS(BonusCountTextView, "BonusCountTextView", ui::StandardTextView)
};

// The state of an advert case's card.
enum class AdCaseState : std::int32_t { Play = 0, Ready = 1, Cooldown = 2 };

// The parts of a chest card: the bought case's and the advert case's faces, the advert label, the
// advert case's three overlays, its progress towards the next case and the case's picture.
class MainCaseView final : public core::CanvasGroupView {
    FOX_CLASS(MainCaseView, "Menu.Features.Shop.MainCaseView", core::CanvasGroupView)
};
class AdCaseView final : public core::CanvasGroupView {
    FOX_CLASS(AdCaseView, "Menu.Features.Shop.AdCaseView", core::CanvasGroupView)
};
class AdLabelView final : public core::CanvasGroupView {
    FOX_CLASS(AdLabelView, "Menu.Features.Shop.AdLabelView", core::CanvasGroupView)
};
class AdCasePlayCanvasView final : public core::CanvasGroupView {
    FOX_CLASS(AdCasePlayCanvasView, "Menu.Features.Shop.AdCasePlayCanvasView", core::CanvasGroupView)
};
class AdCaseReadyCanvasView final : public core::CanvasGroupView {
    FOX_CLASS(AdCaseReadyCanvasView, "Menu.Features.Shop.AdCaseReadyCanvasView", core::CanvasGroupView)
};
class AdCaseCooldownCanvasView final : public core::CanvasGroupView {
    FOX_CLASS(AdCaseCooldownCanvasView, "Menu.Features.Shop.AdCaseCooldownCanvasView", core::CanvasGroupView)
};
class AdsCaseCurrencyView final : public ui::StandardTextView {
    FOX_CLASS(AdsCaseCurrencyView, "Menu.Features.Shop.AdsCaseCurrencyView", ui::StandardTextView)
};
class AdsCaseMaxCurrencyView final : public ui::StandardTextView {
    FOX_CLASS(AdsCaseMaxCurrencyView, "Menu.Features.Shop.AdsCaseMaxCurrencyView", ui::StandardTextView)
};
class AdsCaseProgressLineView final : public ui::ImageView {
    FOX_CLASS(AdsCaseProgressLineView, "Menu.Features.Shop.AdsCaseProgressLineView", ui::ImageView)
};
class CaseIconView final : public ui::ImageView {
    FOX_CLASS(CaseIconView, "Menu.Features.Shop.CaseIconView", ui::ImageView)
};

// A chest card's buy button: asks for the case the card shows.
class BuyShopCaseSignalSource final : public ui::ClickedButtonSignalSource<ui::BuyShopCaseSignal> {
    FOX_CLASS(BuyShopCaseSignalSource, "BuyShopCaseSignalSource",
              ui::ClickedButtonSignalSource<ui::BuyShopCaseSignal>)
public:
    std::string CaseId;

    ui::BuyShopCaseSignal Signal() const override { return ui::BuyShopCaseSignal{CaseId}; }
};

}  // namespace fox::menu

namespace fox::core::tuning {

// A material of the engine's shader of that name, as a theme's asset names it.
template <>
struct Value<std::shared_ptr<engine::Material>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<engine::Material>& f, const std::string&) {
        if (j.is_null()) {
            f = nullptr;
            return true;
        }
        if (!j.is_string()) return false;
        f = std::make_shared<engine::Material>(j.get<std::string>());
        return true;
    }
    static nlohmann::ordered_json Dump(const std::shared_ptr<engine::Material>& f) {
        return f ? nlohmann::ordered_json(f->shaderName()) : nlohmann::ordered_json();
    }
};

}  // namespace fox::core::tuning

namespace fox::menu {

// A theme's colour for one object of the offer's scene.
struct OfferSceneStyleData {
    std::string ObjectId;
    std::shared_ptr<engine::Material> Material;
    engine::Color Color{1, 1, 1, 1};
    FOX_TUNING(OfferSceneStyleData, FOX_TUNING_FIELD(ObjectId), FOX_TUNING_FIELD(Material),
               FOX_TUNING_FIELD(Color))
};

// The colours of an offer theme's cards in the shop, under "OfferConfigs/<Theme>".
class OfferConfig final : public engine::ScriptableObject {
    FOX_CLASS(OfferConfig, "Menu.Features.Shop.OfferConfig", engine::ScriptableObject)
public:
    static constexpr const char* ResourceFolder = "OfferConfigs/";
    engine::Color BackgroundColor{1, 1, 1, 1};
    engine::Color SubBackgroundColor{1, 1, 1, 1};
    // The lobby widget's look (its images and label), set in the theme's asset.
    ui::OfferLobbyWidgetStyleData OfferLobbyWidgetStyleData;
    // The theme's object placed in the offer panel's scene (none: no object), and the colours of the
    // scene's objects.
    engine::Ref<engine::GameObject> ThemeObjectTemplate;
    std::vector<OfferSceneStyleData> SceneStyleData;
    FOX_TUNING_ASSET(OfferConfig, FOX_TUNING_FIELD(BackgroundColor), FOX_TUNING_FIELD(SubBackgroundColor),
                     FOX_TUNING_FIELD(SceneStyleData))
};

}  // namespace fox::menu
