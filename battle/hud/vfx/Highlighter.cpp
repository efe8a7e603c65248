/*
 * Attaches highlighter views to a unit's host points and tints them by team. HighlighterService
 * listens for created units, fetches each one's material data group and passes it to SetupUnit
 * under the unit's id; GetControllers builds the HighlighterController for a group. The controller
 * does its work in the constructor, and any missing piece ends that early and leaves it without
 * some or all of its views.
 */
#include "battle/hud/vfx/Highlighter.h"

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/death/DeathViewControllers.h"
#include "battle/common/signals/BattleSignals.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::hud {

HighlighterController::HighlighterController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                             std::shared_ptr<core::ILogger> logger,
                                             std::shared_ptr<core::IResourceLoaderService> resourceLoader)
    : DataGroupController(data, std::move(logger)), _ResourceLoaderService(std::move(resourceLoader)) {
    UnitRootView* root = Data ? RootViewOf(Data->ViewData.get()) : nullptr;
    if (!root) return;
    // The true argument includes inactive children, so hosts that are switched off at creation get
    // a highlighter too.
    for (HighlighterHostView* host : root->gameObject()->GetComponentsInChildren<HighlighterHostView>(true))
        _HighligherHosts.emplace_back(host);
    // Without hosts the resource is not even loaded.
    if (_HighligherHosts.empty() || !_ResourceLoaderService) return;
    _HighlighterResource = engine::Ref<HighlighterView>(
        _ResourceLoaderService->LoadResource<HighlighterView>(kHighlighterFolder, kHighlighterName));
    if (!_HighlighterResource) return;
    for (const auto& host : _HighligherHosts) {
        HighlighterView* view = engine::Object::Instantiate(_HighlighterResource.get(), host->transform());
        if (view) _HighlighterViews.emplace_back(view);
    }
    if (_HighlighterViews.empty()) return;
    // Missing team data counts as hostile.
    const bool ally = Data->TeamData && Data->TeamData->_IsAlly && Data->TeamData->IsAlly();
    GeometryView* geometry = _HighlighterViews.front()->GetView<GeometryView>();
    // The first view's first renderer supplies the material for the whole unit; if it has none,
    // _Material stays null and the shells keep their own.
    if (geometry && !geometry->Renderers().empty() && geometry->Renderers().front() &&
        geometry->Renderers().front()->sharedMaterial()) {
        // A copy, because colouring the shared material directly would recolour everything else
        // that uses it.
        _Material = std::make_shared<engine::Material>(*geometry->Renderers().front()->sharedMaterial());
        const HighlighterColors& colors = geometry->GetHighlighterColors();
        _Material->SetColor(engine::Material::kMainColor, ally ? colors.Ally() : colors.Hostile());
    }
    // One material for every shell of the unit.
    for (const auto& view : _HighlighterViews) {
        // Flares get the team flag even when no material could be made.
        if (auto* flare = view->GetView<FlareView>()) flare->SetTeamColor(ally);
        if (auto* shell = view->GetView<GeometryView>(); shell && _Material)
            for (const auto& renderer : shell->Renderers())
                if (renderer) renderer->set_sharedMaterials({_Material});
    }
}

void HighlighterService::Load() {
    // Registered before the subscription, since the handler asks DataGroupGetter for this very
    // group type.
    matchnet::protocol::DataGroupGetter::Register<UnitMaterialDataGroup>();
    _SignalBus->Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnUnitCreated(*s->Data);
        },
        this);
}

void HighlighterService::Unload() {
    UnloadControllers();
}

DataControllersProcessor::Controllers HighlighterService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    return {std::make_shared<HighlighterController>(group, _Logger, _ResourceLoaderService)};
}

void HighlighterService::OnUnitCreated(const shared::protocol::UnitData& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<UnitMaterialDataGroup>(unit);
    // A unit without the group or its id data gets no highlighter, as there would be no id to set
    // it up under.
    if (!group || !group->IdData) return;
    SetupUnit(group->IdData->Id, group);
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::HighlighterController)
FOX_TYPE(fox::battle::hud::HighlighterService)

FOX_TYPE(fox::battle::hud::HighlighterHostView)
FOX_TYPE(fox::battle::hud::HighlighterView)
