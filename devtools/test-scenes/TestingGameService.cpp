/*
 * Keeps two developer panels and the camera view in step with settings and console signals. Load
 * finds the panels, builds the drop-down, and applies the current setting values before it
 * subscribes to changes. A person-view signal passes through BoolSwitcher to SwitchPersonView,
 * which sets ForceTPV on the current client's data and then moves the camera's follow target.
 * Unload ends the subscriptions and drops the drop-down controller.
 */
#include "devtools/test-scenes/TestingGameService.h"

#include "devtools/test-scenes/DevelopSignals.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/PersonDataGroup.h"
#include "match-network/protocol/model/SwitchWeaponDataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/PersonData.h"
#include "ui/views/DropdownView.h"

namespace fox::devtools {

void TestingGameService::Load() {
    matchnet::protocol::DataGroupGetter::Register<matchnet::protocol::PersonDataGroup>();
    matchnet::protocol::DataGroupGetter::Register<matchnet::protocol::SwitchWeaponDataGroup>();
    if (_GameUiService) {
        _DevStatsPanel = engine::Ref<ui::DebugStatsPanel>(_GameUiService->GetPanel<ui::DebugStatsPanel>());
        _DevSelectWeaponPanel =
            engine::Ref<ui::DevSelectWeaponPanel>(_GameUiService->GetPanel<ui::DevSelectWeaponPanel>());
    }
    // Must run before _Container is reset, because MakeDropDown builds the controller through it.
    // A controller that is already set is kept.
    if (!_SwitchWeaponDropDownController) MakeDropDown();
    // The battle container holds this service: keeping it would keep both alive.
    _Container.reset();
    if (_SettingsService) {
        _DevStatsEnables = _SettingsService->GetValue<bool>("DevGameStatEnabled");
        _DevSelectWeaponEnabled = _SettingsService->GetValue<bool>("DevSelectWeaponEnabled");
        if (_DevStatsPanel) _DevStatsPanel->SetPanelActive(_DevStatsEnables->Value());
        ShowWeaponPanel(_DevSelectWeaponEnabled->Value());
        links_ += _DevStatsEnables->Changed().Subscribe([this](bool on) {
            if (_DevStatsPanel) _DevStatsPanel->SetPanelActive(on);
        });
        links_ += _DevSelectWeaponEnabled->Changed().Subscribe([this](bool on) { ShowWeaponPanel(on); });
    }
    _BoolSwitcher = std::make_shared<BoolSwitcher>(_SignalBus);
    links_ += _SignalBus->SubscribeScoped<Develop::DevSwitchPersonViewSignal>(
        [this](const std::shared_ptr<Develop::DevSwitchPersonViewSignal>& s) {
            if (!s) return;
            // Starts false, so a command that leaves it untouched turns the forced view off.
            bool tpv = false;
            _BoolSwitcher->ProcessCommand(s->Command, tpv);
            SwitchPersonView(tpv);
        },
        this);
}

void TestingGameService::Unload() {
    // The handlers capture a bare this, so they must not outlive the service.
    links_.Reset();
    _SwitchWeaponDropDownController.reset();
}

void TestingGameService::MakeDropDown() {
    auto* view = _DevSelectWeaponPanel ? _DevSelectWeaponPanel->GetComponentInChildren<ui::DropdownView>(true)
                                       : nullptr;
    // Without a view or a container no controller is made, and DropDown() returns null.
    if (!view || !_Container) return;
    auto controller = std::make_shared<SwitchWeaponDropDownController>(view, _Context);
    _Container->BuildUp(controller);
    _SwitchWeaponDropDownController = controller;
}

void TestingGameService::ShowWeaponPanel(bool show) {
    if (_GameUiService && _DevSelectWeaponPanel)
        _GameUiService->DisplayAdditive(_DevSelectWeaponPanel.get(), show);
}

void TestingGameService::SwitchPersonView(bool tpv) {
    if (!_Context) return;
    for (const auto& person : _Context->GetDataGroups<matchnet::protocol::PersonDataGroup>()) {
        // Persons without client data are skipped, and the loop stops at the first current one.
        if (!person->CurrentClientData || !person->CurrentClientData->IsCurrent()) continue;
        if (person->PersonData) person->PersonData->ForceTPV = tpv;
        break;
    }
    auto* offset = engine::Object::FindObjectOfType<engine::VirtualCameraOffset>();
    auto* camera = offset ? offset->GetComponent<engine::VirtualCamera>() : nullptr;
    engine::Transform* target = camera ? camera->Follow() : nullptr;
    // When the offset, its camera or the follow target is absent, ForceTPV has already been set
    // and only the camera stays put.
    if (!target) return;
    const engine::Vector3 at = target->localPosition();
    // Height is kept in both cases. With the target at y 1.6 and an Offset of (0.5, 9, -2), tpv
    // gives (0.5, 1.6, -2), and switching back gives (0, 1.6, 0).
    target->set_localPosition(tpv ? engine::Vector3(offset->Offset.x, at.y, offset->Offset.z)
                                  : engine::Vector3(0, at.y, 0));
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::TestingGameService)
