#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ViewsContainer.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/records/LeagueDef.h"
#include "shared-logic/records/MatchResult.h"
#include "ui/views/StandardTextView.h"

namespace fox::battle::modes {

// One unit's place in the end-of-match ranking.
struct UnitRatingData {
    std::int32_t Id = -1;
    std::int32_t Place = 0;
    std::int32_t Points = 0;
    std::string Name;
    bool IsAlly = false;
    bool IsLocalPlayer = false;
    std::int32_t AvatarId = 0;
    std::int32_t Kills = 0;
    std::int32_t Deaths = 0;
    std::int32_t Assists = 0;
};

// The ranking, ordered by place, and the local player's result.
class UnitRatings final : public rt::Object {
    FOX_CLASS(UnitRatings, "GamePlay.Rating.UnitRatings", rt::Object)
public:
    std::vector<UnitRatingData> Ratings;
    shared::MatchResult MatchResult = shared::MatchResult::Leave;
};

// The end-of-match sequence reached the moment the units stand up.
struct StandUpSignal {
    FOX_STRUCT(StandUpSignal, "GamePlay.Animations.StandUpSignal")
};

// The ranking and result, announced once the shared rules have them.
class EndGameRatingsSignal final : public rt::Object {
    FOX_CLASS(EndGameRatingsSignal, "GamePlay.Rating.EndGameRatingsSignal", rt::Object)
public:
    shared::MatchResult MatchResult = shared::MatchResult::Leave;
    std::vector<UnitRatingData> Ratings;
    std::shared_ptr<shared::LeagueDef> League;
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
