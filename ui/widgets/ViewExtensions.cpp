/*
 * Fills the shared views of item cards and buttons from item data and definitions. The Process
 * functions look their targets up by type in the container they are given and pass over views they
 * do not find, so one function can serve cards of different make-up. ProcessButton turns markers
 * into visual states, using ButtonPass to remember whether a state was taken. The card functions
 * compare owned cards with upgrade prices, and the price and count functions build text and icons.
 * ItemIconStatesContainer puts the waiting picture on the icon of the state that becomes active.
 */
#include "ui/widgets/ViewExtensions.h"

#include <algorithm>

#include "core/helpers/Utils.h"
#include "core/libraries/IconLibraries.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "runtime/Format.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "ui/buttons/ButtonSmallViews.h"
#include "ui/palette/PalleteColor.h"
#include "ui/signals/ButtonView.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ItemViews.h"

namespace fox::ui {
namespace {

using StateAction = std::function<void(core::ViewsContainer*)>;

// Null when any step is missing: the item, its wrapped data or the definitions inside. Callers
// need to test only the result.
std::shared_ptr<shared::protocol::ItemDefinitionData> DefinitionsOfItem(const shared::protocol::Item* item) {
    auto wrapped = item ? item->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
    return wrapped ? wrapped->Definitions : nullptr;
}

bool ItemIsInGroup(const shared::protocol::Item* item, const std::string& group) {
    auto definitions = DefinitionsOfItem(item);
    auto groupDef = definitions ? definitions->Get<shared::ItemGroupDef>() : nullptr;
    if (!groupDef) return false;
    const auto& groups = groupDef->GroupArray();
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Takes null, so a GetView result can be passed directly. It switches the whole game object, not
// just the drawing.
void ShowObject(core::View* view, bool active) {
    if (view)
        if (auto* object = view->gameObject()) object->SetActive(active);
}

int CurrentCards(const shared::protocol::Item* cardItem) {
    auto currency = cardItem ? cardItem->GetData<shared::protocol::CurrencyData>() : nullptr;
    return currency ? currency->CurrentValue() : 0;
}

// One pass of an arsenal button: the first marker found names the state.
class ButtonPass {
public:
    ButtonPass(core::ViewsContainer* container, const ButtonData& data,
               const matchnet::ArsenalProcessorData& markers, StateAction action)
        : container_(container), data_(data), markers_(markers), action_(std::move(action)) {}

    // An inactive button is hidden and takes no state.
    void CheckActivity() {
        auto active = data_.GetData<ActiveData>();
        if (!active) return;
        ShowObject(container_, active->IsActive);
        // Marking a hidden button as done keeps the later CheckForSubState calls from giving it a
        // state.
        dirty_ = !active->IsActive;
    }

    template <class T>
    void CheckForSubState() {
        // The order of the calls in ProcessButton is the priority among these markers: with only
        // GoToCases and CanUpgrade present, the card takes GoToCases.
        if (dirty_ || !markers_.HasData<T>()) return;
        // Ties the visual state to the marker's type name, so renaming a marker class calls for
        // the same change in the button's states.
        SetState(rt::TypeOf<T>().Name());
    }

    void SetState(const std::string& state) {
        if (auto* states = container_->GetView<core::StatesContainer>()) states->SetState(state, action_);
        dirty_ = true;
    }

private:
    core::ViewsContainer* container_;
    const ButtonData& data_;
    const matchnet::ArsenalProcessorData& markers_;
    StateAction action_;
    bool dirty_ = false;
};

}  // namespace

// Needs a wrapper with processor data in it; without one it logs an error and leaves the button as
// it was.
void ViewExtensions::ProcessButton(core::ViewsContainer* container, const ButtonData& buttonData) {
    auto wrapper = buttonData.GetData<ArsenalProcessorDataWrapper>();
    if (!wrapper || !wrapper->ProcessorData) {
        core::ConsoleLog::LogError("Processor data is null!");
        return;
    }
    if (!container) return;
    const matchnet::ArsenalProcessorData& markers = *wrapper->ProcessorData;
    auto text = buttonData.GetData<TextData>();
    auto definitions = markers.GetData<shared::protocol::WrappedDefinitionsData>();
    // Passed along with the state's name to fill the name, price and currency picture. The
    // captures are shared pointers held by value, so the data lives as long as a container keeps
    // the action.
    const StateAction action = [text, definitions](core::ViewsContainer* state) {
        if (!state) return;
        if (auto* name = state->GetView<ButtonStandardNameView>(); name && text) name->set_Text(text->Text);
        auto currency = definitions ? definitions->Get<shared::ItemCurrencyDef>() : nullptr;
        if (!currency) return;
        auto* image = state->GetView<CurrencyImageView>();
        ShowObject(image, true);
        if (auto* count = state->GetView<CurrencyCountTextView>())
            count->set_Text(std::to_string(currency->Cost));
        if (image && image->Image())
            image->Image()->set_sprite(LoadIcon("Button/" + currency->Currency.ValueOr(std::string())));
    };

    ButtonPass top(container, buttonData, markers, action);
    top.CheckActivity();
    top.CheckForSubState<LockedByLockedItem>();
    top.CheckForSubState<CanBuyConsumable>();
    top.CheckForSubState<GoToCases>();
    top.CheckForSubState<CanEquip>();
    top.CheckForSubState<CanUnEquip>();
    top.CheckForSubState<CantUnlockUpgrade>();
    top.CheckForSubState<CanUnlockUpgrade>();
    top.CheckForSubState<LockedByMaxLevel>();
    if (auto level = markers.GetData<LockedByLevel>()) {
        if (auto* lock = container->GetView<LockByLevelView>())
            if (auto* number = lock->GetView<LevelNumberView>())
                number->set_Text(std::to_string(level->Level));
        top.SetState("LockedByLevel");
    }
    top.CheckForSubState<LockedByCards>();
    top.CheckForSubState<LockedByCurrency>();
    top.CheckForSubState<LockedByFact>();
    top.CheckForSubState<CanUpgrade>();
    top.CheckForSubState<CanBuyUpgrade>();
    top.CheckForSubState<CanUnlock>();

    // The equip button has its own states when the card holds one; else the pass shares the card's.
    core::ViewsContainer* equipContainer = container->GetView<EquipButtonWidgetView>();
    // A separate pass has a flag of its own, so a marker used above can count again: CanEquip can
    // set a state on the card and then on its equip button.
    ButtonPass equip(equipContainer ? equipContainer : container, buttonData, markers, action);
    equip.CheckActivity();
    equip.CheckForSubState<Equipped>();
    equip.CheckForSubState<Blocked>();
    equip.CheckForSubState<CanEquip>();
    equip.CheckForSubState<CanUnEquip>();
}

void ViewExtensions::ProcessRarity(core::ViewsContainer* container, const shared::ItemRarityDef* rarityDef) {
    if (!container || !rarityDef) return;
    // The palette key is the view's own prefix followed directly by the rarity, so views with
    // different prefixes can take different colours for the same rarity.
    for (auto* view : container->GetViews<ItemRarityGraphicsView>())
        if (auto* graphic = view->Graphic())
            graphic->set_color(
                PalleteColor(rt::Format("{0}{1}", view->PalletColorPrefix(), rarityDef->Rarity)).ToColor());
}

// Picks one label state, testing for missing data first: an item without UnlockData is
// IsNotUnlockable even if it is a consumable. Only an unlockable, non-consumable item with level
// data reaches the last choice, where a reward level of exactly 1 is new and any other, such as 3,
// is available.
void ViewExtensions::ProcessLabel(core::ViewsContainer* container, const shared::protocol::Item* item,
                                  int rewardItemLevel) {
    if (!container || !item) return;
    auto* label = container->GetView<LabelBottomLeftStatesContainer>();
    if (!label) return;
    if (!item->HasData<shared::protocol::UnlockData>())
        label->SetState("IsNotUnlockable");
    else if (ItemIsInGroup(item, "Consumable"))
        label->SetState("NotAllowedForConsumable");
    else if (!item->HasData<shared::protocol::LevelData>())
        label->SetState("LevelDataIsNull");
    else
        label->SetState(rewardItemLevel == 1 ? "RewardLabelNew" : "RewardLabelAvailable");
}

void ViewExtensions::ProcessRewardLevel(core::ViewsContainer* container, int unlockLevel,
                                        int maxUnlockedLevel) {
    if (!container) return;
    auto* canvas = container->GetView<ItemLevelCanvasView>();
    if (!canvas) return;
    // Visibility hangs on unlockLevel, while the text shows maxUnlockedLevel: with 1 the canvas is
    // hidden, with 2 or more it is shown.
    const bool shown = unlockLevel > 1;
    canvas->SetActive(shown, 0.0f);
    if (!shown) return;
    if (auto* text = container->GetView<ItemLevelTextView>())
        text->set_Text(std::to_string(maxUnlockedLevel));
}

void ViewExtensions::ProcessCardsProgress(core::ViewsContainer* container,
                                          const shared::protocol::Item& inventoryItem,
                                          const shared::protocol::Item* cardItem,
                                          const DefinitionsLookup& clientData, bool isItemLocked,
                                          bool isActive, std::string& currentCount,
                                          std::string& unlockCount) {
    // Cleared first so that the early returns leave empty strings, not counts from an earlier
    // item.
    currentCount.clear();
    unlockCount.clear();
    auto id = inventoryItem.GetData<shared::protocol::DefIdData>();
    auto level = inventoryItem.GetData<shared::protocol::LevelData>();
    const int levelValue = level ? level->Level : 0;
    // Names the definitions of the next level: an item at level 3 asks for its id followed by _4,
    // and one without LevelData for _1.
    const std::string key =
        rt::Format("{0}_{1}", id ? id->Id.ValueOr(std::string()) : std::string(), levelValue + 1);

    auto definitions = DefinitionsOfItem(&inventoryItem);
    auto maxLevel = definitions ? definitions->Get<shared::ItemMaxLevelDef>() : nullptr;
    // Needs both numbers; an item with no maximum defined is not taken as finished and, if
    // unlocked, goes on to the lookup.
    const bool max = level && maxLevel && level->Level == maxLevel->MaxLevel;
    // A locked or finished item keeps its own definitions; only an unlocked item with levels left
    // is priced from the next level's.
    if (!isItemLocked && !max) {
        definitions = clientData ? clientData(key) : nullptr;
        if (!definitions) {
            core::ConsoleLog::LogError("Cant get target level def for: " + key);
            return;
        }
    }
    if (!definitions || !isActive) return;
    auto upgrade = definitions->Get<shared::ItemUpgradeDef>();
    if (!upgrade) return;

    unlockCount = std::to_string(upgrade->UpgradePrice);
    currentCount = std::to_string(CurrentCards(cardItem));
    // Both strings are set by now, so a caller can pass a null container to get just the counts.
    if (!container) return;
    for (auto* view : container->GetViews<ItemCardsTextView>()) view->set_Text(currentCount);
    for (auto* view : container->GetViews<ItemMaxCardsTextView>()) view->set_Text(unlockCount);
}

// Unlike ProcessCardsProgress, this touches no view and prices the item from its own definitions,
// without a lookup. With no upgrade definition the price is empty, yet the owned count is still
// written, as 0 when there is no card item.
void ViewExtensions::ProcessUpgradeCardsProgress(core::ViewsContainer* /*container*/,
                                                 const shared::protocol::Item& inventoryItem,
                                                 const shared::protocol::Item* cardItem,
                                                 const DefinitionsLookup& /*clientData*/,
                                                 bool /*isItemLocked*/, bool /*isActive*/,
                                                 std::string& currentCount, std::string& unlockCount) {
    auto definitions = DefinitionsOfItem(&inventoryItem);
    auto upgrade = definitions ? definitions->Get<shared::ItemUpgradeDef>() : nullptr;
    unlockCount = upgrade ? std::to_string(upgrade->UpgradePrice) : std::string();
    currentCount = std::to_string(CurrentCards(cardItem));
}

void ViewExtensions::ProcessCardItem(core::ViewsContainer* container, const shared::protocol::Item& item,
                                     const shared::protocol::Item* cardItem, int /*gainedCount*/,
                                     const shared::ItemUpgradeDef* upgradeDef,
                                     const DefinitionsLookup& clientData) {
    if (!container || !upgradeDef || upgradeDef->UpgradePrice <= 0) return;
    for (auto* card : container->GetViews<CardItemView>()) card->SetActive(true, kFadeDuration);
    auto unlock = item.GetData<shared::protocol::UnlockData>();
    std::string current, unlockCount;
    // Missing UnlockData counts as locked here. Only the texts written into the container matter
    // to this function; the two strings are dropped.
    ProcessCardsProgress(container, item, cardItem, clientData, !(unlock && unlock->IsUnlocked), true,
                         current, unlockCount);
    if (auto* data = container->GetView<ItemWidgetDataView>())
        if (auto* states = data->GetView<core::StatesContainer>()) states->SetState("Shop");
    for (auto* level : container->GetViews<ItemLevelCanvasView>()) level->SetActive(false, kFadeDuration);
}

// The share of the price that a gain adds, cut off where the price is met. With price 10 and 3
// owned, gaining 4 gives 0.4; with 8 owned, gaining 5 counts only 2 and gives 0.2; with 12 owned
// the result is 0. A price of zero or less returns early, which avoids the division.
float ViewExtensions::CardsGainDelta(int price, int owned, int gained) {
    if (price <= 0) return 0.0f;
    const int added = owned + gained <= price ? gained : std::max(0, price - owned);
    return static_cast<float>(added) / static_cast<float>(price);
}

void ViewExtensions::ProcessCardButton(core::ViewsContainer* container, bool enabled) {
    if (container) ShowObject(container->GetView<ButtonView>(), enabled);
}

void ViewExtensions::ProcessIapPrice(core::ViewsContainer* container, const std::string& price) {
    if (!container) return;
    ShowObject(container->GetView<CurrencyImageView>(), false);
    if (auto* count = container->GetView<CurrencyCountTextView>()) count->set_Text(price);
}

void ViewExtensions::ProcessPrice(core::ViewsContainer* container, const shared::protocol::Item* currencyItem,
                                  int cost) {
    if (!container) return;
    const std::string text = std::to_string(cost);
    if (auto* image = container->GetView<CurrencyImageView>()) {
        // A currency in the Real group shows no picture. A null currency item is in no group, so
        // it takes the other branch and the image appears with the sprite it already had.
        if (ItemIsInGroup(currencyItem, "Real")) {
            ShowObject(image, false);
        } else {
            ShowObject(image, true);
            auto definitions = DefinitionsOfItem(currencyItem);
            auto icon = definitions ? definitions->Get<shared::ItemIconDef>() : nullptr;
            if (icon && image->Image())
                image->Image()->set_sprite(LoadIcon(icon->IconPath.ValueOr(std::string())));
        }
    }
    if (auto* count = container->GetView<CurrencyCountTextView>()) count->set_Text(text);
}

void ViewExtensions::ProcessPriceByType(core::ViewsContainer* container, std::int32_t currencyType, int cost,
                                        const std::string& iconPath, bool isEnough) {
    if (!container) return;
    std::string text = std::to_string(cost);
    auto* image = container->GetView<CurrencyImageView>();
    // The unit is added as text here because the picture is hidden; other currencies get a bare
    // number beside an icon.
    if (currencyType == kRealCurrencyType) {
        ShowObject(image, false);
        text += " RUB";
    } else if (image) {
        ShowObject(image, true);
        if (image->Image()) image->Image()->set_sprite(LoadIcon(iconPath));
    }
    if (auto* count = container->GetView<CurrencyCountTextView>()) {
        count->set_Text(text);
        count->set_Color(PalleteColor(isEnough ? "Menu/text/White" : "Menu/text/Red_Light").ToColor());
    }
}

void ViewExtensions::ProcessIcon(core::ViewsContainer* container, engine::Texture2D* texture,
                                 const std::string& state) {
    auto* icon = container ? container->GetView<ItemIconStatesContainer>() : nullptr;
    if (!icon) return;
    ShowObject(icon, true);
    icon->SetIcon(texture, state);
}

void ItemIconStatesContainer::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    for (IconContainer& icon : IconAcc)
        if (engine::Graphic* graphic = icon.Icon.get()) graphic->set_material(material);
}

void ItemIconStatesContainer::RemapReferences(const engine::ObjectRemap& remap) {
    core::StatesContainer::RemapReferences(remap);
    for (IconContainer& icon : IconAcc) {
        remap(icon.View);
        remap(icon.Icon);
    }
    remap(TempSprite);
}

void ItemIconStatesContainer::AdditionalAction(core::StateView* view, bool isActive) {
    if (!isActive) return;
    for (IconContainer& icon : IconAcc) {
        if (icon.View.get() != view) continue;
        // The icon's kind decides which picture fits: an Image takes a Sprite and a RawImage takes
        // a Texture2D. If TempSprite holds the other kind or nothing, the icon keeps what it had.
        if (auto* image = dynamic_cast<engine::Image*>(icon.Icon.get())) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(TempSprite.get())) image->set_sprite(sprite);
        } else if (auto* raw = dynamic_cast<engine::RawImage*>(icon.Icon.get())) {
            if (auto* texture = dynamic_cast<engine::Texture2D*>(TempSprite.get())) raw->set_texture(texture);
        }
        return;
    }
}

