/*
 * Builds the network side of a unit's scene object: it adds a room view and a controller to the
 * root, fills the controller from the unit's records and makes the view observe it. The finished
 * controller is wrapped into the unit's net record and also remembered in a list, the one state
 * that setup shares with Dispose. The unit's records must be in place before setup, because they
 * are fetched during that call and not looked up again here.
 */
#include "battle/construction/UnitNetProcessor.h"

#include <utility>

#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitRecords.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/views/AnimatorCachedParameters.h"
#include "match-network/views/PhotonView.h"
#include "match-network/views/SpeedProvider.h"
#include "match-network/views/UnitPhotonProcessor.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/PhotonData.h"
#include "shared-logic/data/SpawnedData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle {

UnitNetProcessor::UnitNetProcessor(std::shared_ptr<matchnet::SyncSettings> syncSettings,
                                   std::shared_ptr<platform::room::IRoomClient> roomClient)
    : _SyncSettings(std::move(syncSettings)), _RoomClient(std::move(roomClient)) {}

std::shared_ptr<shared::protocol::NetworkViewData> UnitNetProcessor::SetupNetView(
    UnitRootView* root, shared::protocol::UnitData& unitData, std::shared_ptr<core::SignalBus> signalBus) {
    auto viewData = unitData.GetData<shared::protocol::NetworkViewData>();
    // Without a root or a view record nothing is added and no record changes. The view record is
    // still answered when only the root is missing.
    if (!root || !viewData) return viewData;
    engine::GameObject* object = root->gameObject();

    auto* view = object->AddComponent<matchnet::PhotonView>();
    // With no room client or no ViewId the component is still added and gets its controller, but
    // Setup is not called on it.
    if (_RoomClient && viewData->ViewId) view->Setup(_RoomClient, *viewData->ViewId);

    matchnet::CharacterNetworkController::Data data;
    data.PhotonView = view;
    ThirdPersonView* third = root->GetView<ThirdPersonView>();
    // A unit without a third-person view passes null for both animator fields.
    engine::Animator* animator = third ? third->Animator() : nullptr;
    data.TPVAnimator = animator;
    data.AnimatorCachedParameters =
        animator ? animator->GetComponent<matchnet::AnimatorCachedParameters>() : nullptr;
    data.UnitRootTransform = object->transform();
    data.UnitSpeedProvider = object->GetComponent<matchnet::SpeedProvider>();
    data.SyncSettings = _SyncSettings;
    data.MoveData = unitData.GetData<shared::protocol::MoveData>();
    data.SpawnData = unitData.GetData<shared::protocol::SpawnedData>();
    data.IdIntData = unitData.GetData<shared::protocol::IdIntData>();

    // Checked before the add, since afterwards the new controller itself would be found.
    if (object->GetComponent<matchnet::CharacterNetworkController>() != nullptr)
        core::ConsoleLog::LogError("CharacterNetworkController is already exist!!! for " + object->name());
    auto* controller = object->AddComponent<matchnet::CharacterNetworkController>();
    // Initialised before the view observes it, so the view is never given a controller that lacks
    // its data.
    controller->Initialize(std::move(data), std::move(signalBus));
    view->SetObserved(controller);
    view->Synchronization = matchnet::ViewSynchronization::UnreliableOnChange;
    view->OwnershipTransfer = matchnet::OwnershipOption::Takeover;

    if (auto unitView = unitData.GetData<shared::protocol::ViewData>())
        unitView->SetView(std::make_shared<UnitViewData>(object));
    // The list is replaced, not extended: it ends up with exactly one entry, the wrapper of this
    // controller.
    if (auto net = unitData.GetData<shared::protocol::PhotonData>())
        net->PhotonViews = std::vector<std::shared_ptr<shared::protocol::IPhotonView>>{
            std::make_shared<matchnet::CharacterNetworkControllerView>(controller)};
    _Controllers.emplace_back(controller);
    return viewData;
}

void UnitNetProcessor::Dispose() {
    for (const auto& controller : _Controllers)
        if (controller) engine::Object::Destroy(controller.get());
    _Controllers.clear();
}

}  // namespace fox::battle
