/*
 * Builds the object trees of the reward panel, the item card and the reward headers, and registers
 * the headers under their resource paths. The small templates at the top do the common steps:
 * create a named child, put a view on it and list that view in the container it belongs to. The
 * builders combine them from the outside in, so a container exists before its parts do. A part is
 * listed only in its direct container, and builders add it to the outer one by hand where that
 * needs it too. Cards and headers get their icons from the same helper.
 */
#include "content/prefabs/RewardPrefabs.h"

#include <string>
#include <vector>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "content/prefabs/PrefabParts.h"
#include "core/ui/StateView.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/rewards/RewardViews.h"
#include "ui/buttons/CommonButtonView.h"
#include "ui/notifications/NotificationTemplates.h"
#include "ui/panels/PanelClasses.h"
#include "ui/rewards/LevelRewardInfoViewInitProcess.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::content {

namespace {

using prefabs::Child;

// Creates the child under the container's own object, so the scene tree and the list of views
// agree. It calls no `OnValidate`: a caller that adds more components to the part calls it
// afterwards.
template <class V>
V* RewardPart(core::ViewsContainer& container, const std::string& name) {
    auto* view = Child<V>(*container.gameObject(), name);
    container.AddView(view);
    return view;
}

// A fading part: its canvas group first, so the view finds it.
template <class V>
V* RewardFadingPart(core::ViewsContainer& container, const std::string& name) {
    engine::GameObject* object = Child(*container.gameObject(), name);
    object->AddComponent<engine::CanvasGroup>();
    auto* view = object->AddComponent<V>();
    view->OnValidate();
    container.AddView(view);
    return view;
}

// The text component goes on the view's own object, not on a child, and is linked directly through
// `_Text`, a field `V` must have.
template <class V>
V* RewardLabel(core::ViewsContainer& container, const std::string& name) {
    auto* view = RewardPart<V>(container, name);
    view->_Text = engine::Ref<engine::Text>(view->gameObject()->template AddComponent<engine::Text>());
    return view;
}

// States shown each by a part of their own.
template <class TStates>
TStates* RewardStates(core::ViewsContainer& container, const std::string& name,
                      const std::vector<std::string>& states) {
    auto* holder = RewardPart<TStates>(container, name);
    for (const std::string& state : states) {
        engine::GameObject* look = Child(*holder->gameObject(), state);
        look->AddComponent<engine::CanvasGroup>();
        auto* view = look->AddComponent<core::StateView>();
        // One state per view, equal to its object's name, so a look can be found by either.
        view->ActiveInStates = {state};
        view->OnValidate();
    }
    // Runs after the loop, once every look exists. The looks are not passed to `AddView` here;
    // `RewardIcon` reads them back from the holder with `GetViews`.
    holder->Validate();
    return holder;
}

// The icon of a card or header: a rendered model under "Weapon", a library sprite under "Other".
void RewardIcon(core::ViewsContainer& container) {
    auto* icons = RewardStates<ui::ItemIconStatesContainer>(container, "Icon", {"Weapon", "Other"});
    for (auto* view : icons->GetViews<core::StateView>()) {
        engine::Graphic* graphic = nullptr;
        // `front()` has an element because `RewardStates` gives each view exactly one state.
        if (view->ActiveInStates.front() == "Weapon")
            graphic = view->gameObject()->AddComponent<engine::RawImage>();
        else
            graphic = view->gameObject()->AddComponent<engine::Image>();
        // Pairs each state with the graphic that draws it. The entry holds the base `Graphic`, so
        // the raw image and the sprite image fit in one list.
        icons->IconAcc.push_back({engine::Ref<core::StateView>(view), engine::Ref<engine::Graphic>(graphic)});
    }
}

// Takes the base view, so a derived header such as the case's is built by the same steps. The text
// child is reached through `_Text` and is not listed as a view.
void BuildTextRewardInfo(menu::RewardInfoView& info, const std::string& text) {
    info.gameObject()->AddComponent<engine::RectTransform>();
    info._Text = engine::Ref<engine::Text>(Child<engine::Text>(*info.gameObject(), "Text"));
    info._Text->set_text(text);
    RewardIcon(info);
}

// The path is made from `kind`: "Case" gives "Prefabs/UI/Menu/Reward/CaseRewardInfo". The builder
// captures `text` by copy, since the callers pass temporaries that are gone once this call
// returns. `TInfo` has to be a `RewardInfoView` or derive from it.
template <class TInfo>
void RegisterTextRewardInfo(engine::ResourceStore& resources, const std::string& kind,
                            const std::string& text) {
    resources.RegisterPrefab(
        "Prefabs/UI/Menu/Reward/" + kind + "RewardInfo",
        [text](engine::GameObject& root) { BuildTextRewardInfo(*root.AddComponent<TInfo>(), text); });
}

// Serves both level-up headers. Only the "HP" caption is set here; the level's text gets no value
// while building.
void BuildLevelRewardInfo(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* info = root.AddComponent<ui::LevelRewardInfoView>();
    info->_LevelText = engine::Ref<engine::Text>(Child<engine::Text>(root, "Level"));
    info->hpText_ = engine::Ref<engine::Text>(Child<engine::Text>(root, "Health"));
    info->hpText_->set_text("HP");
    RewardIcon(*info);
}

}  // namespace