// The caller owns the sprite but not the texture behind it. The sprite covers the whole texture
// with its pivot in the middle, so a 128 by 64 texture gives a rectangle of that size at 0, 0. A
// null texture yields an unnamed sprite of zero size, not a null pointer.
std::unique_ptr<engine::Sprite> ViewExtensions::ToSprite(engine::Texture2D* texture) {
    const float w = texture ? static_cast<float>(texture->width()) : 0.0f;
    const float h = texture ? static_cast<float>(texture->height()) : 0.0f;
    return std::make_unique<engine::Sprite>(texture ? texture->name() : std::string(),
                                            engine::Rect{0, 0, w, h}, engine::Vector2{0.5f, 0.5f}, texture);
}

void ViewExtensions::ProcessItemHeader(core::ViewsContainer* container, const std::string& header) {
    if (!container) return;
    if (auto* name = container->GetView<ItemStandardNameView>()) name->set_Text(header);
}

std::string ViewExtensions::CountText(int count, bool withSubIcon) {
    // Zero is a dash with or without an icon. For other counts the x is dropped when a picture
    // stands beside the number: 5 reads x5 alone and 5 next to an icon.
    if (count == 0) return "-";
    const std::string prefix = withSubIcon ? "" : "x";
    return prefix + (count > 1000 ? rt::Format("{0:# ##0}", count) : std::to_string(count));
}

