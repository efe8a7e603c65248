/*
 * Declares the small views through which controllers reach the texts, input field and rectangles
 * of the interface. Setters test their reference and do nothing when it is empty; getters hand out
 * a raw pointer that may be null. RemapReferences passes on each reference its class declares, so
 * one added to a view has to be added there as well. Labels that differ only in type, base and
 * name are rows of one table, expanded at the end of this header and again in the source file.
 */
#pragma once

#include <memory>
#include <string>

#include "core/ui/CanvasGroupView.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/PictureViews.h"
#include "ui/views/ShadowTextView.h"
#include "ui/views/StandardCountView.h"
#include "ui/views/StandardTextGraphicColor.h"
#include "ui/views/StandardTextView.h"
#include "ui/views/TextView.h"
#include "ui/views/UIText.h"
#include "ui/views/ViewTable.h"
#include "ui/views/progress/ProgressTextView.h"

namespace fox::ui {

// A timer text that takes ready-made strings: the caller counts and formats the time, and the view
// only shows it.
class CooldownTimerView : public core::View {
    FOX_CLASS(CooldownTimerView, "CooldownTimerView", core::View)
public:
    engine::Ref<engine::Text> _Text;

    // The string is taken by value and moved on, so a temporary is not copied in this step.
    // Without a text the value is dropped, not kept for a text assigned later.
    void SetCooldown(std::string value) {
        if (_Text) _Text->set_text(std::move(value));
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Text); }
};

// The number on a badge.
class NumericBadgeView : public core::CanvasGroupView {
    FOX_CLASS(NumericBadgeView, "NumericBadgeView", core::CanvasGroupView)
public:
    // A UIText, while the other views here that own a label hold an engine::Text.
    engine::Ref<UIText> _Text;

    // Without a label the call does nothing, so callers need not test for one.
    void set_Text(std::string value) {
        if (_Text) _Text->set_text(std::move(value));
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        // The override replaces the group's own remapping, which runs only because of this call.
        core::CanvasGroupView::RemapReferences(remap);
        remap(_Text);
    }
};

// The keys count, the storage limit and the refill timer of the menu.
class MenuKeysView : public core::View {
    FOX_CLASS(MenuKeysView, "MenuKeysView", core::View)
public:
    // This class adds no lookup for the three texts, so they have to be assigned from outside, and
    // each may be empty on its own.
    engine::Ref<engine::Text> _KeysStorageAmount;
    engine::Ref<engine::Text> _KeysStorageLimit;
    engine::Ref<engine::Text> _Timer;

    // The caller writes through the returned component, since the view keeps no count, limit or
    // time of its own. The pointer is null for an unassigned text and has to be tested before use.
    engine::Text* KeysStorageAmount() const { return _KeysStorageAmount.get(); }
    engine::Text* KeysStorageLimit() const { return _KeysStorageLimit.get(); }
    engine::Text* Timer() const { return _Timer.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_KeysStorageAmount);
        remap(_KeysStorageLimit);
        remap(_Timer);
    }
};

// One line of the match rating.
class PlayerGameRatingView : public core::View {
    FOX_CLASS(PlayerGameRatingView, "PlayerGameRatingView", core::View)
public:
    // Each column is a text of its own, so one can be rewritten without touching the other two.
    engine::Ref<engine::Text> _PlaceText;
    engine::Ref<engine::Text> _PointsText;
    engine::Ref<engine::Text> _NameText;

    // These return the components, not their strings. A line with only some columns assigned gives
    // null for the rest.
    engine::Text* PlaceText() const { return _PlaceText.get(); }
    engine::Text* PointsText() const { return _PointsText.get(); }
    engine::Text* NameText() const { return _NameText.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_PlaceText);
        remap(_PointsText);
        remap(_NameText);
    }
};

// The nickname editor.
class ProfileNickNameView : public core::View {
    FOX_CLASS(ProfileNickNameView, "ProfileNickNameView", core::View)
public:
    // The view neither checks nor stores the typed name; both are left to the code that reads the
    // field.
    engine::Ref<engine::InputField> _InputField;

