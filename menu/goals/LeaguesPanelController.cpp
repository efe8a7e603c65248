/*
 * Fills the leagues panel from the shared LeaguesData and keeps its check marks and score current.
 * The constructor takes the data and the view; the first update clones one row per sub-league from
 * the template, and later updates only compare the score with the rows made then. Dispose destroys
 * the rows and clears the list, after which an update would build them anew.
 */
#include "menu/goals/LeaguesPanelController.h"

#include <string>

#include "core/logging/ConsoleLog.h"
#include "engine/core/Object.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/scene/ProfileSignals.h"
#include "runtime/Format.h"

namespace fox::menu {

LeaguesPanelController::LeaguesPanelController(std::shared_ptr<core::Context> context,
                                               std::shared_ptr<core::SignalBus> signalBus,
                                               std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                               core::Panel* leaguesPanel)
    : SignalListenerController(std::move(context), std::move(signalBus)),
      _ResourceLoader(std::move(resourceLoader)) {
    auto data = Context ? Context->GetDataGroup<matchnet::ClientContextDataGroup>() : nullptr;
    // Read only here, so LeaguesData must already exist in the group. Without it the list stays
    // empty and the score shows as 0.
    _LeaguesData = data ? data->LeaguesData : nullptr;
    _LeaguesView = engine::Ref<LeaguesView>(leaguesPanel ? leaguesPanel->GetView<LeaguesView>() : nullptr);
    SubscribeUpdate<OpenLeaguesPanelSignal>();
}

void LeaguesPanelController::BuildRows() {
    if (_LeagueDataByItems) return;
    // Set before the checks below: UpdateController dereferences the list even when nothing could
    // be built, and a failed attempt is not repeated or logged on every update.
    _LeagueDataByItems.emplace();
    LeaguesView* view = _LeaguesView.get();
    LeaguesItemView* item = view ? view->ItemTemplate.get() : nullptr;
    if (!item || !_LeaguesData) {
        core::ConsoleLog::LogWarning("LeaguesPanelController: no leagues list or leagues data");
        return;
    }
    engine::Transform* parent = view->ItemsRoot ? view->ItemsRoot.get() : view->transform();
    for (const auto& league : _LeaguesData->Leagues) {
        if (!league) continue;
        for (const auto& sub : league->SubLeagues) {
            if (!sub) continue;
            LeaguesItemView* row = engine::Object::Instantiate(item, parent);
            // A clone of a template kept inactive would otherwise stay hidden.
            row->gameObject()->SetActive(true);
            if (row->NameText()) row->NameText()->set_text(league->Name ? *league->Name : std::string());
            if (row->LevelText()) row->LevelText()->set_text(rt::Format("Level: {0}", sub->Id));
            if (row->ScoresText()) row->ScoresText()->set_text(rt::Format("Scores: {0}", sub->Scores));
            // Only a non-null sub-league gets here, so UpdateController reads row.League without a
            // check.
            _LeagueDataByItems->push_back({engine::Ref<LeaguesItemView>(row), sub});
        }
    }
}

void LeaguesPanelController::Dispose() {
    if (!_LeagueDataByItems) return;
    for (const Row& row : *_LeagueDataByItems)
        if (row.View) engine::Object::DestroyImmediate(row.View->gameObject());
    _LeagueDataByItems.reset();
}

void LeaguesPanelController::UpdateController() {
    BuildRows();
    const std::int32_t scores = _LeaguesData ? _LeaguesData->Scores : 0;
    // The bound is inclusive: a row that needs 200 is checked at 200 and not at 199.
    for (const Row& row : *_LeagueDataByItems)
        if (row.View && row.View->Checkmark()) row.View->Checkmark()->SetActive(scores >= row.League->Scores);
    if (engine::Text* text = _LeaguesView ? _LeaguesView->PlayerScoresText.get() : nullptr)
        text->set_text(std::to_string(scores));
}

}  // namespace fox::menu
