// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/views/AchievementAreaView.h"
#include "ui/views/AchievementRewardView.h"
#include "ui/views/AchievementsHostView.h"
#include "ui/views/AdjustableCanvasGroupView.h"
#include "ui/views/AvatarImageView.h"
#include "ui/views/BattleKeysTimerView.h"
#include "ui/views/DropdownView.h"
#include "ui/views/EnemyScoreView.h"
#include "ui/views/ExperienceCountView.h"
#include "ui/views/ExperienceRewardView.h"
#include "ui/views/GameTopCenterWidget.h"
#include "ui/views/MyScoreView.h"
#include "ui/views/PaletteGraphicColor.h"
#include "ui/views/PlayerKillsView.h"
#include "ui/views/PlayerPointsView.h"
#include "ui/views/PlayerPositionView.h"
#include "ui/views/RewardSoftView.h"
#include "ui/views/ShadowTextView.h"
#include "ui/views/SkillViews.h"
#include "ui/views/SlicedImage.h"
#include "ui/views/StandardCountView.h"
#include "ui/views/StandardDescriptionView.h"
#include "ui/views/StandardHostView.h"
#include "ui/views/UIText.h"
#include "ui/views/UserNameView.h"
#include "ui/views/UserWidgetView.h"
#include "ui/views/VoidGraphic.h"
#include "ui/views/WaitingForIconRenderCanvasGroupView.h"
#include "ui/views/WatchAdsViews.h"

// One line stands here for each class whose header has no source file beside it to carry the line.
// PlayerKillsView, for example, is declared wholly in its header, while StripeView.cpp ends with
// the lines for StripeView and its health and armour subclasses, so those are not repeated in this
// list. The unit is the class and not the header: SkillViews.h declares two classes and takes two
// lines. A new header-only view in this folder needs both its include above and its own line here,
// and one that gains a source file with its own line should leave the list.
FOX_TYPE(fox::ui::AchievementAreaView)
FOX_TYPE(fox::ui::AchievementRewardView)
FOX_TYPE(fox::ui::AchievementsHostView)
FOX_TYPE(fox::ui::AdjustableCanvasGroupView)
FOX_TYPE(fox::ui::AvatarImageView)
FOX_TYPE(fox::ui::BattleKeysTimerView)
FOX_TYPE(fox::ui::DropdownView)
FOX_TYPE(fox::ui::EnemyScoreView)
FOX_TYPE(fox::ui::ExperienceCountView)
FOX_TYPE(fox::ui::ExperienceRewardView)
FOX_TYPE(fox::ui::GameTopCenterWidget)
FOX_TYPE(fox::ui::MyScoreView)
FOX_TYPE(fox::ui::PlayerKillsView)
FOX_TYPE(fox::ui::PlayerPointsView)
FOX_TYPE(fox::ui::PlayerPositionView)
FOX_TYPE(fox::ui::RewardSoftView)
FOX_TYPE(fox::ui::ShadowTextView)
FOX_TYPE(fox::ui::SkillCanvasGroup)
FOX_TYPE(fox::ui::SkillWidgetView)
FOX_TYPE(fox::ui::SlicedImage)
FOX_TYPE(fox::ui::SlicedImageColor)
FOX_TYPE(fox::ui::StandardCountView)
FOX_TYPE(fox::ui::StandardDescriptionView)
FOX_TYPE(fox::ui::StandardHostView)
FOX_TYPE(fox::ui::UIText)
FOX_TYPE(fox::ui::UITextColor)
FOX_TYPE(fox::ui::UserNameView)
FOX_TYPE(fox::ui::UserWidgetView)
FOX_TYPE(fox::ui::VoidGraphic)
FOX_TYPE(fox::ui::WaitingForIconRenderCanvasGroupView)
FOX_TYPE(fox::ui::WatchAdsButton)
FOX_TYPE(fox::ui::WatchAdsText)