    engine::InputField* InputField() const { return _InputField.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_InputField); }
};

// A developer setting's name.
class SettingsNameView : public core::View {
    FOX_CLASS(SettingsNameView, "SettingsNameView", core::View)
public:
    engine::Ref<engine::Text> Text;

    // The lookup runs without testing the reference first, unlike those of the name plates below.
    // Each validation therefore replaces a text set by hand, and an object without a text
    // component empties the reference.
    void OnValidate() override { Text = engine::Ref<engine::Text>(GetComponent<engine::Text>()); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(Text); }
};

// The maximum symbol count of a text input.
class MaxSymbolsView : public core::View {
    FOX_CLASS(MaxSymbolsView, "MaxSymbolsView", core::View)
public:
    // Assigned from outside, as this class has no lookup for it. The view only carries the text;
    // it neither counts symbols nor enforces a limit.
    engine::Ref<engine::Text> Text;

    void RemapReferences(const engine::ObjectRemap& remap) override { remap(Text); }
};

// The killer's name plate of the event log.
class KillerNamePanelView : public core::View {
    FOX_CLASS(KillerNamePanelView, "KillerNamePanelView", core::View)
public:
    // Validation fills this from the same object only while it is empty, so a rectangle assigned
    // from elsewhere is kept.
    engine::Ref<engine::RectTransform> RectTransform;

    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(RectTransform); }
};

// The victim's name plate of the event log.
class VictimNamePanelView : public core::View {
    FOX_CLASS(VictimNamePanelView, "VictimNamePanelView", core::View)
public:
    // The members match those of the killer's plate. The separate type is what lets a lookup by
    // type tell the two plates apart.
    engine::Ref<engine::RectTransform> RectTransform;

    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(RectTransform); }
};

// The victim's name with its background.
class VictimNameView : public StandardTextView {
    FOX_CLASS(VictimNameView, "VictimNameView", StandardTextView)
public:
    engine::Ref<engine::RectTransform> RectTransform;
    // The ui:: prefix is needed because the member is named like its type. Unqualified, the name
    // would mean the type before this declaration and the member after it, which C++ does not
    // allow within one class.
    engine::Ref<ui::VictimBackgroundView> VictimBackgroundView;

    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        // Without this call the references held by the base would be left out, since the override
        // replaces the base version entirely.
        StandardTextView::RemapReferences(remap);
        remap(RectTransform);
        remap(VictimBackgroundView);
    }
};

// A count label with a dark and a bright colour.
class ColoredCountView : public StandardCountView {
    FOX_CLASS(ColoredCountView, "ColoredCountView", StandardCountView)
public:
    // Either colour may be null, and nothing here chooses between them: the class only carries the
    // pair, and the caller decides which one to paint with. Being shared pointers, the same
    // palette colour can serve several views.
    std::shared_ptr<PalleteColor> DarkColor;
    std::shared_ptr<PalleteColor> BrightColor;
};

// Copies its label's text to the clipboard when pressed.
class ClickForCopyToBuffer : public engine::MonoBehaviour, public engine::IPointerDownHandler {
    FOX_CLASS(ClickForCopyToBuffer, "ClickForCopyToBuffer", engine::MonoBehaviour)
public:
    // When this is empty, a press copies nothing and the clipboard keeps what it held.
    engine::Ref<engine::Text> _Text;

    // The editor's validation: the label of the same object.
    void OnValidate() { _Text = engine::Ref<engine::Text>(GetComponent<engine::Text>()); }
    // The event data is not looked at, so a press counts whichever button or finger made it.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Text); }
};

// Writes the application's version into its label, whose text is the format ("v{0}").
class VersionWidget : public engine::MonoBehaviour {
    FOX_CLASS(VersionWidget, "VersionWidget", engine::MonoBehaviour)
public:
    // The label has to be a UIText on the same object; without one nothing is written. The first
    // call uses up the format, so a second one would find no placeholder and leave the text as it
    // is.
    void Awake() override;
};

