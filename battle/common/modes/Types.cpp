// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/modes/RatingModel.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::modes::IndexView)
FOX_TYPE(fox::battle::modes::KillCountView)
FOX_TYPE(fox::battle::modes::MvpLabelCanvasView)
FOX_TYPE(fox::battle::modes::PlaceNumberView)
FOX_TYPE(fox::battle::modes::PointsCountView)
FOX_TYPE(fox::battle::modes::SelectFrameView)
FOX_TYPE(fox::battle::modes::TeamIndexView)
FOX_TYPE(fox::battle::modes::UnitRatings)
