#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/RatingSignals.h"
#include "core/ui/ViewsContainer.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/records/LeagueDef.h"
#include "shared-logic/records/MatchResult.h"
#include "ui/views/StandardTextView.h"

namespace fox::battle::modes {

// The ranking's records and signals are the end-of-match sequence's own.
using battle::EndGameRatingsSignal;
using battle::StandUpSignal;
using battle::UnitRatingData;

// The ranking, ordered by place, and the local player's result.
class UnitRatings final : public rt::Object {
    FOX_CLASS(UnitRatings, "GamePlay.Rating.UnitRatings", rt::Object)
public:
    std::vector<UnitRatingData> Ratings;
    // The unit id of each rating, in the same order.
    std::vector<std::int32_t> Ids;
    shared::MatchResult MatchResult = shared::MatchResult::Leave;
};

// The parts of a ranking widget, each found in the widget's container.
class IndexView final : public core::View {
    FOX_CLASS(IndexView, "IndexView", core::View)
public:
    std::int32_t Index = 0;
};
class TeamIndexView final : public core::View {
    FOX_CLASS(TeamIndexView, "TeamIndexView", core::View)
public:
    std::int32_t Index = 0;
};
class PointsCountView final : public ui::StandardTextView {
    FOX_CLASS(PointsCountView, "PointsCountView", ui::StandardTextView)
};
class PlaceNumberView final : public ui::StandardTextView {
    FOX_CLASS(PlaceNumberView, "PlaceNumberView", ui::StandardTextView)
};
class KillCountView final : public ui::StandardTextView {
    FOX_CLASS(KillCountView, "KillCountView", ui::StandardTextView)
};
// Shown and hidden through its scene object.
class MvpLabelCanvasView final : public core::ViewsContainer {
    FOX_CLASS(MvpLabelCanvasView, "MvpLabelCanvasView", core::ViewsContainer)
public:
    void Show(bool shown) { gameObject()->SetActive(shown); }
    bool Shown() const { return gameObject()->activeSelf(); }
};
class SelectFrameView final : public core::View {
    FOX_CLASS(SelectFrameView, "SelectFrameView", core::View)
public:
    void Show(bool shown) { gameObject()->SetActive(shown); }
    bool Shown() const { return gameObject()->activeSelf(); }
};

}  // namespace fox::battle::modes