std::string ViewExtensions::CountText(int min, int max, bool withSubIcon) {
    const std::string prefix = withSubIcon ? "" : "x";
    // Equal ends collapse into one number; a true range repeats the prefix before both ends.
    if (min == max) return prefix + core::Utils::FormatNumber(min);
    return prefix + core::Utils::FormatNumber(min) + "-" + prefix + core::Utils::FormatNumber(max);
}

namespace {

// Both ProcessCount forms end here with their text ready. An upgradable item shows no count: its
// canvas is switched off and the other views are left untouched.
void ShowCount(core::ViewsContainer* container, bool upgradable, const std::string& text,
               engine::Sprite* subIcon) {
    if (!container) return;
    if (auto* canvas = container->GetView<ItemCountCanvasView>()) canvas->SetActive(!upgradable, 0.0f);
    if (upgradable) return;
    auto* count = container->GetView<CountView>();
    if (!count) return;
    if (auto* label = count->GetView<ItemCountStandardTextView>()) label->set_Text(text);
    if (auto* image = count->GetView<CurrencyImageView>()) {
        // A null icon is assigned as well, so a reused card does not hold on to the previous
        // item's picture.
        if (image->Image()) image->Image()->set_sprite(subIcon);
        ShowObject(image, subIcon != nullptr);
    }
}

}  // namespace

