/*
 * Joins a built unit to the room: it adds a PhotonView under the unit's view id, gathers the
 * unit's components and data into a CharacterNetworkController, and makes that controller the
 * view's observed component. Ownership is settled after that, and the controller is then recorded
 * in the unit's PhotonData if it has one.
 */
#include "match-network/views/UnitPhotonProcessor.h"

#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/animation/Animator.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/NetworkViewData.h"
#include "shared-logic/data/PhotonData.h"
#include "shared-logic/data/SpawnedData.h"

namespace fox::matchnet {

UnitPhotonProcessor::UnitPhotonProcessor(std::shared_ptr<platform::room::IRoomClient> roomClient,
                                         std::shared_ptr<SyncSettings> syncSettings)
    : _RoomClient(std::move(roomClient)), _SyncSettings(std::move(syncSettings)) {}

CharacterNetworkController* UnitPhotonProcessor::SetupPhotonView(engine::GameObject* unitView,
                                                                 shared::protocol::CompositeData& unitData,
                                                                 std::shared_ptr<core::SignalBus> signalBus) {
    if (unitView == nullptr) return nullptr;
    auto viewData = unitData.GetData<shared::protocol::NetworkViewData>();
    // Checked before anything is added, so a unit without an id is left unchanged. A null unitView
    // returns earlier and logs nothing.
    if (!viewData || !viewData->ViewId) {
        core::ConsoleLog::LogError("No network view id for " + unitView->name());
        return nullptr;
    }
    auto* view = unitView->AddComponent<PhotonView>();
    view->Setup(_RoomClient, *viewData->ViewId);

    CharacterNetworkController::Data data;
    data.PhotonView = view;
    // The true argument includes inactive children, so an animator on a hidden model is found as
    // well.
    engine::Animator* animator = unitView->GetComponentInChildren<engine::Animator>(true);
    data.TPVAnimator = animator;
    // The cache is looked up on the animator's own object and stays null when there is no
    // animator.
    data.AnimatorCachedParameters = animator ? animator->GetComponent<AnimatorCachedParameters>() : nullptr;
    data.UnitRootTransform = unitView->transform();
    data.UnitSpeedProvider = unitView->GetComponent<SpeedProvider>();
    data.SyncSettings = _SyncSettings;
    data.MoveData = unitData.GetData<shared::protocol::MoveData>();
    data.SpawnData = unitData.GetData<shared::protocol::SpawnedData>();
    data.IdIntData = unitData.GetData<shared::protocol::IdIntData>();

    if (unitView->GetComponent<CharacterNetworkController>() != nullptr)
        core::ConsoleLog::LogError("CharacterNetworkController is already exist!!! for " + unitView->name());
    auto* controller = unitView->AddComponent<CharacterNetworkController>();
    controller->Initialize(std::move(data), std::move(signalBus));
    view->SetObserved(controller);
    view->Synchronization = ViewSynchronization::UnreliableOnChange;
    // Must be set before SetOwnerActorNr, which reads it: under the default Fixed, a view the room
    // already gives to another actor would not be requested.
    view->OwnershipTransfer = OwnershipOption::Takeover;
    // With OwnerId 2, only the client whose local actor is 2 acts: it claims the view if the room
    // has no owner yet, or requests it if another actor holds it.
    if (viewData->OwnerId) view->SetOwnerActorNr(*viewData->OwnerId);

    if (auto photonData = unitData.GetData<shared::protocol::PhotonData>()) {
        // The list is optional and is created on first use; entries already there are kept.
        if (!photonData->PhotonViews)
            photonData->PhotonViews = std::vector<std::shared_ptr<shared::protocol::IPhotonView>>{};
        photonData->PhotonViews->push_back(std::make_shared<CharacterNetworkControllerView>(controller));
    }
    return controller;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::CharacterNetworkControllerView)
