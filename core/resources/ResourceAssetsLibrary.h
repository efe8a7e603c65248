/*
 * Keeps one shared table of template locations as constants, so that a feature asks for a row
 * instead of spelling a path. Each row is a folder and a name that ResourceAsset joins into the
 * path to load; rows with a component type carry it in GenericResourceAsset, and As gives a plain
 * row such a type at the point of use. Entries lists the same rows by address for code that walks
 * the whole catalogue. The list is written by hand, so a new row has to be added there as well.
 */
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/pools/SceneObjectReference.h"
#include "core/resources/ResourceAsset.h"
#include "core/ui/battle/EventLogView.h"
#include "core/ui/battle/UnitInfoView.h"

namespace fox::core {

// The templates that several features load, by folder and name. A row whose component lives in a
// higher layer is untyped here: its consumer names the component with `As<T>`.
struct ResourceAssetsLibrary {
    // Inline statics give each row a single object in the whole program, however many files
    // include this header, so the addresses that Entries hands out are the same everywhere. The
    // folder must keep its closing slash, because the join adds none: "Prefabs/Game/" and
    // "UnitRoot" give "Prefabs/Game/UnitRoot".
    static inline const ResourceAsset UnitRoot{"Prefabs/Game/", "UnitRoot"};
    static inline const ResourceAsset PeriodicDamageArea{"Prefabs/Game/", "PeriodicDamageArea"};
    static inline const ResourceAsset ItemWidgetMedium{"Prefabs/UI/Menu/", "ItemWidgetMedium"};
    // The row's name and the asset's name may differ: this one is listed as "EquipmentItem" but
    // its path is "Prefabs/UI/Menu/SlotEquip".
    static inline const ResourceAsset EquipmentItem{"Prefabs/UI/Menu/", "SlotEquip"};
    static inline const ResourceAsset ItemRenderSetup{"Prefabs/UI/RenderSetup/", "ItemPreviewRenderSetup"};
    static inline const ResourceAsset StatView{"Prefabs/UI/Menu/", "StatsProgressBarWidget"};
    static inline const ResourceAsset AbilityView{"Prefabs/UI/Menu/", "ItemAbility"};
    static inline const ResourceAsset ControlPointUIView{"Prefabs/UI/ControlPoints/",
                                                         "ControlPointUiTopView"};
    // The spaces belong to the asset's name and go into the path unchanged.
    static inline const ResourceAsset ItemWidgetVariantDamage{"Prefabs/UI/Menu/",
                                                              "ItemWidgetMedium Variant Damage"};
    // The row has the same name as its component type, so the type is written with core:: to keep
    // the two apart inside the struct; UnitInfoView below needs the same.
    static inline const GenericResourceAsset<core::EventLogView> EventLogView{"Prefabs/UI/Log/", "EventLog"};
    static inline const ResourceAsset ConsumableBuyWidget{"Prefabs/UI/Common/", "ConsumableBuyWidget"};
    static inline const ResourceAsset OneItemOffer{"Prefabs/UI/Shop/", "OneItemOffer"};
    static inline const ResourceAsset FourItemOffer{"Prefabs/UI/Shop/", "FourItemOffer"};
    static inline const ResourceAsset ItemOffer{"Prefabs/UI/Shop/", "ItemOffer"};
    static inline const ResourceAsset ItemWidgetBig{"Prefabs/UI/Menu/", "ItemWidgetBig"};
    static inline const ResourceAsset ItemWidgetSmall{"Prefabs/UI/Menu/", "ItemWidgetSmall"};
    static inline const ResourceAsset ChestView{"Prefabs/UI/Shop/", "ChestView"};
    // SceneObjectReference is the type of several rows, so it is the path and not the type that
    // tells them apart.
    static inline const GenericResourceAsset<core::SceneObjectReference> AchievementView{
        "Prefabs/UI/Achievements/", "Achievement"};
    static inline const GenericResourceAsset<core::SceneObjectReference> BattleAchievementView{
        "Prefabs/UI/Achievements/", "BattleAchievement"};
    static inline const GenericResourceAsset<core::UnitInfoView> UnitInfoView{"Prefabs/UI/UnitHealth/",
                                                                              "UnitInfoView"};
    static inline const ResourceAsset CommonButtonView{"Prefabs/UI/Common/", "Button"};
    static inline const ResourceAsset CaseRewardInfo{"Prefabs/UI/Menu/Reward/", "CaseRewardInfo"};
    static inline const ResourceAsset AdRewardInfo{"Prefabs/UI/Menu/Reward/", "AdRewardInfo"};
    static inline const ResourceAsset LevelRewardInfo{"Prefabs/UI/Menu/Reward/", "LevelRewardInfo"};
    static inline const GenericResourceAsset<core::SceneObjectReference> HighlighterView{"Prefabs/Unit/",
                                                                                         "Highlighter"};
    static inline const ResourceAsset NotificatorWidget{"Prefabs/UI/Common/", "NotificatorWidget"};
    static inline const ResourceAsset CustomizationSelectionView{"Prefabs/UI/Customization/",
                                                                 "CustomizationElementSelectionView"};

    // A row loaded as the component its consumer names.
    template <class T>
    static GenericResourceAsset<T> As(const ResourceAsset& row) {
        // Copies both strings, so the result doesn't depend on the row's lifetime. Nothing here
        // compares T with the asset: a wrong T still compiles. Since the parameter is the base
        // type, a row that already has a type is accepted too and comes back with T instead.
        return GenericResourceAsset<T>(row.Path, row.Name);
    }

    // Every row under its name, in the catalogue's order.
    static const std::vector<std::pair<std::string_view, const ResourceAsset*>>& Entries() {
        // Built on the first call and shared by later ones. The keys view string literals and the
        // pointers aim at static rows, so both stay valid while the program runs. Typed rows are
        // stored as pointers to their ResourceAsset base, which drops their component type.
        static const std::vector<std::pair<std::string_view, const ResourceAsset*>> entries{
            {"UnitRoot", &UnitRoot},
            {"PeriodicDamageArea", &PeriodicDamageArea},
            {"ItemWidgetMedium", &ItemWidgetMedium},
            {"EquipmentItem", &EquipmentItem},
            {"ItemRenderSetup", &ItemRenderSetup},
            {"StatView", &StatView},
            {"AbilityView", &AbilityView},
            {"ControlPointUIView", &ControlPointUIView},
            {"ItemWidgetVariantDamage", &ItemWidgetVariantDamage},
            {"EventLogView", &EventLogView},
            {"ConsumableBuyWidget", &ConsumableBuyWidget},
            {"OneItemOffer", &OneItemOffer},
            {"FourItemOffer", &FourItemOffer},
            {"ItemOffer", &ItemOffer},
            {"ItemWidgetBig", &ItemWidgetBig},
            {"ItemWidgetSmall", &ItemWidgetSmall},
            {"ChestView", &ChestView},
            {"AchievementView", &AchievementView},
            {"BattleAchievementView", &BattleAchievementView},
            {"UnitInfoView", &UnitInfoView},
            {"CommonButtonView", &CommonButtonView},
            {"CaseRewardInfo", &CaseRewardInfo},
            {"AdRewardInfo", &AdRewardInfo},
            {"LevelRewardInfo", &LevelRewardInfo},
            {"HighlighterView", &HighlighterView},
            {"NotificatorWidget", &NotificatorWidget},
            {"CustomizationSelectionView", &CustomizationSelectionView},
        };
        return entries;
    }
};

}  // namespace fox::core