void ViewExtensions::ProcessCount(core::ViewsContainer* container, int count, bool upgradable,
                                  engine::Sprite* subIcon) {
    ShowCount(container, upgradable, CountText(count, subIcon != nullptr), subIcon);
}

void ViewExtensions::ProcessCount(core::ViewsContainer* container, int min, int max, bool upgradable,
                                  engine::Sprite* subIcon) {
    ShowCount(container, upgradable, CountText(min, max, subIcon != nullptr), subIcon);
}

void ViewExtensions::ProcessRP(core::ViewsContainer* container, const shared::ItemRPDef* rpDef,
                               const rt::List<std::shared_ptr<shared::protocol::Item>>* upgrades,
                               bool isLocked) {
    auto* canvas = container ? container->GetView<ItemRPCanvasView>() : nullptr;
    if (!canvas) return;
    // Stays 0 unless both the definition and the count view exist, and 0 fails the 0.1 bound
    // below, so a container without a place for the number hides the canvas.
    float rp = 0.0f;
    auto* count = container->GetView<RpCountView>();
    if (rpDef && count) {
        rp = matchnet::protocol::DefinitionExtensions::GetRP(*rpDef, upgrades);
        count->set_Text(rt::Format("{0}", rp));
    }
    canvas->SetActive(!isLocked && rpDef && rp >= 0.1f, kFadeDuration);
}

engine::Sprite* ViewExtensions::LoadIcon(const std::string& iconPath) {
    if (iconPath.empty()) return nullptr;
    // A name the library knows becomes a resource path; one it answers with an empty string is
    // tried as a path itself.
    std::string path = core::IconLibraries::Instance().GetIcon(iconPath, core::IconSizeType::Default);
    if (path.empty()) path = iconPath;
    return engine::Resources::Load<engine::Sprite>(path);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ArsenalProcessorDataWrapper)
FOX_TYPE(fox::ui::ActiveData)
FOX_TYPE(fox::ui::TextData)
FOX_TYPE(fox::ui::ButtonData)
FOX_TYPE(fox::ui::LabelBottomLeftStatesContainer)
FOX_TYPE(fox::ui::ItemIconStatesContainer)
FOX_TYPE(fox::ui::CurrencyWidgetView)

FOX_TYPE(fox::ui::LabelTopRightStatesContainer)
