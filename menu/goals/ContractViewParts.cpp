/*
 * Builds the object trees behind the three contract views in code. Each Add function makes a root
 * object with the view component, then a named child per part, and stores a reference to the
 * child's component in the matching field of the view. The helpers in the unnamed namespace make
 * those children, all through ContractPart. Slot card and widget take their looks from one shared
 * list of state names. Texts stay unset and clicks unlinked here: the views' own Fill and Init see
 * to that afterwards.
 */
#include "menu/goals/ContractViewParts.h"

#include <vector>

#include "core/ui/StateView.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fox::menu {

namespace {

// Callers use the result without a null check, so this has to return an object.
engine::GameObject* ContractPart(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, parent.transform());
}

engine::Ref<engine::Text> ContractPartText(engine::GameObject& parent, const std::string& name) {
    return engine::Ref<engine::Text>(ContractPart(parent, name)->AddComponent<engine::Text>());
}

engine::Ref<engine::Button> ContractPartButton(engine::GameObject& parent, const std::string& name) {
    return engine::Ref<engine::Button>(ContractPart(parent, name)->AddComponent<engine::Button>());
}

// Makes a "States" child holding one look per name, active in the state of that same name. The
// views pass the strings of ContractStateName or ContractSlotShowStateName to SetState, so the
// names given here must be spelled exactly like those.
engine::Ref<core::StatesContainer> ContractPartStates(engine::GameObject& parent,
                                                      const std::vector<std::string>& names) {
    auto* states = ContractPart(parent, "States")->AddComponent<core::StatesContainer>();
    for (const std::string& name : names) {
        engine::GameObject* look = ContractPart(*states->gameObject(), name);
        look->AddComponent<engine::CanvasGroup>();
        look->AddComponent<core::StateView>()->ActiveInStates = {name};
    }
    // Runs after the loop, when the looks exist and have their ActiveInStates, so the container is
    // validated with its full set.
    states->Validate();
    return engine::Ref<core::StatesContainer>(states);
}

// The image goes on before OnValidate runs, so the object already has its graphic by then.
// PaintContractRarity passes over a view whose Graphic() is null. The result is a list of one
// because the views' field takes several graphics.
std::vector<engine::Ref<ui::ItemRarityGraphicsView>> ContractPartRarity(engine::GameObject& parent) {
    engine::GameObject* object = ContractPart(parent, "Rarity");
    object->AddComponent<engine::Image>();
    auto* rarity = object->AddComponent<ui::ItemRarityGraphicsView>();
    rarity->OnValidate();
    return {engine::Ref<ui::ItemRarityGraphicsView>(rarity)};
}

// _Image has to be set before OnValidate, which would otherwise run on a line without its image.
engine::Ref<ui::SimpleProgressLine> ContractPartLine(engine::GameObject& parent) {
    engine::GameObject* object = ContractPart(parent, "ProgressLine");
    object->AddComponent<engine::RectTransform>();
    auto* image = object->AddComponent<engine::Image>();
    auto* line = object->AddComponent<ui::SimpleProgressLine>();
    line->_Image = engine::Ref<engine::Graphic>(image);
    line->OnValidate();
    return engine::Ref<ui::SimpleProgressLine>(line);
}

// Starts hidden, so a new card looks unselected until SetSelection(true).
engine::Ref<engine::GameObject> ContractPartSelection(engine::GameObject& parent) {
    engine::GameObject* selection = ContractPart(parent, "Selection");
    selection->SetActive(false);
    return engine::Ref<engine::GameObject>(selection);
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// A slot state added to the views needs its name here to get a look on both the slot card and the
// widget.
const std::vector<std::string>& ContractPartSlotStates() {
    static const std::vector<std::string> names{"NotAvailable", "Buy", "Empty",    "Active",
                                                "Ready",        "Ads", "LockedAds"};
    return names;
}

}  // namespace

ContractView* AddContractCard(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = *ContractPart(parent, name);
    auto* card = go.AddComponent<ContractView>();
    card->_RarityViews = ContractPartRarity(go);
    card->_Reward = ContractPartText(go, "Reward");
    card->_Name = ContractPartText(go, "Name");
    card->_Description = ContractPartText(go, "Description");
    // Both texts go into one list, so Fill writes the same price to each: 50 shows as "50" in
    // Price and in BuyPrice.
    card->_Prices = {ContractPartText(go, "Price"), ContractPartText(go, "BuyPrice")};
    card->_Time = ContractPartText(go, "Time");
    card->_Selection = ContractPartSelection(go);
    card->_StatesContainer = ContractPartStates(go, {"Available", "Buy", "Ready", "Active"});
    card->_SelectButton = ContractPartButton(go, "Select");
    // Shares its name with the Buy look, but that one sits under "States" while this is a direct
    // child of the card. A search by name has to tell the two apart.
    card->_BuyButton = ContractPartButton(go, "Buy");
    return card;
}

// The returned slot does not react to its buttons until Init is called with the slot's price.
ContractSlotView* AddContractSlotCard(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = *ContractPart(parent, name);
    auto* slot = go.AddComponent<ContractSlotView>();
    slot->_StatesContainer = ContractPartStates(go, ContractPartSlotStates());
    slot->_RarityViews = ContractPartRarity(go);
    slot->_Reward = ContractPartText(go, "Reward");
    slot->_Name = ContractPartText(go, "Name");
    slot->_Description = ContractPartText(go, "Description");
    slot->_SlotPrice = ContractPartText(go, "SlotPrice");
    slot->_Selection = ContractPartSelection(go);
    slot->_BuySlotButton = ContractPartButton(go, "BuySlot");
    slot->_TakeRewardButton = ContractPartButton(go, "TakeReward");
    slot->_WatchAdsButton = ContractPartButton(go, "WatchAds");
    slot->_Time = ContractPartText(go, "Time");
    slot->_CurrentCount = ContractPartText(go, "CurrentCount");
    slot->_TargetCount = ContractPartText(go, "TargetCount");
    slot->_ProgressLine = ContractPartLine(go);
    slot->_AdsCoolDawn = ContractPartText(go, "AdsCoolDown");
    return slot;
}

// Has no buttons, selection or rarity graphic, so unlike the two cards it needs no Init. The
// counts are lists of one, since the widget can show the same number in several texts.
ContractWidgetView* AddContractWidget(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = *ContractPart(parent, name);
    auto* widget = go.AddComponent<ContractWidgetView>();
    widget->_StatesContainer = ContractPartStates(go, ContractPartSlotStates());
    widget->_Name = ContractPartText(go, "Name");
    widget->_Time = ContractPartText(go, "Time");
    widget->_CurrentCounts = {ContractPartText(go, "CurrentCount")};
    widget->_TargetCounts = {ContractPartText(go, "TargetCount")};
    widget->_ProgressLine = ContractPartLine(go);
    return widget;
}

}  // namespace fox::menu
