#pragma once

namespace fox::core {
class Panel;
}
namespace fox::engine {
class Component;
class ResourceStore;
}  // namespace fox::engine

namespace fox::content {

// The feedback panels' parts: the hit markers' area with one container per marker kind, and the root
// areas of the hit holders and of the two kinds of screen arrows.
void BuildHitFeedbackPanel(core::Panel& panel);
void BuildRootArea(core::Panel& panel);
// The notification panel's three layers (top, bottom, progress) and the achievement panel's area.
void BuildNotificationPanel(core::Panel& panel);
void BuildAchievementPanel(core::Panel& panel);
// The screen's own health feedback: the body overlay with its flasher and the low-health vignette, the
// armour overlay with its flasher, and a low-health warning under a view (the health bar, the heal button).
void BuildDamageOverlayPanel(core::Panel& panel, bool vignette);
void AddLowHpWarning(engine::Component& parent);
// The death panel's respawn parts: the spawn button, the countdown text and the "RespawnProgressLine"
// with its colour.
void BuildDeathPanelRespawnParts(core::Panel& death);
// The equipment panel's host of the set buttons and its spawn progress line.
void BuildEquipmentSelectionPanel(core::Panel& panel);
// The hit markers ("Prefabs/UI/FeedBack/<kind>Feedback", each playing once from its "Play" trigger),
// the indicators ("Prefabs/UI/Views/HitHolderView", "…/BodyDamageArrowView", "…/ArmorDamageArrowView")
// the equipment set button ("Prefabs/UI/Equipment/EquipmentItemView") and the achievement banner
// ("Prefabs/UI/Achievements/Models/BattleAchievement", sliding in on "ToIn" and out on "ToOut").
void RegisterHudPrefabs(engine::ResourceStore& resources);
// The equipment set button alone: the menu's arsenal shows the same buttons.
void RegisterEquipmentItemViewPrefab(engine::ResourceStore& resources);

}  // namespace fox::content
