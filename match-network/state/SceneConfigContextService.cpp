/*
 * Builds a scene config from the spawn groups and, for point capture, the control point ids, then
 * sends it in the signal that belongs to the game mode. SendConfig does the whole job from its
 * dependencies and keeps no state, so it can be repeated. Load calls it once, and
 * OnMasterStateChanged calls it again as long as the state service has not seen the server confirm
 * the configs.
 */
#include "match-network/state/SceneConfigContextService.h"

#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/scene/ControlPointsSceneConfig.h"
#include "match-network/protocol/configs/scene/PointCaptureModeSceneConfig.h"
#include "match-network/protocol/configs/scene/SpawnpointsSceneConfig.h"
#include "match-network/protocol/configs/scene/TeamDeathMatchModeSceneConfig.h"
#include "match-network/protocol/signals/PointCaptureSceneConfigLoadedSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchSceneConfigLoadedSignal.h"
#include "platform/codec/JsonDump.h"

namespace fox::matchnet {

using namespace matchnet::match;

void SceneConfigContextService::Load() {
    _SignalBus->Subscribe<CurrentClientMasterStateChangedSignal>(
        [this](const CurrentClientMasterStateChangedSignal& s) { OnMasterStateChanged(s); }, this);
    // This first send does not ask whether the client is master; only the repeat does.
    SendConfig();
}

void SceneConfigContextService::OnMasterStateChanged(const CurrentClientMasterStateChangedSignal& signal) {
    if (!_GameContextServerStateService->SceneConfigsReceived() && signal.Master) SendConfig();
}

void SceneConfigContextService::SendConfig() {
    auto spawnpoints = std::make_shared<SpawnpointsSceneConfig>();
    // The list is made present before it is filled, so a provider that returns null yields an
    // empty list, not an absent one. The copy shares its group objects with the provider's list.
    spawnpoints->Groups = std::vector<std::shared_ptr<SpawnGroupData>>();
    if (auto groups = _SpawnDataProvider->Data()) *spawnpoints->Groups = *groups;
    switch (_MatchData->GameModeIndex) {
        case GameModeIds::TeamDeathmatch: {
            auto config = std::make_shared<TeamDeathMatchModeSceneConfig>(spawnpoints);
            _Logger->Log("Send scene config: " + platform::ToJsonString(config) + "!");
            auto signal = std::make_shared<matchnet::protocol::TeamDeathMatchSceneConfigLoadedSignal>();
            signal->config = config;
            _MessageSender->SendNetworkSignal(signal, true, false);
            break;
        }
        case GameModeIds::PointCapture: {
            platform::ByteList ids;
            // Ids keep the order of the views: views with ids 2 and 5 give the list 2, 5.
            for (const ControlPointLevelView* view : _ControlPointsSettings->ControlPointsLevelViews())
                ids.push_back(view->Id);
            auto config = std::make_shared<PointCaptureModeSceneConfig>(
                spawnpoints, std::make_shared<ControlPointsSceneConfig>(std::move(ids)));
            auto signal = std::make_shared<matchnet::protocol::PointCaptureSceneConfigLoadedSignal>();
            signal->config = config;
            _MessageSender->SendNetworkSignal(signal, true, false);
            break;
        }
        // Any other mode sends nothing.
        default: break;
    }
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::SceneConfigContextService)
