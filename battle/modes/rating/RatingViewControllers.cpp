/*
 * Writes a finished ranking into widgets that already exist in a panel; no widget is created or
 * destroyed here. Both constructors collect the panel's widgets once, and Process matches ratings
 * to them afresh on each call, so it can run again with a new ranking. The MVP variant pairs a
 * rating's position in the list with a widget's index, while the team variant splits widgets and
 * ratings by side and pairs them by position within the side. Both rely on the caller passing the
 * best rating first.
 */
#include "battle/modes/rating/RatingViewControllers.h"

#include <algorithm>
#include <map>

#include "battle/common/modes/IntStrings.h"
#include "battle/common/modes/ModeViews.h"
#include "ui/views/AvatarImageView.h"
#include "ui/views/ImageColorChooserView.h"
#include "ui/views/UserNameView.h"

namespace fox::battle::modes {

namespace {

// A null panel gives an empty list, and Process then has no widget to write to.
std::vector<engine::Ref<ui::UserWidgetView>> WidgetsOf(core::Panel* panel) {
    std::vector<engine::Ref<ui::UserWidgetView>> out;
    if (panel)
        for (auto* w : panel->GetComponentsInChildren<ui::UserWidgetView>(true)) out.emplace_back(w);
    return out;
}

// The -1 for a widget without an IndexView equals no rating position, so the MVP panel skips that
// widget.
int IndexOf(ui::UserWidgetView& w) {
    auto* index = w.GetView<IndexView>();
    return index ? index->Index : -1;
}

void SetAvatar(ui::UserWidgetView& w, const AvatarLookup& avatars, std::int32_t id) {
    auto* avatar = w.GetView<ui::AvatarImageView>();
    if (avatar && avatar->Image() && avatars) avatar->Image()->set_sprite(avatars(id));
}

}  // namespace

RatingGameViewController::RatingGameViewController(core::Panel* panel, AvatarLookup avatars)
    : UserWidgets(WidgetsOf(panel)), avatars_(std::move(avatars)) {}

void RatingGameViewController::Process(const std::vector<UnitRatingData>& ratings) {
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        auto it = std::find_if(UserWidgets.begin(), UserWidgets.end(),
                               [i](const auto& w) { return w && IndexOf(*w) == static_cast<int>(i); });
        // Ratings without a widget are dropped: with widget indices 0 to 2, the fourth rating (i =
        // 3) finds none.
        if (it == UserWidgets.end()) continue;
        ui::UserWidgetView& w = **it;
        const UnitRatingData& r = ratings[i];
        if (auto* v = w.GetView<ui::UserNameView>()) v->set_Text(r.Name);
        if (auto* v = w.GetView<PointsCountView>()) v->set_Text(IntString(r.Points));
        if (auto* v = w.GetView<PlaceNumberView>()) v->set_Text(IntString(r.Place));
        // Passing false matters as well: it hides a label that an earlier ranking left visible.
        if (auto* v = w.GetView<MvpLabelCanvasView>()) v->Show(i == 0);
        SetAvatar(w, avatars_, r.AvatarId);
    }
}

TeamRatingViewController::TeamRatingViewController(core::Panel* panel, AvatarLookup avatars,
                                                   std::function<void(const std::string&)> error)
    : UserWidgets(WidgetsOf(panel)), avatars_(std::move(avatars)), _Error(std::move(error)) {}

