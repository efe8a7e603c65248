#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/weapons/ItemModelConstructors.h"
#include "battle/construction/RendererEncapsulator.h"
#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "menu/arsenal/models/PreviewContextService.h"
#include "menu/arsenal/models/PreviewModelFitting.h"
#include "menu/arsenal/models/PreviewPoints.h"
#include "menu/arsenal/screen/ArsenalOverrideSettings.h"
#include "ui/background/InvokeBuffer.h"

namespace fox::menu {

// The arsenal's previewed weapon or consumable on the weapon turntable: rebuilt (a frame later, the
// last request of a frame only) whenever the item, the selected upgrade or the installed upgrades
// change, fitted into its spot, the camera sent to the selected upgrade's place. Built while the
// arsenal shows no item states, the model goes to the unit preview instead.
class StandardItemModelPreviewContextService final : public PreviewContextService<WeaponPreviewPoint> {
    FOX_CLASS(StandardItemModelPreviewContextService,
              "MainMenu.Preview.StandardItemModelPreviewContextService",
              PreviewContextService<WeaponPreviewPoint>)
    FOX_DEPENDENCIES(StandardItemModelPreviewContextService, FOX_DEPENDENCY(_BattlePreWarmService))

public:
    static constexpr const char* FireButton = "Fire1";

    ~StandardItemModelPreviewContextService() override;

    void Load() override;
    void Unload() override;
    void Update() override;

    std::vector<const rt::Type*> PreviewedStates() const override;
    std::vector<const rt::Type*> RotationClampStates() const override;
    static std::vector<const rt::Type*> WeaponPreviewedStates();
    static std::vector<const rt::Type*> ArsenalRenderUiStates();

    core::ViewsContainer* CurrentItemView() const { return _CurrentItemView.get(); }
    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& CurrentData() const {
        return _CurrentData;
    }
    const std::optional<CameraPosition>& CurrentViewPoint() const { return _CurrentViewPoint; }
    bool IsPreview() const { return _IsPreview; }

    // The view point of the selected upgrade's place on the model, none for a kind without one.
    std::optional<CameraPosition> ViewPointFor(const shared::protocol::Item& upgrade,
                                               core::ViewsContainer& model) const;

protected:
    void SetupSignalBus() override;
    void SetupCallbacks() override;

private:
    // Requests a rebuild; `equipTrigger` when an upgrade equip or unequip asked for it.
    void OnObjectUpdated(bool equipTrigger);
    void Rebuild(bool equipTrigger);
    void Construct(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data,
                   const std::string& itemName);
    void OnDelivered(std::int32_t request, core::ViewsContainer* view,
                     const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data);
    void OnFailed(std::int32_t request, const std::string& itemName, const std::string& message);
    void Fit(core::ViewsContainer& view);
    void ShowDefaultWeapon();
    void ShiftForUpgradeProcess();
    battle::LoadingContext CurrentLoadingContext() const;

    std::shared_ptr<matchnet::BattlePreWarmService> _BattlePreWarmService;

    std::unique_ptr<battle::RendererEncapsulator> _Encapsulator;
    std::unique_ptr<ui::InvokeBuffer> _InvokeBuffer;
    std::unique_ptr<battle::weapons::StandardItemModelConstructor> _StandardItemConstructor;
    std::shared_ptr<ArsenalOverrideSettings> _OverrideSettings;
    std::shared_ptr<matchnet::protocol::WeaponConstructData> _PreviousData;
    engine::Ref<core::ViewsContainer> _CurrentItemView;
    std::shared_ptr<matchnet::protocol::WeaponConstructData> _CurrentData;
    std::optional<CameraPosition> _CurrentViewPoint;
    engine::Vector3 _HostPosition;
    bool _IsPreview = false;
    PreviewRequests _Requests;
    std::shared_ptr<engine::Tween> _ShiftTween;
};

}  // namespace fox::menu
