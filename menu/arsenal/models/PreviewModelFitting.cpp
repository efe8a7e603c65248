/*
 * Places a built item model in a preview spot and holds what the preview services share around
 * that: the override settings, the list of body parts to build and the rule for late deliveries.
 * Fitting looks for a group override, then a name override, and falls back to the general fit; the
 * first match ends the search. In both override cases the encapsulator runs first and the override
 * is then written to the spot's nodes.
 */
#include "menu/arsenal/models/PreviewModelFitting.h"

#include <exception>

#include "core/di/EngineObjectPtr.h"
#include "core/logging/ConsoleLog.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/items/ClientDataUtils.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"

namespace fox::menu {

namespace {

// Each part of an override has its own flag, so one that sets just the scale leaves rotation and
// position as they were. The scale is uniform: 1.5 becomes (1.5, 1.5, 1.5). A missing node skips
// its part.
void ApplyPreviewOverride(const ArsenalOverrideData& data, const PreviewFitNodes& nodes) {
    if (data.OverrideScale && nodes.RotationNode)
        nodes.RotationNode->set_localScale(engine::Vector3{data.Scale, data.Scale, data.Scale});
    if (data.OverrideRotation && nodes.RotationNode)
        nodes.RotationNode->set_localRotation(engine::Quaternion::Euler(data.Rotation));
    if (data.OverridePositionOffset && nodes.Point) nodes.Point->set_localPosition(data.PositionOffset);
}

}  // namespace

void FitPreviewModel(battle::RendererEncapsulator& encapsulator, const PreviewFitNodes& nodes,
                     engine::GameObject& model, const battle::IRendererEncapsulatorData& settings,
                     const ArsenalOverrideSettings& overrides, const shared::protocol::Item* weapon,
                     bool allowExceptionsWithoutOverride) {
    using battle::EncapsulatorAction;
    // Without a weapon the group, and later the name, are empty strings, and the lookups still run
    // with them.
    const std::string group =
        weapon ? shared::inventory::GroupOf(shared::inventory::GroupDefOf(*weapon).get()) : std::string();
    if (auto groupOverride = overrides.TryGetGroupOverrideBy(group)) {
        encapsulator.Run(nodes.Host, &model, &settings, true, {EncapsulatorAction::SetCenter});
        ApplyPreviewOverride(*groupOverride, nodes);
        return;
    }
    // An earlier item's override may have left its scale and rotation on this node, which outlives
    // the models; without the reset they would carry over to this item.
    if (nodes.RotationNode) {
        nodes.RotationNode->set_localScale(engine::Vector3{1, 1, 1});
        nodes.RotationNode->set_localRotation(engine::Quaternion::identity);
    }
    auto nameDef = weapon ? shared::inventory::DefinitionOf<shared::ItemNameDef>(*weapon) : nullptr;
    const std::string name = nameDef ? nameDef->Name.ValueOr(std::string()) : std::string();
    if (auto nameOverride = overrides.TryGetOverrideBy(name)) {
        encapsulator.Run(nodes.Host, &model, &settings, true, {EncapsulatorAction::SetCenter});
        ApplyPreviewOverride(*nameOverride, nodes);
        return;
    }
    // Here the caller decides the flag that the override paths pass as true.
    encapsulator.Run(
        nodes.Host, &model, &settings, allowExceptionsWithoutOverride,
        {EncapsulatorAction::SetCenter, EncapsulatorAction::Scale, EncapsulatorAction::RelativeOffset});
}

std::shared_ptr<ArsenalOverrideSettings> LoadArsenalOverrideSettings() {
    auto* loaded = engine::Resources::Load<ArsenalOverrideSettings>(ArsenalOverrideSettings::ResourcePath);
    return loaded ? core::ShareEngineObject(loaded) : std::make_shared<ArsenalOverrideSettings>();
}

// Say requests 1 and 2 are made. If 2 is shown and 1 arrives late, this is true. If 1 arrives
// first, it is false, since 2 is still to come. A rebuild takes number 3, so further late arrivals
// start no other rebuild until 3 is shown.
bool RebuildsShownModel(const PreviewRequests& requests, std::int32_t staleRequest) {
    return !requests.IsLatest(staleRequest) && requests.LatestShown();
}

}  // namespace fox::menu

namespace fox::menu {

std::vector<battle::BodyPartConstructionData> DisplayableBodyPartDatas(
    const matchnet::ClientContextDataGroup& data) {
    std::vector<matchnet::EquippedBodyPartData> parts;
    matchnet::EquippedBodyPartData body;
    try {
        matchnet::ClientDataUtils::GetDisplayableBodyParts(data, parts, body);
    } catch (const std::exception& error) {
        core::ConsoleLog::LogError(std::string("Cant get the displayable body parts: ") + error.what());
        // Parts gathered before the exception are dropped too, so callers get the whole list or an
        // empty one.
        return {};
    }
    std::vector<battle::BodyPartConstructionData> datas;
    for (const auto& part : parts) {
        if (!part.Item) continue;
        // As the battle's units: the sample content has no material assets at the definitions'
        // material paths, and a part whose material cannot load ends the whole construction.
        datas.push_back({matchnet::protocol::WeaponConstructData::ModelPathOf(*part.Item), std::string()});
    }
    return datas;
}

}  // namespace fox::menu
