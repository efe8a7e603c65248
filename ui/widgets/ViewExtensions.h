#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/ui/CanvasGroupView.h"
#include "core/ui/StateView.h"
#include "core/ui/StatesContainer.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "runtime/List.h"
#include "runtime/Object.h"
#include "shared-logic/data/CompositeData.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/records/ItemRPDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::ui {

// The parts of an arsenal button's data.
class ArsenalProcessorDataWrapper final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(ArsenalProcessorDataWrapper, "MainMenu.Arsenal.ArsenalProcessorDataWrapper", rt::Object,
              shared::protocol::IData)
public:
    std::shared_ptr<matchnet::ArsenalProcessorData> ProcessorData;
};
class ActiveData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(ActiveData, "MainMenu.Arsenal.ActiveData", rt::Object, shared::protocol::IData)
public:
    ActiveData() = default;
    explicit ActiveData(bool isActive) : IsActive(isActive) {}
    bool IsActive = true;
};
class TextData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(TextData, "MainMenu.Arsenal.TextData", rt::Object, shared::protocol::IData)
public:
    std::string Text;
};

// What an arsenal button shows: its processor data, whether it is shown and its caption.
class ButtonData final : public shared::protocol::CompositeData {
    FOX_CLASS(ButtonData, "MainMenu.Arsenal.ButtonData", shared::protocol::CompositeData)
public:
    ButtonData() = default;
    explicit ButtonData(DataList datas) : CompositeData(std::move(datas)) {}
};

// The label states at the bottom left of an item card (the one ProcessLabel sets).
class LabelBottomLeftStatesContainer final : public core::StatesContainer {
    FOX_CLASS(LabelBottomLeftStatesContainer, "LabelBottomLeftStatesContainer", core::StatesContainer)
};
// The label states at the top right of an item card.
class LabelTopRightStatesContainer final : public core::StatesContainer {
    FOX_CLASS(LabelTopRightStatesContainer, "LabelTopRightStatesContainer", core::StatesContainer)
};

// The graphic that shows the icon in one state view: an image (sprites) or a raw image (textures).
struct IconContainer {
    engine::Ref<core::StateView> View;
    engine::Ref<engine::Graphic> Icon;
};

// An item card's icon: each state view has its own graphic, so a rendered model texture and a library
// sprite can live in different graphics of one card.
class ItemIconStatesContainer final : public core::StatesContainer {
    FOX_CLASS(ItemIconStatesContainer, "ItemIconStatesContainer", core::StatesContainer)
public:
    std::vector<IconContainer> IconAcc;
    // A sprite or a texture: the picture the next state change puts into its graphic.
    engine::Ref<engine::Object> TempSprite;

    void SetIcon(engine::Object* icon, const std::string& state) {
        TempSprite = engine::Ref<engine::Object>(icon);
        SetState(state);
    }
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    // A picture of the wrong kind for the state's graphic is not applied.
    void AdditionalAction(core::StateView* view, bool isActive) override;
};

// The price widget: a currency picture and a count.
class CurrencyWidgetView final : public core::ViewsContainer {
    FOX_CLASS(CurrencyWidgetView, "CurrencyWidgetView", core::ViewsContainer)
public:
    // The colour of the zeros behind a count (set in the layout).
    engine::Color _ZeroFillColor;
    engine::Color ZeroFillColor() const { return _ZeroFillColor; }
};

// Fills item cards, arsenal buttons, prices and counts. Each helper works on a views container and
// skips a part whose view is absent. (Attaching item models to bones is the battle's, beside the views
// it moves.)
struct ViewExtensions {
    static constexpr float kFadeDuration = 0.21f;
    static constexpr std::int32_t kRealCurrencyType = 4;

    // The definitions of an item's next level by key ("{id}_{level}"), or null when there are none.
    using DefinitionsLookup =
        std::function<std::shared_ptr<shared::protocol::ItemDefinitionData>(const std::string&)>;

    template <class T>
    static void ProcessView(core::ViewsContainer* container, const std::function<void(T*)>& action) {
        if (!container || !action) return;
        if (T* view = container->GetView<T>()) action(view);
    }

    static void ProcessButton(core::ViewsContainer* container, const ButtonData& buttonData);
    static void ProcessRarity(core::ViewsContainer* container, const shared::ItemRarityDef* rarityDef);
    static void ProcessLabel(core::ViewsContainer* container, const shared::protocol::Item* item,
                             int rewardItemLevel);
    static void ProcessRewardLevel(core::ViewsContainer* container, int unlockLevel, int maxUnlockedLevel);
    static void ProcessCardsProgress(core::ViewsContainer* container,
                                     const shared::protocol::Item& inventoryItem,
                                     const shared::protocol::Item* cardItem,
                                     const DefinitionsLookup& clientData, bool isItemLocked, bool isActive,
                                     std::string& currentCount, std::string& unlockCount);
    static void ProcessUpgradeCardsProgress(core::ViewsContainer* container,
                                            const shared::protocol::Item& inventoryItem,
                                            const shared::protocol::Item* cardItem,
                                            const DefinitionsLookup& clientData, bool isItemLocked,
                                            bool isActive, std::string& currentCount,
                                            std::string& unlockCount);
    static void ProcessCardItem(core::ViewsContainer* container, const shared::protocol::Item& item,
                                const shared::protocol::Item* cardItem, int gainedCount,
                                const shared::ItemUpgradeDef* upgradeDef,
                                const DefinitionsLookup& clientData);
    // The progress a gain of cards adds on a bar of `price`: min(gained, price - owned) / price.
    static float CardsGainDelta(int price, int owned, int gained);
    static void ProcessCardButton(core::ViewsContainer* container, bool enabled);
    // `price` is the store's text of an in-app price.
    static void ProcessIapPrice(core::ViewsContainer* container, const std::string& price);
    static void ProcessPrice(core::ViewsContainer* container, const shared::protocol::Item* currencyItem,
                             int cost);
    static void ProcessPriceByType(core::ViewsContainer* container, std::int32_t currencyType, int cost,
                                   const std::string& iconPath, bool isEnough);
    static void ProcessIcon(core::ViewsContainer* container, engine::Texture2D* texture,
                            const std::string& state);
    // A sprite over the whole texture, pivot in the middle; the caller owns it.
    static std::unique_ptr<engine::Sprite> ToSprite(engine::Texture2D* texture);
    static void ProcessItemHeader(core::ViewsContainer* container, const std::string& header);
    static void ProcessCount(core::ViewsContainer* container, int count, bool upgradable,
                             engine::Sprite* subIcon = nullptr);
    static void ProcessCount(core::ViewsContainer* container, int min, int max, bool upgradable,
                             engine::Sprite* subIcon = nullptr);
    // `upgrades`: the installed upgrades of the item, or null.
    static void ProcessRP(core::ViewsContainer* container, const shared::ItemRPDef* rpDef,
                          const rt::List<std::shared_ptr<shared::protocol::Item>>* upgrades, bool isLocked);

    // The text of one count: plain up to 1000, grouped by thousands above, "-" for none.
    static std::string CountText(int count, bool withSubIcon);
    static std::string CountText(int min, int max, bool withSubIcon);
    // The sprite of an icon path in the default size (the path itself when the icon library has none).
    static engine::Sprite* LoadIcon(const std::string& iconPath);
};

}  // namespace fox::ui
