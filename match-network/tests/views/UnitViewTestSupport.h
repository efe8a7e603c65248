/*
 * Builds the object tree, data model and network controller of one unit for the view tests, and
 * hands back pointers to the parts they reach into. MakeUnit assembles the components and the data
 * first, then has UnitPhotonProcessor wire them to a room client and a signal bus. Whether the
 * unit acts as the owner's or as a remote copy depends on the client passed in, by its local actor
 * and the view's owner.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/signals/SignalBus.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "match-network/views/AnimatorCachedParameters.h"
#include "match-network/views/AnimatorNetworkProcessor.h"
#include "match-network/views/CharacterNetworkController.h"
#include "match-network/views/MovementNetworkProcessor.h"
#include "match-network/views/SpeedProvider.h"
#include "match-network/views/UnitPhotonProcessor.h"
#include "platform/room/IRoomClient.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/NetworkViewData.h"
#include "shared-logic/data/PhotonData.h"
#include "shared-logic/data/SpawnedData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::matchnet::testing {

// A built unit as the set-up leaves it: a root with its speed meter and character controller, a
// third-person animator (declaring the synchronised parameters) on a child, and its data model.
struct TestUnit {
    // Plain pointers that do not keep the engine's objects alive; nothing here resets them when a
    // test destroys one.
    engine::GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
    std::shared_ptr<shared::protocol::UnitData> data;
    // The same instances as in the data model, so a change to IsRunning or IsSpawned here is what
    // the controller sees.
    std::shared_ptr<shared::protocol::MoveData> move;
    std::shared_ptr<shared::protocol::SpawnedData> spawned;
    CharacterNetworkController* controller = nullptr;

    // Processors are fetched by their place in the controller's list, so these indices must follow
    // its order.
    MovementNetworkProcessor* Movement() const { return controller->Processor<MovementNetworkProcessor>(0); }
    AnimatorNetworkProcessor* AnimatorPart() const {
        return controller->Processor<AnimatorNetworkProcessor>(2);
    }
};

inline void DeclareUnitParameters(engine::Animator& animator) {
    // The names come from the processor's own lists, so a parameter added there is declared here
    // too.
    for (const char* name : AnimatorNetworkProcessor::kFloatParameters)
        animator.AddParameter(name, engine::AnimatorControllerParameterType::Float);
    for (const char* name : AnimatorNetworkProcessor::_BoolForSync)
        animator.AddParameter(name, engine::AnimatorControllerParameterType::Bool);
}

inline TestUnit MakeUnit(const std::string& name, std::int32_t unitId, std::int32_t viewId,
                         std::optional<std::int32_t> owner,
                         const std::shared_ptr<platform::room::IRoomClient>& client,
                         const std::shared_ptr<core::SignalBus>& bus) {
    TestUnit unit;
    unit.root = engine::GameObject::Create(name);
    unit.root->AddComponent<SpeedProvider>();
    unit.root->AddComponent<engine::CharacterController>();
    engine::GameObject* tpv = engine::GameObject::Create("TPV");
    tpv->transform()->SetParent(unit.root->transform());
    unit.animator = tpv->AddComponent<engine::Animator>();
    DeclareUnitParameters(*unit.animator);
    tpv->AddComponent<AnimatorCachedParameters>();
    unit.move = std::make_shared<shared::protocol::MoveData>();
    // Spawned from the start, since an unspawned unit writes nothing.
    unit.spawned = std::make_shared<shared::protocol::SpawnedData>(true);
    unit.data = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(unitId),
        std::make_shared<shared::protocol::NetworkViewData>(viewId, owner), unit.move, unit.spawned,
        std::make_shared<shared::protocol::PhotonData>()});
    // The processor lives for this call alone; the controller it returns sits on the root and
    // works on without it.
    UnitPhotonProcessor processor(client, std::make_shared<SyncSettings>());
    unit.controller = processor.SetupPhotonView(unit.root, *unit.data, bus);
    return unit;
}

}  // namespace fox::matchnet::testing