void BuildItemCardContent(core::ViewsContainer& card) {
    RewardLabel<ui::ItemStandardNameView>(card, "Name");
    auto* countCanvas = RewardFadingPart<ui::ItemCountCanvasView>(card, "CountCanvas");
    auto* count = RewardPart<ui::CountView>(*countCanvas, "Count");
    // `RewardPart` listed the count in "CountCanvas" only; this makes it known to the card as
    // well. The rating's count and the level's text are added twice for the same reason, while the
    // count's own "Text" and "Currency" stay with the count.
    card.AddView(count);
    RewardLabel<ui::ItemCountStandardTextView>(*count, "Text");
    auto* currency = RewardPart<ui::CurrencyImageView>(*count, "Currency");
    currency->gameObject()->AddComponent<engine::Image>();
    // The image is added after the view, so the view is validated once the image is there. The
    // rarity below follows the same order.
    currency->OnValidate();
    auto* rarity = RewardPart<ui::ItemRarityGraphicsView>(card, "Rarity");
    rarity->gameObject()->AddComponent<engine::Image>();
    rarity->OnValidate();
    auto* rating = RewardFadingPart<ui::ItemRPCanvasView>(card, "Rating");
    card.AddView(RewardLabel<ui::RpCountView>(*rating, "Count"));
    RewardStates<ui::LabelBottomLeftStatesContainer>(
        card, "Label",
        {"IsNotUnlockable", "NotAllowedForConsumable", "LevelDataIsNull", "RewardLabelNew",
         "RewardLabelAvailable"});
    auto* level = RewardFadingPart<ui::ItemLevelCanvasView>(card, "Level");
    card.AddView(RewardLabel<ui::ItemLevelTextView>(*level, "Text"));
    RewardIcon(card);
    RewardFadingPart<battle::equipment::SelectFrameView>(card, "SelectFrame");
    // The button is no view, so it is a plain child that the card's container does not list. Its
    // image sits on the same object.
    Child<engine::Button>(*card.gameObject(), "Button")->gameObject()->AddComponent<engine::Image>();
}

void BuildRewardPanel(ui::RewardPanel& panel) {
    RewardPart<menu::RewardInfoContentView>(panel, "Info")
        ->gameObject()
        ->AddComponent<engine::RectTransform>();
    // The block is a plain object without a view, so the card row inside it cannot go through
    // `RewardPart` and is added to the panel by hand below.
    engine::GameObject* block = Child(*panel.gameObject(), "RewardBlock");
    block->AddComponent<engine::RectTransform>()->set_sizeDelta({900.0f, 300.0f});
    auto* scroll = block->AddComponent<engine::ScrollRect>();
    auto* cards = Child<menu::RewardContentView>(*block, "Content");
    auto* row = cards->gameObject()->AddComponent<engine::RectTransform>();
    // As large as the scroll block itself, 900 by 300, so the empty row starts out filling it.
    row->set_sizeDelta({900.0f, 300.0f});
    scroll->set_content(row);
    cards->_ScrollRect = engine::Ref<engine::ScrollRect>(scroll);
    panel.AddView(cards);
    auto* blur = RewardPart<menu::RewardBlurRawImageView>(panel, "Blur");
    blur->_RawImage = engine::Ref<engine::RawImage>(blur->gameObject()->AddComponent<engine::RawImage>());
    for (const char* name : {"Button1", "Button2", "Button3"}) {
        engine::GameObject* object = Child(*panel.gameObject(), name);
        // Comes before the lookup below: the button's view is fetched from the object, not added
        // here.
        ui::GlobalNotification::Templates::BuildCommonButton(*object);
        panel.AddView(object->GetComponent<ui::CommonButtonView>());
    }
}

// The case header alone has a view type of its own; the other text headers share `RewardInfoView`
// and differ in path and wording.
void RegisterRewardPrefabs(engine::ResourceStore& resources) {
    RegisterTextRewardInfo<menu::CaseRewardInfoView>(resources, "Case", "Case opened:");
    RegisterTextRewardInfo<menu::RewardInfoView>(resources, "Promo", "Promo code reward");
    RegisterTextRewardInfo<menu::RewardInfoView>(resources, "Ad", "Advert reward");
    RegisterTextRewardInfo<menu::RewardInfoView>(resources, "Shop", "Purchase");
    RegisterTextRewardInfo<menu::RewardInfoView>(resources, "Contract", "Contract reward");
    resources.RegisterPrefab("Prefabs/UI/Menu/Reward/NewItemsLevelRewardInfo", BuildLevelRewardInfo);
    resources.RegisterPrefab("Prefabs/UI/Menu/Reward/AddedItemsLevelRewardInfo", BuildLevelRewardInfo);
}

}  // namespace fox::content
