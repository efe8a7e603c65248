/*
 * Compares a table of view names with the runtime type registry. For each row the test looks the
 * type up by its full name, then compares the name of its direct base with the one in the table. A
 * missing type or a missing base is recorded as a failure and the loop moves on, so one run
 * reports on the whole table. No view is created here: the test reads type information alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/Type.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

class CataloguedViewTypesTest : public UiTest {};

// The views of the interface's catalogues that add nothing, as the catalogues list them: each is
// registered under its name (with its namespace where the catalogue gives one) and derives from the
// base the catalogue names ("MonoContainer" is the container of container views). The battle's own
// (its rating, death panel, rewards and equipment views) are checked in the battle's tests.
TEST_F(CataloguedViewTypesTest, EveryCataloguedViewDerivesFromTheBaseItsCatalogueGives) {
    struct Row {
        // Matched literally against the registry, with a dot between namespace and name, as in
        // GamePlay.Spawn.SkillsHost. An entry without a dot is a type registered without a
        // namespace.
        const char* fullName;
        // The plain name of the direct base: no namespace, and no suffix for type parameters,
        // since the test cuts that off before comparing.
        const char* base;
    };
    // The order of the rows has no effect, and a row depends on no other. The base is the
    // immediate one: TasksHostView is listed under StandardHostView, although StandardHostView
    // itself is listed under ViewsContainer, so naming a more distant ancestor would fail. A view
    // that is renamed or given another base needs its row changed with it, and the spelling has to
    // be the registered one down to the letter, as with HeaderTexView.
    static const Row rows[] = {
        {"CurrencyCountTextView", "StandardTextView"},
        {"CurrentBattleModeNameView", "StandardTextView"},
        {"DamageCountView", "StandardTextView"},
        {"DataKeyTextView", "StandardTextView"},
        {"DataValueTextView", "StandardTextView"},
        {"DeltaTextView", "StandardTextView"},
        {"GamePlay.Spawn.FrameHeaderTextView", "StandardTextView"},
        {"GamePlay.Spawn.ShopTimeRefreshTextView", "StandardTextView"},
        {"ItemCountStandardTextView", "StandardTextView"},
        {"ItemGroupNameView", "StandardTextView"},
        {"ItemLevelNumberView", "StandardTextView"},
        {"ItemLevelTextView", "StandardTextView"},
        {"ItemMaxCardsTextView", "StandardTextView"},
        {"ItemMaxLevelTextView", "StandardTextView"},
        {"ItemRarityTextView", "StandardTextView"},
        {"ItemStandardNameView", "StandardTextView"},
        {"OfferPriceTextView", "StandardTextView"},
        {"QuestNameTextView", "StandardTextView"},
        {"RewardInfoHpView", "StandardTextView"},
        {"RewardInfoLevelView", "StandardTextView"},
        {"RewardInfoTextView", "StandardTextView"},
        {"RpCountView", "StandardTextView"},
        {"SaleTextView", "StandardTextView"},
        {"SeasonNameView", "StandardTextView"},
        {"ShopItemLabelView", "StandardTextView"},
        {"SkillNameView", "StandardTextView"},
        {"SkillDescriptionView", "StandardTextView"},
        {"SpawnTimerText", "StandardTextView"},
        {"WaitForRespawnTimerText", "StandardTextView"},
        {"StatCountView", "StandardTextView"},
        {"StatNameView", "ShadowTextView"},
        {"RewardExpView", "StandardTextGraphicColor"},
        {"GamePlay.Spawn.ConsumableBuyTitleView", "TextView"},
        {"GamePlay.Spawn.ConsumableCostView", "TextView"},
        {"GamePlay.Spawn.ConsumableCountView", "TextView"},
        {"GamePlay.Spawn.GlobalNotificationTextView", "TextView"},
        {"GameVersionTextView", "TextView"},
        {"HeaderTexView", "TextView"},
        {"HeaderSubTextView", "TextView"},
        {"ItemCountView", "TextView"},
        {"ItemLevelView", "TextView"},
        {"StatValueUIView", "TextView"},
        {"ItemCardsTextView", "ProgressTextView"},
        {"BackgroundView", "ImageView"},
        {"CurrentBattleMoveImageView", "ImageView"},
        {"EventImageView", "ImageView"},
        {"IconImageView", "ImageView"},
        {"ItemGroupImageView", "ImageView"},
        {"ItemIconView", "ImageView"},
        {"ItemIsEquippedImageView", "ImageView"},
        {"OfferBackgroundView", "ImageView"},
        {"OfferSubBackgroundView", "ImageView"},
        {"OfferItemIconView", "ImageView"},
        {"OneOfferImageView", "ImageView"},
        {"RpImageView", "ImageView"},
        {"SkillImageView", "ImageView"},
        {"WeaponIconView", "ImageView"},
        {"FrameHostView", "RawImageView"},
        {"ItemRawView", "RawImageView"},
        {"AdditionalBackgroundCanvasView", "CanvasGroupView"},
        {"CardItemView", "CanvasGroupView"},
        {"DeleteFrameView", "CanvasGroupView"},
        {"ItemCardsCanvasView", "CanvasGroupView"},
        {"ItemCountCanvasView", "CanvasGroupView"},
        {"ItemLevelCanvasView", "CanvasGroupView"},
        {"ItemRPCanvasView", "CanvasGroupView"},
        {"LockedItemView", "CanvasGroupView"},
        {"LockedSlotView", "CanvasGroupView"},
        {"MatchmakingSearchTipCanvasView", "CanvasGroupView"},
        {"MeleeCanvasView", "CanvasGroupView"},
        {"MenuCaseNotReadyCanvasView", "CanvasGroupView"},
        {"MenuCaseReadyCanvasView", "CanvasGroupView"},
        {"MoreItemCanvasGroupView", "CanvasGroupView"},
        {"PlayerIDCanvasView", "CanvasGroupView"},
        {"ProgressBarCanvasView", "CanvasGroupView"},
        {"SaleView", "CanvasGroupView"},
        {"SelectedView", "CanvasGroupView"},
        {"SpawnButtonView", "CanvasGroupView"},
        {"StatusView", "CanvasGroupView"},
        {"GamePlay.Spawn.ButtonRunView", "CanvasGroupView"},
        {"GamePlay.Spawn.MovementMarkerView", "CanvasGroupView"},
        {"GamePlay.Spawn.RunDeterminantView", "CanvasGroupView"},
        {"GamePlay.Spawn.SkillsHost", "CanvasGroupView"},
        {"GamePlay.Spawn.StatsHost", "CanvasGroupView"},
        {"CheckView", "View"},
        {"CountView", "ViewsContainer"},
        {"DeltaCountView", "ViewsContainer"},
        {"OfferItemCountView", "ViewsContainer"},
        {"CrouchUiView", "ViewsContainer"},
        {"CustomizationTipView", "View"},
        {"EquipmentButtonView", "ViewsContainer"},
        {"EquipmentItemsWidgetView", "ViewsContainer"},
        {"GainedCardItemView", "ViewsContainer"},
        {"GameModeMMInfoWidgetView", "ViewsContainer"},
        {"ItemAbilitiesView", "ViewsContainer"},
        {"ItemCardsProgressView", "ViewsContainer"},
        {"ItemHeaderWidgetView", "ViewsContainer"},
        {"ItemOfferView", "ViewsContainer"},
        {"ItemWidgetDataView", "ViewsContainer"},
        {"MurderWeaponInfoView", "ViewsContainer"},
        {"PlayerStatsView", "ViewsContainer"},
        {"PersonalStatsView", "ViewsContainer"},
        {"LevelUpRewardInfoView", "ViewsContainer"},
        {"PromoRewardInfoView", "ViewsContainer"},
        {"LockByLevelView", "ViewsContainer"},
        {"LockView", "ViewsContainer"},
        {"MapHeaderContainerView", "View"},
        {"ProfileView", "View"},
        {"QuestProgressWidgetView", "ViewsContainer"},
        {"StatProgressWidgetView", "ViewsContainer"},
        {"RPWidgetView", "ViewsContainer"},
        {"RewardBlockView", "View"},
        {"RouletteView", "ViewsContainer"},
        {"ScoreShadowView", "View"},
        {"SpawnTimerView", "ViewsContainer"},
        {"StandardHostView", "ViewsContainer"},
        {"TasksHostView", "StandardHostView"},
        {"StripeItemView", "View"},
        {"TeamScoreResultView", "ViewsContainer"},
        {"VSView", "View"},
        {"WaitRespawnFakeButtonView", "ViewsContainer"},
        {"WeaponSwitcherView", "ViewsContainer"},
        {"HorizontalLayoutView", "LayoutUIView"},
        {"ItemWidgetLiteScrollView", "LayoutUIView"},
        {"ItemWidgetStandardScrollView", "LayoutUIView"},
        {"PickupItemWidgetView", "ItemWidgetView"},
        {"WalletWidgetView", "MonoContainer"},
        {"SelectBattleModeButtonView", "ButtonStatesView"},
        {"EquipButtonWidgetView", "ButtonWidgetView"},
        {"UpgradeButtonWidgetView", "ButtonWidgetView"},
        {"GamePlay.Spawn.CloseButtonView", "ButtonView"},
        {"HpBarButtonView", "ButtonView"},
        {"OfferButtonView", "ButtonView"},
        {"OfferBuyButtonView", "ButtonView"},
    };
    for (const Row& row : rows) {
        // Adds the row's name to a failure reported in this pass, which the short messages below
        // rely on, since "not registered" does not say what. The trace ends with the loop body,
        // also when continue leaves it early.
        SCOPED_TRACE(row.fullName);
        const rt::Type* type = rt::Type::Find(row.fullName);
        // The null check has to precede the reads through type below. ADD_FAILURE with continue
        // lets the remaining rows run, where an ASSERT would return from the test at the first
        // missing type.
        if (!type) {
            ADD_FAILURE() << "not registered";
            continue;
        }
        // Guards against a lookup that answers with a type whose full name differs from the one
        // asked for, such as one with the same short name in another namespace.
        EXPECT_EQ(type->FullName(), row.fullName);
        // A type at the root of a hierarchy has no base, and reading its name would go through a
        // null pointer.
        if (!type->BaseType()) {
            ADD_FAILURE() << "no base";
            continue;
        }
        const std::string& base = type->BaseType()->Name();
        // A generic type's name can carry a backtick and its number of type parameters, so a name
        // such as MonoContainer`1 is cut at position 13 to MonoContainer. A name without a
        // backtick makes find return npos, and substr then keeps the whole string. The result is a
        // std::string, so the comparison is by characters and not by pointer.
        EXPECT_EQ(base.substr(0, base.find('`')), row.base);
    }
}

}  // namespace
}  // namespace fox::ui::testing
