/*
 * Declares small views that hold data or references for a widget and leave the behaviour to
 * whoever finds them by type. Those with members are written out by hand; the rest come from the
 * FOX_WIDGET_VIEWS table, which is expanded once here to declare the classes and once in the .cpp
 * to compile their types. Views that point at other scene objects override RemapReferences, so
 * that a copied widget works on its own parts instead of those it was copied from.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/interpolators/UICountInterpolator.h"
#include "ui/interpolators/UIInterpolatorDriver.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/StandardHostView.h"
#include "ui/views/UIText.h"
#include "ui/views/UiEffectAnimatableView.h"
#include "ui/views/ViewTable.h"

namespace fox::ui {

// The template widget an item list instantiates.
class ItemUINodeTemplateView : public core::View {
    FOX_CLASS(ItemUINodeTemplateView, "ItemUINodeTemplateView", core::View)
public:
    // Typed as the base view, so a template of any view class fits.
    engine::Ref<core::View> TemplateView;

    // Without this, a copied list would go on instantiating from the template of the list it was
    // copied from.
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(TemplateView); }
};

// The timer of a running consumable.
class ConsumableTimerView : public core::View {
    FOX_CLASS(ConsumableTimerView, "ConsumableTimerView", core::View)
public:
    // This and the other references start empty and are filled from outside the class, so test
    // them before use.
    engine::Ref<engine::Image> Icon;
    // Its progress lines.
    std::vector<engine::Ref<core::View>> ProgressViews;
    engine::Ref<UIText> Text;
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    // Each reference added to this view needs a line here, or a copied timer would drive the icon,
    // lines or text of the one it was copied from.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(Icon);
        // Taken by reference because the remap rewrites the element in place; with a plain `auto`
        // it would change a temporary and leave the list as it was. An empty list is simply passed
        // over.
        for (auto& view : ProgressViews) remap(view);
        remap(Text);
        remap(CanvasGroup);
    }
};

// The animated rating points counter of the equip panel.
class RPWidgetEquipPanelView : public core::View {
    FOX_CLASS(RPWidgetEquipPanelView, "RPWidgetEquipPanelView", core::View)
public:
    engine::Ref<UIInterpolatorDriver> InterpolatorDriver;
    // The member bears its type's name, which C++ forbids when the type is written unqualified in
    // the same class, as the name would change meaning. The `ui::` prefix avoids that, so keep it.
    engine::Ref<ui::UICountInterpolator> UICountInterpolator;

    // The two are remapped together, so that a copy's driver and counter both belong to the copy.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(InterpolatorDriver);
        remap(UICountInterpolator);
    }
};

// The rating list with its team colours.
class PlayerGameRatingsView : public core::View {
    FOX_CLASS(PlayerGameRatingsView, "PlayerGameRatingsView", core::View)
public:
    // Shared ownership: the colour lives as long as this view or another holder keeps a pointer to
    // it. Both colours are null until assigned.
    std::shared_ptr<PalleteColor> _AllyColor;
    std::shared_ptr<PalleteColor> _EnemyColor;

    // Returns a reference to the member, which costs no reference count but is valid only while
    // the view lives. Copy the pointer to keep the colour longer, and expect null if none was
    // assigned.
    const std::shared_ptr<PalleteColor>& AllyColor() const { return _AllyColor; }
    const std::shared_ptr<PalleteColor>& EnemyColor() const { return _EnemyColor; }
};

// Gives access to a host view held by reference, so that code which has found this view reaches
// the host without a further search.
class HostProviderView : public core::View {
    FOX_CLASS(HostProviderView, "HostProviderView", core::View)
public:
    engine::Ref<StandardHostView> _HostView;

    // A plain pointer that passes on no ownership; it is null when no host is assigned, so check
    // it and don't store it beyond the host's life.
    StandardHostView* HostView() const { return _HostView.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_HostView); }
};

// An equipment slot's number.
class SlotIndexSetupView : public core::View {
    FOX_CLASS(SlotIndexSetupView, "SlotIndexSetupView", core::View)
public:
    // A slot left unset reads as 0, which can't be told apart from a slot deliberately numbered 0.
    std::int32_t _Index = 0;

    std::int32_t Index() const { return _Index; }
};

// An equipment slot's group.
class SlotMarkerView : public core::View {
    FOX_CLASS(SlotMarkerView, "SlotMarkerView", core::View)
public:
    // Empty until assigned, so an unset marker reports an empty group name.
    std::string _group;

    // The reference is tied to this view; a caller that outlives the view must copy the string.
    const std::string& GroupName() const { return _group; }
};

// The key by which a widget list is sorted.
class SortDataView : public core::View {
    FOX_CLASS(SortDataView, "SortDataView", core::View)
public:
    // The view only carries the key; direction and ties are up to the code that sorts. Entries
    // left at the default of 0 compare equal, and negative keys go on the other side of them.
    float Value = 0.0f;
};

// The animated content of a global notification.
class NotificationContentAnimView : public UiEffectAnimatableView {
    FOX_CLASS(NotificationContentAnimView, "NotificationContentAnimView", UiEffectAnimatableView)
public:
    // Fixed in code, unlike the per-object `_group` of SlotMarkerView, so every instance of this
    // class reports the same group unless a derived class overrides it.
    std::string Group() const override { return "GlobalNotification"; }
};

// Widgets and marks found by type: X(class, base, full name).
#define FOX_WIDGET_VIEWS(X)                                                                    \
    X(CheckView, core::View, "CheckView")                                                      \
    X(CountView, core::ViewsContainer, "CountView")                                            \
    X(DeltaCountView, core::ViewsContainer, "DeltaCountView")                                  \
    X(OfferItemCountView, core::ViewsContainer, "OfferItemCountView")                          \
    X(CrouchUiView, core::ViewsContainer, "CrouchUiView")                                      \
    X(CustomizationTipView, core::View, "CustomizationTipView")                                \
    X(EquipmentButtonView, core::ViewsContainer, "EquipmentButtonView")                        \
    X(EquipmentItemsWidgetView, core::ViewsContainer, "EquipmentItemsWidgetView")              \
    X(GainedCardItemView, core::ViewsContainer, "GainedCardItemView")                          \
    X(GameModeMMInfoWidgetView, core::ViewsContainer, "GameModeMMInfoWidgetView")              \
    X(ItemAbilitiesView, core::ViewsContainer, "ItemAbilitiesView")                            \
    X(ItemCardsProgressView, core::ViewsContainer, "ItemCardsProgressView")                    \
    X(ItemHeaderWidgetView, core::ViewsContainer, "ItemHeaderWidgetView")                      \
    X(ItemOfferView, core::ViewsContainer, "ItemOfferView")                                    \
    X(ItemWidgetDataView, core::ViewsContainer, "ItemWidgetDataView")                          \
    X(MurderWeaponInfoView, core::ViewsContainer, "MurderWeaponInfoView")                      \
    X(PlayerStatsView, core::ViewsContainer, "PlayerStatsView")                                \
    X(PersonalStatsView, core::ViewsContainer, "PersonalStatsView")                            \
    X(LevelUpRewardInfoView, core::ViewsContainer, "LevelUpRewardInfoView")                    \
    X(PromoRewardInfoView, core::ViewsContainer, "PromoRewardInfoView")                        \
    X(LockByLevelView, core::ViewsContainer, "LockByLevelView")                                \
    X(LockView, core::ViewsContainer, "LockView")                                              \
    X(MapHeaderContainerView, core::View, "MapHeaderContainerView")                            \
    X(ProfileView, core::View, "ProfileView")                                                  \
    X(QuestProgressWidgetView, core::ViewsContainer, "QuestProgressWidgetView")                \
    X(StatProgressWidgetView, core::ViewsContainer, "StatProgressWidgetView")                  \
    X(RPWidgetView, core::ViewsContainer, "RPWidgetView")                                      \
    X(RewardBlockView, core::View, "RewardBlockView")                                          \
    X(RouletteView, core::ViewsContainer, "RouletteView")                                      \
    X(ScoreShadowView, core::View, "ScoreShadowView")                                          \
    X(SpawnTimerView, core::ViewsContainer, "SpawnTimerView")                                  \
    X(TasksHostView, StandardHostView, "TasksHostView")                                        \
    X(TeamScoreResultView, core::ViewsContainer, "TeamScoreResultView")                        \
    X(VSView, core::View, "VSView")                                                            \
    X(WaitRespawnFakeButtonView, core::ViewsContainer, "WaitRespawnFakeButtonView")            \
    X(WeaponSwitcherView, core::ViewsContainer, "WeaponSwitcherView")                          \
    X(ChestsTabView, core::ViewsContainer, "GamePlay.Spawn.ChestsTabView")                     \
    X(DailyTabView, core::ViewsContainer, "GamePlay.Spawn.DailyTabView")                       \
    X(OffersTabView, core::ViewsContainer, "GamePlay.Spawn.OffersTabView")                     \
    X(ResourcesTabView, core::ViewsContainer, "GamePlay.Spawn.ResourcesTabView")               \
    X(HardCurrencyTabView, core::ViewsContainer, "GamePlay.Spawn.HardCurrencyTabView")         \
    X(SoftCurrencyTabView, core::ViewsContainer, "GamePlay.Spawn.SoftCurrencyTabView")         \
    X(ShopTabView, core::ViewsContainer, "GamePlay.Spawn.ShopTabView")                         \
    X(ShopItemView, core::ViewsContainer, "GamePlay.Spawn.ShopItemView")                       \
    X(ConsumableBuyWidgetContainerView, core::ViewsContainer,                                  \
      "GamePlay.Spawn.ConsumableBuyWidgetContainerView")                                       \
    X(ConsumableBuyWidgetView, core::ViewsContainer, "GamePlay.Spawn.ConsumableBuyWidgetView") \
    X(GlobalNotificationView, core::ViewsContainer, "GamePlay.Spawn.GlobalNotificationView")   \
    X(GlobalNotificationButtonsContainer, core::ViewsContainer,                                \
      "GamePlay.Spawn.GlobalNotificationButtonsContainer")                                     \
    X(JoystickView, core::ViewsContainer, "GamePlay.Spawn.JoystickView")                       \
    X(StatsWidgetView, core::ViewsContainer, "GamePlay.Spawn.StatsWidgetView")                 \
    X(VerticalChestsTabView, core::ViewsContainer, "VerticalChestsTabView")

// Each row becomes one class without members. For example, the ShopItemView row yields `class
// ShopItemView : public core::ViewsContainer` with "GamePlay.Spawn.ShopItemView" as its full name,
// which need not match the C++ name. A new row is enough to declare and compile a view, since the
// .cpp expands the same table. A view that needs a field must leave the table, be written out
// above and get its own FOX_TYPE line. A base with a bare comma in its name would split into two
// macro arguments.
FOX_WIDGET_VIEWS(FOX_TABLE_VIEW_DECLARE)

}  // namespace fox::ui
