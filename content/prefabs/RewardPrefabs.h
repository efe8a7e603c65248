#pragma once

namespace fox::engine {
class GameObject;
class ResourceStore;
}  // namespace fox::engine

namespace fox::core {
class ViewsContainer;
}
namespace fox::ui {
class RewardPanel;
}  // namespace fox::ui

namespace fox::content {

// The menu canvas's reward panel: the header's container, the card row in its horizontal scroll view,
// a blurred background picture and three standard buttons.
void BuildRewardPanel(ui::RewardPanel& panel);
// What an item card shows: name, count, rarity, rating, the reward label and level, icon (a rendered
// "Weapon" picture or an "Other" sprite), selection frame and its button.
void BuildItemCardContent(core::ViewsContainer& card);
// The reward headers "Prefabs/UI/Menu/Reward/<kind>RewardInfo" (case, promo, advert, shop, contract)
// and the level-up headers "…/NewItemsLevelRewardInfo" and "…/AddedItemsLevelRewardInfo".
void RegisterRewardPrefabs(engine::ResourceStore& resources);

}  // namespace fox::content