// Labels found by type: X(class, base, full name).
#define FOX_LABEL_VIEWS(X)                                                                 \
    X(CurrencyCountTextView, StandardTextView, "CurrencyCountTextView")                    \
    X(CurrentBattleModeNameView, StandardTextView, "CurrentBattleModeNameView")            \
    X(DamageCountView, StandardTextView, "DamageCountView")                                \
    X(DataKeyTextView, StandardTextView, "DataKeyTextView")                                \
    X(DataValueTextView, StandardTextView, "DataValueTextView")                            \
    X(FrameHeaderTextView, StandardTextView, "GamePlay.Spawn.FrameHeaderTextView")         \
    X(ShopTimeRefreshTextView, StandardTextView, "GamePlay.Spawn.ShopTimeRefreshTextView") \
    X(ItemCountStandardTextView, StandardTextView, "ItemCountStandardTextView")            \
    X(ItemGroupNameView, StandardTextView, "ItemGroupNameView")                            \
    X(ItemLevelNumberView, StandardTextView, "ItemLevelNumberView")                        \
    X(ItemLevelTextView, StandardTextView, "ItemLevelTextView")                            \
    X(ItemMaxCardsTextView, StandardTextView, "ItemMaxCardsTextView")                      \
    X(ItemMaxLevelTextView, StandardTextView, "ItemMaxLevelTextView")                      \
    X(ItemRarityTextView, StandardTextView, "ItemRarityTextView")                          \
    X(ItemStandardNameView, StandardTextView, "ItemStandardNameView")                      \
    X(OfferPriceTextView, StandardTextView, "OfferPriceTextView")                          \
    X(QuestNameTextView, StandardTextView, "QuestNameTextView")                            \
    X(RewardInfoHpView, StandardTextView, "RewardInfoHpView")                              \
    X(RewardInfoLevelView, StandardTextView, "RewardInfoLevelView")                        \
    X(RewardInfoTextView, StandardTextView, "RewardInfoTextView")                          \
    X(RpCountView, StandardTextView, "RpCountView")                                        \
    X(SaleTextView, StandardTextView, "SaleTextView")                                      \
    X(SeasonNameView, StandardTextView, "SeasonNameView")                                  \
    X(ShopItemLabelView, StandardTextView, "ShopItemLabelView")                            \
    X(SkillNameView, StandardTextView, "SkillNameView")                                    \
    X(SkillDescriptionView, StandardTextView, "SkillDescriptionView")                      \
    X(SpawnTimerText, StandardTextView, "SpawnTimerText")                                  \
    X(WaitForRespawnTimerText, StandardTextView, "WaitForRespawnTimerText")                \
    X(StatCountView, StandardTextView, "StatCountView")                                    \
    X(StatNameView, ShadowTextView, "StatNameView")                                        \
    X(RewardExpView, StandardTextGraphicColor, "RewardExpView")                            \
    X(ConsumableBuyTitleView, TextView, "GamePlay.Spawn.ConsumableBuyTitleView")           \
    X(ConsumableCostView, TextView, "GamePlay.Spawn.ConsumableCostView")                   \
    X(ConsumableCountView, TextView, "GamePlay.Spawn.ConsumableCountView")                 \
    X(GlobalNotificationTextView, TextView, "GamePlay.Spawn.GlobalNotificationTextView")   \
    X(GameVersionTextView, TextView, "GameVersionTextView")                                \
    X(HeaderTexView, TextView, "HeaderTexView")                                            \
    X(HeaderSubTextView, TextView, "HeaderSubTextView")                                    \
    X(ItemCountView, TextView, "ItemCountView")                                            \
    X(ItemLevelView, TextView, "ItemLevelView")                                            \
    X(StatValueUIView, TextView, "StatValueUIView")                                        \
    X(ItemCardsTextView, ProgressTextView, "ItemCardsTextView")

FOX_LABEL_VIEWS(FOX_TABLE_VIEW_DECLARE)

}  // namespace fox::ui
