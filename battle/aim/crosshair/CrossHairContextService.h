/*
 * Declares the grenade timer's controller and the service that owns it and drives the rest of the
 * crosshair. The service's injected members are used from Load on, which fills the views and
 * sights; the local unit's data follows later by signal. The sight members form a small state of
 * current and previous that SelectSight and RestorePreviousSight change together.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/aim/crosshair/CrossHairSettings.h"
#include "battle/aim/crosshair/CrossHairViews.h"
#include "battle/aim/crosshair/PlayerDataGroup.h"
#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "core/ui/battle/SightView.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/UnitData.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::aim {

// The grenade timer on the crosshair panel: shown and hidden on request, its colour by stage and its
// whole seconds.
class CrossHairGrenadeController final {
public:
    // Passed with each show or hide of the timer, including the first hide in the constructor.
    static constexpr float FadeTime = 0.21f;

    // Subscribes at once, so the signal bus must not be null; the panel may be.
    CrossHairGrenadeController(std::shared_ptr<core::SignalBus> signalBus,
                               std::shared_ptr<CrossHairSettings> settings,
                               ui::CrossHairPanel* crossHairPanel);
    // Ends the subscriptions but leaves the view as it is.
    void Unload();

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<CrossHairSettings> _Settings;
    engine::Ref<CrossHairGrenadeView> _View;
    engine::Ref<CrossHairGrenadeTimerText> _Text;
    engine::Ref<CrossHairGrenadeBackgroundView> _Background;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

// The local player's aiming aids on the crosshair panel: the sight of the moment, its colour and
// spread, the glow ring, the too-far mark, the clip gauge and the grenade timer.
class CrossHairContextService final : public battle::GameContextService {
    FOX_CLASS(CrossHairContextService, "GamePlay.UI.CrossHair.CrossHairContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(CrossHairContextService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SettingsGame),
                     FOX_DEPENDENCY(_EngineEventProvider), FOX_DEPENDENCY(_UserSettings),
                     FOX_DEPENDENCY(_ResourceLoaderService))

public:
    CrossHairContextService() = default;

    void Load() override;
    void Unload() override;
    void LateTick();

    void SelectSight(core::SightType type);
    // Undoes the latest SelectSight, one step back at most.
    void RestorePreviousSight();

    // Null while the chosen kind has no sight, so callers must check.
    core::SightView* CurrentSight() const { return currentSight_.get(); }
    core::SightView* Sight(core::SightType type) const;
    bool IsGlowVisible() const { return isGlowVisible_; }
    bool Reloading() const { return reloading_; }
    CrossHairView* View() const { return _View.get(); }
    CrossHairReloadView* ReloadView() const { return reloadView_.get(); }

private:
    void OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void ApplyShootByButton(bool shootByButton);
    void SetReloadViewShown(bool shown);
    void SetGlowShown(bool shown);
    void UpdateCurrentWeapon();
    bool IsLocal(const shared::protocol::IdIntData* id) const;

    // Load replaces a missing _SettingsGame or _UserSettings with a default; the other three may
    // stay null, and the features that need them are skipped.
    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<core::FGSettingsService> _UserSettings;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;

    std::shared_ptr<CrossHairSettings> _Settings;
    engine::Ref<ui::CrossHairPanel> _Panel;
    engine::Ref<CrossHairView> _View;
    engine::Ref<CrossHairReloadView> reloadView_;
    std::unique_ptr<CrossHairGrenadeController> _Grenade;
    // Holds pre-warmed sights and those loaded later, by kind; a kind not yet available has no
    // entry.
    std::map<core::SightType, engine::Ref<core::SightView>> sights_;
    engine::Ref<core::SightView> currentSight_;
    engine::Ref<core::SightView> previousSight_;
    // Null until the current client's unit is created, then kept. Much of the service checks it
    // first.
    std::shared_ptr<PlayerDataGroup> LocalUserUnitDataGroup;
    // Follows the active weapon and is null when there is none.
    std::shared_ptr<shared::protocol::GunGamePlayData> CurrentWeapon;
    // Filled once for the local unit and disposed in Unload.
    std::vector<std::shared_ptr<rt::IDisposable>> stateSubscriptions_;
    bool reloading_ = false;
    bool isGlowVisible_ = true;
    // No computed size or alpha is expected to equal these starting values, so the first LateTick
    // that gets that far writes to the view.
    engine::Vector2 glowSize_{-1, -1};
    float glowAlpha_ = -1.0f;
    // Calls LateTick on this object, so it is declared after the views and sights and is destroyed
    // before them.
    rt::ScopedSubscription lateUpdate_;
    rt::ScopedSubscription setting_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::aim