void TeamRatingViewController::Process(const std::vector<UnitRatingData>& ratings) {
    // Widget groups by side in order of first appearance, each by index, highest first.
    std::vector<bool> groupBlue;
    std::vector<std::vector<ui::UserWidgetView*>> widgetGroups;
    for (const auto& w : UserWidgets) {
        if (!w) continue;
        auto* team = w->GetView<TeamIndexView>();
        // A widget without a TeamIndexView counts as not blue.
        const bool blue = team && team->Index == static_cast<int>(TeamColor::Blue);
        auto at = std::find(groupBlue.begin(), groupBlue.end(), blue);
        if (at == groupBlue.end()) {
            groupBlue.push_back(blue);
            widgetGroups.emplace_back();
            // The push_back above invalidates the iterator, so it has to be taken again.
            at = groupBlue.end() - 1;
        }
        widgetGroups[static_cast<std::size_t>(at - groupBlue.begin())].push_back(w.get());
    }
    for (auto& g : widgetGroups)
        std::stable_sort(g.begin(), g.end(), [](auto* a, auto* b) { return IndexOf(*a) > IndexOf(*b); });

    // Rating groups: allies first; worst place first, the local player last.
    std::vector<std::vector<const UnitRatingData*>> ratingGroups(2);
    // Group 0 goes to whichever side's widgets came first in the panel, whatever their team index.
    // The pointers refer into ratings and are used only during this call.
    for (const auto& r : ratings) ratingGroups[r.IsAlly ? 0 : 1].push_back(&r);
    for (auto& g : ratingGroups) {
        std::stable_sort(g.begin(), g.end(), [](auto* a, auto* b) { return a->Place > b->Place; });
        // The partition has to be stable to keep the order by place. Allied places 1, 3 and 4 with
        // the local player third sort to 4, 3, 1 and become 4, 1, 3, so with widget indices 2, 1,
        // 0 the local player lands in index 0.
        std::stable_partition(g.begin(), g.end(), [](auto* r) { return !r->IsLocalPlayer; });
    }
    const UnitRatingData* mvpGold = ratings.empty() ? nullptr : &ratings.front();
    // Stays null when all ratings belong to one side; then only the gold label is shown.
    const UnitRatingData* otherBest = nullptr;
    for (const auto& r : ratings)
        if (mvpGold && r.IsAlly != mvpGold->IsAlly) {
            otherBest = &r;
            break;
        }

    for (std::size_t g = 0; g < widgetGroups.size(); ++g) {
        const auto* group = g < ratingGroups.size() ? &ratingGroups[g] : nullptr;
        for (std::size_t j = 0; j < widgetGroups[g].size(); ++j) {
            ui::UserWidgetView& w = *widgetGroups[g][j];
            // Surplus widgets are reported and keep their previous content.
            if (!group || j >= group->size()) {
                if (_Error)
                    _Error("RATING WIDGET FILL ERROR: teamDatas.Units.Length is: " +
                           std::to_string(group ? group->size() : 0) +
                           ". All ratings count is: " + std::to_string(ratings.size()) +
                           ". Cant fill widget for rating place: " + std::to_string(j) + " because of: " +
                           (group ? "no rating for this widget" : "no rating group for this side"));
                continue;
            }
            const UnitRatingData& r = *(*group)[j];
            if (auto* v = w.GetView<ui::UserNameView>()) v->set_Text(r.Name);
            const auto labels = w.GetViews<MvpLabelCanvasView>();
            // The group number also picks the label inside the widget: the first group uses label
            // 0, the second label 1.
            if (g < labels.size()) {
                MvpLabelCanvasView* label = labels[g];
                // Comparing addresses works because the groups point at the elements of ratings
                // themselves, so two units with equal values are not confused.
                const bool gold = &r == mvpGold, best = &r == otherBest;
                label->Show(gold || best);
                if (gold || best)
                    if (auto* chooser = label->GetView<ui::ImageColorChooserView>()) {
                        chooser->gameObject()->SetActive(true);
                        chooser->SetColor(gold ? 0 : 1);
                    }
            }
            SetAvatar(w, avatars_, r.AvatarId);
            if (auto* v = w.GetView<KillCountView>()) v->set_Text(IntString(r.Kills));
            if (auto* v = w.GetView<SelectFrameView>()) v->Show(r.IsLocalPlayer);
        }
    }
}

}  // namespace fox::battle::modes
