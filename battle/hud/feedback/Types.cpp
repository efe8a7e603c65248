// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/hud/feedback/DamageUiRotationProcessor.h"
#include "battle/hud/feedback/FeedbackViews.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::hud::AdjustablePointView)
FOX_TYPE(fox::battle::hud::DamageArrowView)
FOX_TYPE(fox::battle::hud::DamageUiRotationProcessor)
FOX_TYPE(fox::battle::hud::HitFeedBackAreaView)
FOX_TYPE(fox::battle::hud::HitFeedBackContainer)
FOX_TYPE(fox::battle::hud::HitHolderView)
FOX_TYPE(fox::battle::hud::IDamageUiRotationProcessor)
FOX_TYPE(fox::battle::hud::RootAreaView)
