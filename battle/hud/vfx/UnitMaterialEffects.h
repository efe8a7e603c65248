/*
 * Declares the data, the controllers and the service behind a unit's glow and hit flash. The
 * service builds one controller of each kind per unit, and both read the unit through the same
 * kind of data group. The glow controller keeps the material instances, grouped by game object;
 * the flash controller keeps only renderers and writes to the material they carry at that moment.
 * Both are disposable, because a running tween has to be completed before they go.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/settings/HitFeedbackSettings.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/signals/FeedbackSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "core/battle-helpers/GodModeSceneSettings.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/records/GodModeSettings.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "match-network/protocol/model/DataGroup.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle::hud {

// What a unit's material effects read of it.
class UnitMaterialDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(UnitMaterialDataGroup, "GamePlay.FeedBack.UnitMaterialDataGroup", matchnet::protocol::DataGroup)
public:
    // May be null, like the other members, so the controllers check before use. Without it a unit
    // has no root view and so no body parts to light.
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    // Tells whether the unit is this client's own, which decides whose team the end-of-match look
    // follows.
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    // Read when a weapon is rebuilt, to find the model of the active item.
    std::shared_ptr<WeaponItemEquipmentData> ItemEquipmentData;
    FOX_DATA_GROUP(UnitMaterialDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(TeamData), FOX_GROUP_FIELD(CurrentData),
                   FOX_GROUP_FIELD(ItemEquipmentData))
};

// A unit's own material instance and the effect power it was authored with.
struct MaterialPropertyValues {
    // Null when the renderer had no material to copy; the loops over the instances check this
    // first.
    std::shared_ptr<engine::Material> Material;
    // Target of a fade in and the value ActivateEffect sets, while the material itself starts at
    // 0.
    float ColorPower = 0.0f;
    // Last fade started on this material, kept so that the next change can complete it first.
    std::shared_ptr<engine::Tween> Tween;
    // Needed to put the instance back when the renderer has been given another material.
    engine::Ref<engine::Renderer> Render;
};

// Instances made for one game object. Object also identifies a weapon that has been handled, so
// that it is not added twice.
struct ObjectMaterials {
    engine::Ref<engine::GameObject> Object;
    std::vector<MaterialPropertyValues> Materials;
};

// The immortality glow of a unit's body and weapons, switched fully on at the end screens.
class UnitMaterialsEffectsController final : public DataGroupController<UnitMaterialDataGroup>,
                                             public rt::IDisposable {
    FOX_CLASS(UnitMaterialsEffectsController, "GamePlay.FeedBack.UnitMaterialsEffectsController",
              DataGroupController<UnitMaterialDataGroup>, rt::IDisposable)
public:
    // The keyword stays on from the making of the instance until Dispose; the glow is turned up
    // and down through the power alone.
    static constexpr std::string_view EFFECTS_ENABLED = "EFFECTS_ENABLED";
    static constexpr std::string_view kEffectPower = "_EffectPower";

    // Null settings give the defaults. A null callbackSource leaves out the win or lose screen
    // callback; the pointer is used only during construction and is not stored.
    UnitMaterialsEffectsController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                   std::shared_ptr<core::ILogger> logger,
                                   std::shared_ptr<core::GodModeSettings> settings,
                                   GameUiService* callbackSource);

    // Copies the renderer's material as "INST_<name>" with the effects keyword on and its power at 0.
    static MaterialPropertyValues CreateMaterialInstance(engine::Renderer* renderer);

    // Starts fades only when the state changes, with separate times and curves for on and off.
    void DisplayImmortality(const DisplayImmortalitySignal& signal);
    // Switches the glow at once, with no fade, and leaves IsDisplayed unchanged.
    void ActivateEffect(bool isActive);
    void OnWeaponReconstructed(const weapons::ReconstructWeaponViewSignal& signal);
    void Dispose() override;

    const std::vector<ObjectMaterials>& Materials() const { return _ObjectMaterials; }
    bool IsDisplayed() const { return _IsDisplayed; }

private:
    const int _ColorPowerProperty;
    // The unit's body comes first, then one entry per weapon model in the order they were added.
    std::vector<ObjectMaterials> _ObjectMaterials;
    std::shared_ptr<core::GodModeSettings> _GodModeSettings;
    // Last state received through DisplayImmortality, used to drop repeats.
    bool _IsDisplayed = false;
    // The screen callback holds this as a weak pointer and can so tell when the controller is
    // gone.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

// The flash of a unit's body when the local player hits it.
class HitFeedbackToUnitMaterialController final : public DataGroupController<UnitMaterialDataGroup>,
                                                  public rt::IDisposable {
    FOX_CLASS(HitFeedbackToUnitMaterialController, "GamePlay.FeedBack.HitFeedbackToUnitMaterialController",
              DataGroupController<UnitMaterialDataGroup>, rt::IDisposable)
public:
    HitFeedbackToUnitMaterialController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                        std::shared_ptr<core::ILogger> logger,
                                        std::shared_ptr<HitFeedbackSettings> settings);

    // A new hit completes the running flash and starts again from 0.
    void OnFeedback(const std::shared_ptr<HitFeedbackToUnitMaterialSignal>& signal);
    void Dispose() override;

    const std::vector<float>& Emissions() const { return _Emissions; }

private:
    std::shared_ptr<HitFeedbackSettings> _HitFeedbackSettings;
    // Same length and order as _Emissions, which holds the resting value for each renderer.
    std::vector<engine::Ref<engine::Renderer>> _Renderers;
    const int _PropertyId;
    std::vector<float> _Emissions;
    std::shared_ptr<engine::Tween> _Tween;
};

// Per-unit hit flash and immortality glow, and the scene's end-of-match look: none while the best
// player is shown, then the win, defeat or draw look of the local player's team.
class UnitMaterialEffectsContextService final : public battle::GameContextService {
    FOX_CLASS(UnitMaterialEffectsContextService, "GamePlay.FeedBack.UnitMaterialEffectsContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(UnitMaterialEffectsContextService, FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_SettingsGameService))
public:
    void Load() override;
    void Unload() override;

    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;
    DataControllersProcessor::Routes GetSubscriptions() override;

    void OnUnitCreated(const shared::protocol::UnitData& unit);
    // Chooses the look from the winner's team index, where no index means a draw. Applying it is
    // left to the screen callbacks.
    void OnEndGame(std::optional<std::int32_t> winnerTeamIndex);

    // Null until OnEndGame has found settings for the result.
    core::GlobalGodModeSettings* TargetGodModeSettings() const { return _TargetGodModeSettings.get(); }

private:
    // TKind is the type looked up in the container; the result is held as the common base type.
    template <class TKind>
    static engine::Ref<core::GlobalGodModeSettings> Resolve();
    void Apply(const engine::Ref<core::GlobalGodModeSettings>& settings) const;

    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    // Null until this client's unit is created; a later unit marked as current replaces it.
    std::shared_ptr<UnitMaterialDataGroup> _CurrentDataGroup;
    engine::Ref<core::GlobalGodModeSettings> _TargetGodModeSettings;
    engine::Ref<core::GlobalGodModeSettings> _NoneGodMode;
    // Handed to each new glow controller, and null without the settings service.
    std::shared_ptr<core::GodModeSettings> _GodMode;
    std::shared_ptr<HitFeedbackSettings> _HitFeedback;
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

}  // namespace fox::battle::hud
