/*
 * Declares a scene panel that gets its text and timer as object references and its signal bus and
 * localization as dependencies. Initialize starts the counters and OnDestroy ends them.
 */
#pragma once

#include <memory>

#include "core/di/DependencyTable.h"
#include "core/localization/ILocalization.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "ui/canvas-manager/IRegisteredPanel.h"
#include "ui/canvas-manager/TimerController.h"

namespace fox::ui {

// The search panel's own counters: players in the room and the seconds searched.
class MatchmakingSearchPanel : public engine::MonoBehaviour,
                               public canvasmanager::IRegisteredPanel,
                               public canvasmanager::IInitializible {
    FOX_CLASS(MatchmakingSearchPanel, "Matchmaking.MatchmakingSearchPanel", engine::MonoBehaviour,
              canvasmanager::IRegisteredPanel, canvasmanager::IInitializible)
    FOX_DEPENDENCIES(MatchmakingSearchPanel, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_Localization))

public:
    // May be empty; the player count is then not written.
    engine::Ref<engine::Text> _ProgressText;
    engine::Ref<canvasmanager::TimerController> _SearchTimer;

    void Initialize() override;
    void OnDestroy() override;
    // Covers both object references of the class; a new Ref field needs its own line here.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_ProgressText);
        remap(_SearchTimer);
    }

private:
    void OnMatchStats(const matchnet::MatchStatsUpdatedSignal& signal);
    void ShowPlayers(std::int32_t players);

    // Filled in through the dependency table, not by a constructor, and tested for null before
    // use.
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::ILocalization> _Localization;
    // Held from Initialize until OnDestroy resets it, so the handler is tied to that span.
    rt::ScopedSubscription _stats;
};

}  // namespace fox::ui
