#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "battle/common/weapons/ItemModelConstructors.h"
#include "battle/construction/RendererEncapsulator.h"
#include "core/ui/ViewsContainer.h"
#include "engine/scene/Transform.h"
#include "menu/arsenal/screen/ArsenalOverrideSettings.h"
#include "shared-logic/data/Item.h"

namespace fox::menu {

// Where a model is fitted: the encapsulation host, the node the overrides rotate and scale, and the
// turntable point whose position an override may set.
struct PreviewFitNodes {
    engine::Transform* Host = nullptr;
    engine::Transform* RotationNode = nullptr;
    engine::Transform* Point = nullptr;
};

// Fits an item model into a preview spot: a group override (centring, then the override), else a
// name override (the rotation node reset, centring, then the override), else centring, scaling and
// the relative shift.
void FitPreviewModel(battle::RendererEncapsulator& encapsulator, const PreviewFitNodes& nodes,
                     engine::GameObject& model, const battle::IRendererEncapsulatorData& settings,
                     const ArsenalOverrideSettings& overrides, const shared::protocol::Item* weapon,
                     bool allowExceptionsWithoutOverride);

// The override settings asset, or its starting values where the content has none.
std::shared_ptr<ArsenalOverrideSettings> LoadArsenalOverrideSettings();

// Numbers a preview's constructions so that only the newest request's delivery is shown: one that
// finishes after a later request was made is stale.
class PreviewRequests {
public:
    std::int32_t Next() { return ++_Latest; }
    bool IsLatest(std::int32_t request) const { return request == _Latest; }
    // Remembers the delivery shown; true when it was the newest request's.
    void Delivered(std::int32_t request) { _Shown = request; }
    bool LatestShown() const { return _Shown == _Latest; }

private:
    std::int32_t _Latest = 0;
    std::int32_t _Shown = 0;
};

// A stale weapon construction showed its own pooled parts and mounted shared ones on its body: the
// shown model is built again from the pool (no loading), which puts its parts back.
bool RebuildsShownModel(const PreviewRequests& requests, std::int32_t staleRequest);

}  // namespace fox::menu

namespace fox::matchnet {
class ClientContextDataGroup;
}

namespace fox::menu {

// One construction entry per body part the player would display: its model, with the model's own
// materials.
std::vector<battle::BodyPartConstructionData> DisplayableBodyPartDatas(
    const matchnet::ClientContextDataGroup& data);

}  // namespace fox::menu
