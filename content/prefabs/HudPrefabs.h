#pragma once

namespace fox::core {
class Panel;
}
namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// The feedback panels' parts: the hit markers' area with one container per marker kind, and the root
// areas of the hit holders and of the two kinds of screen arrows.
void BuildHitFeedbackPanel(core::Panel& panel);
void BuildRootArea(core::Panel& panel);
// The notification panel's three layers (top, bottom, progress) and the achievement panel's area.
void BuildNotificationPanel(core::Panel& panel);
void BuildAchievementPanel(core::Panel& panel);
// The equipment panel's host of the set buttons.
void BuildEquipmentSelectionPanel(core::Panel& panel);
// The hit markers ("Prefabs/UI/FeedBack/<kind>Feedback", each playing once from its "Play" trigger),
// the indicators ("Prefabs/UI/Views/HitHolderView", "…/BodyDamageArrowView", "…/ArmorDamageArrowView")
// the equipment set button ("Prefabs/UI/Equipment/EquipmentItemView") and the achievement banner
// ("Prefabs/UI/Achievements/Models/BattleAchievement", sliding in on "ToIn" and out on "ToOut").
void RegisterHudPrefabs(engine::ResourceStore& resources);
// The equipment set button alone: the menu's arsenal shows the same buttons.
void RegisterEquipmentItemViewPrefab(engine::ResourceStore& resources);

}  // namespace fox::content
