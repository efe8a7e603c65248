/*
 * Chooses and swaps animation clips by weapon family for four kinds of person view. A service's
 * ChangeAnimator asks GetSettings for the asset of its own kind and passes it, with the view and
 * the weapon, to the UnitAnimatorOverrides it owns. That object finds the family by the weapon's
 * model name and changes the view's own override controller. Since each service has its own
 * overrides, the swaps of one kind of view are tracked apart from those of another.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/contexts/GameContextService.h"
#include "core/contexts/MenuContextService.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsGameService.h"
#include "core/ui/View.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "runtime/Object.h"

namespace fox::battle {

// Which clip overrides a weapon family plays with: the first entry whose group occurs in the weapon's
// model name wins. As an asset: "_Animators", a list of {"Group", "Controller": {"name", "Clips": {the
// name of a clip of the unit's controller: {"name", "length"} of the clip played instead}}}.
class BaseUnitAnimatorSettings : public core::Settings {
    FOX_CLASS(BaseUnitAnimatorSettings, "GamePlay.Animations.BaseUnitAnimatorSettings", core::Settings)
public:
    // Replaces the whole list with the asset's entries, keeping their order, which decides between
    // groups that both match.
    void ReadJson(const nlohmann::json& data) override;

    struct Container {
        std::string Group;
        // Serves only as a source of clip pairs: ChangeAnimator copies them and does not put this
        // controller on an animator, so many views can share one family.
        std::shared_ptr<engine::AnimatorOverrideController> Controller;
    };
    std::vector<Container> _Animators;

    // Returns null when no group occurs in the name.
    std::shared_ptr<engine::AnimatorOverrideController> GetControllerBy(const std::string& name) const;
};

// The four settings types add no members; they exist as separate types because the services look
// settings up by type, which gives each kind of view its own asset.
class FirstPersonAnimatorSettings final : public BaseUnitAnimatorSettings {
    FOX_CLASS(FirstPersonAnimatorSettings, "GamePlay.Animations.FirstPersonAnimatorSettings",
              BaseUnitAnimatorSettings)
public:
};
class FpsCameraAnimatorSettings final : public BaseUnitAnimatorSettings {
    FOX_CLASS(FpsCameraAnimatorSettings, "GamePlay.Animations.FpsCameraAnimatorSettings",
              BaseUnitAnimatorSettings)
public:
};
class ThirdPersonAnimatorSettings final : public BaseUnitAnimatorSettings {
    FOX_CLASS(ThirdPersonAnimatorSettings, "GamePlay.Animations.ThirdPersonAnimatorSettings",
              BaseUnitAnimatorSettings)
public:
};
class PreviewUnitAnimatorSettings final : public BaseUnitAnimatorSettings {
    FOX_CLASS(PreviewUnitAnimatorSettings, "GamePlay.Animations.PreviewUnitAnimatorSettings",
              BaseUnitAnimatorSettings)
public:
};

// (base clip, override clip) pairs.
class AnimationClipOverrides {
public:
    // Only reserves room; Pairs stays empty until the chosen family's overrides are read into it.
    explicit AnimationClipOverrides(std::size_t capacity) { Pairs.reserve(capacity); }
    std::vector<engine::AnimatorOverrideController::ClipPair> Pairs;
};

// Swaps the clips of a person view's animator for the weapon family in hand: one override controller
// per view, made over the animator's controller on first use, renamed after the family it carries.
class UnitAnimatorOverrides {
public:
    // Does nothing when the view, the settings, the weapon's model, a matching family or the
    // view's animator is missing, so callers need not check for these first.
    void ChangeAnimator(core::View* unitView, const matchnet::protocol::WeaponConstructData& weapon,
                        const BaseUnitAnimatorSettings* settings);
    // Counts the views that have been given an override controller; further weapon changes on the
    // same view do not raise it.
    std::size_t Count() const { return _AnimatorOverrideControllers.size(); }

    // The pairs of the latest real swap, whichever view it was for; null before the first one and
    // unchanged by calls that return early.
    std::shared_ptr<AnimationClipOverrides> clipOverrides;

private:
    // Keyed by the view's address, for identity only: an entry does not keep its view alive.
    std::map<const core::View*, std::shared_ptr<engine::AnimatorOverrideController>>
        _AnimatorOverrideControllers;
};

// The services of the four kinds of animated person view; TService is the context's service base.
template <class TService>
class BaseUnitAnimatorService : public TService {
    // The type name comes from a function because it depends on TService, so the game and menu
    // instantiations register under different names.
    FOX_INLINE_CLASS(BaseUnitAnimatorService, TypeName(), TService)
public:
    // Nothing is prepared here, as override controllers are made when a view first changes weapon.
    void Load() override {}
    void ChangeAnimator(core::View* unitView, const matchnet::protocol::WeaponConstructData& weapon) {
        // The local shared pointer keeps the settings alive through the call. Without a settings
        // service it is null, and the call below then leaves the animator alone.
        const auto settings = _SettingsGame ? GetSettings(*_SettingsGame) : nullptr;
        _Overrides.ChangeAnimator(unitView, weapon, settings.get());
    }
    // The one step that differs between the services: which settings type to fetch.
    virtual std::shared_ptr<BaseUnitAnimatorSettings> GetSettings(core::SettingsGameService& settings) = 0;
    const UnitAnimatorOverrides& Overrides() const { return _Overrides; }

    // Each concrete service lists this as its dependency.
    std::shared_ptr<core::SettingsGameService> _SettingsGame;

private:
    static const char* TypeName() {
        // A function-local static is built once, on first use, and lives on, so the returned
        // pointer stays valid after the call.
        static const std::string name =
            "GamePlay.Animations.BaseUnitAnimatorService`1[" + rt::TypeOf<TService>().FullName() + "]";
        return name.c_str();
    }
    UnitAnimatorOverrides _Overrides;
};

class FirstPersonAnimatorService final : public BaseUnitAnimatorService<core::GameContextService> {
    FOX_CLASS(FirstPersonAnimatorService, "GamePlay.Animations.FirstPersonAnimatorService",
              BaseUnitAnimatorService<core::GameContextService>)
    FOX_DEPENDENCIES(FirstPersonAnimatorService, FOX_DEPENDENCY(_SettingsGame))
public:
    std::shared_ptr<BaseUnitAnimatorSettings> GetSettings(core::SettingsGameService& s) override {
        return s.GetSettings<FirstPersonAnimatorSettings>();
    }
};
class FpsCameraAnimatorService final : public BaseUnitAnimatorService<core::GameContextService> {
    FOX_CLASS(FpsCameraAnimatorService, "GamePlay.Animations.FpsCameraAnimatorService",
              BaseUnitAnimatorService<core::GameContextService>)
    FOX_DEPENDENCIES(FpsCameraAnimatorService, FOX_DEPENDENCY(_SettingsGame))
public:
    std::shared_ptr<BaseUnitAnimatorSettings> GetSettings(core::SettingsGameService& s) override {
        return s.GetSettings<FpsCameraAnimatorSettings>();
    }
};
class ThirdPersonAnimatorService final : public BaseUnitAnimatorService<core::GameContextService> {
    FOX_CLASS(ThirdPersonAnimatorService, "GamePlay.Animations.ThirdPersonAnimatorService",
              BaseUnitAnimatorService<core::GameContextService>)
    FOX_DEPENDENCIES(ThirdPersonAnimatorService, FOX_DEPENDENCY(_SettingsGame))
public:
    std::shared_ptr<BaseUnitAnimatorSettings> GetSettings(core::SettingsGameService& s) override {
        return s.GetSettings<ThirdPersonAnimatorSettings>();
    }
};
// Unlike the other three, this one runs in the menu context and reads the preview settings, so
// menu units can use other clips than units in a match.
class MenuUnitAnimatorService final : public BaseUnitAnimatorService<core::MenuContextService> {
    FOX_CLASS(MenuUnitAnimatorService, "GamePlay.Animations.MenuUnitAnimatorService",
              BaseUnitAnimatorService<core::MenuContextService>)
    FOX_DEPENDENCIES(MenuUnitAnimatorService, FOX_DEPENDENCY(_SettingsGame))
public:
    std::shared_ptr<BaseUnitAnimatorSettings> GetSettings(core::SettingsGameService& s) override {
        return s.GetSettings<PreviewUnitAnimatorSettings>();
    }
};

}  // namespace fox::battle
